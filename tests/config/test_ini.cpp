// The INI reader and writer of the configuration dialog, against the way the
// Windows profile functions treat a file.
#include <gtest/gtest.h>

#include <filesystem>

#include "commun/dossier_temporaire.h"
#include "config/ini.h"

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// The fallback passed to nearly every read below. No row stores the value D, so getting D back
// means the key was not found, while an empty string means it was found with nothing after the
// equals sign.
const std::string defaut = "D";

// One read to try: the bytes of a file, the names asked for and the value that must come back. The
// fields are filled by position in the tables, so their order matters.
struct Cas_lecture {
    const char* nom;
    // A std::string rather than a C string, so that a row written with the s suffix keeps the
    // bytes after a NUL; a plain literal would end at the first one.
    std::string contenu;
    std::string section;
    std::string cle;
    // D here stands for a key that must not be found, since verifier passes defaut as the
    // fallback.
    std::string attendu;
};

// Every row is checked on the same source line, so the row's nom is printed to tell which one
// failed. EXPECT_EQ does not stop the test, and the rows after a failure still run.
void verifier(const Cas_lecture& c)
{
    EXPECT_EQ(valeur_ini(c.contenu, c.section, c.cle, defaut), c.attendu) << c.nom;
}

}  // namespace

TEST(valeur_ini, lignes_ordinaires)
{
    const std::string fichier = "[Parametres]\r\nTexte=Bonjour\r\nCouleur=Bleu\r\n";
    // Separates the ways of finding nothing (no key, no section, empty file, key outside its
    // section), which give D, from a key whose value is empty or all blanks, which gives an empty
    // string. The first equals sign alone divides the line: Texte=a=b yields a=b. A semicolon
    // after it is part of the value, not the start of a comment.
    const Cas_lecture cas[] = {
        {"texte", fichier, "Parametres", "Texte", "Bonjour"},
        {"couleur", fichier, "Parametres", "Couleur", "Bleu"},
        {"cle absente", fichier, "Parametres", "Taille", "D"},
        {"section absente", fichier, "Autre", "Texte", "D"},
        {"fichier vide", "", "Parametres", "Texte", "D"},
        {"valeur vide n'est pas absente", "[Parametres]\r\nTexte=\r\n", "Parametres", "Texte", ""},
        {"valeur de blancs", "[Parametres]\r\nTexte=   \r\n", "Parametres", "Texte", ""},
        {"sans fin de ligne finale", "[Parametres]\r\nTexte=fin", "Parametres", "Texte", "fin"},
        {"fins LF seules", "[Parametres]\nTexte=lf\n", "Parametres", "Texte", "lf"},
        {"le premier = separe", "[Parametres]\r\nTexte=a=b\r\n", "Parametres", "Texte", "a=b"},
        {"point-virgule dans la valeur", "[Parametres]\r\nTexte=a ; b\r\n", "Parametres", "Texte", "a ; b"},
        {"cle d'une autre section", "[Autre]\r\nTexte=x\r\n[Parametres]\r\n", "Parametres", "Texte", "D"},
        {"cle avant toute section", "Texte=x\r\n[Parametres]\r\n", "Parametres", "Texte", "D"},
        {"la section finit au prochain en-tete", "[Parametres]\r\n[Autre]\r\nTexte=x\r\n", "Parametres",
         "Texte", "D"},
    };
    for (const auto& c : cas) verifier(c);
}

// Names are compared without regard to ASCII case and without the blanks around them, on both
// sides: in the file and in the names asked for. Blanks inside a value stay.
TEST(valeur_ini, casse_et_blancs)
{
    // The accented row uses C8 and E8, which differ by 20 hex exactly as A and a do. A comparison
    // that folded case by that bit on every byte would match them and return a instead of D.
    const Cas_lecture cas[] = {
        {"section en minuscules", "[parametres]\r\nTexte=a\r\n", "Parametres", "Texte", "a"},
        {"cle en majuscules", "[Parametres]\r\nTEXTE=a\r\n", "Parametres", "Texte", "a"},
        {"nom demande en casse melangee", "[PARAMETRES]\r\ntexte=a\r\n", "pArAmEtReS", "tExTe", "a"},
        {"blancs autour de la cle et de la valeur", "[Parametres]\r\n  Texte \t=  a b  \t\r\n", "Parametres",
         "Texte", "a b"},
        {"blancs dans l'en-tete", "  [ Parametres ]  \r\nTexte=a\r\n", "Parametres", "Texte", "a"},
        {"noms demandes avec blancs", "[Parametres]\r\nTexte=a\r\n", " Parametres ", " Texte ", "a"},
        {"texte apres l'en-tete", "[Parametres] ; options\r\nTexte=a\r\n", "Parametres", "Texte", "a"},
        // Only ASCII letters fold: É and é stay different bytes.
        {"lettres accentuees non repliees", "[Param\xC8tres]\r\nTexte=a\r\n", "Param\xE8tres", "Texte", "D"},
        {"cle accentuee exacte", "[P]\r\nCl\xE9=a\r\n", "P", "Cl\xE9", "a"},
    };
    for (const auto& c : cas) verifier(c);
}

// A malformed line must neither hide the good lines after it nor be taken for the key or section
// asked for. The rows put a sound Texte line after the damaged one where there is something to
// find, and expect D where there is not.
TEST(valeur_ini, lignes_cassees_et_commentaires)
{
    const Cas_lecture cas[] = {
        {"commentaire qui ressemble a une cle", "[Parametres]\r\n;Texte=x\r\nTexte=y\r\n", "Parametres", "Texte",
         "y"},
        {"commentaire seul", "[Parametres]\r\n  ; Texte=x\r\n", "Parametres", "Texte", "D"},
        {"ligne sans egal", "[Parametres]\r\nTexte\r\nTexte=y\r\n", "Parametres", "Texte", "y"},
        {"en-tete sans crochet fermant", "[Parametres\r\nTexte=x\r\n", "Parametres", "Texte", "D"},
        // A broken header opens nothing: the keys after it stay in the open section.
        {"en-tete casse dans une section", "[Parametres]\r\n[Autre\r\nTexte=x\r\n", "Parametres", "Texte", "x"},
        {"en-tete casse avec egal", "[Parametres]\r\n[Texte=x\r\nTexte=y\r\n", "Parametres", "Texte", "y"},
        {"crochet seul", "[\r\n[Parametres]\r\nTexte=a\r\n", "Parametres", "Texte", "a"},
        {"section sans nom", "[]\r\nTexte=a\r\n", "Parametres", "Texte", "D"},
        {"cle vide", "[Parametres]\r\n=x\r\nTexte=a\r\n", "Parametres", "Texte", "a"},
        {"ligne vide et blancs", "[Parametres]\r\n\r\n \t \r\nTexte=a\r\n", "Parametres", "Texte", "a"},
        {"que des fins de ligne", "\r\n\n\r\r\n", "Parametres", "Texte", "D"},
        {"que du bruit", "=\r\n[\r\n]\r\n;\r\n==\r\n", "Parametres", "Texte", "D"},
    };
    for (const auto& c : cas) verifier(c);
}

TEST(valeur_ini, doublons_le_premier_gagne)
{
    // The search stops at the first match even when that gives nothing useful: an empty first
    // Texte hides the second, and a first [Parametres] without the key gives D although a later
    // [Parametres] has it. The same holds when the duplicates differ in case.
    const Cas_lecture cas[] = {
        {"cle en double", "[Parametres]\r\nTexte=premier\r\nTexte=second\r\n", "Parametres", "Texte", "premier"},
        {"cle en double, casse differente", "[Parametres]\r\ntexte=premier\r\nTEXTE=second\r\n", "Parametres",
         "Texte", "premier"},
        {"premiere vide", "[Parametres]\r\nTexte=\r\nTexte=second\r\n", "Parametres", "Texte", ""},
        // Windows searches the first section of a name only.
        {"section en double", "[Parametres]\r\nA=1\r\n[Parametres]\r\nTexte=x\r\n", "Parametres", "Texte", "D"},
        {"section en double, cle dans la premiere", "[Parametres]\r\nTexte=1\r\n[PARAMETRES]\r\nTexte=2\r\n",
         "Parametres", "Texte", "1"},
    };
    for (const auto& c : cas) verifier(c);
}

// CR, LF and CRLF each end a line, even mixed in one file, and the bytes from 80 to FF come back
// unchanged, with no conversion of encoding.
TEST(valeur_ini, fins_de_ligne_et_octets)
{
    // Rows holding a NUL need the s suffix, or the literal would be cut there before the reader
    // saw it. The literal after \x1A is split in two because b is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    const Cas_lecture cas[] = {
        {"CR sans LF", "[Parametres]\rTexte=cr\rCouleur=Vert\r", "Parametres", "Texte", "cr"},
        {"CR sans LF, derniere cle", "[Parametres]\rTexte=cr\rCouleur=Vert", "Parametres", "Couleur", "Vert"},
        {"fins melangees", "[Parametres]\nA=1\r\nTexte=m\rB=2\n", "Parametres", "Texte", "m"},
        {"CR CR LF", "[Parametres]\r\r\nTexte=x\r\r\n", "Parametres", "Texte", "x"},
        // The value comes back as a C string: it stops at the NUL.
        {"NUL dans la valeur", "[Parametres]\r\nTexte=ab\0cd\r\n"s, "Parametres", "Texte", "ab"},
        {"NUL en tete de valeur", "[Parametres]\r\nTexte=\0cd\r\n"s, "Parametres", "Texte", ""},
        {"NUL dans la cle", "[Parametres]\r\nTe\0xte=a\r\nTexte=b\r\n"s, "Parametres", "Texte", "b"},
        {"NUL sur une ligne a part", "[Parametres]\r\n\0\r\nTexte=b\r\n"s, "Parametres", "Texte", "b"},
        {"octets 80 a 9F", "[Parametres]\r\nTexte=\x80\x81\x8D\x8F\x90\x92\x9D\x9F\r\n", "Parametres", "Texte",
         "\x80\x81\x8D\x8F\x90\x92\x9D\x9F"},
        {"octets de A0 a FF", "[Parametres]\r\nTexte=\xA0\xE9\xFF\r\n", "Parametres", "Texte", "\xA0\xE9\xFF"},
        // A0 is no blank for the profile functions.
        {"espace insecable garde", "[Parametres]\r\nTexte=\xA0x\xA0\r\n", "Parametres", "Texte", "\xA0x\xA0"},
        {"octet 1A dans la valeur", "[Parametres]\r\nTexte=a\x1A" "b\r\n", "Parametres", "Texte", "a\x1A" "b"},
    };
    for (const auto& c : cas) verifier(c);
}

TEST(valeur_ini, guillemets)
{
    // Blanks around the value go first, then one pair of matching quotes, and what was inside is
    // left alone: K=  "  a  "   is trimmed to "  a  " with its quotes, then gives a with two
    // blanks on each side. A single quote character is not a pair, so it stays.
    const Cas_lecture cas[] = {
        {"doubles", "[P]\r\nK=\"abc\"\r\n", "P", "K", "abc"},
        {"simples", "[P]\r\nK='abc'\r\n", "P", "K", "abc"},
        {"gardent les blancs interieurs", "[P]\r\nK=  \"  a  \"  \r\n", "P", "K", "  a  "},
        {"vides", "[P]\r\nK=\"\"\r\n", "P", "K", ""},
        {"une seule paire otee", "[P]\r\nK=\"\"a\"\"\r\n", "P", "K", "\"a\""},
        {"non appariees", "[P]\r\nK=\"abc'\r\n", "P", "K", "\"abc'"},
        {"ouvrante seule", "[P]\r\nK=\"abc\r\n", "P", "K", "\"abc"},
        {"un seul guillemet", "[P]\r\nK=\"\r\n", "P", "K", "\""},
        {"au milieu", "[P]\r\nK=a \"b\" c\r\n", "P", "K", "a \"b\" c"},
        {"apostrophe du texte par defaut", "[P]\r\nK=Orvand je vais t'hypnotiser !\r\n", "P", "K",
         "Orvand je vais t'hypnotiser !"},
    };
    for (const auto& c : cas) verifier(c);
}

// Checks the bound from both sides: 3000 characters are cut to 2047, while 2047 and 2046 come back
// whole.
TEST(valeur_ini, au_plus_2047_caracteres)
{
    const std::string long3000(3000, 'x');
    const std::string long2047(2047, 'x');
    EXPECT_EQ(valeur_ini("[P]\r\nK=" + long3000 + "\r\n", "P", "K", defaut), long2047);
    EXPECT_EQ(valeur_ini("[P]\r\nK=" + long2047 + "\r\n", "P", "K", defaut), long2047);
    EXPECT_EQ(valeur_ini("[P]\r\nK=" + std::string(2046, 'x') + "\r\n", "P", "K", defaut), std::string(2046, 'x'));
    // The quotes go before the value is cut.
    EXPECT_EQ(valeur_ini("[P]\r\nK=\"" + long2047 + "\"\r\n", "P", "K", defaut), long2047);
    // The fallback is cut to the same length as a value read from the file.
    EXPECT_EQ(valeur_ini("", "P", "K", long3000), long2047);
    // A long line elsewhere harms nothing.
    EXPECT_EQ(valeur_ini("; " + long3000 + "\r\n[P]\r\nK=v\r\n", "P", "K", defaut), "v");
}

// A fallback loses its final blanks but keeps its leading ones, unlike an unquoted value from the
// file, which loses both.
TEST(valeur_ini, defaut_sans_blancs_finaux)
{
    EXPECT_EQ(valeur_ini("", "P", "K", "  Rouge  "), "  Rouge");
    EXPECT_EQ(valeur_ini("", "P", "K", ""), "");
    EXPECT_EQ(valeur_ini("", "P", "K", "Orvand je vais t'hypnotiser !"), "Orvand je vais t'hypnotiser !");
}

// Writing one key must leave every other byte of the file as it was, comments, broken lines and
// line ends included, so each row compares the whole result and not just the value.
TEST(contenu_avec_valeur_ini, garde_les_autres_lignes)
{
    struct Cas {
        const char* nom;
        std::string avant;
        std::string section;
        std::string cle;
        std::string valeur;
        // The complete contents expected after the write, byte for byte.
        std::string apres;
    };
    // A replaced line keeps its text up to the old value and its own line end. A new key goes
    // right after the section's last key, before any comments or blank lines that follow, or after
    // the header if there is no key. A new section is set off by one empty line, not doubled if
    // already there: "; seul" first gets its missing line end, then an empty line, then [P].
    const Cas cas[] = {
        {"fichier vide", "", "Parametres", "Texte", "a", "[Parametres]\r\nTexte=a\r\n"},
        {"remplace la valeur", "[Parametres]\r\nTexte=vieux\r\nCouleur=Bleu\r\n", "Parametres", "Texte", "neuf",
         "[Parametres]\r\nTexte=neuf\r\nCouleur=Bleu\r\n"},
        {"garde l'ecriture de la cle et ses blancs", "[parametres]\r\n  texte = vieux  \r\n", "Parametres",
         "Texte", "neuf", "[parametres]\r\n  texte = neuf\r\n"},
        {"valeur vide", "[P]\r\nK=v\r\n", "P", "K", "", "[P]\r\nK=\r\n"},
        {"seule la premiere des cles en double", "[P]\r\nK=1\r\nK=2\r\n", "P", "K", "x", "[P]\r\nK=x\r\nK=2\r\n"},
        {"garde les fins de ligne de chaque ligne", "[P]\nA=1\rK=v\r\nB=2", "P", "K", "w", "[P]\nA=1\rK=w\r\nB=2"},
        {"ajoute apres la derniere cle de la section",
         "; tete\r\n[P]\r\nA=1\r\n; note\r\n\r\n[Q]\r\nK=q\r\n", "P", "K", "v",
         "; tete\r\n[P]\r\nA=1\r\nK=v\r\n; note\r\n\r\n[Q]\r\nK=q\r\n"},
        {"ajoute apres l'en-tete d'une section sans cle", "[P]\r\n; rien\r\n[Q]\r\n", "P", "K", "v",
         "[P]\r\nK=v\r\n; rien\r\n[Q]\r\n"},
        {"ajoute a la fin d'un fichier sans fin de ligne", "[P]\r\nA=1", "P", "K", "v", "[P]\r\nA=1\r\nK=v\r\n"},
        {"ajoute une section", "[Q]\r\nA=1\r\n", "P", "K", "v", "[Q]\r\nA=1\r\n\r\n[P]\r\nK=v\r\n"},
        {"ajoute une section apres une ligne vide", "[Q]\r\nA=1\r\n\r\n", "P", "K", "v",
         "[Q]\r\nA=1\r\n\r\n[P]\r\nK=v\r\n"},
        {"ajoute une section sans fin de ligne", "; seul", "P", "K", "v", "; seul\r\n\r\n[P]\r\nK=v\r\n"},
        {"la premiere section du nom", "[P]\r\nA=1\r\n[P]\r\nK=2\r\n", "P", "K", "v",
         "[P]\r\nA=1\r\nK=v\r\n[P]\r\nK=2\r\n"},
        {"lignes cassees intactes", "[P\r\n[P]\r\n\0?\x80\r\n;K=c\r\nK\r\nK=1\r\n"s, "P", "K", "v",
         "[P\r\n[P]\r\n\0?\x80\r\n;K=c\r\nK\r\nK=v\r\n"s},
        {"CR sans LF", "[P]\rK=1\rA=2\r", "P", "K", "v", "[P]\rK=v\rA=2\r"},
        {"octets 80 a 9F", "[P]\r\nK=1\r\n", "P", "K", "\x80\x9F\xE9", "[P]\r\nK=\x80\x9F\xE9\r\n"},
        {"noms rognes", "", " P ", " K ", "v", "[P]\r\nK=v\r\n"},
        // A value is one line: what follows a line end or a NUL would break the file.
        {"valeur coupee a la fin de ligne", "", "P", "K", "a\r\n[X]\r\nb", "[P]\r\nK=a\r\n"},
        {"valeur coupee au NUL", "", "P", "K", "a\0b"s, "[P]\r\nK=a\r\n"},
        {"blancs de la valeur ecrits", "", "P", "K", "  a  ", "[P]\r\nK=  a  \r\n"},
    };
    for (const auto& c : cas) EXPECT_EQ(contenu_avec_valeur_ini(c.avant, c.section, c.cle, c.valeur), c.apres) << c.nom;
}

// Ties the writer to the reader: what contenu_avec_valeur_ini stores, valeur_ini must give back
// unchanged.
TEST(contenu_avec_valeur_ini, se_relit)
{
    // Values that can survive the trip: no blanks at the ends, no enclosing quotes, no line end or
    // NUL, and at most 2047 characters. "  a  " would be written with its blanks but read back as
    // a.
    const std::string valeurs[] = {"a", "", "Caf\xE9 \x80", "t'as", std::string(2047, 'y'), "Violet p\xE2le"};
    for (const auto& v : valeurs) {
        // The names are in lower case here and capitalised in the calls, so the write has to find
        // the existing section and key instead of adding new ones.
        std::string contenu = "; c\r\n[parametres]\r\ntexte=0\r\n";
        contenu = contenu_avec_valeur_ini(contenu, "Parametres", "Texte", v);
        // A second write, of another key, shows that adding a line does not disturb the value just
        // stored.
        contenu = contenu_avec_valeur_ini(contenu, "Parametres", "Couleur", "Rouge");
        EXPECT_EQ(valeur_ini(contenu, "Parametres", "Texte", defaut), v);
        EXPECT_EQ(valeur_ini(contenu, "Parametres", "Couleur", defaut), "Rouge");
        // Searching backwards from position 0 can match only there, so this asks whether the
        // contents still start with the comment.
        EXPECT_EQ(contenu.rfind("; c\r\n", 0), 0u);
    }
}

// Reading reports no error: whatever keeps the file from being read, the caller gets its fallback.
// The cases are a missing file, a missing folder, a folder in the file's place and a plain file
// where a folder should be.
TEST(Tfichier_ini, fichier_absent_ou_illisible)
{
    Tdossier_temporaire d;
    EXPECT_EQ(Tfichier_ini(d / "absent.ini").lire_texte("P", "K", "D"), "D");
    EXPECT_EQ(Tfichier_ini(d / "absent/sous.ini").lire_texte("P", "K", "D"), "D");
    d.arbre({"dossier.ini/"});
    EXPECT_EQ(Tfichier_ini(d / "dossier.ini").lire_texte("P", "K", "D"), "D");
    d.fichier("plat");
    EXPECT_EQ(Tfichier_ini(d / "plat/x.ini").lire_texte("P", "K", "D"), "D");
}

// There is no separate save step: the file is read from disk after each call and must already hold
// the new value. The first write also creates the file.
TEST(Tfichier_ini, chaque_ecriture_va_au_fichier)
{
    Tdossier_temporaire d;
    const Tfichier_ini ini(d / "Lumen_repose.ini");
    ini.ecrire_texte("Parametres", "Texte", "Caf\xE9");
    EXPECT_EQ(d.lire("Lumen_repose.ini"), "[Parametres]\r\nTexte=Caf\xE9\r\n");
    ini.ecrire_texte("Parametres", "Couleur", "Rouge");
    EXPECT_EQ(d.lire("Lumen_repose.ini"), "[Parametres]\r\nTexte=Caf\xE9\r\nCouleur=Rouge\r\n");
    EXPECT_EQ(ini.lire_texte("PARAMETRES", "texte", "D"), "Caf\xE9");
    // The temporary file of the rewrite is gone.
    EXPECT_EQ(noms_du_dossier(d.chemin()), std::vector<std::string>{"Lumen_repose.ini"});
}

TEST(Tfichier_ini, garde_un_fichier_existant)
{
    Tdossier_temporaire d;
    // The literal is split after \xE9 because the c that follows is a hexadecimal digit and would
    // be taken into the escape. The file uses LF alone, which the rewritten line must keep; the
    // quotes around the old value go with it.
    const std::string avant = "; \xE9" "crit \xE0 la main\n[Autre]\nX = 1\n\n[Parametres]\nTexte = \"vieux\"\n";
    d.fichier("a.ini", avant);
    Tfichier_ini(d / "a.ini").ecrire_texte("Parametres", "Texte", "neuf");
    EXPECT_EQ(d.lire("a.ini"), "; \xE9" "crit \xE0 la main\n[Autre]\nX = 1\n\n[Parametres]\nTexte = neuf\n");
}

// Unlike a read, a write that cannot be done must be reported, and must leave the disk as it found
// it.
TEST(Tfichier_ini, ecriture_refusee)
{
    Tdossier_temporaire d;
    d.fichier("plat", "contenu");
    d.arbre({"dossier.ini/"});
    // Three reasons to fail: the parent is a plain file, the parent does not exist (the writer
    // does not create it), and the target is itself a folder.
    const std::string chemins[] = {d / "plat/Lumen_repose.ini", d / "absent/Lumen_repose.ini", d / "dossier.ini"};
    for (const auto& chemin : chemins) {
        // Caught by hand rather than with EXPECT_THROW, because the message and the system's code
        // are checked too. Reaching ADD_FAILURE means nothing was thrown; it lets the remaining
        // paths be tried.
        try {
            Tfichier_ini(chemin).ecrire_texte("Parametres", "Texte", "a");
            ADD_FAILURE() << "ecriture acceptee: " << chemin;
        } catch (const erreur_ecriture_ini& e) {
            EXPECT_EQ(std::string(e.what()), "Impossible d'\xE9" "crire dans " + chemin);
            EXPECT_NE(e.code(), 0) << chemin;
        }
    }
    // Nothing was left behind or changed.
    EXPECT_EQ(d.lire("plat"), "contenu");
    EXPECT_TRUE(fs::is_directory(d / "dossier.ini"));
    // An empty folder also shows that no temporary file was left inside it.
    EXPECT_TRUE(fs::is_empty(d / "dossier.ini"));
    EXPECT_FALSE(fs::exists(d / "absent"));
}

TEST(Tfichier_ini, l_erreur_est_une_erreur_du_programme)
{
    Tdossier_temporaire d;
    d.fichier("plat");
    // EXPECT_THROW accepts a type derived from the one named, so these two checks show that a
    // handler for either erreur_es or erreur_lumen catches a failed write.
    EXPECT_THROW(Tfichier_ini(d / "plat/x.ini").ecrire_texte("P", "K", "v"), erreur_es);
    EXPECT_THROW(Tfichier_ini(d / "plat/x.ini").ecrire_texte("P", "K", "v"), erreur_lumen);
}
