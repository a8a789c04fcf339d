// The command lines given to outside programs, and which viewer is the default.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "platform/cp1252.h"
#include "platform/programmes.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

using F = Tforme_visionneuse;
using arguments = std::vector<std::string>;

// One row of the tables below: programme, cible and forme go in, attendus is the argument list
// that must come out. The program is not part of attendus; it must come back unchanged and is
// compared apart.
struct Tcas_commande {
    const char* nom;
    std::string programme;
    std::string cible;
    F forme;
    arguments attendus;
};

// A program, or a folder standing for one, in a folder of a fake PATH.
void programme(const Tdossier_temporaire& d, const std::string& relatif, bool executable = true)
{
    // The mode is then set by chmod both ways, so the umask has no say in whether the file counts
    // as executable.
    d.fichier(relatif, "#!/bin/sh\n");
#ifdef _WIN32
    (void)executable;
#else
    ::chmod((d / relatif).c_str(), executable ? 0755 : 0644);
#endif
}

}  // namespace

// The arguments are compared as a list, with no quoting at all: spaces, quotes, $ and ; must come
// through as they stand. An empty target still makes one empty argument, and one that begins with
// a dash gets no separator before it.
TEST(commande_visionneuse, une_cible_est_un_argument_tel_quel)
{
    const Tcas_commande cas[] = {
        {"dossier", "eog", "/photos/2014", F::normale, {"/photos/2014"}},
        {"image avec espaces", "/usr/bin/eog", "/photos/2014 noel/IMG 1.jpg", F::normale,
         {"/photos/2014 noel/IMG 1.jpg"}},
        {"guillemets", "xnview", "/p/l'\"ete\"", F::normale, {"/p/l'\"ete\""}},
        {"dollar et accent grave", "xnview", "/p/$HOME `id`", F::normale, {"/p/$HOME `id`"}},
        {"tiret en tete", "xnview", "-rf", F::normale, {"-rf"}},
        {"point-virgule", "xnview", "/p; rm -rf /", F::normale, {"/p; rm -rf /"}},
        {"vide", "xnview", "", F::normale, {""}},
        {"accent cp1252", "feh", "/photos/\xE9t\xE9", F::normale, {"/photos/\xE9t\xE9"}},
        {"ouvreur", "xdg-open", "/photos", F::normale, {"/photos"}},
    };
    for (const auto& c : cas) {
        const Tcommande r = commande_visionneuse(c.programme, c.cible, c.forme);
        EXPECT_EQ(r.programme, c.programme) << c.nom;
        EXPECT_EQ(r.arguments, c.attendus) << c.nom;
    }
}

// The slideshow option depends on the last part of the program's path, and the target always comes
// after it. The delay of nsxiv and feh is an argument of its own, so "-S 3" is two elements. A
// program that is not recognised gets "-slide", even eog2, because the name must match whole.
TEST(commande_visionneuse, diaporama_par_visionneuse)
{
    const std::string d = "/photos/2014 noel";
    const Tcas_commande cas[] = {
        {"eog", "eog", d, F::diaporama, {"--slide-show", d}},
        {"eog par son chemin", "/usr/bin/eog", d, F::diaporama, {"--slide-show", d}},
        {"gthumb", "gthumb", d, F::diaporama, {"--slideshow", d}},
        {"geeqie", "geeqie", d, F::diaporama, {"--slideshow", d}},
        {"gwenview", "gwenview", d, F::diaporama, {"--slideshow", d}},
        {"ristretto", "ristretto", d, F::diaporama, {"--slideshow", d}},
        {"nsxiv", "nsxiv", d, F::diaporama, {"-S", "3", d}},
        {"feh", "/usr/local/bin/feh", d, F::diaporama, {"--slideshow-delay", "3", d}},
        // No slideshow of its own, and a single argument.
        {"ouvreur", "xdg-open", d, F::diaporama, {d}},
        {"autre programme", "/opt/XnView/xnview.sh", d, F::diaporama, {"-slide", d}},
        {"autre avec espace", "/opt/mon visionneur/v", d, F::diaporama, {"-slide", d}},
        // Only the program's own name counts, not a folder on its way.
        {"dossier nomme eog", "/eog/visionneuse", d, F::diaporama, {"-slide", d}},
        {"nom proche", "eog2", d, F::diaporama, {"-slide", d}},
        {"tiret en tete", "feh", "-D", F::diaporama, {"--slideshow-delay", "3", "-D"}},
    };
    for (const auto& c : cas) {
        const Tcommande r = commande_visionneuse(c.programme, c.cible, c.forme);
        EXPECT_EQ(r.programme, c.programme) << c.nom;
        EXPECT_EQ(r.arguments, c.attendus) << c.nom;
    }
}

// The Linux viewers, looked for on a ':'-separated PATH; Windows names XnView.
#ifdef _WIN32
#define SAUTER_SOUS_WINDOWS() GTEST_SKIP() << "the choice among installed Linux viewers is Linux's; Windows names XnView"
#else
// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave the helper and the test would go on. Here it becomes an empty statement, and the
// tests can call it the same way on both systems.
#define SAUTER_SOUS_WINDOWS() static_cast<void>(0)
#endif

// The files pile up in the two folders from one step to the next, and each expected name outranks
// those already there. The steps therefore depend on their order.
TEST(choisir_visionneuse, la_premiere_installee_dans_l_ordre)
{
    SAUTER_SOUS_WINDOWS();
    Tdossier_temporaire a, b;
    // With an empty PATH, or folders that hold no known viewer, the answer falls back to xdg-open,
    // although no such file has been created.
    EXPECT_EQ(choisir_visionneuse(""), "xdg-open");
    EXPECT_EQ(choisir_visionneuse(a.chemin()), "xdg-open");
    programme(b, "feh");
    EXPECT_EQ(choisir_visionneuse(a.chemin() + ":" + b.chemin()), "feh");
    // The order of preference wins over the order of the PATH.
    programme(a, "nsxiv");
    programme(b, "gthumb");
    // nsxiv is in the first folder and gthumb in the second, so a search folder by folder would
    // have answered nsxiv.
    EXPECT_EQ(choisir_visionneuse(a.chemin() + ":" + b.chemin()), "gthumb");
    programme(a, "eog");
    EXPECT_EQ(choisir_visionneuse(a.chemin() + ":" + b.chemin()), "eog");
}

TEST(choisir_visionneuse, un_fichier_non_executable_ne_compte_pas)
{
    SAUTER_SOUS_WINDOWS();
    Tdossier_temporaire a;
    // The file bears the name of the preferred viewer but has mode 0644, so it must be passed
    // over.
    programme(a, "eog", false);
    EXPECT_EQ(choisir_visionneuse(a.chemin()), "xdg-open");
    programme(a, "ristretto");
    // A folder that does not exist and empty entries, in the middle and at the end, must not stop
    // the search. The eog that cannot be run is still there, ahead of ristretto in no way that
    // counts.
    EXPECT_EQ(choisir_visionneuse("/nulle/part::" + a.chemin() + ":"), "ristretto");
}

// Each command is one program and one argument, with spaces left unquoted even in "/d e/". For the
// browser the path becomes a file URL: on Linux the third slash is the path's own, on Windows it
// is added before the drive letter and the backslashes stay.
TEST(commandes_des_outils, aide_et_editeur)
{
#ifdef _WIN32
    EXPECT_EQ(commande_lecteur_pdf("C:\\d\\Lumenrepose_Manuel.pdf"),
              (Tcommande{"C:\\LOGICIELS\\PDFX_Vwr_Port\\PDFXCview.exe", {"C:\\d\\Lumenrepose_Manuel.pdf"}}));
    EXPECT_EQ(commande_navigateur("C:\\d\\Lumenrepose_Manuel.pdf"),
              (Tcommande{"firefox.exe", {"file:///C:\\d\\Lumenrepose_Manuel.pdf"}}));
    EXPECT_EQ(commande_editeur("C:\\d e\\Lumenrepose_exclusion.txt"),
              (Tcommande{"notepad.exe", {"C:\\d e\\Lumenrepose_exclusion.txt"}}));
    EXPECT_EQ(commande_explorateur("C:\\d e"), (Tcommande{"explorer.exe", {"C:\\d e"}}));
    EXPECT_EQ(racine_systeme(), "C:\\");
#else
    EXPECT_EQ(commande_lecteur_pdf("/d/Lumenrepose_Manuel.pdf"),
              (Tcommande{"xdg-open", {"/d/Lumenrepose_Manuel.pdf"}}));
    EXPECT_EQ(commande_navigateur("/d/Lumenrepose_Manuel.pdf"),
              (Tcommande{"firefox", {"file:///d/Lumenrepose_Manuel.pdf"}}));
    EXPECT_EQ(commande_editeur("/d e/Lumenrepose_exclusion.txt"),
              (Tcommande{"xdg-open", {"/d e/Lumenrepose_exclusion.txt"}}));
    EXPECT_EQ(racine_systeme(), "/");
#endif
}

// --- Windows' command lines: what the program's C runtime cuts them back into.

namespace {

// The C runtime's reading of a command line (and CommandLineToArgvW's): the
// program's name up to the next quote when it begins with one; then
// arguments split at blanks outside quotes, 2n backslashes before a quote
// giving n and a quote that opens or closes, 2n+1 giving n and a quote, other
// backslashes themselves, "" inside quotes one quote.
std::vector<std::string> relire_ligne_windows(const std::string& ligne)
{
    std::vector<std::string> arguments;
    std::size_t i = 0;
    std::string programme;
    if (!ligne.empty() && ligne[0] == '"') {
        const std::size_t fin = ligne.find('"', 1);
        // The text starts at 1, so its length is fin - 1: for "v.exe" the closing quote is at 6
        // and five characters are taken. Without a closing quote the name runs to the end of the
        // line.
        programme = ligne.substr(1, fin == std::string::npos ? std::string::npos : fin - 1);
        i = fin == std::string::npos ? ligne.size() : fin + 1;
    } else {
        while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t') programme += ligne[i++];
    }
    arguments.push_back(programme);
    // It reads ligne[j] without checking the bound, so each use tests i against the size first.
    const auto blanc = [&](std::size_t j) { return ligne[j] == ' ' || ligne[j] == '\t'; };
    while (i < ligne.size() && blanc(i)) ++i;
    while (i < ligne.size()) {
        std::string a;
        // Quotes only switch this flag and are not copied. That is how "" becomes an empty
        // argument: it opens, closes, and a is pushed with nothing in it.
        bool entre_guillemets = false;
        while (i < ligne.size() && (entre_guillemets || !blanc(i))) {
            if (ligne[i] == '\\') {
                std::size_t n = 0;
                while (i < ligne.size() && ligne[i] == '\\') ++n, ++i;
                // Backslashes mean something special only when a quote follows the whole run, so
                // the run is counted before anything is added.
                if (i < ligne.size() && ligne[i] == '"') {
                    a.append(n / 2, '\\');
                    // With an odd count the quote is text and is stepped over here. With an even
                    // one, i stays on the quote and the next turn opens or closes with it: four
                    // backslashes and a quote give two backslashes, then the switch.
                    if (n % 2 == 1) a += '"', ++i;
                } else {
                    a.append(n, '\\');
                }
            } else if (ligne[i] == '"') {
                // The flag is left alone here, so the argument goes on inside its quotes after the
                // doubled quote.
                if (entre_guillemets && i + 1 < ligne.size() && ligne[i + 1] == '"') {
                    a += '"';
                    i += 2;
                } else {
                    entre_guillemets = !entre_guillemets;
                    ++i;
                }
            } else {
                a += ligne[i++];
            }
        }
        arguments.push_back(a);
        while (i < ligne.size() && blanc(i)) ++i;
    }
    return arguments;
}

// What the system itself reads back (on Windows only, where it is there to ask).
std::optional<std::vector<std::string>> relire_par_le_systeme(const std::string& ligne)
{
#ifdef _WIN32
    const std::u16string u = cp1252_vers_utf16(ligne);
    int n = 0;
    LPWSTR* argv = ::CommandLineToArgvW(reinterpret_cast<const wchar_t*>(u.c_str()), &n);
    // An empty list can never equal what attendus returns, which holds at least the program, so a
    // failed call fails the test instead of being skipped.
    if (!argv) return std::vector<std::string>{};
    std::vector<std::string> a;
    for (int i = 0; i < n; ++i)
        a.push_back(utf16_vers_cp1252(reinterpret_cast<const char16_t*>(argv[i])).value_or("<hors cp1252>"));
    ::LocalFree(argv);
    return a;
#else
    (void)ligne;
    // No value, as opposed to an empty list, tells the callers to skip this comparison.
    return std::nullopt;
#endif
}

// The program comes first, as both readers return it, so one comparison covers the name and the
// arguments.
std::vector<std::string> attendus(const Tcommande& c)
{
    std::vector<std::string> a{c.programme};
    a.insert(a.end(), c.arguments.begin(), c.arguments.end());
    return a;
}

const char* const visionneuse_windows = "C:\\Program Files (x86)\\XnView\\XnView.exe";

}  // namespace

// Each line is checked by its exact text, then by cutting it back into arguments. The text alone
// would not show that a program gets the right arguments, and the reading alone would accept
// needless quotes.
TEST(ligne_de_commande_windows, chaque_argument_revient_entier)
{
    struct Cas {
        const char* nom;
        Tcommande commande;
        const char* ligne;
    };
    const Cas cas[] = {
        {"dossier", {visionneuse_windows, {"D:\\Photos\\2014"}},
         "\"C:\\Program Files (x86)\\XnView\\XnView.exe\" D:\\Photos\\2014"},
        {"espaces", {visionneuse_windows, {"D:\\Photos\\2014 noel\\IMG 1.jpg"}},
         "\"C:\\Program Files (x86)\\XnView\\XnView.exe\" \"D:\\Photos\\2014 noel\\IMG 1.jpg\""},
        {"diaporama", {visionneuse_windows, {"-slide", "D:\\Photos\\2014 noel"}},
         "\"C:\\Program Files (x86)\\XnView\\XnView.exe\" -slide \"D:\\Photos\\2014 noel\""},
        // A closing quote after a backslash stays a closing quote.
        {"racine", {"v.exe", {"C:\\"}}, "\"v.exe\" C:\\"},
        {"racine avec espace", {"v.exe", {"C:\\a b\\"}}, "\"v.exe\" \"C:\\a b\\\\\""},
        {"barres finales", {"v.exe", {"a b\\\\\\"}}, "\"v.exe\" \"a b\\\\\\\\\\\\\""},
        {"guillemets", {"v.exe", {"l'\"ete\""}}, "\"v.exe\" \"l'\\\"ete\\\"\""},
        {"barre puis guillemet", {"v.exe", {"a\\\"b"}}, "\"v.exe\" \"a\\\\\\\"b\""},
        {"barres au milieu", {"v.exe", {"a\\\\b c"}}, "\"v.exe\" \"a\\\\b c\""},
        {"vide", {"v.exe", {""}}, "\"v.exe\" \"\""},
        {"tabulation", {"v.exe", {"a\tb"}}, "\"v.exe\" \"a\tb\""},
        {"saut de ligne", {"v.exe", {"a\nb"}}, "\"v.exe\" \"a\nb\""},
        // Only cmd.exe reads these, and it is never asked.
        {"interpreteur", {"v.exe", {"a&b|c<d>e^f%PATH%"}}, "\"v.exe\" a&b|c<d>e^f%PATH%"},
        {"interpreteur et espace", {"v.exe", {"x & calc.exe"}}, "\"v.exe\" \"x & calc.exe\""},
        {"tiret en tete", {"v.exe", {"-rf"}}, "\"v.exe\" -rf"},
        {"accent cp1252", {"v.exe", {"D:\\\xE9t\xE9 \x80"}}, "\"v.exe\" \"D:\\\xE9t\xE9 \x80\""},
        {"sans argument", {"notepad.exe", {}}, "\"notepad.exe\""},
        {"plusieurs", {"v.exe", {"a", "", "b c", "d\""}}, "\"v.exe\" a \"\" \"b c\" \"d\\\"\""},
        {"programme en racine", {"C:\\v\\", {"x"}}, "\"C:\\v\\\" x"},
    };
    for (const auto& c : cas) {
        const auto ligne = ligne_de_commande_windows(c.commande);
        ASSERT_TRUE(ligne.has_value()) << c.nom;
        EXPECT_EQ(*ligne, c.ligne) << c.nom;
        EXPECT_EQ(relire_ligne_windows(*ligne), attendus(c.commande)) << c.nom;
        // Has a value only on Windows, where the system's own reading must agree with the one
        // written above.
        if (const auto systeme = relire_par_le_systeme(*ligne)) {
            EXPECT_EQ(*systeme, attendus(c.commande)) << c.nom;
        }
        // ShellExecute's parameters: the same without the program.
        const auto parametres = parametres_windows(c.commande);
        ASSERT_TRUE(parametres.has_value()) << c.nom;
        const std::string debut = "\"" + c.commande.programme + "\"";
        // Without arguments the line is the quoted program alone, with no space after it, so the
        // space is added only when parameters follow.
        EXPECT_EQ(c.commande.arguments.empty() ? debut : debut + " " + *parametres, *ligne) << c.nom;
    }
}

// The strings number 1 + 11 + 121 + 1331 + 14641 = 16105, the empty one included. ASSERT stops at
// the first bad one rather than printing thousands of failures.
TEST(ligne_de_commande_windows, hostile_en_tous_sens)
{
    // Every argument of up to four characters made of those that matter, one
    // by one and side by side: each comes back alone and whole.
    const std::string alphabet = std::string(" \t\"\\&|<>^%a", 11);
    std::vector<std::string> tous{""};
    for (int longueur = 1; longueur <= 4; ++longueur) {
        // The new strings are gathered apart because adding to tous while looping over it would
        // invalidate the loop's iterators. Only those of the previous length are extended;
        // extending the shorter ones again would make duplicates.
        std::vector<std::string> suivants;
        for (const auto& debut : tous)
            if (static_cast<int>(debut.size()) == longueur - 1)
                for (char c : alphabet) suivants.push_back(debut + c);
        tous.insert(tous.end(), suivants.begin(), suivants.end());
    }
    for (std::size_t i = 0; i < tous.size(); ++i) {
        // The second argument is another string of the set: 7919 shares no factor with 16105, so
        // the index passes through every string once. The closing "fin" shows whether an argument
        // with a badly closed quote swallows the next one.
        const Tcommande c{"C:\\p q\\v.exe", {tous[i], tous[(i * 7919) % tous.size()], "fin"}};
        const auto ligne = ligne_de_commande_windows(c);
        ASSERT_TRUE(ligne.has_value()) << tous[i];
        ASSERT_EQ(relire_ligne_windows(*ligne), attendus(c)) << "[" << tous[i] << "] -> [" << *ligne << "]";
        if (const auto systeme = relire_par_le_systeme(*ligne)) {
            ASSERT_EQ(*systeme, attendus(c)) << "[" << tous[i] << "] -> [" << *ligne << "]";
        }
    }
}

// Both functions must refuse the same commands by returning no value. A nul would end the line
// early, and a quote in the program's name would end the name, since nothing can escape it there.
// A batch file is recognised whatever its case, and also behind a trailing dot and space.
TEST(ligne_de_commande_windows, refusee_quand_elle_ne_rendrait_pas_les_arguments)
{
    struct Cas {
        const char* nom;
        Tcommande commande;
    };
    // The strings with a nul are given their length, since building them from the literal alone
    // would stop at the nul and leave an ordinary command.
    const Cas cas[] = {
        {"nul dans un argument", {"v.exe", {std::string("a\0b", 3)}}},
        {"nul dans le programme", {std::string("v\0.exe", 6), {"a"}}},
        {"guillemet dans le programme", {"v\".exe", {"a"}}},
        {"programme vide", {"", {"a"}}},
        // cmd.exe reads a batch file's line: %, quotes and line ends are its own.
        {"lot et pourcent", {"C:\\x\\voir.bat", {"%PATH%"}}},
        {"lot et guillemet", {"voir.cmd", {"a\"&calc"}}},
        {"lot et saut de ligne", {"voir.BAT", {"a\ncalc"}}},
        {"lot et retour", {"voir.bat", {"a\rcalc"}}},
        {"lot deguise", {"voir.bat. ", {"%x%"}}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ligne_de_commande_windows(c.commande), std::nullopt) << c.nom;
        EXPECT_EQ(parametres_windows(c.commande), std::nullopt) << c.nom;
    }
}

TEST(ligne_de_commande_windows, un_fichier_de_commandes_a_tout_entre_guillemets)
{
    // cmd.exe splits at & | < > outside quotes: there is none outside them.
    EXPECT_EQ(ligne_de_commande_windows({"C:\\x\\voir.bat", {"a&calc", "b", "C:\\"}}),
              "\"C:\\x\\voir.bat\" \"a&calc\" \"b\" \"C:\\\\\"");
    EXPECT_EQ(ligne_de_commande_windows({"voir.CMD", {"x|y"}}), "\"voir.CMD\" \"x|y\"");
    // A program merely named so in a folder is not one.
    EXPECT_EQ(ligne_de_commande_windows({"C:\\x.bat\\v.exe", {"a&b"}}), "\"C:\\x.bat\\v.exe\" a&b");
}
