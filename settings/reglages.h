#pragma once
// The 38 settings between the settings file's lines, the controls and their values.
#include "settings/fichier_prm.h"
#include "settings/table_reglages.h"

// Each row in table order read with its kind's reader and given to its
// control, then its value taken into reglages as the control holds it (a
// radio group brings its index into range). A stored integer that is not
// one raises erreur_conversion there: the rows after it are not read.
void charger_reglages(const Tliste_prm& liste, Tcontroles_reglages& controles, Treglages& reglages);

// The settings file's lines from the controls, in table order; every value
// is also stored into reglages. A field that does not hold an integer raises
// erreur_conversion at its row (the rows before it are stored already).
Tliste_prm lignes_reglages(const Tcontroles_reglages& controles, Treglages& reglages);

// The value of row ligne as its control holds it now; integers are left
// alone: they take effect only when the settings are saved.
void prendre_valeur(const Tligne_reglage& ligne, const Tcontroles_reglages& controles, Treglages& reglages);
