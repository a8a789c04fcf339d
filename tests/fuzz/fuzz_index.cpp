// The stored index read back: any bytes as the folder list and the records
// load or raise erreur_lumen (the marker then gone); an index that loads,
// stored again and loaded, gives the same images.
#include "commun_fuzz.h"
#include "index/fichiers_index.h"
#include "platform/erreurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille)
{
    // The first byte says where the folder list ends and the records begin.
    const std::string_view tout = octets(donnees, taille);
    const std::size_t coupe = taille == 0 ? 0 : std::min<std::size_t>(taille - 1, static_cast<unsigned char>(tout[0]) * 4u);
    const std::string_view reste = taille == 0 ? tout : tout.substr(1);
    const std::string dossier = dossier_fuzz() + "/donnees";
    const std::string copie = dossier_fuzz() + "/copie";
    static const bool pret = (static_cast<void>(creer_repertoires(dossier)), static_cast<void>(creer_repertoires(copie)),
                              taire_messages(), true);
    static_cast<void>(pret);
    ecrire_fichier(chemin_liste_repertoires(dossier), reste.substr(0, coupe));
    ecrire_fichier(chemin_fichier_index(dossier), reste.substr(coupe));
    creer_marqueur(dossier);

    Tindex_images index;
    try {
        charger_index(index, dossier);
    } catch (const erreur_lumen&) {
        VERIFIER(index.toutes_img.nb_img() == 0);
        VERIFIER(!marqueur_existe(dossier));
        return 0;
    }
    if (index.toutes_img.nb_img() == 0) return 0;
    std::vector<std::string> chemins;
    for (int32_t k = 0; k < index.toutes_img.nb_img(); ++k) chemins.push_back(index.chemin_image(k));

    enregistrer_index(index, copie);
    Tindex_images relu;
    charger_index(relu, copie);
    VERIFIER(relu.toutes_img.nb_img() == index.toutes_img.nb_img());
    for (int32_t k = 0; k < relu.toutes_img.nb_img(); ++k) VERIFIER(relu.chemin_image(k) == chemins[k]);
    return 0;
}
