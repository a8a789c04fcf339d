#pragma once
// The folder chooser asked for by the panel's tools. The window layer's own
// chooser serves unless another is installed; tests install one that answers.
#include <string>

struct Trepertoire_choisi {
    enum class Tresultat {
        annule,            // the user closed the chooser without a folder
        choisi,            // chemin is the folder, in Windows-1252
        non_representable  // its name holds characters outside Windows-1252; chemin shows them as '?'
    };
    Tresultat resultat = Tresultat::annule;
    std::string chemin;
};

class Tdialogue_repertoire {
public:
    virtual ~Tdialogue_repertoire() = default;
    // One folder, created (with its parents) when the user typed a missing one
    // and agreed to it. Raises erreur_es when that creation fails.
    virtual Trepertoire_choisi choisir_repertoire() = 0;
};

// The chooser in force.
Tdialogue_repertoire& dialogue_repertoire();
// Installs d (not owned); nullptr restores the window layer's. Returns the previous one.
Tdialogue_repertoire* definir_dialogue_repertoire(Tdialogue_repertoire* d);
