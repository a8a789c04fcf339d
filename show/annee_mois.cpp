#include "show/annee_mois.h"
