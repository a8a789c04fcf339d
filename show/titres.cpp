#include "show/titres.h"
