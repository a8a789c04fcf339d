/*
 * Checks how the text of an exclusion file becomes two lists: excluded folder texts and full paths
 * of excluded images. Most tests hand bytes straight to lire_exclusions; the others go through
 * lire_fichier_exclusion, which adds the file access and a flag that turns the reading off.
 * Messages are caught by a Tmessagerie_enregistreuse declared before the call, so a test can
 * require silence or one given message. The last tests push the item bound, which cuts the result
 * and sets limite_atteinte instead of failing.
 */
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "commun/exclusion_hostile.h"
#include "commun/messagerie_enregistreuse.h"
#include "index/exclusion.h"
#include "platform/dossier_donnees.h"
#include "platform/erreurs.h"

namespace {

// The rows write paths with "\"; the program splits and joins at the native separator.
std::string natif(std::string chemin)
{
    std::replace(chemin.begin(), chemin.end(), '\\', separateur);
    return chemin;
}

std::vector<std::string> natifs(std::vector<std::string> chemins)
{
    for (auto& c : chemins) c = natif(c);
    return chemins;
}

}  // namespace

// Each row is a file content and the two lists it must give. A line starting with "**" names a
// folder; "+*" opens a block whose lines are joined to its folder until a line "-" or the end of
// the text. Inside a block nothing else is special, so "'note" and "**E" become file names there.
TEST(exclusion, lignes)
{
    struct Ligne {
        const char* cas;
        std::string contenu;
        std::vector<std::string> rep_exclu, nom_fic_exclu;
    };
    const std::string avignon = "D:\\Photos\\2014-05-12 Avignon";
    // A run "first...last" takes its extension from the first name and the rest from the last:
    // IMG_1.JPG...DSC_2.jpg gives DSC_1.JPG and DSC_2.JPG. Numbers are rewritten without leading
    // zeros, so IMG_0012 comes out as IMG_12. The cut at 255 bytes applies to the folder before a
    // file name is joined to it: 260 "d" then "a" gives 255 "d", a separator and "a".
    const std::vector<Ligne> lignes = {
        {"vide", "", {}, {}},
        {"dossier", "**D:\\Photos\\Vrac\r\n", {"D:\\Photos\\Vrac"}, {}},
        {"ignorees", "'**commentaire\r\n\r\n**A\r\nautre\r\n-\r\n*B\r\n", {"A"}, {}},
        {"CR seul", "**A\r**B\r", {"A", "B"}, {}},
        {"LF seul: une ligne", "**A\n**B\n", {"A\n**B\n"}, {}},
        {"BOM", "\xEF\xBB\xBF**A\r\n**B\r\n", {"B"}, {}},
        {"1A", "**A\r\n\x1A**B\r\n", {"A"}, {}},
        {"255", "**" + std::string(300, 'r'), {std::string(255, 'r')}, {}},
        {"bloc", "+*D:\\P\\X\r\nIMG_1.JPG\r\nIMG_2.JPG\r\n-\r\n**Z\r\n", {"Z"}, {"D:\\P\\X\\IMG_1.JPG", "D:\\P\\X\\IMG_2.JPG"}},
        {"bloc ouvert", "+*D\r\na.jpg\r\nb.jpg", {}, {"D\\a.jpg", "D\\b.jpg"}},
        {"ligne vide du bloc", "+*D\r\n\r\n-\r\n", {}, {"D\\"}},
        {"commentaire du bloc", "+*D\r\n'note\r\n-\r\n", {}, {"D\\'note"}},
        {"** dans le bloc", "+*D\r\n**E\r\n-\r\n", {}, {"D\\**E"}},
        {"blocs", "+*D\r\na\r\n-\r\n-\r\n+*E\r\nb\r\n", {}, {"D\\a", "E\\b"}},
        {"bloc sur un repertoire de 255", "+*" + std::string(260, 'd') + "\r\na", {},
         {std::string(255, 'd') + "\\a"}},
        {"serie", "+*" + avignon + "\r\nIMG_12.JPG...IMG_15.JPG\r\n-\r\n", {},
         {avignon + "\\IMG_12.JPG", avignon + "\\IMG_13.JPG", avignon + "\\IMG_14.JPG", avignon + "\\IMG_15.JPG"}},
        {"serie de zeros", "+*D\r\nIMG_0012.JPG...IMG_0014.JPG\r\n", {}, {"D\\IMG_12.JPG", "D\\IMG_13.JPG", "D\\IMG_14.JPG"}},
        {"serie a l'envers", "+*D\r\nIMG_15.JPG...IMG_12.JPG\r\n", {}, {}},
        {"serie d'un nom", "+*D\r\nIMG_7.JPG...IMG_7.JPG\r\n", {}, {"D\\IMG_7.JPG"}},
        {"serie sans extension", "+*D\r\na1...a2\r\n", {}, {"D\\a1", "D\\a2"}},
        {"serie: le nom du dernier", "+*D\r\nIMG_1.JPG...DSC_2.jpg\r\n", {}, {"D\\DSC_1.JPG", "D\\DSC_2.JPG"}},
        {"serie: apres le dernier separateur", "+*D\r\nsous\\x1.jpg...x2\r\n", {}, {"D\\x1.jpg", "D\\x2.jpg"}},
        {"serie hors bloc", "IMG_1.JPG...IMG_2.JPG\r\n", {}, {}},
        {"UTF-8 repare", "**D:\\Photos\\\xC3\x89t\xC3\xA9\r\n", {"D:\\Photos\\\xC9t\xE9"}, {}},
        {"UTF-8 non repare", "**D:\\Photos\\No\xC3\xABl\r\n", {"D:\\Photos\\No\xC3\xABl"}, {}},
        {"UTF-8 dans le bloc", "+*D:\\\xC3\xA9t\xC3\xA9\r\n\xC3\xA0 voir.jpg\r\n", {}, {"D:\\\xE9t\xE9\\\xE0 voir.jpg"}},
    };
    for (const auto& l : lignes) {
        Tmessagerie_enregistreuse boites;
        // The content goes through natif as well as the expected lists; otherwise a backslash
        // would be an ordinary character off Windows and the joined paths would differ.
        const Texclusions ex = lire_exclusions(natif(l.contenu));
        EXPECT_EQ(ex.rep_exclu, natifs(l.rep_exclu)) << l.cas;
        EXPECT_EQ(ex.rep_nom_fic_exclu, natifs(l.nom_fic_exclu)) << l.cas;
        EXPECT_TRUE(boites.messages.empty()) << l.cas;
    }
}

TEST(exclusion, serie_trop_longue)
{
    // 100000 names is the longest run accepted. One name more and the whole run is dropped, not
    // shortened.
    const std::string d = natif("D:\\P");
    const Texclusions juste = lire_exclusions("+*" + d + "\r\na1.jpg...a100000.jpg\r\n");
    ASSERT_EQ(juste.rep_nom_fic_exclu.size(), 100000u);
    EXPECT_EQ(juste.rep_nom_fic_exclu.back(), joindre(d, "a100000.jpg"));
    EXPECT_TRUE(lire_exclusions("+*D\r\na1.jpg...a100001.jpg\r\n").rep_nom_fic_exclu.empty());
    // This run holds 2147483648 names, one more than a 32-bit signed integer can count, so it must
    // be refused without the count wrapping to a small or negative value.
    EXPECT_TRUE(lire_exclusions("+*D\r\na0.jpg...a2147483647.jpg\r\n").rep_nom_fic_exclu.empty());
}

TEST(exclusion, numero_trop_grand)
{
    // The conversion message, then 0: the run ends below its start and adds nothing.
    Tmessagerie_enregistreuse boites;
    EXPECT_TRUE(lire_exclusions("+*D\r\na1.jpg...a99999999999.jpg\r\n").rep_nom_fic_exclu.empty());
    ASSERT_EQ(boites.messages.size(), 1u);
    EXPECT_NE(boites.messages[0].find("'99999999999'"), std::string::npos);
}

TEST(exclusion, fichier)
{
    Tdossier_temporaire d;
    const std::string chemin = d / nom_fichier_exclusion;
    Tmessagerie_enregistreuse boites;

    EXPECT_TRUE(lire_fichier_exclusion(chemin, true).rep_exclu.empty());  // absent: nothing, silently

    d.fichier(nom_fichier_exclusion, "' mes exclusions\r\n**Vrac\r\n+*Tri\r\na.jpg\r\n-\r\n");
    const Texclusions ex = lire_fichier_exclusion(chemin, true);
    EXPECT_EQ(ex.rep_exclu, std::vector<std::string>{"Vrac"});
    EXPECT_EQ(ex.rep_nom_fic_exclu, std::vector<std::string>{joindre("Tri", "a.jpg")});

    // With the flag off the lists are empty although the file is there and holds valid lines.
    const Texclusions decoche = lire_fichier_exclusion(chemin, false);
    EXPECT_TRUE(decoche.rep_exclu.empty());
    EXPECT_TRUE(decoche.rep_nom_fic_exclu.empty());
    EXPECT_TRUE(boites.messages.empty());
}

TEST(exclusion, fichier_illisible_leve_erreur_es)
{
    Tdossier_temporaire d;
    const std::string chemin = d / nom_fichier_exclusion;
#ifdef _WIN32
    // A file another program holds open without sharing cannot be read, by anyone.
    d.fichier(nom_fichier_exclusion, "**Vrac\r\n");
    // The share mode 0 is what makes the later open fail, so the handle has to stay open until
    // both expectations have run.
    const HANDLE h = ::CreateFileW(d.fs(nom_fichier_exclusion).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
#else
    // A socket exists but cannot be opened, even by root, who reads any plain file.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // sun_path is a fixed array: the strict comparison leaves room for the terminating zero that
    // the copy below includes.
    ASSERT_LT(chemin.size(), sizeof adresse.sun_path);
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    // Binding creates the socket's entry on disk at the path the reader will try to open.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
#endif

    EXPECT_THROW(lire_fichier_exclusion(chemin, true), erreur_es);
    // With the flag off the same unreadable path raises nothing.
    EXPECT_NO_THROW(lire_fichier_exclusion(chemin, false));
#ifdef _WIN32
    ::CloseHandle(h);
#else
    ::close(s);
#endif
}

// The items of all lines together stop at the bound, the lines after it unread.
TEST(exclusion, items_bornes_au_total)
{
    std::string contenu = "**Vrac\r\n";
    // Eleven runs of 100000 names and the folder Vrac would make 1100001 items, past the bound of
    // 1000000.
    for (int k = 0; k < 11; ++k) contenu += "+*D" + std::to_string(k) + "\r\na1.jpg...a100000.jpg\r\n-\r\n";
    contenu += "**Apres\r\n";
    const Texclusions ex = lire_exclusions(contenu);
    EXPECT_TRUE(ex.limite_atteinte);
    EXPECT_EQ(ex.rep_exclu, std::vector<std::string>{"Vrac"});
    EXPECT_EQ(ex.rep_exclu.size() + ex.rep_nom_fic_exclu.size(), nb_max_items_exclusion);
    // Vrac and the runs of D0 to D8 make 900001 items, which leaves 99999 places for D9: its run
    // stops one name short, at a99999.jpg.
    EXPECT_EQ(ex.rep_nom_fic_exclu.back(), joindre("D9", "a99999.jpg"));

    const Texclusions juste = lire_exclusions("+*D\r\na1.jpg...a100000.jpg\r\n-\r\n**Apres\r\n");
    EXPECT_FALSE(juste.limite_atteinte);
    EXPECT_EQ(texte_limite_exclusion(),
              "Le fichier d'exclusion compte plus de 1000000 \xE9l\xE9ments : seuls les 1000000 premiers sont pris en "
              "compte");
}

// A hostile file of 1 MB: long lines of bytes the repair looks at, a UTF-8
// file whose LF-only line ends make one line of it, and many numbered runs.
// It is read whole (the time it takes is in bench/).
TEST(exclusion, fichier_hostile_d_un_mega_octet)
{
    const Texclusion_hostile h = exclusion_hostile();
    const Texclusions ex = lire_exclusions(h.contenu);
    EXPECT_TRUE(ex.limite_atteinte);
    EXPECT_EQ(ex.rep_exclu.size() + ex.rep_nom_fic_exclu.size(), nb_max_items_exclusion);
    ASSERT_EQ(ex.rep_exclu.size(), 2u);
    // The first long line keeps its bytes as they were and is only cut at 255.
    EXPECT_EQ(ex.rep_exclu[0], h.c3_28.substr(0, 255));
    // A lone LF does not end a line of a list, so it stays inside the folder text, while the UTF-8
    // accents before it have become single Windows-1252 bytes.
    EXPECT_TRUE(ex.rep_exclu[1].starts_with("Caf\xE9 ch\xE2teau \xE9t\xE9\n"));
    EXPECT_EQ(ex.rep_nom_fic_exclu.front(), joindre("D0", "IMG_1.JPG"));
}
