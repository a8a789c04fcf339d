/*
 * Checks the text helpers: trimming, reading integers, splitting file names, finding date
 * prefixes, removing accents and repairing UTF-8 bytes left in Windows-1252 text. Most tests are
 * tables of rows. Those that read numbers also create a Tmessagerie_enregistreuse, which collects
 * the error messages a call shows. The fast UTF-8 repair is checked twice, against fixed rows and
 * against a slow version run on generated texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "commun/messagerie_enregistreuse.h"
#include "platform/cp1252.h"
#include "platform/dossier_donnees.h"
#include "util/texte.h"

namespace {

// The paths of the rows are written with "\"; the program splits at the native separator.
std::string natif(std::string chemin)
{
    std::replace(chemin.begin(), chemin.end(), '\\', separateur);
    return chemin;
}

// 300 characters in all, so a limit of 255 in the trimming would show.
const std::string trois_cents = std::string(298, 'x') + "  ";

}  // namespace

TEST(texte, coupe_blancs)
{
    struct Ligne {
        std::string texte, gauche, droite, deux;
    };
    // Space is the one character trimmed. The literals after \xA0 are split because a following
    // "a" would be read as another hexadecimal digit.
    const std::vector<Ligne> lignes = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" a b ", "a b ", " a b", "a b"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},          // a tab is not a space
        {"\xA0" "a\xA0", "\xA0" "a\xA0", "\xA0" "a\xA0", "\xA0" "a\xA0"},  // nor a non-breaking one
        {" \xE9t\xE9 ", "\xE9t\xE9 ", " \xE9t\xE9", "\xE9t\xE9"},
        {trois_cents, trois_cents, std::string(298, 'x'), std::string(298, 'x')},
    };
    for (const auto& l : lignes) {
        EXPECT_EQ(coupe_blancs_gauche(l.texte), l.gauche) << '[' << l.texte << ']';
        EXPECT_EQ(coupe_blancs_droite(l.texte), l.droite) << '[' << l.texte << ']';
        EXPECT_EQ(coupe_blancs(l.texte), l.deux) << '[' << l.texte << ']';
    }
}

TEST(texte, deux_chiffres)
{
    // The text is trimmed, then a single character gets a leading zero, digit or not. Longer texts
    // pass unchanged, and an empty one stays empty rather than becoming "0".
    const std::vector<std::pair<std::string, std::string>> lignes = {
        {"7", "07"}, {" 5 ", "05"}, {"12", "12"}, {"x", "0x"}, {"123", "123"},
        {"", ""},    {"   ", ""},   {"\xE9", "0\xE9"},
    };
    for (const auto& [texte, attendu] : lignes) EXPECT_EQ(deux_chiffres(texte), attendu) << texte;
}

TEST(texte, message_pas_entier_en_windows_1252)
{
    EXPECT_EQ(message_pas_entier("4x"), "'4x' n'est pas une valeur enti\xE8re correcte");
}

TEST(texte, texte_en_entier)
{
    struct Ligne {
        std::string texte;
        int32_t defaut, attendu;
        bool erreur;
    };
    // The default is for blank texts alone; a text that is not a valid 32-bit integer gives 0 and
    // a message. A sign must touch its digits, and a leading tab is an error because trimming does
    // not remove it.
    const std::vector<Ligne> lignes = {
        {"", 7, 7, false},
        {"   ", 7, 7, false},
        {"  42 ", 7, 42, false},
        {"-3", 7, -3, false},
        {"+5", 7, 5, false},
        {"007", 7, 7, false},
        {"2147483647", 7, 2147483647, false},
        {"-2147483648", 7, INT32_MIN, false},
        {"2147483648", 7, 0, true},
        {"-2147483649", 7, 0, true},
        {std::string(300, '9'), 7, 0, true},
        {"4x", 7, 0, true},
        {"-", 7, 0, true},
        {"+", 7, 0, true},
        {" - 3", 7, 0, true},
        {"+-3", 7, 0, true},
        {"1 000", 7, 0, true},
        {"\t4", 7, 0, true},
        {"0x1F", 7, 0, true},
        {"4\xE9", 7, 0, true},
    };
    for (const auto& l : lignes) {
        // The recorder is not passed to the call, so it has to exist before it. A new one per row
        // keeps the messages of earlier rows out of the count.
        Tmessagerie_enregistreuse boites;
        EXPECT_EQ(texte_en_entier(l.texte, l.defaut), l.attendu) << l.texte;
        if (l.erreur) {
            ASSERT_EQ(boites.messages.size(), 1u) << l.texte;
            EXPECT_EQ(boites.messages[0],
                      "EConvertError\n\r" + message_pas_entier(coupe_blancs(l.texte)));
        } else {
            EXPECT_TRUE(boites.messages.empty()) << l.texte;
        }
    }
}

TEST(texte, texte_en_entier_montre_le_texte_coupe)
{
    // The expected message is written out in full here, so this check does not lean on
    // message_pas_entier or coupe_blancs.
    Tmessagerie_enregistreuse boites;
    EXPECT_EQ(texte_en_entier(" 4x ", 7), 0);
    ASSERT_EQ(boites.messages.size(), 1u);
    EXPECT_EQ(boites.messages[0], "EConvertError\n\r'4x' n'est pas une valeur enti\xE8re correcte");
}

TEST(texte, nom_et_numero)
{
    struct Ligne {
        std::string nom_fic, nom;
        int32_t numero;
        bool erreur;
    };
    // The name ends at the first dot. Before it the digits are gathered wherever they stand and
    // the rest forms the name: "a1b2" gives 12 and "ab". No digits means 0 without a message,
    // while too large a number means 0 with one, and the name is still returned.
    const std::vector<Ligne> lignes = {
        {"a1b2.c", "ab", 12, false},
        {"IMG_0012.JPG", "IMG_", 12, false},
        {"photo.jpg", "photo", 0, false},
        {"DSC.JPG", "DSC", 0, false},
        {"2014", "", 2014, false},
        {"", "", 0, false},
        {".123", "", 0, false},
        {"No\xEBl 5.jpg.7", "No\xEBl ", 5, false},
        {"x99999999999.jpg", "x", 0, true},
    };
    for (const auto& l : lignes) {
        Tmessagerie_enregistreuse boites;
        const Tnom_et_numero r = nom_et_numero(l.nom_fic);
        EXPECT_EQ(r.nom, l.nom) << l.nom_fic;
        EXPECT_EQ(r.numero, l.numero) << l.nom_fic;
        EXPECT_EQ(boites.messages.size(), l.erreur ? 1u : 0u) << l.nom_fic;
    }
}

TEST(texte, prefixe_date)
{
    // A "-" at the fifth place gives the first 7 characters, and another at the eighth place gives
    // 10 if the component is that long. "2014-05-1" has 9 characters and so falls back to
    // "2014-05"; "2014-0" has 6 and gives nothing.
    const std::vector<std::pair<std::string, std::string>> lignes = {
        {"D:\\Photos\\2014-05-12 Vacances", "2014-05-12"},
        {"D:\\Photos\\2014-05 No\xEBl", "2014-05"},
        {"D:\\Photos\\140512 Vacances", ""},
        {"D:\\Photos\\No\xEBl-2014", "No\xEBl-20"},
        {"2014-05", "2014-05"},
        {"D:\\2014_05_12", ""},
        {"D:\\2014-05-12\\", ""},            // the last component is empty
        {"D:\\2014-05-12\\photos", ""},      // only the last component counts
        {"2014-05-1", "2014-05"},
        {"2014-0", ""},
        {"abcd-ef-hij", "abcd-ef-hi"},      // digits are not checked
        {"", ""},
    };
    for (const auto& [chemin, attendu] : lignes)
        EXPECT_EQ(prefixe_date(natif(chemin)), attendu) << chemin;
}

TEST(texte, sans_accents)
{
    // Plain letters become capitals, while accented ones lose their accent and keep their case,
    // which is why "ë" ends as a small "e" among capitals. Spaces and hyphens are removed; tabs,
    // commas and underscores stay.
    const std::vector<std::pair<std::string, std::string>> lignes = {
        {"", ""},
        {"Noël"_cp, "NOeL"},
        {"Saint-Rémy"_cp, "SAINTReMY"},
        {"Été - Noël 2014"_cp, "ETeNOeL2014"},
        {"ÀÁÂÃÄÅàáâãäåÈÉÊËèéêëÌÍÎÏìíîïÒÓÔÕÖØòóôõöøÙÚÛÜùúûüÝŸýÿÇçÑñ"_cp,
         "AAAAAAaaaaaaEEEEeeeeIIIIiiiiOOOOOOooooooUUUUuuuuYYyyCcNn"},
        {"ÆæŒœßÐÞŠŽ"_cp, "ÆæŒœßÐÞŠŽ"_cp},            // outside the table
        {"\x80\x8A\x9E\x9F", "\x80\x8A\x9EY"},
        {"az_AZ,\t09", "AZ_AZ,\t09"},
        {std::string(300, 'e') + " -", std::string(300, 'E')},
    };
    for (const auto& [texte, attendu] : lignes) EXPECT_EQ(sans_accents(texte), attendu) << texte;
}

TEST(texte, remplacer_premier)
{
    struct Ligne {
        std::string cherche, par, texte, attendu;
    };
    // Longer than 255, so the cut after a replacement shows. Text before the match is not cut, and
    // without a match nothing is.
    const std::string suite(300, 'b');
    const std::vector<Ligne> lignes = {
        {"\xE9", "e", "\xE9\xE9\xE9", "e\xE9\xE9"},
        {"x", "y", "abc", "abc"},
        {"x", "y", "", ""},
        {"", "y", "abc", "abc"},
        {"abc", "", "abc", ""},
        {"B", "b", "abc", "abc"},                           // case-sensitive
        {"a", "A", "a" + suite, "A" + suite.substr(0, 255)}, // at most 255 after it
        {"b", "B", std::string(300, 'a') + "b", std::string(300, 'a') + "B"},
    };
    for (const auto& l : lignes) {
        std::string t = l.texte;
        remplacer_premier(l.cherche, l.par, t);
        EXPECT_EQ(t, l.attendu) << l.cherche << " in " << l.texte;
    }
}

TEST(texte, reparer_utf8)
{
    // Known byte sequences shrink to one Windows-1252 byte, and other bytes stay even when they
    // look like the start of a sequence. In C3 C3 A9 the first C3 has no match and remains, while
    // the pair after it becomes E9.
    const std::vector<std::pair<std::string, std::string>> lignes = {
        {"", ""},
        {"Caf\xC3\xA9", "Caf\xE9"},
        {"\xC3\x83\xC2\xA9", "\xE9"},
        {"ch\xE2teau", "ch\xE2teau"},                       // already Windows-1252
        {"\xC3\xA9\xC3\xA9\xC3\xA9t\xC3\xA9", "\xE9\xE9\xE9t\xE9"},
        {"\xC3\xA9\xC3\xA8\xC3\xA7\xC3\xA0\xC3\xA2\xC3\xAA\xC3\xAE\xC3\xB4\xC3\xBB\xC3\xB9"
         "\xC3\xAF\xC3\xBC\xC3\xA4\xC3\xB6\xC3\x89\xC2\xB0",
         "\xE9\xE8\xE7\xE0\xE2\xEA\xEE\xF4\xFB\xF9\xEF\xFC\xE4\xF6\xC9\xB0"},
        {"\xC3\xB8", "\xB0"},                               // ø becomes the degree sign
        {"\xE2\x80\x9A", "\xE9"},                           // U+201A becomes é
        {"No\xC3\xAB" "l", "No\xC3\xAB" "l"},               // ë is not among the known letters
        {"\xC3", "\xC3"},
        {"\xC3\xC3\xA9", "\xC3\xE9"},
        {"\xC2\xC3\xE2\xC3\xA9", "\xC2\xC3\xE2\xE9"},
        {"\x80\x9F\xC3\xA0", "\x80\x9F\xE0"},
        // A repair keeps at most 255 characters after it.
        {"\xC3\xA9" + std::string(298, 'a'), "\xE9" + std::string(255, 'a')},
        {std::string(300, 'a') + "\xC3\xA9", std::string(300, 'a') + "\xE9"},
    };
    for (const auto& [texte, attendu] : lignes) {
        std::string t = texte;
        reparer_utf8(t);
        EXPECT_EQ(t, attendu) << texte;
    }
}

namespace {

// The repair as first written: a pass per lead byte left, every row each
// time from the start. Slow, but plainly right: the fast one must agree.
void reparer_utf8_lent(std::string& texte)
{
    // The order of the rows counts, as one repair can complete the sequence of a later row: C3 A2
    // 80 9A first becomes E2 80 9A, then E9 in the same pass.
    static const std::vector<std::pair<std::string, char>> rangs = {
        {"\xC3\xA9", '\xE9'}, {"\xC3\x83\xC2\xA9", '\xE9'}, {"\xC2\xB0", '\xB0'}, {"\xC3\xB4", '\xF4'},
        {"\xC3\xA8", '\xE8'}, {"\xC3\xA7", '\xE7'},         {"\xC3\xA0", '\xE0'}, {"\xC3\xA2", '\xE2'},
        {"\xC3\xAA", '\xEA'}, {"\xC3\xAE", '\xEE'},         {"\xC3\xB4", '\xF4'}, {"\xC3\xBB", '\xFB'},
        {"\xC3\xB8", '\xB0'}, {"\xE2\x80\x9A", '\xE9'},     {"\xC3\xB9", '\xF9'}, {"\xC3\xAF", '\xEF'},
        {"\xC3\xBC", '\xFC'}, {"\xC3\xA4", '\xE4'},         {"\xC3\xB6", '\xF6'}, {"\xC3\x89", '\xC9'},
    };
    // A pass replaces the first match of each row, so repeated letters need several passes. The
    // bound on n ends the loop when a lead byte stays for good, as a lone C3 does, or the E2 that
    // a repair itself produces.
    for (std::size_t n = 0; texte.find_first_of("\xC2\xC3\xE2") != std::string::npos && n < texte.size(); ++n)
        for (const auto& [cherche, par] : rangs) remplacer_premier(cherche, std::string(1, par), texte);
}

}  // namespace

// Random texts over the bytes the rows are made of, cascades and the bound
// of 255 after each repair included.
TEST(texte, reparer_utf8_comme_la_forme_lente)
{
    // The final "a" is a separate literal, as \x89a would be read as one longer escape.
    const std::string alphabet = "\xC2\xC3\xE2\x83\xA9\xB0\xB8\x80\x9A\xA2\xA8\x89" "a";
    // A fixed seed gives the same texts on every run, so the number of a failing trial is enough
    // to find it again.
    uint32_t graine = 12345;
    const auto suivant = [&] {
        graine = graine * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are dropped before
        // the remainders are taken.
        return graine >> 8;
    };
    for (int essai = 0; essai < 2300; ++essai) {
        std::string texte;
        // The first 2000 texts have up to 39 pieces and the last 300 up to 399; a piece is one
        // byte of the alphabet or a run of up to 119 letters.
        const std::size_t longueur = suivant() % (essai < 2000 ? 40 : 400);
        for (std::size_t i = 0; i < longueur; ++i) {
            // Long runs of plain letters, so that the bound of 255 is reached too.
            texte += suivant() % 4 == 0 ? std::string(suivant() % 120, 'a') : std::string(1, alphabet[suivant() % alphabet.size()]);
        }
        std::string rapide = texte;
        std::string lent = texte;
        reparer_utf8(rapide);
        reparer_utf8_lent(lent);
        ASSERT_EQ(rapide, lent) << essai;
    }
}
