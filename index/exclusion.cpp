#include "index/exclusion.h"

#include <utility>
#include <vector>

#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "util/texte.h"

namespace {

// «IMG_12.JPG...IMG_15.JPG»: the name and number of the last, the number and
// extension of the first; whatever comes before the first name is dropped.
// Adds an item unless the bound is reached; false once it is.
bool ajouter(Texclusions& exclusions, std::vector<std::string>& items, std::string item)
{
    if (exclusions.rep_exclu.size() + exclusions.rep_nom_fic_exclu.size() >= nb_max_items_exclusion) {
        exclusions.limite_atteinte = true;
        return false;
    }
    items.push_back(std::move(item));
    return true;
}

void ajouter_serie(const std::string& d, const std::string& ligne, Texclusions& exclusions)
{
    const std::size_t points = ligne.find("...");
    const std::size_t sep = ligne.rfind(separateur);
    const std::size_t debut = sep == std::string::npos ? 0 : sep + 1;
    const std::string premier = points > debut ? ligne.substr(debut, points - debut) : std::string();
    const std::string dernier = ligne.substr(points + 3, 255);

    const std::size_t point = premier.rfind('.');
    const std::string ext = point == std::string::npos ? std::string() : premier.substr(point);
    const int64_t premier_numero = nom_et_numero(premier).numero;
    const Tnom_et_numero fin = nom_et_numero(dernier);
    const int64_t dernier_numero = fin.numero;
    if (dernier_numero < premier_numero || dernier_numero - premier_numero + 1 > nb_max_noms_serie) return;

    const std::string base = joindre(d, fin.nom);
    for (int64_t k = premier_numero; k <= dernier_numero; ++k)
        if (!ajouter(exclusions, exclusions.rep_nom_fic_exclu, base + std::to_string(k) + ext)) return;
}

}  // namespace

Texclusions lire_exclusions(std::string_view contenu)
{
    Texclusions exclusions;
    std::vector<std::string> lignes = decouper_lignes(contenu, fin_de_ligne::texte);
    // A file saved as UTF-8 gives the same items, for the letters the repair knows.
    for (std::string& ligne : lignes) reparer_utf8(ligne);

    std::size_t i = 0;
    while (i < lignes.size() && !exclusions.limite_atteinte) {
        const std::string& ligne = lignes[i++];
        if (ligne.starts_with("**")) {
            ajouter(exclusions, exclusions.rep_exclu, ligne.substr(2, 255));
        } else if (ligne.starts_with("+*")) {
            const std::string d = ligne.substr(2, 255);
            // Inside a block every line is a name, empty and "'" lines too;
            // an unclosed block runs to the end of the file.
            for (; i < lignes.size() && lignes[i] != "-" && !exclusions.limite_atteinte; ++i) {
                if (lignes[i].find("...") != std::string::npos)
                    ajouter_serie(d, lignes[i], exclusions);
                else
                    ajouter(exclusions, exclusions.rep_nom_fic_exclu, joindre(d, lignes[i]));
            }
            if (i < lignes.size()) ++i;
        }
        // Empty lines, comments and anything else say nothing.
    }
    return exclusions;
}

std::string texte_limite_exclusion()
{
    return "Le fichier d'exclusion compte plus de " + std::to_string(nb_max_items_exclusion) +
           " \xE9l\xE9ments : seuls les " + std::to_string(nb_max_items_exclusion) + " premiers sont pris en compte";
}

Texclusions lire_fichier_exclusion(const std::string& chemin_fichier, bool fic_exclusion_coche)
{
    if (!fic_exclusion_coche || !fichier_existe(chemin_fichier)) return {};
    return lire_exclusions(lire_fichier(chemin_fichier));
}
