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
