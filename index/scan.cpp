#include "index/scan.h"

#include <algorithm>
#include <string>

#include "index/fichiers_index.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "util/texte.h"

namespace {

// Pending events are handled once this much time has passed since the last
// time, so a key stops the walk at once without an event-loop round per entry.
constexpr int64_t intervalle_messages_ms = 20;
// ... or after this many entries, for a clock that does not move by itself.
constexpr int entrees_par_traitement = 1000;

constexpr int32_t pas_progression = 200;

bool suit_extension(std::string_view reste, std::string_view ext)
{
    if (reste.size() < ext.size()) return false;
    for (std::size_t i = 0; i < ext.size(); ++i)
        if (majuscule_ascii(reste[i]) != ext[i]) return false;
    return true;
}

bool nom_ecarte(const Tentree_listee& e)
{
    return !e.representable() || e.nom().find_first_of("\r\n") != std::string::npos;
}

}  // namespace

bool nom_d_image(std::string_view nom)
{
    if (nom.empty() || nom[0] == '.') return false;
    for (std::size_t p = nom.find('.'); p != std::string_view::npos; p = nom.find('.', p + 1)) {
        const std::string_view reste = nom.substr(p + 1);
        if (suit_extension(reste, "JPG") || suit_extension(reste, "BMP")) return true;
    }
    return false;
}

bool est_image(const Tentree_listee& e)
{
    return nom_d_image(e.nom()) && e.taille() > 0;
}

Tparcours::Tparcours(Tcontexte_construction contexte)
    : c_(std::move(contexte)), dernier_traitement_ms_(c_.temps.maintenant_ms())
{
}

void Tparcours::lire_repertoire(const std::string& rep)
{
    if (c_.arret) return;
    // Links are followed; a link back to a folder on the way down would loop.
    std::optional<Tidentite> identite;
    if (c_.recursif) {
        identite = identite_repertoire(rep);
        if (identite && std::find(en_cours_.begin(), en_cours_.end(), *identite) != en_cours_.end()) return;
        if (identite) en_cours_.push_back(*identite);
    }
    // A folder that cannot be listed gives no entry: the parent's walk goes on.
    const std::size_t longueur_systeme = chemin_systeme(rep).size();
    (void)lister_repertoire(rep, [&](const Tentree_listee& e) { return visiter(rep, longueur_systeme, e); });
    if (identite) en_cours_.pop_back();
}

bool Tparcours::visiter(const std::string& rep, std::size_t longueur_systeme_rep, const Tentree_listee& e)
{
    if (c_.arret) return false;
    // Counted on 32 bits as the window shows it; wrapping is no fault.
    c_.nb_entrees_vues = static_cast<int32_t>(static_cast<uint32_t>(c_.nb_entrees_vues) + 1u);
    if (c_.nb_entrees_vues % pas_progression == 0 && c_.progression) c_.progression(c_.nb_entrees_vues);

    const std::string& nom = e.nom();
    if (nom_ecarte(e)) {
        // Its path could not be written in the folder list, nor the walk go below it.
        ++nb_noms_ecartes_;
    } else if (nom != "." && nom != "..") {
        const bool image = est_image(e);
        const bool descendre = c_.recursif && e.repertoire();
        // Listed through its folder, but the loader opens it by its full name:
        // longer than the system takes, it could never be shown nor listed.
        const bool trop_long =
            (image || descendre) &&
            longueur_systeme_rep + 1 + std::char_traits<char>::length(e.nom_systeme()) > longueur_max_chemin_systeme();
        if (trop_long) {
            ++nb_noms_ecartes_;
        } else if (image || descendre) {
            const std::string chemin = joindre(rep, nom);
            if (image) retenir_image(c_.selection, c_.index, chemin, rep, nom, e.repertoire());
            if (descendre) lire_repertoire(chemin);
        }
    }
    traiter_messages_si_du();
    return true;
}

void Tparcours::traiter_messages_si_du()
{
    if (++entrees_depuis_traitement_ >= entrees_par_traitement ||
        c_.temps.maintenant_ms() - dernier_traitement_ms_ >= intervalle_messages_ms)
        traiter_messages();
}

void Tparcours::traiter_messages()
{
    c_.temps.traiter_messages();
    dernier_traitement_ms_ = c_.temps.maintenant_ms();
    entrees_depuis_traitement_ = 0;
}

std::string texte_noms_ignores(int64_t nb)
{
    return std::to_string(nb) + " noms de fichiers non lisibles ignor\xE9s";
}

int64_t construire_index(const std::vector<Trepertoire_racine>& racines, Tcontexte_construction contexte,
                         const std::string& dossier)
{
    contexte.index.vider();
    contexte.arret = false;
    supprimer_marqueur(dossier);

    Tparcours parcours(std::move(contexte));
    // Once the stop request is set, each further root returns at once.
    for (const Trepertoire_racine& racine : racines) {
        if (racine.coche && !racine.chemin.empty() && repertoire_existe(racine.chemin))
            parcours.lire_repertoire(racine.chemin);
        parcours.traiter_messages();
    }

    creer_marqueur(dossier);
    return parcours.nb_noms_ecartes();
}
