#include "options/renommage_lot.h"

#include <cerrno>

#include "platform/cp1252.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "util/champs.h"

namespace {

// A rule: the mask of the name begins with motif; the new name is made of
// the century when the year has two digits, then the year, month and day
// taken at their positions (from 1), then the name from reste on.
struct Tregle {
    const char* motif;
    bool avec_siecle;
    std::size_t annee, longueur_annee, mois, jour, reste;
};

// The masks differ at their third, fifth or seventh character: at most one
// rule applies to a name. The mask is one longer than the name, so a motif
// found also gives the name's least length.
constexpr Tregle regles[] = {
    {"******_", true, 1, 2, 3, 5, 7},
    {"**_**_**_", true, 1, 2, 4, 7, 9},
    {"********_", false, 1, 4, 5, 7, 9},
    {"****_**_**_", false, 1, 4, 6, 9, 11},
};

}  // namespace

std::optional<std::string> nouveau_nom_date(const std::string& nom, const std::string& siecle)
{
    std::string masque = nom;
    masque_chiffres(masque, '*', '_');
    for (const Tregle& r : regles) {
        if (!masque.starts_with(r.motif)) continue;
        const auto car = [&](std::size_t position, std::size_t n) { return nom.substr(position - 1, n); };
        std::string nouveau = r.avec_siecle ? siecle : std::string();
        nouveau += car(r.annee, r.longueur_annee) + "-" + car(r.mois, 2) + "-" + car(r.jour, 2);
        // The motif found, the name is at least reste - 1 long: a bare date
        // has an empty rest.
        return nouveau + nom.substr(r.reste - 1);
    }
    return std::nullopt;
}

std::optional<std::vector<Trenommage>> planifier_renommage(const std::string& repertoire, const std::string& siecle)
{
    if (repertoire.empty()) return std::nullopt;
    std::vector<Trenommage> plan;
    const int code = lister_repertoire(repertoire, [&](const Tentree_listee& e) {
        // A name outside the code page could not be named back to the system.
        if (!e.representable() || e.cache() || e.nom() == "." || e.nom() == "..") return true;
        if (!e.repertoire()) return true;
        if (auto nouveau = nouveau_nom_date(e.nom(), siecle)) plan.push_back({e.nom(), std::move(*nouveau)});
        return true;
    });
    if (code != 0) return std::nullopt;
    return plan;
}

void renommer_un_rep(const std::string& ancien, const std::string& nouveau, const std::string& repertoire,
                     bool mode_renommer, Tpasse_renommage& passe)
{
    auto& lignes = passe.lignes;
    if (!mode_renommer) {
        ++passe.compteur;
        lignes.push_back(std::to_string(passe.compteur) + " : " + ancien);
        lignes.push_back("  -> " + nouveau);
        return;
    }
    const std::string cible = joindre(repertoire, nouveau);
    const int code = renommer_sans_remplacer(joindre(repertoire, ancien), cible);
    if (code == 0) {
        lignes.push_back("ok de   " + ancien);
        lignes.push_back(" -----> " + nouveau);
        ++passe.compteur;
    } else if (code == EEXIST && repertoire_existe(cible)) {
        // A folder already there, even an empty one, is left as it is.
        lignes.push_back("problème avec       "_cp + ancien);
        lignes.push_back("     existe dèjà -> "_cp + nouveau);
    } else {
        lignes.push_back("Erreur de " + ancien);
        lignes.push_back("       en " + nouveau);
    }
}

Tpasse_renommage renommer_rep_dates(const std::string& repertoire, bool mode_renommer, const std::string& siecle)
{
    Tpasse_renommage passe;
    const auto plan = planifier_renommage(repertoire, siecle);
    if (!plan) return passe;
    passe.liste = true;
    for (const Trenommage& r : *plan) renommer_un_rep(r.ancien, r.nouveau, repertoire, mode_renommer, passe);
    return passe;
}
