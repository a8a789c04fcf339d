// The system's profile functions, where the configuration dialog keeps its
// INI on Windows; elsewhere there are none and the dialog writes its file itself.
#include <gtest/gtest.h>

#include <string>

#include "commun/dossier_temporaire.h"
#include "platform/profil_ini.h"

#ifndef _WIN32

TEST(profil_ini_du_systeme, aucun_hors_de_windows)
{
    EXPECT_EQ(profil_ini_du_systeme("Lumen_repose.ini"), nullptr);
}

#else

// The functions take a full path as well as a bare name (which they put in
// the Windows directory): the tests keep to a folder of their own.
TEST(profil_ini_du_systeme, valeurs_lues_et_ecrites)
{
    Tdossier_temporaire d;
    const std::string chemin = d / "Lumen_repose.ini";
    const auto ini = profil_ini_du_systeme(chemin);
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->chemin(), chemin);
    EXPECT_EQ(ini->lire_texte("Parametres", "Texte", "Orvand je vais t'hypnotiser !"), "Orvand je vais t'hypnotiser !");
    ini->ecrire_texte("Parametres", "Texte", "Caf\xE9 \x80 \x9C" "uvre");
    ini->ecrire_texte("Parametres", "Couleur", "Rouge");
    EXPECT_EQ(d.lire("Lumen_repose.ini"), "[Parametres]\r\nTexte=Caf\xE9 \x80 \x9C" "uvre\r\nCouleur=Rouge\r\n");
    EXPECT_EQ(ini->lire_texte("parametres", "TEXTE", "D"), "Caf\xE9 \x80 \x9C" "uvre");
    EXPECT_EQ(ini->lire_texte("Parametres", "Absente", "D"), "D");
    // A value is one line of the file.
    ini->ecrire_texte("Parametres", "Couleur", "Bleu\r\n[Autre]");
    EXPECT_EQ(ini->lire_texte("Parametres", "Couleur", "D"), "Bleu");
    EXPECT_EQ(ini->lire_texte("Autre", "Couleur", "D"), "D");
}

TEST(profil_ini_du_systeme, au_plus_2047_caracteres)
{
    Tdossier_temporaire d;
    d.fichier("a.ini", "[Parametres]\r\nTexte=" + std::string(3000, 'x') + "\r\n");
    EXPECT_EQ(profil_ini_du_systeme(d / "a.ini")->lire_texte("Parametres", "Texte", "D"), std::string(2047, 'x'));
}

TEST(profil_ini_du_systeme, ecriture_refusee)
{
    Tdossier_temporaire d;
    d.arbre({"dossier.ini/"});
    for (const std::string& chemin : {d / "absent/Lumen_repose.ini", d / "dossier.ini"}) {
        try {
            profil_ini_du_systeme(chemin)->ecrire_texte("Parametres", "Texte", "a");
            ADD_FAILURE() << "ecriture acceptee: " << chemin;
        } catch (const erreur_ecriture_ini& e) {
            EXPECT_EQ(std::string(e.what()), "Impossible d'\xE9" "crire dans " + chemin);
            EXPECT_NE(e.code(), 0) << chemin;
        }
    }
}

#endif
