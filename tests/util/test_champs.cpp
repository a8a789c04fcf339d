/*
 * Checks the small text helpers that cut, mask and replace characters or split paths, and the one
 * that bounds an integer. The tests run tables of input and expected result. Helpers that change
 * their argument in place get a copy, so the original row can still be named in a failure. Texts
 * are handled as single bytes, which the rows with values above 127 exercise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dossier_donnees.h"
#include "util/champs.h"

TEST(champs, extraire_champ)
{
    struct Ligne {
        std::string texte;
        uint8_t n;
        char sep;
        std::string attendu;
    };
    const std::string long_texte = std::string(280, 'a') + "-b-c";
    // Fields count from 1, a run of separators counts as one and leading ones are skipped: in
    // "--a--b" field 1 is "a" and field 2 is "b". Spaces around a field are dropped. A missing
    // field or n = 0 gives an empty text, but an empty input gives the marker whatever n is.
    const std::vector<Ligne> lignes = {
        {"2007-08 vacances", 1, '-', "2007"},
        {"2007-08 vacances", 2, '-', "08 vacances"},
        {"2007-08 vacances", 3, '-', ""},
        {"--a--b", 2, '-', "b"},
        {"--a--b", 1, '-', "a"},
        {"a-b-", 2, '-', "b"},
        {"  a  -  b c  ", 1, '-', "a"},
        {"  a  -  b c  ", 2, '-', "b c"},
        {"2007-08", 0, '-', ""},
        {"2007-08", 255, '-', ""},
        {"", 1, '-', "_extraitUTIL<>"},
        {"", 0, '-', "_extraitUTIL<>"},
        {"---", 1, '-', ""},
        {"a\"b-c", 1, '-', "a\"b"},               // a double quote in the text is a plain character
        {"No\xEBl\xE9t\xE9", 2, '\xE9', "t"},     // a separator above 127
        {"2007 08 mer", 2, ' ', "08"},
        {"a\"b", 1, '"', ""},                     // a double quote separator finds nothing
        {long_texte, 1, '-', std::string(280, 'a')},
        {long_texte, 3, '-', "c"},
    };
    // Without the cast, n would be printed as a character, since uint8_t is a character type.
    for (const auto& l : lignes)
        EXPECT_EQ(extraire_champ(l.texte, l.n, l.sep), l.attendu)
            << l.texte << " n=" << int(l.n) << " sep=" << l.sep;
}

TEST(champs, masque_chiffres)
{
    // The result is one byte longer than the input: "a7-08" becomes "_*_**" plus a closing "_".
    // That last mark is added even to an empty text.
    const std::vector<std::pair<std::string, std::string>> lignes = {
        {"a7-08", "_*_**_"},
        {"", "_"},
        {"051231", "******_"},
        {"051231 avg", "******_____"},
        {"\xE9\x80\x9F" "9", "___*_"},
        {std::string(300, '5'), std::string(300, '*') + "_"},
    };
    for (const auto& [texte, attendu] : lignes) {
        std::string t = texte;
        masque_chiffres(t, '*', '_');
        EXPECT_EQ(t, attendu) << texte;
    }
}

TEST(champs, sans_lettres)
{
    // The bytes 65 to 122 go as one range, so the six signs between "Z" and "a" vanish along with
    // the letters. Accented letters lie above it and stay.
    const std::vector<std::pair<std::string, std::string>> lignes = {
        {"No\xEBl-08", "\xEB-08"},
        {"", ""},
        {"AZaz[\\]^_`", ""},
        {"@{|}~ 0-9", "@{|}~ 0-9"},                  // 64 and 123 onwards stay
        {"\x80\x9F\xC9t\xE9", "\x80\x9F\xC9\xE9"},
    };
    for (const auto& [texte, attendu] : lignes) {
        std::string t = texte;
        sans_lettres(t);
        EXPECT_EQ(t, attendu) << texte;
    }
}

TEST(champs, remplacer_car)
{
    struct Ligne {
        char de, vers;
        std::string texte, attendu;
    };
    // Every occurrence is replaced, one byte for one byte, so the length does not change.
    const std::vector<Ligne> lignes = {
        {'.', ' ', "img.01.jpg", "img 01 jpg"},
        {'.', ' ', "", ""},
        {'x', 'y', "abc", "abc"},
        {'\xE9', 'e', "\xE9t\xE9", "ete"},
        {'a', 'A', std::string(300, 'a'), std::string(300, 'A')},
    };
    for (const auto& l : lignes) {
        std::string t = l.texte;
        remplacer_car(l.de, l.vers, t);
        EXPECT_EQ(t, l.attendu) << l.texte;
    }
}

namespace {

// Paths are written with "\" and split at the native separator.
std::string natif(std::string chemin)
{
    std::replace(chemin.begin(), chemin.end(), '\\', separateur);
    return chemin;
}

}  // namespace

TEST(champs, dernier_composant)
{
    // One final separator is dropped, then the part after the last remaining one is taken: "C:\"
    // becomes "C:", which has no separator left and is returned whole.
    const std::vector<std::pair<std::string, std::string>> lignes = {
        {"C:\\photos\\2007 08 mer\\", "2007 08 mer"},
        {"C:\\photos\\2007 08 mer", "2007 08 mer"},
        {"C:\\", "C:"},
        {"\\", ""},
        {"a\\\\", ""},                               // only one final separator is dropped
        {"No\xEBl", "No\xEBl"},
        {"", ""},
    };
    for (const auto& [chemin, attendu] : lignes)
        EXPECT_EQ(dernier_composant(natif(chemin)), attendu) << chemin;
}

TEST(champs, repertoire_et_nom)
{
    struct Cas {
        std::string chemin, repertoire, nom;
    };
    // The cut is at the last separator, which belongs to neither half. Unlike dernier_composant, a
    // final separator is not dropped first, so "\a\" has an empty name. "\c.jpg" and "c.jpg" give
    // the same two halves, so the path cannot be rebuilt from them.
    const std::vector<Cas> cas = {
        {"\\a\\b\\c.jpg", "\\a\\b", "c.jpg"},
        {"\\c.jpg", "", "c.jpg"},
        {"c.jpg", "", "c.jpg"},
        {"\\a\\", "\\a", ""},
        {"", "", ""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(repertoire_de(natif(c.chemin)), natif(c.repertoire)) << c.chemin;
        EXPECT_EQ(nom_de(natif(c.chemin)), natif(c.nom)) << c.chemin;
    }
}

TEST(champs, borner)
{
    struct Ligne {
        int32_t v, basse, haute, attendu;
    };
    // The lower bound is applied first and the upper one last, so the upper one wins when they
    // cross: with 0 .. -1, the value -5 is raised to 0 and then lowered to -1. std::clamp does not
    // allow such bounds.
    const std::vector<Ligne> lignes = {
        {7, 0, 4, 4},
        {-3, 0, 4, 0},
        {5, 0, -1, -1},
        {-5, 0, -1, -1},
        {2, 0, 4, 2},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN},
        {INT32_MAX, 0, 0, 0},
    };
    for (const auto& l : lignes) {
        int32_t v = l.v;
        borner(v, l.basse, l.haute);
        EXPECT_EQ(v, l.attendu) << l.v << " in " << l.basse << ".." << l.haute;
    }
}
