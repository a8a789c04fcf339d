#pragma once
// The 38 settings between the settings file's lines, the controls and their values.
#include "settings/fichier_prm.h"
#include "settings/table_reglages.h"

// Each row in table order read with its kind's reader and given to its
// control, then its value taken into reglages as the control holds it (a
// radio group brings its index into range). A stored integer that is not
// one raises erreur_conversion there: the rows after it are not read.
// lues, when given, counts the rows given to their controls.
void charger_reglages(const Tliste_prm& liste, Tcontroles_reglages& controles, Treglages& reglages,
                      std::size_t* lues = nullptr);

// The settings as the file alone gives them, before any control exists (a
// radio index is then not brought into its group's range): for a look ahead
// at the show while the window is being made. Raises as charger_reglages.
Treglages reglages_du_fichier(const Tliste_prm& liste);

// The controls' values as a save would write them, one per row, unchecked.
std::vector<std::string> valeurs_des_controles(const Tcontroles_reglages& controles);

// A load that stopped at a row: how far it went, the controls' values just
// after it, and the file's lines. A save then keeps the stored line of every
// row that was not read and that the user has not changed since, so the file
// loses nothing that was never loaded.
struct Tchargement_partiel {
    std::size_t lues = 0;
    std::vector<std::string> valeurs_apres;
    Tliste_prm stockees;
};

// The settings file's lines from the controls, in table order (after a
// partial load, the rows it left keep their stored lines); every value
// written from a control is also stored into reglages. A field that does not
// hold an integer raises erreur_conversion at its row (the rows before it
// are stored already).
Tliste_prm lignes_reglages(const Tcontroles_reglages& controles, Treglages& reglages,
                           const Tchargement_partiel* partiel = nullptr);

// The value of row ligne as its control holds it now; integers are left
// alone: they take effect only when the settings are saved.
void prendre_valeur(const Tligne_reglage& ligne, const Tcontroles_reglages& controles, Treglages& reglages);
