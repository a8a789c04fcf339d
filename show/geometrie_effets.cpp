#include "show/geometrie_effets.h"
