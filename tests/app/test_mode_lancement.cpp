#include <gtest/gtest.h>

#include <vector>

#include "app/mode_lancement.h"

TEST(mode_lancement, caractere_de_mode_et_fenetre_choisie)
{
    using M = Tmode_lancement;
    struct Cas {
        std::vector<const char*> arguments;  // after the program's name
        const char* caractere;
        M mode;
        bool titre;
    };
    const Cas cas[] = {
        {{}, "", M::manuel, false},
        {{"/s"}, "s", M::ecran_de_veille, true},
        {{"-s"}, "s", M::ecran_de_veille, true},
        {{"xs"}, "s", M::ecran_de_veille, true},
        {{"/S"}, "S", M::manuel, false},  // case-sensitive
        {{"s"}, "", M::manuel, false},    // one character: no mode character
        {{"/p", "1234"}, "p", M::apercu, true},
        {{"/c:1234"}, "c", M::configuration, false},
        {{"/c"}, "c", M::configuration, false},
        {{""}, "", M::manuel, false},
        {{"/x", "/c"}, "x", M::manuel, false},  // only the first argument counts
        {{"/\xE9"}, "\xE9", M::manuel, false},
    };
    for (const auto& c : cas) {
        std::vector<const char*> argv{"lumenrepose"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const std::string car = caractere_mode(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(car, c.caractere);
        EXPECT_EQ(choisir_mode(car), c.mode) << car;
        EXPECT_EQ(titre_application(choisir_mode(car)), c.titre) << car;
    }
}

TEST(mode_lancement, aide_et_version_seulement_en_premier_argument_exact)
{
    using D = Tdemande_texte;
    struct Cas {
        std::vector<const char*> arguments;
        D demande;
    };
    const Cas cas[] = {
        {{}, D::aucune},
        {{"--help"}, D::aide},
        {{"--version"}, D::version},
        {{"--help", "/s"}, D::aide},
        {{"/s", "--help"}, D::aucune},  // only the first argument counts
        {{"--helpx"}, D::aucune},
        {{"--Version"}, D::aucune},
        {{"-h"}, D::aucune},
        {{"/c"}, D::aucune},
    };
    for (const auto& c : cas) {
        std::vector<const char*> argv{"lumenrepose"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(demande_texte(static_cast<int>(argv.size()), argv.data()), c.demande)
            << (c.arguments.empty() ? "" : c.arguments[0]);
    }
    // What is not asked for exactly keeps the mode rule: "-h" and "--helpx" start the show by hand.
    const char* h[] = {"lumenrepose", "-h"};
    EXPECT_EQ(choisir_mode(caractere_mode(2, h)), Tmode_lancement::manuel);
}

TEST(mode_lancement, textes_de_l_aide_et_de_la_version)
{
    EXPECT_EQ(texte_version(), "Lumenrepose " LUMEN_VERSION "\n");
    const std::string aide = texte_aide();
    for (const char* attendu : {"/s", "/p", "/c", "$LUMENREPOSE_DIR", "~/Lumenrepose", "lumenrepose_var.prm",
                                "Lumen_repose.ini", "xautolock -time 5 -locker 'lumenrepose /s'",
                                "xss-lock -- lumenrepose /s", "xset s 300", "diaporama"}) {
        EXPECT_NE(aide.find(attendu), std::string::npos) << attendu;
    }
    EXPECT_EQ(aide.back(), '\n');
}
