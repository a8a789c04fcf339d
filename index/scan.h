#pragma once
// The index build: walks the checked roots of the source list, picks the
// entries that look like JPEG or BMP files and offers them to the filters.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "index/filtres.h"
#include "index/toutes_img.h"
#include "platform/fichiers.h"
#include "platform/temps.h"
#include "settings/fichiers_reglages.h"


// What a build reads from the show window and reports back to it.
struct Tcontexte_construction {
    const Tselection& selection;
    Tindex_images& index;
    bool recursif;              // RadioGroup_sous_rep_recursif.ItemIndex > 0
    bool& arret;                // the stop request, read before each entry
    int32_t& nb_entrees_vues;   // entries seen since the window was created
    Ttemps& temps;              // its traiter_messages() delivers the keys
    std::function<void(int32_t)> progression = {};  // every 200 entries, with nb_entrees_vues
    // Threads that read the folders ahead; 0: one per processor, at most 8;
    // 1: the caller alone. The index comes out the same whatever the number.
    std::size_t nb_fils = 0;
};

// The name rule: upper-cased on a to z it holds ".JPG" or ".BMP", and it does
// not begin with ".".
bool nom_d_image(std::string_view nom);
// A candidate image: the name rule, then a size above 0 (asked only then).
bool est_image(const Tentree_listee& e);

// The threads a build asked for nb_fils reads its folders with.
std::size_t nb_fils_de_construction(std::size_t nb_fils);

// "<n> noms de fichiers non lisibles ignorés": what the user is told of the
// names a walk left out.
std::string texte_noms_ignores(int64_t nb);

// Builds the index from scratch over the checked roots that exist. The reset
// marker of the data folder dossier is deleted first and created at the end,
// also when the stop request cut the walk short (erreur_es when it cannot be
// created). Returns the number of names left out.
int64_t construire_index(const std::vector<Trepertoire_racine>& racines, Tcontexte_construction contexte,
                         const std::string& dossier);
