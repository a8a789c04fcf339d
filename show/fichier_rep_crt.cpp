#include "show/fichier_rep_crt.h"
