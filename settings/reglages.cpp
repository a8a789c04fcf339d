#include "settings/reglages.h"

void prendre_valeur(const Tligne_reglage& ligne, const Tcontroles_reglages& controles, Treglages& reglages)
{
    switch (ligne.genre) {
    case Tgenre_reglage::legende:
    case Tgenre_reglage::texte: ligne.texte(reglages) = controles.texte(ligne.controle); break;
    case Tgenre_reglage::entier: break;  // taken when the settings are saved
    case Tgenre_reglage::radio: ligne.nombre(reglages) = controles.index_radio(ligne.controle); break;
    case Tgenre_reglage::booleen: ligne.coche(reglages) = controles.coche(ligne.controle); break;
    }
}

void charger_reglages(const Tliste_prm& liste, Tcontroles_reglages& controles, Treglages& reglages)
{
    for (const auto& ligne : table_reglages()) {
        switch (ligne.genre) {
        case Tgenre_reglage::legende:
        case Tgenre_reglage::texte:
            controles.definir_texte(ligne.controle, lire_valeur(liste, ligne.cle, ligne.defaut));
            break;
        case Tgenre_reglage::entier: {
            std::string champ = controles.texte(ligne.controle);
            const int32_t v = lire_entier_edit(liste, ligne.cle, ligne.defaut, champ);
            controles.definir_texte(ligne.controle, champ);
            ligne.nombre(reglages) = v;
            continue;
        }
        case Tgenre_reglage::radio:
            controles.definir_index_radio(ligne.controle, lire_entier(liste, ligne.cle, ligne.defaut));
            break;
        case Tgenre_reglage::booleen:
            controles.definir_coche(ligne.controle, lire_booleen(liste, ligne.cle, ligne.defaut));
            break;
        }
        prendre_valeur(ligne, controles, reglages);
    }
}

Tliste_prm lignes_reglages(const Tcontroles_reglages& controles, Treglages& reglages)
{
    Tliste_prm liste;
    for (const auto& ligne : table_reglages()) {
        switch (ligne.genre) {
        case Tgenre_reglage::legende:
            ecrire_label(liste, ligne.cle, controles.texte(ligne.controle));
            break;
        case Tgenre_reglage::texte:
            ecrire_texte(liste, ligne.cle, controles.texte(ligne.controle));
            break;
        case Tgenre_reglage::entier:
            ecrire_entier_edit(liste, ligne.cle, controles.texte(ligne.controle), ligne.nombre(reglages));
            continue;
        case Tgenre_reglage::radio:
            ecrire_radio(liste, ligne.cle, controles.index_radio(ligne.controle));
            break;
        case Tgenre_reglage::booleen:
            ecrire_case(liste, ligne.cle, controles.coche(ligne.controle));
            break;
        }
        prendre_valeur(ligne, controles, reglages);
    }
    return liste;
}
