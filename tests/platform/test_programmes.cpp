// The command lines given to outside programs, and which viewer is the default.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "platform/programmes.h"

namespace {

using F = Tforme_visionneuse;
using arguments = std::vector<std::string>;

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
    d.fichier(relatif, "#!/bin/sh\n");
#ifdef _WIN32
    (void)executable;
#else
    ::chmod((d / relatif).c_str(), executable ? 0755 : 0644);
#endif
}

}  // namespace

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
#define SAUTER_SOUS_WINDOWS() static_cast<void>(0)
#endif

TEST(choisir_visionneuse, la_premiere_installee_dans_l_ordre)
{
    SAUTER_SOUS_WINDOWS();
    Tdossier_temporaire a, b;
    EXPECT_EQ(choisir_visionneuse(""), "xdg-open");
    EXPECT_EQ(choisir_visionneuse(a.chemin()), "xdg-open");
    programme(b, "feh");
    EXPECT_EQ(choisir_visionneuse(a.chemin() + ":" + b.chemin()), "feh");
    // The order of preference wins over the order of the PATH.
    programme(a, "nsxiv");
    programme(b, "gthumb");
    EXPECT_EQ(choisir_visionneuse(a.chemin() + ":" + b.chemin()), "gthumb");
    programme(a, "eog");
    EXPECT_EQ(choisir_visionneuse(a.chemin() + ":" + b.chemin()), "eog");
}

TEST(choisir_visionneuse, un_fichier_non_executable_ne_compte_pas)
{
    SAUTER_SOUS_WINDOWS();
    Tdossier_temporaire a;
    programme(a, "eog", false);
    EXPECT_EQ(choisir_visionneuse(a.chemin()), "xdg-open");
    programme(a, "ristretto");
    EXPECT_EQ(choisir_visionneuse("/nulle/part::" + a.chemin() + ":"), "ristretto");
}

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
