#include "show/selection.h"
