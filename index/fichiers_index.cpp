#include "index/fichiers_index.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "platform/cp1252.h"
#include "platform/dossier_donnees.h"
#include "platform/erreurs.h"
#include "platform/fichiers.h"

namespace {

// The numbers of the original program's input/output errors for these causes.
constexpr int code_lecture_hors_fichier = 38;
constexpr int code_lecture_disque = 100;

// Records written and read this many at a time: a few pages, whatever the index's size.
constexpr std::size_t enregistrements_par_lot = 744;

erreur_es index_endommage(std::size_t i, const std::string& cause)
{
    return erreur_es(code_lecture_disque, "Fichier "_cp + std::string(nom_fichier_index) + " endommagé : l'enregistrement "_cp +
                                              std::to_string(i) + " " + cause);
}

int32_t lire_int32_le(const unsigned char* p)
{
    const uint32_t u = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
    return static_cast<int32_t>(u);
}

using Tfichier = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The records are read block by block into one small buffer: a file of tens
// of megabytes costs no buffer of its size, only the entries it fills.
void lire_enregistrements(Ttoutes_img& toutes_img, const std::string& chemin, int32_t nb_rep)
{
    Tfichier fichier(std::fopen(chemin_systeme(chemin).c_str(), "rb"), &std::fclose);
    if (!fichier) throw erreur_es(errno);
    if (const int64_t taille = taille_fichier(chemin); taille > 0)
        toutes_img.reserver(static_cast<std::size_t>(taille) / taille_enregistrement);

    std::vector<unsigned char> lot(enregistrements_par_lot * taille_enregistrement);
    std::size_t i = 0;
    while (true) {
        const std::size_t lus = std::fread(lot.data(), 1, lot.size(), fichier.get());
        if (lus < lot.size() && std::ferror(fichier.get())) throw erreur_es(errno);
        if (lus % taille_enregistrement != 0)
            throw erreur_es(code_lecture_hors_fichier, "Lecture au-delà de la fin du fichier"_cp);
        for (const unsigned char* p = lot.data(); p < lot.data() + lus; p += taille_enregistrement, ++i) {
            if (i >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
                throw index_endommage(i, "dépasse le nombre d'images possible"_cp);
            const int32_t numero_rep = lire_int32_le(p);
            const std::size_t longueur = p[4];
            if (longueur > longueur_max_nom_fic)
                throw index_endommage(i, "a un nom de " + std::to_string(longueur) + " caractères"_cp);
            if (numero_rep < 0 || numero_rep >= nb_rep)
                throw index_endommage(i, "désigne le répertoire "_cp + std::to_string(numero_rep) +
                                             ", la liste en compte " + std::to_string(nb_rep));
            toutes_img.ajouter(numero_rep, std::string_view(reinterpret_cast<const char*>(p + 5), longueur));
        }
        if (lus < lot.size()) return;
    }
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
        supprimer_fichier(chemin_marqueur(dossier));
        throw;
    }
}
