#include "show/historique_passees.h"
