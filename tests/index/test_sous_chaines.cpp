/*
 * Checks that trouve_dans tells whether a text contains at least one of the needles a
 * Tsous_chaines was built from. A hand-written table covers needles that nest, share a beginning,
 * repeat or hold bytes above 0x7F, then a seeded random run compares the answers with
 * std::string::find. In both, an empty needle counts for nothing, so a set holding only "" answers
 * like an empty set.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "index/sous_chaines.h"

TEST(sous_chaines, cas)
{
    struct Ligne {
        std::vector<std::string> aiguilles;
        std::string texte;
        bool trouve;
    };
    const std::vector<Ligne> lignes = {
        {{}, "abc", false},
        {{""}, "abc", false},  // an empty text never matches
        {{"abc"}, "", false},
        {{"b"}, "abc", true},
        {{"bc"}, "abc", true},
        {{"abcd"}, "abc", false},
        {{"ABC"}, "abc", false},
        // the greatest text below «abd» is «abc»: its prefix «ab» must still be found
        {{"ab", "abc"}, "xabd", true},
        {{"a", "abc"}, "xabd", true},
        {{"abc", "abx"}, "zabd", false},
        {{"/ph", "/photos/vrac", "/photos/vracs"}, "/photos/vra/", true},
        {{"/photos/vrac", "/photos/vracs"}, "/photos/vra/", false},
        {{"\xE9t\xE9", "ete"}, "/\xC9t\xE9/\xE9t\xE9", true},
        {{"\xE9t\xE9"}, "/\xC9t\xE9/", false},
        {{"x\xA7"}, "x\xA7", true},
        {{"zz", "zz"}, "azz", true},
    };
    for (const auto& l : lignes) EXPECT_EQ(Tsous_chaines(l.aiguilles).trouve_dans(l.texte), l.trouve) << l.texte;
}

// Against the plain search, on a small alphabet where texts nest and overlap.
TEST(sous_chaines, comme_la_recherche_simple)
{
    // The fixed seed lets a failing trial come back on the next run with the same standard
    // library.
    std::mt19937 alea(12345);
    const std::string alphabet = "ab/\xE9";
    auto texte_au_hasard = [&](std::size_t max) {
        std::string t(std::uniform_int_distribution<std::size_t>(0, max)(alea), ' ');
        // Both bounds are inclusive, hence size() - 1: indexes 0 to 3 for these four bytes.
        for (char& c : t) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(alea)];
        return t;
    };
    for (int essai = 0; essai < 300; ++essai) {
        std::vector<std::string> aiguilles(std::uniform_int_distribution<int>(0, 12)(alea));
        for (auto& a : aiguilles) a = texte_au_hasard(5);
        const Tsous_chaines ensemble(aiguilles);
        for (int k = 0; k < 30; ++k) {
            const std::string t = texte_au_hasard(12);
            bool attendu = false;
            // find("") succeeds at position 0 of every text, so empty needles are left out here to
            // keep the rule of the table above.
            for (const auto& a : aiguilles) attendu = attendu || (!a.empty() && t.find(a) != std::string::npos);
            ASSERT_EQ(ensemble.trouve_dans(t), attendu) << "essai " << essai << " texte " << t;
        }
    }
}
