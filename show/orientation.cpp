#include "show/orientation.h"
