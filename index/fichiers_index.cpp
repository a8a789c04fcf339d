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

namespace {

// Error numbers for causes the system has none for: reading past the end of
// the file, records that cannot have been written by enregistrer_index.
constexpr int code_lecture_hors_fichier = 38;
constexpr int code_lecture_disque = 100;

// Records written this many at a time: a few pages, whatever the index's size.
constexpr std::size_t enregistrements_par_lot = 744;

erreur_es index_endommage(std::size_t i, const std::string& cause)
{
    return erreur_es(code_lecture_disque, "Fichier "_cp + std::string(nom_fichier_index) + " endommagé : l'enregistrement "_cp +
                                              std::to_string(i) + " " + cause);
}

// The file is mapped, checked record by record, and the index then reads
// its images from the mapping itself: a reload copies nothing.
void lire_enregistrements(Ttoutes_img& toutes_img, const std::string& chemin, int32_t nb_rep)
{
    auto fichier = std::make_shared<const Tprojection_fichier>(chemin);
    if (fichier->taille() % taille_enregistrement != 0)
        throw erreur_es(code_lecture_hors_fichier, "Lecture au-delà de la fin du fichier"_cp);
    const std::size_t nb = fichier->taille() / taille_enregistrement;
    if (nb > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw index_endommage(static_cast<std::size_t>(std::numeric_limits<int32_t>::max()),
                              "dépasse le nombre d'images possible"_cp);
    const unsigned char* p = fichier->octets();
    for (std::size_t i = 0; i < nb; ++i, p += taille_enregistrement) {
        const int32_t numero_rep = numero_rep_enregistrement(p);
        const std::size_t longueur = longueur_enregistrement(p);
        if (longueur > longueur_max_nom_fic)
            throw index_endommage(i, "a un nom de " + std::to_string(longueur) + " caractères"_cp);
        if (numero_rep < 0 || numero_rep >= nb_rep)
            throw index_endommage(i, "désigne le répertoire "_cp + std::to_string(numero_rep) +
                                         ", la liste en compte " + std::to_string(nb_rep));
    }
    toutes_img.adopter(std::move(fichier));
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
        // The read's own error is the one to show; a marker that stays only
        // brings the same error at the next start.
        (void)supprimer_fichier(chemin_marqueur(dossier));
        throw;
    }
}
