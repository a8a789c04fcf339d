/*
 * Checks the reading and writing of .prm settings, held in memory as a list of "key = value"
 * lines. Loading fills the list, the readers look a key up and fall back on the default they are
 * given, and the writers add lines that are then saved as a whole. Text that is not a valid
 * integer raises erreur_conversion and leaves the caller's variable untouched.
 */
#include <gtest/gtest.h>

#include "commun/dossier_temporaire.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "settings/fichier_prm.h"

namespace {

Tliste_prm charger(const char* fixture)
{
    // The list starts with a line in it so that the tests see whether loading replaces the
    // contents or adds to them.
    Tliste_prm liste{"reste d'avant"};
    charger_fichier_prm(liste, joindre(joindre(LUMEN_FIXTURES, "prm"), fixture));
    return liste;
}

}  // namespace

TEST(fichier_prm, lecture_d_un_fichier_ordinaire)
{
    const Tliste_prm liste = charger("ordinaire.prm");
    // A leftover line from charger would make this eight.
    ASSERT_EQ(liste.size(), 7u);
    EXPECT_EQ(lire_valeur(liste, "rep_album_A.Caption", "def"), "/photos/A");
    EXPECT_EQ(lire_entier(liste, "dt0_a", "1000"), 1500);
    EXPECT_EQ(lire_entier(liste, "dt1_a", "2000"), 2000);  // missing: the default
    EXPECT_EQ(lire_entier(liste, "Rdg1.ItemIndex", "0"), 9);
    // The default is the opposite of the expected result, so this can only come from the file.
    EXPECT_FALSE(lire_booleen(liste, "CheckBox_rnd.Checked", "true"));
    EXPECT_TRUE(lire_booleen(liste, "CheckBox_contient.Checked", "true"));
    EXPECT_EQ(lire_valeur(liste, "annee_de", ""), "");
    EXPECT_EQ(lire_valeur(liste, "annee_de", "1990"), "1990");  // empty value: the default
    EXPECT_EQ(lire_valeur(liste, "filtre_contient", ""), "No\xEBl,\xE9t\xE9,mer");

    // The field shows the text found, without its spaces.
    std::string champ = "5";
    EXPECT_EQ(lire_entier_edit(liste, "rayon_rnd", "5", champ), 7);
    EXPECT_EQ(champ, "7");
    EXPECT_EQ(lire_entier_edit(liste, "nb_fouille", "3", champ), 3);
    EXPECT_EQ(champ, "3");
}

TEST(fichier_prm, lecture_d_un_fichier_abime)
{
    const Tliste_prm liste = charger("abime.prm");
    struct Cas {
        const char* cle;
        std::string attendu;
    };
    using namespace std::string_literals;
    const Cas cas[] = {
        {"vmax", "140"},         // "vmax=" and "vmax  =" do not name the key; the first match wins
        {"formule", "a = b"},    // a value may hold "="
        {"tabulation", "\tx\t"}, // only spaces are trimmed
        {"seul_cr", "1"},        // a lone CR ends a line
        {"apres_cr", "2"},
        {"nul", "a\0b"s},
        {"hexa", "$1F"},
        {"derniere", "sans fin de ligne"},
        {"sans egal du tout", "defaut"},
        {"inconnue", "defaut"},
    };
    for (const auto& c : cas) EXPECT_EQ(lire_valeur(liste, c.cle, "defaut"), c.attendu) << c.cle;
    // 150 groups of four characters such as "mot," and a final "fin" make 603: a long value comes
    // back uncut.
    EXPECT_EQ(lire_valeur(liste, "longue", "").size(), 4u * 150 + 3);
    EXPECT_TRUE(lire_valeur(liste, "longue", "").ends_with("mot,fin"));
    EXPECT_FALSE(lire_booleen(liste, "CheckBox_rnd.Checked", "true"));  // "True" is not "true"
    // The $ marks hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(lire_entier(liste, "hexa", "0"), 31);
    EXPECT_EQ(lire_entier(liste, "vmax", "100"), 140);
}

// The conversion comes before the field is set, so the error leaves the old text in place. The
// message quotes the text that was refused.
TEST(fichier_prm, un_entier_illisible_arrete_l_operation_avec_le_message)
{
    const Tliste_prm liste = charger("abime.prm");
    std::string champ = "32";
    try {
        lire_entier_edit(liste, "zoom_max10", "32", champ);
        FAIL() << "pas d'erreur";
    } catch (const erreur_conversion& e) {
        EXPECT_STREQ(e.what(), "'quatre' n'est pas une valeur enti\xE8re correcte");
    }
    EXPECT_EQ(champ, "32");  // left as it was
    EXPECT_THROW(lire_entier(liste, "absente", "x"), erreur_conversion);  // a bad default too
}

TEST(fichier_prm, conversion_des_entiers)
{
    struct Cas {
        const char* texte;
        bool valide;
        int32_t valeur;
    };
    // Decimal numbers must fit in 32 signed bits, but hexadecimal ones may use all 32, so
    // $FFFFFFFF is -1 while 2147483648 is refused. A sign goes before the $. Nothing is trimmed
    // here: a space on either side is an error.
    const Cas cas[] = {
        {"0", true, 0},           {"42", true, 42},         {"-3", true, -3},
        {"+7", true, 7},          {"007", true, 7},         {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},                   {"$10", true, 16},
        {"$ff", true, 255},       {"-$10", true, -16},      {"$FFFFFFFF", true, -1},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"$100000000", false, 0}, {"", false, 0},           {"-", false, 0},
        {"$", false, 0},          {" 7", false, 0},         {"7 ", false, 0},
        {"4x", false, 0},         {"1e3", false, 0},        {"$G", false, 0},
        {"0x10", false, 0},       {"\xB2", false, 0},
    };
    for (const auto& c : cas) {
        if (c.valide)
            EXPECT_EQ(convertir_entier(c.texte), c.valeur) << c.texte;
        else
            EXPECT_THROW(convertir_entier(c.texte), erreur_conversion) << c.texte;
    }
}

// Each writer adds one line, in the order of the calls. An empty value keeps the space after the
// equals sign.
TEST(fichier_prm, les_ecrivains_et_le_fichier_reecrit_entier)
{
    Tliste_prm liste;
    ecrire_label(liste, "rep_album_A.Caption", "/photos/\xC9t\xE9");
    ecrire_texte(liste, "annee_de", "");
    int32_t variable = 0;
    // The line gets the number once converted, not the text typed: "007" is written as 7.
    ecrire_entier_edit(liste, "rayon_rnd", "007", variable);
    EXPECT_EQ(variable, 7);
    // The refused value must not leave a line either: the list compared below has none for vmax.
    EXPECT_THROW(ecrire_entier_edit(liste, "vmax", "rapide", variable), erreur_conversion);
    EXPECT_EQ(variable, 7);  // unchanged by the failure
    ecrire_radio(liste, "Rdg1.ItemIndex", -1);
    ecrire_case(liste, "CheckBox_rnd.Checked", true);
    ecrire_case(liste, "CheckBox_af_an.Checked", false);
    EXPECT_EQ(liste, (Tliste_prm{"rep_album_A.Caption = /photos/\xC9t\xE9", "annee_de = ", "rayon_rnd = 7",
                                 "Rdg1.ItemIndex = -1", "CheckBox_rnd.Checked = true",
                                 "CheckBox_af_an.Checked = false"}));

    Tdossier_temporaire d;
    enregistrer_fichier_prm(liste, d / "lumenrepose_var.prm");
    // Every line ends with CR LF, the last one included, and the accents stay single bytes.
    EXPECT_EQ(d.lire("lumenrepose_var.prm"),
              "rep_album_A.Caption = /photos/\xC9t\xE9\r\nannee_de = \r\nrayon_rnd = 7\r\nRdg1.ItemIndex = -1\r\n"
              "CheckBox_rnd.Checked = true\r\nCheckBox_af_an.Checked = false\r\n");
    Tliste_prm relue;
    charger_fichier_prm(relue, d / "lumenrepose_var.prm");
    // What was saved reads back as the same list, the empty annee_de included.
    EXPECT_EQ(relue, liste);
    EXPECT_EQ(taille_fichier(d / "lumenrepose_var.prm"), static_cast<int64_t>(d.lire("lumenrepose_var.prm").size()));

    // A missing file empties the list: every key gives its default.
    charger_fichier_prm(relue, d / "absent.prm");
    // relue still held the six lines read above, so this shows that they are cleared and that no
    // error is raised.
    EXPECT_TRUE(relue.empty());
}
