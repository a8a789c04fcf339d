#pragma once
// The one place where the panel's controls meet the settings' values: each
// row of the settings table, its control found by name.
class QWidget;
struct Treglages;

// From now on every choice, tick and text the user edits is in reglages at
// once, as the show reads it at its next pass. Integers take effect when the
// settings are saved, and the captions when they are loaded or saved.
void lier_reglages(QWidget* racine, Treglages& reglages);
