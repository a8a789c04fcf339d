#pragma once
// Whether a candidate image enters the show: the exclusion lists, the marks
// "++" and "§", the date read from its folder's name and the word lists.
#include <string>
#include <vector>

#include "index/sous_chaines.h"

struct Tindex_images;

// The filter controls as they stand when a build starts.
struct Tfiltres {
    bool fic_exclusion = false;      // CheckBox_fic_exclusion
    int exclusion_marques = 0;       // RadioGroup_exclusion: 0 excluded, 1 no matter, 2 only those
    int filtre_date = 0;             // RadioGroup_filtre_date, 0 to 5
    std::string annee_de, mois_de;   // Edit_annee_de, Edit_mois_de
    std::string annee_a, mois_a;     // Edit_annee_a, Edit_mois_a
    bool ne_contient_pas = false;    // CheckBox_ne_contient_pas
    std::string texte_ne_contient_pas;  // Edit_ne_contient_pas
    bool contient = false;           // CheckBox_contient
    std::string texte_contient;      // Edit_contient
};

// The items of ListBox_rep_exclu and ListBox_rep_nom_fic_exclu.
struct Texclusions {
    std::vector<std::string> rep_exclu;
    std::vector<std::string> rep_nom_fic_exclu;
    // The file held more items than are taken: those past the bound are left out.
    bool limite_atteinte = false;
};

// The words of a filter text: folded, upper-cased, split at commas.
std::vector<std::string> preparer_mots(const std::string& texte);

// The filters of one build, with their word lists prepared once.
class Tselection {
public:
    Tselection(Tfiltres filtres, const Texclusions& exclusions);
    // True when the image chemin (rep, the separator, the file name) is kept.
    // Nothing changes after construction: the threads of a walk call it at once.
    bool retenir(const std::string& chemin, const std::string& rep, bool est_repertoire) const;


private:
    bool date_retenue(const std::string& rep) const;
    bool mots_retenus(const std::string& rep) const;

    Tfiltres filtres_;
    // Both lists refuse alike: one set serves them.
    Tsous_chaines exclusions_;
    std::vector<std::string> liste_contient_;
    std::vector<std::string> liste_ne_contient_pas_;
    // The bounds of the date filter, built once from the edits.
    std::string borne_de_, borne_a_;
    std::string borne_que_haut_;  // "que:" runs from borne_de_: the whole year, or the one month
};

// Refuses (the filters) or appends the image to the index; nom is the file's
// name in its folder.
void retenir_image(const Tselection& selection, Tindex_images& index, const std::string& chemin,
                   const std::string& rep, const std::string& nom, bool est_repertoire);
