#include "show/nom_tronque.h"
