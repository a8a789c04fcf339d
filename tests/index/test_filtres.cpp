/*
 * Checks which images a selection keeps. Settings in a Tfiltres and the lists of a Texclusions
 * make a Tselection, whose retenir answers for one full path, its folder and whether the entry is
 * a directory. The tests take the filters one at a time: dates, marks, words, then the exclusion
 * lists. The last one follows retenir_image, which adds a kept image and its folder to a
 * Tindex_images.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "index/filtres.h"
#include "index/toutes_img.h"
#include "platform/dossier_donnees.h"

namespace {

// The rows write paths with "\"; the program joins and splits at the native separator.
std::string natif(std::string chemin)
{
    std::replace(chemin.begin(), chemin.end(), '\\', separateur);
    return chemin;
}

// Whether the image at chemin (written with "\") is kept.
bool garde(const Tfiltres& filtres, const std::string& chemin, const Texclusions& exclusions = {})
{
    const std::string c = natif(chemin);
    // The folder is what precedes the last separator, without the separator itself.
    const std::string rep = c.substr(0, c.rfind(separateur));
    return Tselection(filtres, exclusions).retenir(c, rep, false);
}

// Marks and exclusions off, so that a row tests one filter.
Tfiltres neutres()
{
    Tfiltres f;
    // Mode 1 ignores the marks; the default mode would drop marked paths and blur the result of a
    // row.
    f.exclusion_marques = 1;
    return f;
}

}  // namespace

TEST(filtres, preparer_mots)
{
    struct Ligne {
        std::string texte;
        std::vector<std::string> mots;
    };
    // Commas separate the words; spaces and hyphens vanish, accents are folded and letters become
    // capitals. An empty word is kept at the start or between two commas, but a final comma adds
    // none. Quotes protect a comma, and a doubled quote inside them stands for one: "a""b" gives
    // A"B.
    const std::vector<Ligne> lignes = {
        {"", {}},
        {"   ", {}},
        {"divers avignon", {"DIVERSAVIGNON"}},
        {"No\xEBl, Saint-R\xE9my", {"NOEL", "SAINTREMY"}},
        {"\xC9t\xE9", {"ETE"}},
        {",", {""}},
        {",mer", {"", "MER"}},
        {"mer,,plage", {"MER", "", "PLAGE"}},
        {"mer,", {"MER"}},
        {"mer\tplage", {"MER", "PLAGE"}},  // a control character ends a word
        {"\"mer,plage\",ski", {"MER,PLAGE", "SKI"}},
        {"\"a\"\"b\"", {"A\"B"}},
        {"\"\",x", {"", "X"}},
        {"\"ouvert", {"OUVERT"}},
        {"\"a\"b", {"A", "B"}},
        {"\xC6on", {"\xC6ON"}},  // outside the table: kept as it is
    };
    for (const auto& l : lignes) EXPECT_EQ(preparer_mots(l.texte), l.mots) << l.texte;
}

TEST(filtres, un_repertoire_n_est_jamais_retenu)
{
    const Tselection s(neutres(), {});
    // The directory is named like an image, so only the last argument can explain the refusal.
    EXPECT_FALSE(s.retenir(natif("D:\\Photos\\2014.jpg"), natif("D:\\Photos"), true));
    EXPECT_TRUE(s.retenir(natif("D:\\Photos\\2014.jpg"), natif("D:\\Photos"), false));
}

TEST(filtres, dates)
{
    struct Ligne {
        int mode;
        std::string annee_de, mois_de, annee_a, mois_a, chemin;
        bool garde;
    };
    const std::string avignon = "D:\\Photos\\2014-05-12 Avignon\\a.jpg";
    const std::string divers = "D:\\Photos\\Divers\\a.jpg";
    const std::string noel = "D:\\Photos\\No\xEBl-2014 famille\\a.jpg";
    const std::string jour1 = "D:\\Photos\\2014-05-12 Avignon\\Jour 1\\a.jpg";
    // Dates are compared as text, on the name of the last folder only. A month of one digit is
    // padded, so 5 acts as 05, and without a month the whole year counts: up to 2014 includes
    // 2014-12-31. An undated folder such as Divers fails modes 1 to 3 and passes modes 4 and 5,
    // provided that the years the mode needs are filled in. Modes 0 and -1 filter nothing.
    const std::vector<Ligne> lignes = {
        {0, "", "", "", "", divers, true},
        {-1, "", "", "", "", divers, true},
        // 1: from a month on
        {1, "2014", "", "", "", avignon, true},
        {1, "2014", "6", "", "", avignon, false},
        {1, "2014", "5", "", "", avignon, true},
        {1, "2014", "   ", "", "", avignon, true},  // a month of spaces is no month
        {1, "2014", "x", "", "", avignon, false},  // «2014-0x» compares as typed
        {1, "", "", "", "", avignon, false},
        {1, "2014", "", "", "", divers, false},
        {1, "2014", "", "", "", jour1, false},  // a dated parent dates nothing
        {1, "2014", "", "", "", noel, true},    // «Noël-20» after every digit
        {1, "2014", "", "", "", "D:\\Photos\\\xC9xpo-2014\\a.jpg", true},  // unsigned bytes
        {1, "2014", "", "", "", "D:\\Photos\\2014-05 No\xEBl\\a.jpg", true},
        {1, "2014", "", "", "", "D:\\Photos\\2014-5\\a.jpg", false},  // too short to be dated
        // 2: one year, or one month
        {2, "2014", "", "", "", "D:\\Photos\\2014-01-01 x\\a.jpg", true},
        {2, "2014", "", "", "", "D:\\Photos\\2014-12-31 x\\a.jpg", true},
        {2, "2014", "", "", "", "D:\\Photos\\2013-12-31 x\\a.jpg", false},
        {2, "2014", "", "", "", "D:\\Photos\\2015-01-01 x\\a.jpg", false},
        {2, "2014", "05", "", "", avignon, true},
        {2, "2014", "5", "", "", avignon, true},
        {2, "2014", "05", "", "", "D:\\Photos\\2014-06-01 x\\a.jpg", false},
        {2, "2014", "", "", "", divers, false},
        {2, "", "", "2014", "", avignon, false},
        // 3: between two months, both included
        {3, "2013", "", "2014", "", "D:\\Photos\\2013-01-01 x\\a.jpg", true},
        {3, "2013", "", "2014", "", "D:\\Photos\\2014-12-31 x\\a.jpg", true},
        {3, "2013", "", "2014", "", "D:\\Photos\\2012-12-31 x\\a.jpg", false},
        {3, "2013", "", "2014", "", "D:\\Photos\\2015-01-01 x\\a.jpg", false},
        {3, "2013", "", "2014", "", divers, false},
        {3, "2013", "", "", "", avignon, false},
        {3, "2014", "3", "2014", "5", avignon, true},
        {3, "2014", "3", "2014", "4", avignon, false},
        // 4: all but between two months
        {4, "2013", "", "2014", "", "D:\\Photos\\2012-12-31 x\\a.jpg", true},
        {4, "2013", "", "2014", "", "D:\\Photos\\2013-06-01 x\\a.jpg", false},
        {4, "2013", "", "2014", "", "D:\\Photos\\2015-01-01 x\\a.jpg", true},
        {4, "2013", "", "2014", "", divers, true},
        {4, "", "", "2014", "", divers, false},
        // 5: up to a month
        {5, "", "", "2014", "", "D:\\Photos\\2014-12-31 x\\a.jpg", true},
        {5, "", "", "2014", "", "D:\\Photos\\2015-01-01 x\\a.jpg", false},
        {5, "", "", "2014", "", divers, true},
        {5, "", "", "2014", "", jour1, true},
        {5, "", "", "2014", "", noel, false},
        {5, "", "", "2014", "", "D:\\Photos\\\xC9xpo-2014\\a.jpg", false},
        {5, "2014", "", "", "", divers, false},
    };
    for (const auto& l : lignes) {
        Tfiltres f = neutres();
        f.filtre_date = l.mode;
        f.annee_de = l.annee_de;
        f.mois_de = l.mois_de;
        f.annee_a = l.annee_a;
        f.mois_a = l.mois_a;
        EXPECT_EQ(garde(f, l.chemin), l.garde) << "mode " << l.mode << " de " << l.annee_de << "-" << l.mois_de
                                               << " a " << l.annee_a << "-" << l.mois_a << " : " << l.chemin;
    }
}

TEST(filtres, marques)
{
    struct Ligne {
        std::string chemin;
        bool mode0, mode1, mode2;
    };
    // A mark is "++" or the byte A7, wherever it stands in the path; a single "+" is none. The
    // literal is split after \xA7 because the "b" that follows would be read as another
    // hexadecimal digit.
    const std::vector<Ligne> lignes = {
        {"D:\\Photos\\++ priv\xE9\\2014-05-12\\a.jpg", false, true, true},
        {"D:\\Photos\\2014\\\xA7" "b.jpg", false, true, true},  // in the file name
        {"D:\\++Photos\\2014\\c.jpg", false, true, true},        // in the root
        {"D:\\Photos\\+ un seul\\d.jpg", true, true, false},
        {"D:\\Photos\\2014\\e.jpg", true, true, false},
    };
    for (const auto& l : lignes) {
        // Mode 0 drops marked images, 1 keeps everything and 2 keeps only marked ones. 7 is
        // outside the known modes and must act as 1.
        for (const auto& [mode, attendu] : {std::pair{0, l.mode0}, {1, l.mode1}, {2, l.mode2}, {7, l.mode1}}) {
            // The settings do not come from neutres here, since the marks are what is tested.
            Tfiltres f;
            f.exclusion_marques = mode;
            EXPECT_EQ(garde(f, l.chemin), attendu) << "mode " << mode << " : " << l.chemin;
        }
    }
}

TEST(filtres, mots)
{
    // Each text has its own tick box, and a text whose box is not ticked has no effect. ne_coche
    // goes with ne_pas and coche with contient.
    struct Ligne {
        bool ne_coche;
        std::string ne_pas;
        bool coche;
        std::string contient, chemin;
        bool garde;
    };
    const std::string avignon = "D:\\Photos\\2014-05-12 Avignon\\a.jpg";
    const std::string marche = "D:\\Photos\\Avignon\\2014-05-12 March\xE9\\b.jpg";
    const std::string noel = "D:\\Photos\\2013-12-25 No\xEBl en famille\\c.jpg";
    // The words and the folder name are prepared alike before the search, and one matching word is
    // enough. When both boxes are ticked, a forbidden word wins over a wanted one: "famille" drops
    // the Christmas folder although "noël" is found. An empty wanted text filters nothing, but one
    // of spaces or a lone comma gives no word that can match, so it keeps no image.
    const std::vector<Ligne> lignes = {
        {true, "avignon", false, "", avignon, false},
        {true, "avignon", false, "", marche, true},  // only the last folder name counts
        {false, "avignon", false, "", avignon, true},
        {true, "", false, "", avignon, true},
        {true, "mer, avignon", false, "", avignon, false},
        {true, "\xE9t\xE9", false, "", "D:\\Photos\\\xC9t\xE9 2014\\a.jpg", false},
        {true, "2014-05", false, "", avignon, false},  // «201405» in «20140512AVIGNON»
        {true, ",", false, "", avignon, true},          // an empty word never matches
        {false, "", true, "no\xEBl", noel, true},
        {false, "", true, "no\xEBl", avignon, false},
        {false, "", true, "photos", avignon, false},
        {false, "", true, "mer,no\xEBl", noel, true},
        {false, "", true, "   ", noel, false},
        {false, "", true, ",", noel, false},
        {false, "", true, "", avignon, true},
        {false, "", false, "no\xEBl", avignon, true},
        {true, "famille", true, "no\xEBl", noel, false},
        {true, "brouillon", true, "no\xEBl", noel, true},
    };
    for (const auto& l : lignes) {
        Tfiltres f = neutres();
        f.ne_contient_pas = l.ne_coche;
        f.texte_ne_contient_pas = l.ne_pas;
        f.contient = l.coche;
        f.texte_contient = l.contient;
        EXPECT_EQ(garde(f, l.chemin), l.garde)
            << (l.ne_coche ? "[x] " : "[ ] ") << l.ne_pas << (l.coche ? " [x] " : " [ ] ") << l.contient << " : "
            << l.chemin;
    }
}

TEST(filtres, le_nom_d_une_racine_est_vide)
{
    // An image directly in «E:\»: the folder's name after the last separator is empty.
    Tfiltres f = neutres();
    // The word "e" would match if the drive letter were taken as the folder's name.
    f.contient = true;
    f.texte_contient = "e";
    const Tselection s(f, {});
    EXPECT_FALSE(s.retenir(natif("E:\\\\a.jpg"), natif("E:\\"), false));
}

TEST(filtres, exclusions)
{
    Texclusions ex;
    // A folder entry matches byte for byte, case included, and also catches longer names: "Avignon
    // bis" is dropped with "Avignon". The empty entry must match nothing, or it would drop every
    // image.
    ex.rep_exclu = {natif("D:\\Photos\\2014-05-12 Avignon"), ""};
    // An image entry must equal the full path: IMG_123.JPG and the same name in folder Y are both
    // kept.
    ex.rep_nom_fic_exclu = {natif("D:\\Photos\\X\\IMG_12.JPG")};
    struct Ligne {
        std::string chemin;
        bool garde;
    };
    const std::vector<Ligne> lignes = {
        {"D:\\Photos\\2014-05-12 Avignon\\a.jpg", false},
        {"D:\\Photos\\2014-05-12 Avignon bis\\d.jpg", false},
        {"d:\\photos\\2014-05-12 avignon\\a.jpg", true},
        {"D:\\Photos\\X\\IMG_12.JPG", false},
        {"D:\\Photos\\X\\IMG_13.JPG", true},
        {"D:\\Photos\\X\\IMG_123.JPG", true},
        {"D:\\Photos\\Y\\IMG_12.JPG", true},
    };
    for (const auto& l : lignes) {
        Tfiltres f = neutres();
        f.fic_exclusion = true;
        EXPECT_EQ(garde(f, l.chemin, ex), l.garde) << l.chemin;
        // The same lists with the option off: each image must now be kept, which shows that the
        // lists alone caused the refusals.
        f.fic_exclusion = false;
        EXPECT_TRUE(garde(f, l.chemin, ex)) << "sans le fichier : " << l.chemin;
    }
}

TEST(filtres, la_selection_garde_ses_listes)
{
    // The lists of the exclusion file may go before the build ends.
    Tfiltres f = neutres();
    f.fic_exclusion = true;
    // The lists live on the heap so that the test can free them before the selection is used.
    auto ex = std::make_unique<Texclusions>();
    // The entry has no drive or parent folder, yet it excludes D:\Vrac: the text is looked for
    // inside the path, not only at its start.
    ex->rep_exclu = {"Vrac"};
    const Tselection s(f, *ex);
    // From here the answer can only come from what the selection holds itself.
    ex.reset();
    EXPECT_FALSE(s.retenir(natif("D:\\Vrac\\a.jpg"), natif("D:\\Vrac"), false));
}

TEST(filtres, retenir_image_ajoute_a_l_index)
{
    Tfiltres f;  // marks excluded
    const Tselection s(f, {});
    Tindex_images index;
    const std::string a = natif("D:\\Photos\\A"), b = natif("D:\\Photos\\B"), marque = natif("D:\\Photos\\++C");
    // 94 characters with the extension, more than the 80 that the index keeps.
    const std::string long_nom = std::string(90, 'n') + ".jpg";
    retenir_image(s, index, joindre(a, "1.jpg"), a, "1.jpg", false);
    retenir_image(s, index, joindre(marque, "x.jpg"), marque, "x.jpg", false);
    retenir_image(s, index, joindre(b, "2.jpg"), b, "2.jpg", false);
    retenir_image(s, index, joindre(a, "sous"), a, "sous", true);
    retenir_image(s, index, joindre(a, long_nom), a, long_nom, false);

    ASSERT_EQ(index.toutes_img.nb_img(), 3);
    // The marked folder is absent: a refused image must not leave its folder in the list, where it
    // would take a number.
    EXPECT_EQ(index.repertoires.items(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(index.toutes_img.numero_rep(0), 0);
    EXPECT_EQ(index.toutes_img.numero_rep(1), 1);
    // The third kept image is in A again and reuses number 0 instead of adding the folder twice.
    EXPECT_EQ(index.toutes_img.numero_rep(2), 0);
    EXPECT_EQ(index.toutes_img.nom_fic(1), "2.jpg");
    // The cut at 80 takes the extension away with the end of the name.
    EXPECT_EQ(index.toutes_img.nom_fic(2), std::string(80, 'n'));
    // Three images already reserve 1000 places.
    EXPECT_EQ(index.toutes_img.capacite(), 1000);
}
