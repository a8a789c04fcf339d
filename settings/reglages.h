#pragma once
// The 38 settings between the settings file's lines and the controls.
#include "settings/fichier_prm.h"
#include "settings/table_reglages.h"

// Each row in table order read with its kind's reader and given to its
// control (integers also to their variable). A stored integer that is not
// one raises erreur_conversion there: the rows after it are not read.
void charger_reglages(const Tliste_prm& liste, Tcontroles_reglages& controles, Tvariables& variables);

// The settings file's lines from the controls, in table order; integers are
// also stored into their variables. A field that does not hold an integer
// raises erreur_conversion at its row.
Tliste_prm lignes_reglages(const Tcontroles_reglages& controles, Tvariables& variables);
