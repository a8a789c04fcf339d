// The settings file: any bytes load; saved then loaded again, every key
// gives the same value; a text written reads back as written, blanks aside.
#include <algorithm>

#include "commun_fuzz.h"
#include "platform/erreurs.h"
#include "settings/fichier_prm.h"
#include "settings/table_reglages.h"
#include "util/texte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille)
{
    static const bool pret = (taire_messages(), true);
    static_cast<void>(pret);
    const std::string chemin = dossier_fuzz() + "/lumenrepose_var.prm";
    const std::string copie = dossier_fuzz() + "/copie.prm";
    ecrire_fichier(chemin, octets(donnees, taille));

    Tliste_prm liste;
    charger_fichier_prm(liste, chemin);
    enregistrer_fichier_prm(liste, copie);
    Tliste_prm relue;
    charger_fichier_prm(relue, copie);
    VERIFIER(relue == liste);

    for (const Tligne_reglage& ligne : table_reglages()) {
        VERIFIER(lire_valeur(relue, ligne.cle, ligne.defaut) == lire_valeur(liste, ligne.cle, ligne.defaut));
        // The typed readers refuse with their own error, nothing else.
        try {
            static_cast<void>(lire_entier(liste, ligne.cle, "0"));
        } catch (const erreur_conversion&) {
        }
        static_cast<void>(lire_booleen(liste, ligne.cle, "false"));
    }

    // A text written at the front is found first, less its outer blanks.
    const std::string texte(octets(donnees, std::min<std::size_t>(taille, 64)));
    if (texte.find_first_of("\r\n") == std::string::npos) {
        Tliste_prm ecrite;
        ecrire_texte(ecrite, "filtre_contient", texte);
        for (const auto& l : liste) ecrite.push_back(l);
        const std::string attendu = coupe_blancs_droite(coupe_blancs_gauche(texte));
        VERIFIER(lire_valeur(ecrite, "filtre_contient", "") == attendu);
    }
    return 0;
}
