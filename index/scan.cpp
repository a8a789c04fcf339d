#include "index/scan.h"

#include <algorithm>
#include <string>

#include "index/fichiers_index.h"
#include "index/lecteurs_dossiers.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "platform/identite_fichier.h"
#include "platform/processeurs.h"
#include "util/texte.h"

namespace {

// Pending events are handled once this much time has passed since the last
// time, so a key stops the walk at once without an event-loop round per entry.
constexpr int64_t intervalle_messages_ms = 20;
// ... or after this many entries, for a clock that does not move by itself.
constexpr int entrees_par_traitement = 1000;

constexpr int32_t pas_progression = 200;

// Eight already walk a million files in a fifth of find's time; more would
// only take cores from the rest of the machine.
constexpr std::size_t nb_max_fils = 8;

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

namespace {

// Lists d and decides, entry by entry, what the walk does with it: on any
// thread, touching nothing but d. entre_deux, when given, is called now and
// then between entries.
void lire_dossier(Tdossier_lu& d, const Tselection& selection, bool recursif, const Tlecteurs_dossiers& lecteurs,
                  const std::function<void()>* entre_deux)
{
    // Links are followed; a link back to a folder on the way down would loop.
    std::shared_ptr<const Tancetres> chaine = d.ancetres;
    if (recursif) {
        if (const std::optional<Tidentite> identite = identite_repertoire(d.rep)) {
            for (const Tancetres* a = chaine.get(); a; a = a->au_dessus.get())
                if (a->identite == *identite) return;
            chaine = std::make_shared<const Tancetres>(Tancetres{*identite, std::move(chaine)});
        }
    }
    // A folder that cannot be listed gives no entry: the parent's walk goes on.
    const std::size_t longueur_systeme = chemin_systeme(d.rep).size();
    int entrees = 0;
    (void)lister_repertoire(d.rep, [&](const Tentree_listee& e) {
        if (lecteurs.abandonne()) return false;
        uint8_t pas = Tdossier_lu::compte;
        const std::string& nom = e.nom();
        if (nom_ecarte(e)) {
            // Its path could not be written in the folder list, nor the walk go below it.
            pas = Tdossier_lu::ecartee;
        } else if (nom != "." && nom != "..") {
            const bool image = est_image(e);
            const bool descendre = recursif && e.repertoire();
            // Listed through its folder, but the loader opens it by its full name:
            // longer than the system takes, it could never be shown nor listed.
            const bool trop_long =
                (image || descendre) &&
                longueur_systeme + 1 + std::char_traits<char>::length(e.nom_systeme()) > longueur_max_chemin_systeme();
            if (trop_long) {
                pas = Tdossier_lu::ecartee;
            } else if (image || descendre) {
                std::string chemin = joindre(d.rep, nom);
                if (image && selection.retenir(chemin, d.rep, e.repertoire())) {
                    pas |= Tdossier_lu::retenue;
                    const std::string_view garde = std::string_view(nom).substr(0, longueur_max_nom_fic);
                    d.noms.append(garde);
                    d.longueurs.push_back(static_cast<uint8_t>(garde.size()));
                }
                if (descendre) {
                    pas |= Tdossier_lu::descente;
                    d.sous_dossiers.push_back(std::make_shared<Tdossier_lu>(std::move(chemin), chaine));
                }
            }
        }
        d.pas.push_back(pas);
        if (entre_deux && ++entrees % 256 == 0) (*entre_deux)();
        return true;
    });
}

// One walk: the merge, on the calling thread, of the folders the readers
// list, with the pending-message rhythm and the names left out.
class Tparcours {
public:
    explicit Tparcours(Tcontexte_construction contexte)
        : c_(std::move(contexte)),
          lecteurs_(nb_fils_de_construction(c_.nb_fils),
                    [this](Tdossier_lu& d, bool sur_l_appelant) {
                        // Read here, a folder of a hundred thousand names keeps the window alive.
                        const std::function<void()> tour = [this] { traiter_messages_a_l_heure(); };
                        lire_dossier(d, c_.selection, c_.recursif, lecteurs_, sur_l_appelant ? &tour : nullptr);
                    }),
          dernier_traitement_ms_(c_.temps.maintenant_ms())
    {
    }
    // Walks rep (and its subfolders when the build is recursive), depth first,
    // in the order the file system lists the entries.
    void lire_repertoire(const std::string& rep)
    {
        if (c_.arret) return;
        Tdossier_lu racine(rep, nullptr);
        fusionner(racine);
    }
    // Handles the window's pending events now.
    void traiter_messages();
    // Names left out: not representable in Windows-1252, or holding CR or LF.
    int64_t nb_noms_ecartes() const { return nb_noms_ecartes_; }

private:
    // The calling thread: takes d's entries in order, as the walk visits them.
    void fusionner(Tdossier_lu& d);
    void traiter_messages_si_du();
    void traiter_messages_a_l_heure();

    Tcontexte_construction c_;
    Tlecteurs_dossiers lecteurs_;
    int64_t dernier_traitement_ms_;
    int entrees_depuis_traitement_ = 0;
    int64_t nb_noms_ecartes_ = 0;
};

void Tparcours::fusionner(Tdossier_lu& d)
{
    if (!lecteurs_.obtenir(d, [this] {
            traiter_messages_a_l_heure();
            return !c_.arret;
        }))
        return;
    // Every image of d goes to one folder list item: looked up once.
    int32_t position = -1;
    std::size_t debut_nom = 0, image = 0, sous_dossier = 0;
    for (const uint8_t pas : d.pas) {
        if (c_.arret) break;
        // Counted on 32 bits as the window shows it; wrapping is no fault.
        c_.nb_entrees_vues = static_cast<int32_t>(static_cast<uint32_t>(c_.nb_entrees_vues) + 1u);
        if (c_.nb_entrees_vues % pas_progression == 0 && c_.progression) c_.progression(c_.nb_entrees_vues);

        if (pas & Tdossier_lu::ecartee) {
            ++nb_noms_ecartes_;
        } else {
            if (pas & Tdossier_lu::retenue) {
                if (position < 0) position = c_.index.repertoires.position(d.rep);
                const std::size_t longueur = d.longueurs[image++];
                c_.index.toutes_img.ajouter(position, std::string_view(d.noms).substr(debut_nom, longueur));
                debut_nom += longueur;
            }
            if (pas & Tdossier_lu::descente) {
                // Let go once walked: only the folders still to come are kept.
                const std::shared_ptr<Tdossier_lu> sous = std::move(d.sous_dossiers[sous_dossier++]);
                if (!c_.arret) fusionner(*sous);
            }
        }
        traiter_messages_si_du();
    }
}

void Tparcours::traiter_messages_si_du()
{
    if (++entrees_depuis_traitement_ >= entrees_par_traitement) traiter_messages();
    else traiter_messages_a_l_heure();
}

void Tparcours::traiter_messages_a_l_heure()
{
    if (c_.temps.maintenant_ms() - dernier_traitement_ms_ >= intervalle_messages_ms) traiter_messages();
}

void Tparcours::traiter_messages()
{
    c_.temps.traiter_messages();
    dernier_traitement_ms_ = c_.temps.maintenant_ms();
    entrees_depuis_traitement_ = 0;
}

}  // namespace

std::size_t nb_fils_de_construction(std::size_t demande)
{
    if (demande > 0) return demande;
    return std::min<std::size_t>(nb_processeurs_disponibles(), nb_max_fils);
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
