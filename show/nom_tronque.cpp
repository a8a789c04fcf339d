#include "show/nom_tronque.h"

#include "index/enregistrement_img.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "util/champs.h"

std::string resoudre_nom_tronque(const std::string& chemin)
{
    if (fichier_existe(chemin)) return chemin;
    const std::string nom = nom_de(chemin);
    // A shorter name was stored whole: nothing was cut from it.
    if (nom.size() != longueur_max_nom_fic) return chemin;

    const std::string rep = repertoire_de(chemin);
    std::string trouve = chemin;
    // A folder that cannot be listed finds nothing: the cut name counts as missing.
    (void)lister_repertoire(rep, [&](const Tentree_listee& e) {
        if (!e.representable() || !e.nom().starts_with(nom) || e.repertoire()) return true;
        trouve = joindre(rep, e.nom());
        return false;
    });
    return trouve;
}
