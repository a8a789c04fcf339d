#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "commun/dossier_temporaire.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"

namespace fs = std::filesystem;
using lignes = std::vector<std::string>;

TEST(decouper_lignes, regles_des_deux_sortes_de_fichiers)
{
    using namespace std::string_literals;
    struct Cas {
        std::string contenu;
        lignes liste;
        lignes texte;
    };
    const Cas cas[] = {
        {"", {}, {}},
        {"a", {"a"}, {"a"}},
        {"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
        {"a\r\nb", {"a", "b"}, {"a", "b"}},
        {"\r\n", {""}, {""}},
        {"a\r\n\r\n", {"a", ""}, {"a", ""}},
        {"a\rb\nc", {"a", "b", "c"}, {"a", "b\nc"}},  // a lone LF ends a line of a list only
        {"a\nb\n", {"a", "b"}, {"a\nb\n"}},
        {"a\r\r\nb", {"a", "", "b"}, {"a", "", "b"}},
        {"a\r\nb\x1A" "c\r\n", {"a", "b\x1A" "c"}, {"a", "b"}},  // 1A ends a text file only
        {"a\0b\r\nc"s, {"a\0b"s, "c"}, {"a\0b"s, "c"}},            // a NUL byte is a byte like another
        {"\xE9t\xE9\r\n", {"\xE9t\xE9"}, {"\xE9t\xE9"}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(decouper_lignes(c.contenu, fin_de_ligne::liste), c.liste) << c.contenu;
        EXPECT_EQ(decouper_lignes(c.contenu, fin_de_ligne::texte), c.texte) << c.contenu;
    }
}

TEST(lister_repertoire, ordre_du_systeme_noms_cp1252_et_liens_suivis)
{
    Tdossier_temporaire d;
    d.fichier("photo.jpg", "12345");
    d.fichier("Noël.jpg", "1");
    d.fichier(".cache.jpg", "1");
    d.fichier("vide.jpg", "");
    d.fichier("日本.jpg", "1");  // outside the code page
    d.arbre({"sous/", "cible/"});
    fs::create_directory_symlink(d / "cible", d / "lien");
    fs::create_symlink(d / "absent", d / "casse.jpg");

    std::vector<std::string> systeme;
    for (const auto& e : fs::directory_iterator(d.chemin())) systeme.push_back(e.path().filename().string());

    struct Vu {
        std::string nom;
        bool representable, repertoire, cache;
        int64_t taille;
    };
    std::vector<Vu> vus;
    std::vector<std::string> noms_systeme;
    ASSERT_EQ(lister_repertoire(d.chemin(),
                                [&](const Tentree_listee& e) {
                                    vus.push_back({e.nom(), e.representable(), e.repertoire(), e.cache(), e.taille()});
                                    noms_systeme.emplace_back(e.nom_systeme());
                                    return true;
                                }),
              0);

    // Same order as the system gives, with "." and "..".
    std::erase_if(noms_systeme, [](const std::string& n) { return n == "." || n == ".."; });
    EXPECT_EQ(noms_systeme, systeme);
    EXPECT_EQ(vus.size(), systeme.size() + 2);

    auto trouver = [&](const std::string& nom) {
        auto it = std::find_if(vus.begin(), vus.end(), [&](const Vu& v) { return v.nom == nom; });
        EXPECT_NE(it, vus.end()) << nom;
        return it == vus.end() ? Vu{} : *it;
    };
    EXPECT_EQ(trouver("photo.jpg").taille, 5);
    EXPECT_FALSE(trouver("photo.jpg").repertoire);
    EXPECT_EQ(trouver("No\xEBl.jpg").taille, 1);
    EXPECT_TRUE(trouver(".cache.jpg").cache);
    EXPECT_FALSE(trouver("photo.jpg").cache);
    EXPECT_EQ(trouver("vide.jpg").taille, 0);
    EXPECT_TRUE(trouver("sous").repertoire);
    EXPECT_EQ(trouver("sous").taille, 0);
    EXPECT_TRUE(trouver("lien").repertoire);
    EXPECT_FALSE(trouver("casse.jpg").repertoire);
    EXPECT_EQ(trouver("casse.jpg").taille, 0);
    EXPECT_TRUE(trouver(".").repertoire);
    EXPECT_EQ(std::count_if(vus.begin(), vus.end(), [](const Vu& v) { return !v.representable; }), 1);

    // The eager form drops "." "..", and what cannot be represented.
    std::set<std::string> noms;
    for (const auto& e : lister(d.chemin())) noms.insert(e.nom);
    EXPECT_EQ(noms, (std::set<std::string>{"photo.jpg", "No\xEBl.jpg", ".cache.jpg", "vide.jpg", "sous", "cible",
                                           "lien", "casse.jpg"}));
}

TEST(lister_repertoire, arret_demande_et_dossier_absent)
{
    Tdossier_temporaire d;
    d.arbre({"a", "b", "c"});
    int vus = 0;
    EXPECT_EQ(lister_repertoire(d.chemin(), [&](const Tentree_listee&) { return ++vus < 2; }), 0);
    EXPECT_EQ(vus, 2);
    EXPECT_EQ(lister_repertoire(d / "absent", [](const Tentree_listee&) { return true; }), ENOENT);
    EXPECT_TRUE(lister(d / "absent").empty());
}

TEST(fichiers, operations_simples_et_leurs_codes_d_erreur)
{
    Tdossier_temporaire d;
    d.fichier("f.txt", "abc");
    d.arbre({"rep/"});

    EXPECT_TRUE(existe(d / "f.txt"));
    EXPECT_TRUE(fichier_existe(d / "f.txt"));
    EXPECT_FALSE(repertoire_existe(d / "f.txt"));
    EXPECT_TRUE(repertoire_existe(d / "rep"));
    EXPECT_FALSE(fichier_existe(d / "rep"));
    EXPECT_FALSE(existe(d / "absent"));

    EXPECT_EQ(taille_fichier(d / "f.txt"), 3);
    EXPECT_EQ(taille_fichier(d / "absent"), -1);
    EXPECT_TRUE(date_modification(d / "f.txt").has_value());
    EXPECT_FALSE(date_modification(d / "absent").has_value());

    EXPECT_EQ(supprimer_fichier(d / "absent"), 0);
    EXPECT_NE(supprimer_fichier(d / "rep"), 0);
    EXPECT_EQ(renommer(d / "absent", d / "autre"), ENOENT);
    EXPECT_EQ(renommer(d / "rep", d / "No\xEBl"), 0);
    EXPECT_TRUE(fs::is_directory(d / "Noël"));  // the name on disk is UTF-8
    EXPECT_EQ(creer_repertoire(d / "rep"), 0);
    EXPECT_EQ(creer_repertoire(d / "rep"), EEXIST);
    EXPECT_EQ(creer_repertoire(d / "absent/sous"), ENOENT);
    EXPECT_EQ(supprimer_fichier(d / "f.txt"), 0);
    EXPECT_FALSE(existe(d / "f.txt"));
}

TEST(fichiers, renommer_sans_remplacer_laisse_en_place_ce_qui_existe)
{
    // rename(2) would put "source" in the place of the empty folder.
    struct Cas {
        const char* nom;
        const char* cible;
        int code;
    };
    const Cas cas[] = {
        {"cible absente", "nouveau", 0},
        {"dossier vide", "vide", EEXIST},
        {"dossier plein", "plein", EEXIST},
        {"fichier", "f.txt", EEXIST},
        {"lui-meme", "source", EEXIST},
    };
    for (const auto& c : cas) {
        Tdossier_temporaire d;
        d.arbre({"source/photo.jpg", "vide/", "plein/x.jpg", "f.txt"});
        EXPECT_EQ(renommer_sans_remplacer(d / "source", d / c.cible), c.code) << c.nom;
        EXPECT_EQ(fs::exists(d / "source/photo.jpg"), c.code != 0) << c.nom;
        EXPECT_EQ(fs::exists(d / "nouveau/photo.jpg"), c.code == 0) << c.nom;
        EXPECT_TRUE(fs::is_directory(d / "vide")) << c.nom;
        EXPECT_TRUE(fs::is_empty(d / "vide")) << c.nom;
        EXPECT_TRUE(fs::exists(d / "plein/x.jpg")) << c.nom;
        EXPECT_EQ(d.lire("f.txt"), "x") << c.nom;
    }
    Tdossier_temporaire d;
    d.arbre({"rep/"});
    EXPECT_EQ(renommer_sans_remplacer(d / "absent", d / "autre"), ENOENT);
    EXPECT_EQ(renommer_sans_remplacer(d / "rep", d / "No\xEBl"), 0);
    EXPECT_TRUE(fs::is_directory(d / "Noël"));
}

TEST(fichiers, lire_un_fichier_absent_leve_l_erreur_es_du_systeme)
{
    Tdossier_temporaire d;
    try {
        lire_fichier(d / "absent");
        FAIL() << "pas d'erreur";
    } catch (const erreur_es& e) {
        EXPECT_EQ(e.code(), ENOENT);
        EXPECT_STREQ(e.what(), "Erreur E/S 2");
    }
}

TEST(ecriture_atomique, lignes_en_cr_lf_sans_fichier_temporaire_restant)
{
    Tdossier_temporaire d;
    const std::string cible = d / "caf\xE9.lst";
    ecrire_lignes(cible, {"un", "", "\xE9t\xE9"});
    EXPECT_EQ(d.lire("café.lst"), "un\r\n\r\n\xE9t\xE9\r\n");
    ecrire_lignes(cible, {});
    EXPECT_EQ(d.lire("café.lst"), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()), 1);
}

TEST(ecriture_atomique, rien_n_est_remplace_tant_que_l_ecriture_n_est_pas_validee)
{
    Tdossier_temporaire d;
    d.fichier("index", "ancien");
    {
        Tecriture_atomique e(d / "index");
        e.ecrire("nouveau contenu");
        EXPECT_EQ(d.lire("index"), "ancien");
    }  // abandoned: as if the program had stopped in the middle
    EXPECT_EQ(d.lire("index"), "ancien");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()), 1);

    // Large enough to pass through several flushes of the buffer.
    std::string gros(3 << 20, 'x');
    ecrire_fichier(d / "index", gros);
    EXPECT_EQ(d.lire("index"), gros);
}

TEST(ecriture_atomique, dossier_absent_erreur_es_et_cible_intacte)
{
    Tdossier_temporaire d;
    try {
        ecrire_fichier(d / "absent/f.txt", "x");
        FAIL() << "pas d'erreur";
    } catch (const erreur_es& e) {
        EXPECT_EQ(e.code(), ENOENT);
    }
    // A folder in the way of the rename: the error comes back, nothing is left behind.
    d.arbre({"occupe/dedans"});
    EXPECT_THROW(ecrire_fichier(d / "occupe", "x"), erreur_es);
    EXPECT_TRUE(fs::is_directory(d / "occupe"));
    EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()), 1);
}

TEST(creer_fichier_vide_si_absent, cree_sans_jamais_remplacer)
{
    Tdossier_temporaire d;
    const std::string f = d / "Lumenrepose_exclusion.txt";
    EXPECT_EQ(creer_fichier_vide_si_absent(f), 0);
    EXPECT_TRUE(fichier_existe(f));
    EXPECT_EQ(taille_fichier(f), 0);
    d.fichier("Lumenrepose_exclusion.txt", "/photos/vieux\r\n");
    EXPECT_EQ(creer_fichier_vide_si_absent(f), 0);
    EXPECT_EQ(d.lire("Lumenrepose_exclusion.txt"), "/photos/vieux\r\n");
    EXPECT_EQ(creer_fichier_vide_si_absent(d / "absent/x.txt"), ENOENT);
}

// A home whose name Windows-1252 cannot hold: the data and configuration
// folders are reached by their own bytes; other paths are left as they are.
TEST(dossier_donnees, nom_hors_cp1252_garde_ses_octets)
{
    Tdossier_temporaire dossier;
    const std::string maison = dossier / "\xC5\x81ukasz";  // "Łukasz" in UTF-8
    ASSERT_EQ(::mkdir(maison.c_str(), 0755), 0);
    const std::string home_avant = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string xdg_avant = xdg ? xdg : "";
    const char* donnees = std::getenv("LUMENREPOSE_DIR");
    const std::string donnees_avant = donnees ? donnees : "";
    ::setenv("HOME", maison.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("LUMENREPOSE_DIR");

    const std::string configuration = dossier_configuration();
    EXPECT_EQ(configuration, dossier / "?ukasz/.config");
    ASSERT_EQ(creer_repertoires(configuration), 0);
    ecrire_fichier(joindre(configuration, "Lumen_repose.ini"), "[a]\r\n");
    EXPECT_EQ(lire_fichier(joindre(configuration, "Lumen_repose.ini")), "[a]\r\n");
    EXPECT_TRUE(std::filesystem::exists(maison + "/.config/Lumen_repose.ini"));

    ASSERT_EQ(creer_repertoires(dossier_donnees()), 0);
    ecrire_fichier(dans_donnees("lumenrepose.rep"), "x");
    EXPECT_TRUE(std::filesystem::exists(maison + "/Lumenrepose/lumenrepose.rep"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "?ukasz"));
    // A name that only begins like the folder is not under it.
    EXPECT_EQ(chemin_systeme(dossier / "?ukasz2/a"), dossier / "?ukasz2/a");

    ::setenv("HOME", home_avant.c_str(), 1);
    if (xdg) ::setenv("XDG_CONFIG_HOME", xdg_avant.c_str(), 1);
    if (donnees) ::setenv("LUMENREPOSE_DIR", donnees_avant.c_str(), 1);
}

// Only the names a write of the given files makes, and only regular files.
TEST(supprimer_temporaires_abandonnes, seulement_les_noms_de_l_ecriture_atomique)
{
    Tdossier_temporaire d;
    d.arbre({"lumenrepose_var.prm", "lumenrepose_var.prm.Ab12xZ", "lumenrepose_var.prm.Ab12x",
             "lumenrepose_var.prm.Ab12xZ9", "lumenrepose_var.prm.Ab-2xZ", "toutes_img._nf.000000", "autre.txt.Ab12xZ",
             "lumenrepose.rep.Ab12xZ/garde"});
    ASSERT_EQ(::symlink((d / "lumenrepose_var.prm").c_str(), (d / "img_affichees.lst.abcdef").c_str()), 0);
    EXPECT_EQ(supprimer_temporaires_abandonnes(
                  d.chemin(), {"lumenrepose_var.prm", "toutes_img._nf", "lumenrepose.rep", "img_affichees.lst"}),
              2);
    std::set<std::string> restent;
    for (const auto& e : fs::directory_iterator(d.chemin())) restent.insert(e.path().filename().string());
    EXPECT_EQ(restent, (std::set<std::string>{"lumenrepose_var.prm", "lumenrepose_var.prm.Ab12x",
                                              "lumenrepose_var.prm.Ab12xZ9", "lumenrepose_var.prm.Ab-2xZ",
                                              "autre.txt.Ab12xZ", "lumenrepose.rep.Ab12xZ",
                                              "img_affichees.lst.abcdef"}));
    EXPECT_EQ(supprimer_temporaires_abandonnes(d / "absent", {"x"}), 0);
}

// What the opening of a picture or a list refuses, and why, in French.
TEST(ouvrir_fichier_ordinaire, refuse_sans_attendre_ce_qui_n_est_pas_un_fichier)
{
    Tdossier_temporaire d;
    d.arbre({"a.jpg", "rep/"});
    ASSERT_EQ(::mkfifo((d / "tube.jpg").c_str(), 0644), 0);
    int fd = -1;
    ASSERT_EQ(ouvrir_fichier_ordinaire(d / "a.jpg", fd), 0);
    EXPECT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(ouvrir_fichier_ordinaire(d / "tube.jpg", fd), pas_un_fichier_ordinaire);
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(ouvrir_fichier_ordinaire(d / "rep", fd), pas_un_fichier_ordinaire);
    EXPECT_EQ(ouvrir_fichier_ordinaire(d / "absent.jpg", fd), ENOENT);
    EXPECT_EQ(cause_echec_ouverture(pas_un_fichier_ordinaire), "ce n'est pas un fichier ordinaire");
    EXPECT_EQ(cause_echec_ouverture(EACCES), "acc\xE8s refus\xE9");
    EXPECT_EQ(cause_echec_ouverture(EIO), "Erreur E/S " + std::to_string(EIO));
}

// Started with its standard outputs closed (as an idle timer starts its
// locker), the program opens them on /dev/null before anything else: the next
// file opened, or the X connection, must not take the error output's number.
TEST(fichiers, sorties_standard_fermees_ouvertes_sur_dev_null)
{
    struct stat nul {};
    ASSERT_EQ(::stat("/dev/null", &nul), 0);
    const pid_t enfant = ::fork();
    ASSERT_NE(enfant, -1);
    if (enfant == 0) {
        ::close(1);
        ::close(2);
        ouvrir_les_sorties_standard_fermees();
        int defauts = 0;
        for (int fd = 0; fd <= 2; ++fd) {
            struct stat s {};
            if (::fstat(fd, &s) != 0 || (fd > 0 && (s.st_rdev != nul.st_rdev || s.st_ino != nul.st_ino))) ++defauts;
        }
        const int suivant = ::open("/dev/null", O_RDONLY);
        if (suivant <= 2) ++defauts;
        ::_exit(defauts);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}
