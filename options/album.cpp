/*
 * Names and makes an album copy, and words the message shown after it.
 */
#include "options/album.h"

#include "platform/copie_fichier.h"
#include "platform/dossier_donnees.h"
#include "platform/messagerie.h"
#include "util/champs.h"

std::string nom_copie_album(const std::string& rep_album, const std::string& image)
{
    // a.jpg from folder Rome becomes Rome-a.jpg in the album.
    return joindre(rep_album, dernier_composant(repertoire_de(image)) + "-" + nom_de(image));
}

bool copier_fichier(const std::string& source, const std::string& cible)
{
    try {
        return copier_fichier_entier(source, cible) == 0;
    } catch (const std::exception&) {
        messagerie().erreur("Incorrect path");
        return false;
    }
}

std::string texte_copie_effectuee(const std::string& cible, char lettre)
{
    // The literal is split because \xE9 would otherwise take the following e as another hex digit.
    return cible + "\n\n    copie effectu\xE9" "e dans l'album " + lettre + " ...";
}
