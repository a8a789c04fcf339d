#include "index/fichiers_index.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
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

erreur_es index_endommage(std::size_t i, const std::string& cause)
{
    return erreur_es(code_lecture_disque, "Fichier "_cp + std::string(nom_fichier_index) + " endommagé : l'enregistrement "_cp +
                                              std::to_string(i) + " " + cause);
}

// A record that enregistrer_index cannot have written is refused here, so
// that the show never meets it.
void verifier_enregistrement(const unsigned char* p, std::size_t i, int32_t nb_rep)
{
    const int32_t numero_rep = numero_rep_enregistrement(p);
    const std::size_t longueur = longueur_enregistrement(p);
    if (longueur > longueur_max_nom_fic)
        throw index_endommage(i, "a un nom de " + std::to_string(longueur) + " caractères"_cp);
    if (numero_rep < 0 || numero_rep >= nb_rep)
        throw index_endommage(i, "désigne le répertoire "_cp + std::to_string(numero_rep) +
                                     ", la liste en compte " + std::to_string(nb_rep));
}

// The file is read once into one buffer that the index then owns, so that
// nothing another program does to the file during the show reaches it. It is
// read a piece at a time and each piece checked while still in cache: the
// records are gone over once, by the read itself.
void lire_enregistrements(Ttoutes_img& toutes_img, const std::string& chemin, int32_t nb_rep)
{
    Tlecture_fichier fichier(chemin);
    const std::size_t taille = fichier.taille();
    if (taille % taille_enregistrement != 0)
        throw erreur_es(code_lecture_hors_fichier, "Lecture au-delà de la fin du fichier"_cp);
    if (taille / taille_enregistrement > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw index_endommage(static_cast<std::size_t>(std::numeric_limits<int32_t>::max()),
                              "dépasse le nombre d'images possible"_cp);
    // Not zeroed: the read is the first to touch each page.
    auto octets = std::make_unique_for_overwrite<unsigned char[]>(taille);
    demander_grandes_pages(octets.get(), taille);
    std::size_t lus = 0;
    std::size_t nb = 0;
    while (lus < taille) {
        const std::size_t n = fichier.lire(octets.get() + lus, std::min(taille - lus, octets_par_morceau));
        if (n == 0) break;
        lus += n;
        for (; (nb + 1) * taille_enregistrement <= lus; ++nb)
            verifier_enregistrement(octets.get() + nb * taille_enregistrement, nb, nb_rep);
    }
    // Shortened by another program since it was opened.
    if (lus % taille_enregistrement != 0)
        throw erreur_es(code_lecture_hors_fichier, "Lecture au-delà de la fin du fichier"_cp);
    toutes_img.adopter(std::move(octets), static_cast<int32_t>(nb));
}

void remplir(Tindex_images& index, const std::string& dossier)
{
    index.repertoires.remplacer(decouper_lignes(lire_fichier(chemin_liste_repertoires(dossier)), fin_de_ligne::liste));
    lire_enregistrements(index.toutes_img, chemin_fichier_index(dossier), index.repertoires.nb());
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

void creer_marqueur(const std::string& dossier)
{
    ecrire_fichier(chemin_marqueur(dossier), "");
}

void supprimer_marqueur(const std::string& dossier)
{
    if (const int code = supprimer_fichier(chemin_marqueur(dossier))) throw erreur_es(code);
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

void charger_index(Tindex_images& index, const std::string& dossier)
{
    index.vider();
    try {
        remplir(index, dossier);
    } catch (const erreur_lumen&) {
        // A stored index that cannot be read back is not used, now or at the next start.
        index.vider();
        // The load's own error is the one to report; a marker that cannot be
        // deleted only makes the next start try this load again.
        static_cast<void>(supprimer_fichier(chemin_marqueur(dossier)));
        throw;
    }
}
