#pragma once
// The index build: walks the checked roots of the source list, picks the
// entries that look like JPEG or BMP files and offers them to the filters.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "index/filtres.h"
#include "index/toutes_img.h"
#include "platform/fichiers.h"
#include "platform/identite_fichier.h"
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
};

// The name rule: upper-cased on a to z it holds ".JPG" or ".BMP", and it does
// not begin with ".".
bool nom_d_image(std::string_view nom);
// A candidate image: the name rule, then a size above 0 (asked only then).
bool est_image(const Tentree_listee& e);

// One walk: the folders being read, the pending-message rhythm and the names
// left out, shared by every folder of a build.
class Tparcours {
public:
    explicit Tparcours(Tcontexte_construction contexte);
    // Walks rep (and its subfolders when the build is recursive), depth first,
    // in the order the file system lists the entries.
    void lire_repertoire(const std::string& rep);
    // Handles the window's pending events now.
    void traiter_messages();
    // Names left out: not representable in Windows-1252, or holding CR or LF.
    int64_t nb_noms_ecartes() const { return nb_noms_ecartes_; }

private:
    bool visiter(const std::string& rep, std::size_t longueur_systeme_rep, const Tentree_listee& e);
    void traiter_messages_si_du();

    Tcontexte_construction c_;
    std::vector<Tidentite> en_cours_;  // the folders from the root down to the one being read
    int64_t dernier_traitement_ms_;
    int entrees_depuis_traitement_ = 0;
    int64_t nb_noms_ecartes_ = 0;
};

// "<n> noms de fichiers non lisibles ignorés": what the user is told of the
// names a walk left out.
std::string texte_noms_ignores(int64_t nb);

// Builds the index from scratch over the checked roots that exist. The reset
// marker of the data folder dossier is deleted first and created at the end,
// also when the stop request cut the walk short (erreur_es when it cannot be
// created). Returns the number of names left out.
int64_t construire_index(const std::vector<Trepertoire_racine>& racines, Tcontexte_construction contexte,
                         const std::string& dossier);
