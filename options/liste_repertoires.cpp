/*
 * Holds the list's decisions apart from any window: the functions build messages or answer
 * questions about the lines they are given, and change nothing. An addition can thus be refused,
 * recognised as a duplicate or put to the user before the list is touched.
 */
#include "options/liste_repertoires.h"

#include <algorithm>

#include "platform/dossier_donnees.h"

std::string texte_confirmation_ajout(const std::string& chemin)
{
    return "Rajouter le r\xE9pertoire suivant \xE0 la liste ?\n\n" + chemin +
           "\n\n(attention, dans la fen\xEAtre pr\xE9" "cedente, il fallait double-cliquer pour valider le choix d'un "
           "nouveau r\xE9pertoire) \n\n";
}

std::string texte_confirmation_suppression(const std::string& ligne)
{
    return "Effacer de la liste le r\xE9pertoire : " + ligne;
}

bool repertoire_present(const std::vector<std::string>& lignes, const std::string& chemin)
{
    // Both sides go through cle_chemin, so two spellings with the same key count as one folder.
    const std::string cle = cle_chemin(chemin);
    return std::any_of(lignes.begin(), lignes.end(), [&](const std::string& l) { return cle_chemin(l) == cle; });
}

std::optional<std::string> refus_enregistrement(const Trepertoire_choisi& choix)
{
    const std::string debut = "Ce nom de r\xE9pertoire ne peut pas \xEAtre enregistr\xE9 : " + choix.chemin + "\n\n";
    // The literal is cut after \xE9 because the next letter, c, is a hexadecimal digit and would
    // be read as part of the escape.
    if (choix.resultat == Trepertoire_choisi::Tresultat::non_representable)
        return debut + "Il contient des caract\xE8res que les fichiers du programme ne savent pas \xE9" "crire "
                       "(hors du jeu Windows-1252). Renommez le r\xE9pertoire ou choisissez-en un autre.";
    // Such a path would be read back as two lines.
    if (choix.chemin.find_first_of("\r\n") != std::string::npos)
        return debut + "Il contient un retour \xE0 la ligne, or les fichiers du programme gardent un r\xE9pertoire "
                       "par ligne. Renommez le r\xE9pertoire ou choisissez-en un autre.";
    return std::nullopt;
}
