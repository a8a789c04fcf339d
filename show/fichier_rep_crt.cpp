#include "show/fichier_rep_crt.h"

#include <vector>

#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"

namespace {

// Line 1 is the folder, line 2 the next name; with fewer lines nothing is pending.
std::optional<std::string> image_en_tete(const std::vector<std::string>& lignes)
{
    if (lignes.size() < 2) return std::nullopt;
    return joindre(lignes[0], lignes[1]);
}

}  // namespace

std::optional<std::string> prendre_image_rep_crt(const std::string& chemin_fichier)
{
    if (!fichier_existe(chemin_fichier)) return std::nullopt;
    std::vector<std::string> lignes = lire_lignes(chemin_fichier, fin_de_ligne::liste);
    const auto image = image_en_tete(lignes);
    if (!image) {
        // One that cannot go is met again at the next pass, and shows nothing either.
        (void)supprimer_fichier(chemin_fichier);
        return std::nullopt;
    }
    // The folder line alone stays behind; the next pass deletes the file.
    lignes.erase(lignes.begin() + 1);
    ecrire_lignes(chemin_fichier, lignes);
    return image;
}

std::optional<std::string> apercu_image_rep_crt(const std::string& chemin_fichier)
{
    if (!fichier_existe(chemin_fichier)) return std::nullopt;
    return image_en_tete(lire_lignes(chemin_fichier, fin_de_ligne::liste));
}
