#include "index/fichiers_index.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/cp1252.h"
#include "platform/dossier_donnees.h"
#include "platform/erreurs.h"
#include "platform/fichiers.h"
#include "platform/lecture_fichier.h"
#include "platform/memoire.h"

namespace {

// Error numbers for causes the system has none for: reading past the end of
// the file, records that cannot have been written by enregistrer_index.
constexpr int code_lecture_hors_fichier = 38;
constexpr int code_lecture_disque = 100;

// Records written this many at a time: a few pages, whatever the index's size.
constexpr std::size_t enregistrements_par_lot = 744;
// Records read this many bytes at a time: a piece stays in cache for its check.
constexpr std::size_t octets_par_morceau = 4096 * taille_enregistrement;
// A thread of its own for each tranche of at least this many bytes, up to a
// few: a smaller file is read at once by the caller.
constexpr std::size_t octets_min_par_tranche = std::size_t{2} << 20;
constexpr std::size_t nb_max_tranches = 4;

erreur_es index_endommage(std::size_t i, const std::string& cause)
{
    return erreur_es(code_lecture_disque, "Fichier "_cp + std::string(nom_fichier_index) + " endommagé : l'enregistrement "_cp +
                                              std::to_string(i) + " " + cause);
}

// The two checks of a record, which enregistrer_index cannot have written
// otherwise; the length's needs no folder list, so it is made as the record arrives.
void verifier_longueur(const unsigned char* p, std::size_t i)
{
    const std::size_t longueur = longueur_enregistrement(p);
    if (longueur > longueur_max_nom_fic)
        throw index_endommage(i, "a un nom de " + std::to_string(longueur) + " caractères"_cp);
}

void verifier_numero(const unsigned char* p, std::size_t i, int32_t nb_rep)
{
    const int32_t numero_rep = numero_rep_enregistrement(p);
    if (numero_rep < 0 || numero_rep >= nb_rep)
        throw index_endommage(i, "désigne le répertoire "_cp + std::to_string(numero_rep) + ", la liste en compte " +
                                     std::to_string(nb_rep));
}

// What one tranche of the records left: read and length-checked up to arret,
// the extreme folder numbers met so far, the error that stopped it.
struct Tbilan_tranche {
    std::size_t debut = 0;
    std::size_t fin = 0;
    std::size_t arret = 0;
    int32_t numero_min = std::numeric_limits<int32_t>::max();
    int32_t numero_max = std::numeric_limits<int32_t>::min();
    std::exception_ptr erreur;
};

// Reads the records of its tranche into their place in octets, a piece at a
// time, and goes over each piece while it is still in cache.
void lire_tranche(const Tlecture_fichier& fichier, unsigned char* octets, Tbilan_tranche& bilan)
{
    try {
        std::size_t lus = bilan.debut * taille_enregistrement;
        const std::size_t bout = bilan.fin * taille_enregistrement;
        bilan.arret = bilan.debut;
        while (lus < bout) {
            const std::size_t n = fichier.lire(lus, octets + lus, std::min(bout - lus, octets_par_morceau));
            // Shortened by another program since it was opened.
            if (n == 0) throw erreur_es(code_lecture_hors_fichier, "Lecture au-delà de la fin du fichier"_cp);
            lus += n;
            for (; (bilan.arret + 1) * taille_enregistrement <= lus; ++bilan.arret) {
                const unsigned char* e = octets + bilan.arret * taille_enregistrement;
                verifier_longueur(e, bilan.arret);
                const int32_t numero = numero_rep_enregistrement(e);
                bilan.numero_min = std::min(bilan.numero_min, numero);
                bilan.numero_max = std::max(bilan.numero_max, numero);
            }
        }
    } catch (...) {
        bilan.erreur = std::current_exception();
    }
}

// The records file read into one buffer that the index then owns, so that
// nothing another program does to the file during the show reaches it.
// A large file is read by a few threads, in tranches, while the caller reads
// the folder list: most of a reload is the system handing out and clearing
// fresh pages, which several cores do sooner. An error is kept until
// terminer, so that a broken folder list is still the one told, as when the
// files were read one after the other.
class Tlecture_enregistrements {
public:
    explicit Tlecture_enregistrements(const std::string& chemin)
    {
        try {
            fichier_.emplace(chemin);
            const std::size_t taille = fichier_->taille();
            if (taille % taille_enregistrement != 0)
                throw erreur_es(code_lecture_hors_fichier, "Lecture au-delà de la fin du fichier"_cp);
            nb_ = taille / taille_enregistrement;
            if (nb_ > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
                throw index_endommage(static_cast<std::size_t>(std::numeric_limits<int32_t>::max()),
                                      "dépasse le nombre d'images possible"_cp);
            // Not zeroed: the read is the first to touch each page.
            octets_ = octets_a_remplir(taille);
            const std::size_t nb_fils = std::min<std::size_t>(
                {taille / octets_min_par_tranche, nb_max_tranches, std::max(1u, std::thread::hardware_concurrency())});
            const std::size_t nb_tranches = std::max<std::size_t>(nb_fils, 1);
            bilans_.resize(nb_tranches);
            for (std::size_t t = 0; t < nb_tranches; ++t) {
                bilans_[t].debut = nb_ * t / nb_tranches;
                bilans_[t].fin = nb_ * (t + 1) / nb_tranches;
            }
            fils_.reserve(nb_fils);
            try {
                for (std::size_t t = 0; t < nb_fils; ++t)
                    fils_.emplace_back([this, t] { lire_tranche(*fichier_, octets_.get(), bilans_[t]); });
            } catch (const std::system_error&) {
                // No thread to be had: terminer reads what no thread took.
            }
        } catch (...) {
            erreur_ = std::current_exception();
        }
    }
    // The threads hold this object's address.
    Tlecture_enregistrements(const Tlecture_enregistrements&) = delete;
    Tlecture_enregistrements& operator=(const Tlecture_enregistrements&) = delete;

    // Waits for the reads, checks every folder number against the list, and
    // hands the records to toutes_img. Raises the error of the file's first
    // damaged record: each tranche stops at its first, and they are in file order.
    void terminer(Ttoutes_img& toutes_img, int32_t nb_rep)
    {
        if (erreur_) std::rethrow_exception(erreur_);
        for (std::size_t t = fils_.size(); t < bilans_.size(); ++t) lire_tranche(*fichier_, octets_.get(), bilans_[t]);
        for (auto& fil : fils_) fil.join();
        for (const Tbilan_tranche& bilan : bilans_) {
            // Only a tranche whose extremes fall outside the list is gone over again.
            if (bilan.numero_min < 0 || bilan.numero_max >= nb_rep)
                for (std::size_t i = bilan.debut; i < bilan.arret; ++i)
                    verifier_numero(octets_.get() + i * taille_enregistrement, i, nb_rep);
            if (bilan.erreur) std::rethrow_exception(bilan.erreur);
        }
        toutes_img.adopter(std::move(octets_), static_cast<int32_t>(nb_));
    }

private:
    std::optional<Tlecture_fichier> fichier_;
    std::size_t nb_ = 0;
    Toctets octets_;
    std::vector<Tbilan_tranche> bilans_;
    std::exception_ptr erreur_;
    // Last: joined, when the folder list fails, before what they read into goes.
    std::vector<std::jthread> fils_;
};

void remplir(Tindex_images& index, const std::string& dossier)
{
    Tlecture_enregistrements enregistrements(chemin_fichier_index(dossier));
    index.repertoires.remplacer(decouper_lignes(lire_fichier(chemin_liste_repertoires(dossier)), fin_de_ligne::liste));
    enregistrements.terminer(index.toutes_img, index.repertoires.nb());
}

}  // namespace

std::string chemin_fichier_index(const std::string& dossier)
{
    return joindre(dossier, nom_fichier_index);
}

std::string chemin_liste_repertoires(const std::string& dossier)
{
    return joindre(dossier, nom_liste_repertoires);
}

std::string chemin_marqueur(const std::string& dossier)
{
    return joindre(dossier, nom_marqueur_reinit);
}

bool marqueur_existe(const std::string& dossier)
{
    return fichier_existe(chemin_marqueur(dossier));
}

bool index_enregistre_present(const std::string& dossier)
{
    return marqueur_existe(dossier) && fichier_existe(chemin_liste_repertoires(dossier)) &&
           fichier_existe(chemin_fichier_index(dossier));
}

bool index_a_recharger(const std::string& dossier, const std::vector<Trepertoire_racine>& racines)
{
    return index_enregistre_present(dossier) && !racines_changees_depuis_la_derniere_lecture(racines);
}

void creer_marqueur(const std::string& dossier)
{
    ecrire_fichier(chemin_marqueur(dossier), "");
}

void supprimer_marqueur(const std::string& dossier)
{
    const int code = supprimer_fichier(chemin_marqueur(dossier));
    // A folder of that name would stop every start with a bare error number.
    if (code == EISDIR || code == EPERM)
        if (repertoire_existe(chemin_marqueur(dossier)))
            throw erreur_es(code, "Le marqueur " + chemin_marqueur(dossier) +
                                      " est un r\xE9pertoire, pas un fichier : il faut l'effacer pour r\xE9initialiser");
    if (code) throw erreur_es(code);
}

void encoder_enregistrement(int32_t numero_rep, std::string_view nom_fic, unsigned char* enregistrement)
{
    std::memset(enregistrement, 0, taille_enregistrement);
    const auto u = static_cast<uint32_t>(numero_rep);
    for (int k = 0; k < 4; ++k) enregistrement[k] = static_cast<unsigned char>(u >> (8 * k));
    const std::size_t longueur = std::min(nom_fic.size(), longueur_max_nom_fic);
    enregistrement[4] = static_cast<unsigned char>(longueur);
    std::memcpy(enregistrement + 5, nom_fic.data(), longueur);
}

void enregistrer_index(const Tindex_images& index, const std::string& dossier)
{
    // The marker goes first: if a write fails below, it must not vouch for a
    // new folder list beside old records.
    supprimer_marqueur(dossier);
    const Ttoutes_img& toutes_img = index.toutes_img;
    const int32_t nb = toutes_img.nb_img();
    if (nb == 0) return;

    ecrire_lignes(chemin_liste_repertoires(dossier), index.repertoires.items());

    Tecriture_atomique fichier(chemin_fichier_index(dossier));
    std::vector<unsigned char> lot(enregistrements_par_lot * taille_enregistrement);
    for (int32_t debut = 0; debut < nb; debut += static_cast<int32_t>(enregistrements_par_lot)) {
        const int32_t fin = std::min(nb, debut + static_cast<int32_t>(enregistrements_par_lot));
        unsigned char* p = lot.data();
        for (int32_t k = debut; k < fin; ++k, p += taille_enregistrement)
            encoder_enregistrement(toutes_img.numero_rep(k), toutes_img.nom_fic(k), p);
        fichier.ecrire(lot.data(), static_cast<std::size_t>(p - lot.data()));
    }
    fichier.valider();

    creer_marqueur(dossier);
}

int32_t nb_img_enregistrees(const std::string& dossier)
{
    const Tlecture_fichier fichier(chemin_fichier_index(dossier));
    return static_cast<int32_t>(std::min<std::size_t>(fichier.taille() / taille_enregistrement, INT32_MAX));
}

std::string chemin_image_enregistree(const std::string& dossier, int32_t k)
{
    unsigned char e[taille_enregistrement];
    const Tlecture_fichier fichier(chemin_fichier_index(dossier));
    if (k < 0 || fichier.lire(static_cast<std::size_t>(k) * taille_enregistrement, e, sizeof e) != sizeof e) return {};
    Trepertoires_index repertoires;
    repertoires.remplacer(decouper_lignes(lire_fichier(chemin_liste_repertoires(dossier)), fin_de_ligne::liste));
    const int32_t p = numero_rep_enregistrement(e);
    if (!repertoires.contient(p)) return {};
    return joindre(repertoires[p], nom_fic_enregistrement(e));
}

void lire_index(Tindex_images& index, const std::string& dossier)
{
    index.vider();
    remplir(index, dossier);
}

void charger_index(Tindex_images& index, const std::string& dossier)
{
    try {
        lire_index(index, dossier);
    } catch (const erreur_lumen&) {
        // A stored index that cannot be read back is not used, now or at the next start.
        index.vider();
        // The load's own error is the one to report; a marker that cannot be
        // deleted only makes the next start try this load again.
        static_cast<void>(supprimer_fichier(chemin_marqueur(dossier)));
        throw;
    }
}
