#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "commun/dossier_temporaire.h"
#include "commun/environnement.h"
#include "commun/liens.h"
#include "commun/tube.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "platform/identite_fichier.h"
#include "platform/lecture_fichier.h"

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
    if (liens_symboliques_possibles) {
        fs::create_directory_symlink(d / "cible", d / "lien");
        fs::create_symlink(d / "absent", d / "casse.jpg");
    }
#ifdef _WIN32
    // Hidden on Windows is an attribute, whatever the name.
    d.fichier("cache.jpg", "1");
    ASSERT_TRUE(::SetFileAttributesW(d.fs("cache.jpg").c_str(), FILE_ATTRIBUTE_HIDDEN));
#endif

    std::vector<std::string> systeme;
    for (const auto& e : fs::directory_iterator(d.chemin())) systeme.push_back(utf8_de(e.path().filename()));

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

    // Same order as the system gives, with "." and ".." once each (first on
    // Windows, which leaves them out of a drive's root).
    EXPECT_EQ(std::count_if(vus.begin(), vus.end(), [](const Vu& v) { return v.nom == "."; }), 1);
    EXPECT_EQ(std::count_if(vus.begin(), vus.end(), [](const Vu& v) { return v.nom == ".."; }), 1);
#ifdef _WIN32
    ASSERT_GE(vus.size(), 2u);
    EXPECT_EQ(vus[0].nom, ".");
    EXPECT_EQ(vus[1].nom, "..");
#endif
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
#ifdef _WIN32
    EXPECT_TRUE(trouver("cache.jpg").cache);
#else
    EXPECT_TRUE(trouver(".cache.jpg").cache);
#endif
    EXPECT_FALSE(trouver("photo.jpg").cache);
    EXPECT_EQ(trouver("vide.jpg").taille, 0);
    EXPECT_TRUE(trouver("sous").repertoire);
    EXPECT_EQ(trouver("sous").taille, 0);
    if (liens_symboliques_possibles) {
        EXPECT_TRUE(trouver("lien").repertoire);
        EXPECT_FALSE(trouver("casse.jpg").repertoire);
        EXPECT_EQ(trouver("casse.jpg").taille, 0);
    }
    EXPECT_TRUE(trouver(".").repertoire);
    EXPECT_TRUE(trouver("..").repertoire);
    EXPECT_EQ(std::count_if(vus.begin(), vus.end(), [](const Vu& v) { return !v.representable; }), 1);

    // The eager form drops "." "..", and what cannot be represented.
    std::set<std::string> noms;
    for (const auto& e : lister(d.chemin())) noms.insert(e.nom);
    std::set<std::string> attendus{"photo.jpg", "No\xEBl.jpg", ".cache.jpg", "vide.jpg", "sous", "cible"};
    if (liens_symboliques_possibles) attendus.insert({"lien", "casse.jpg"});
#ifdef _WIN32
    attendus.insert("cache.jpg");
#endif
    EXPECT_EQ(noms, attendus);
}

// A name Windows-1252 cannot hold, made through the wide API as another
// program would: listed, counted as not representable, its name left empty.
TEST(lister_repertoire, noms_utf16_hors_cp1252_non_representables)
{
#ifndef _WIN32
    GTEST_SKIP() << "UTF-16 names are Windows' own (the UTF-8 names of Linux are in the test above)";
#else
    Tdossier_temporaire d;
    d.fichier("ok.jpg");
    for (const wchar_t* nom : {L"\u0141\u00F3d\u017A.jpg", L"\u65E5\u672C", L"\u00E9t\u00E9.jpg"}) {
        const std::wstring chemin = chemin_fs(d.chemin()).wstring() + L"\\" + nom;
        const HANDLE h = ::CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                       nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        ::CloseHandle(h);
    }
    int non_representables = 0;
    std::set<std::string> noms;
    std::set<std::string> noms_systeme;
    ASSERT_EQ(lister_repertoire(d.chemin(),
                                [&](const Tentree_listee& e) {
                                    if (!e.representable()) {
                                        ++non_representables;
                                        EXPECT_EQ(e.nom(), "");
                                    } else {
                                        noms.insert(e.nom());
                                    }
                                    noms_systeme.insert(e.nom_systeme());
                                    return true;
                                }),
              0);
    EXPECT_EQ(non_representables, 2);
    EXPECT_EQ(noms, (std::set<std::string>{".", "..", "ok.jpg", "\xE9t\xE9.jpg"}));
    EXPECT_TRUE(noms_systeme.count("Łódź.jpg"));
    EXPECT_TRUE(noms_systeme.count("日本"));
#endif
}

// A drive's root on Windows lists no "." nor "..": the walk still meets them,
// as in every other folder.
TEST(lister_repertoire, racine_avec_point_et_point_point)
{
#ifdef _WIN32
    const std::string racine = "C:\\";
#else
    const std::string racine = "/";
#endif
    int points = 0, points_points = 0, autres = 0;
    ASSERT_EQ(lister_repertoire(racine,
                                [&](const Tentree_listee& e) {
                                    if (e.nom() == ".") ++points;
                                    else if (e.nom() == "..") ++points_points;
                                    else ++autres;
                                    if (e.nom() == "." || e.nom() == "..") {
                                        EXPECT_TRUE(e.repertoire());
                                    }
                                    return true;
                                }),
              0);
    EXPECT_EQ(points, 1);
    EXPECT_EQ(points_points, 1);
    EXPECT_GT(autres, 0);
}

TEST(lister_repertoire, arret_demande_et_dossier_absent)
{
    Tdossier_temporaire d;
    d.arbre({"a", "b", "c"});
    int vus = 0;
    EXPECT_EQ(lister_repertoire(d.chemin(), [&](const Tentree_listee&) { return ++vus < 2; }), 0);
    EXPECT_EQ(vus, 2);
    EXPECT_EQ(lister_repertoire(d / "absent", [](const Tentree_listee&) { return true; }), ENOENT);
    EXPECT_EQ(lister_repertoire("", [](const Tentree_listee&) { return true; }), ENOENT);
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
    EXPECT_TRUE(fs::is_directory(d.fs("Noël")));  // the name on disk is Unicode (UTF-8 on Linux, UTF-16 on Windows)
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
        // The same name on Windows, whatever its letter case; another on Linux.
        {"lui-meme en capitales", "SOURCE", casse_ignoree ? EEXIST : 0},
        {"dossier vide en capitales", "VIDE", casse_ignoree ? EEXIST : 0},
    };
    for (const auto& c : cas) {
        Tdossier_temporaire d;
        d.arbre({"source/photo.jpg", "vide/", "plein/x.jpg", "f.txt"});
        EXPECT_EQ(renommer_sans_remplacer(d / "source", d / c.cible), c.code) << c.nom;
        EXPECT_EQ(fs::exists(d / "source/photo.jpg"), c.code != 0) << c.nom;
        if (c.code == 0) {
            EXPECT_TRUE(fs::exists(d / c.cible + "/photo.jpg")) << c.nom;
        }
        std::set<std::string> noms;
        for (const auto& e : fs::directory_iterator(d.chemin())) noms.insert(utf8_de(e.path().filename()));
        if (c.code != 0) {
            EXPECT_EQ(noms, (std::set<std::string>{"source", "vide", "plein", "f.txt"})) << c.nom;
        }
        EXPECT_TRUE(fs::is_directory(d / "vide")) << c.nom;
        EXPECT_TRUE(fs::is_empty(d / "vide")) << c.nom;
        EXPECT_TRUE(fs::exists(d / "plein/x.jpg")) << c.nom;
        EXPECT_EQ(d.lire("f.txt"), "x") << c.nom;
    }
    Tdossier_temporaire d;
    d.arbre({"rep/"});
    EXPECT_EQ(renommer_sans_remplacer(d / "absent", d / "autre"), ENOENT);
    EXPECT_EQ(renommer_sans_remplacer(d / "rep", d / "No\xEBl"), 0);
    EXPECT_TRUE(fs::is_directory(d.fs("Noël")));
    // "é" and "É" too are one letter where case is ignored.
    d.arbre({"\xC3\xA9t\xC3\xA9/"});
    EXPECT_EQ(renommer_sans_remplacer(d / "\xE9t\xE9", d / "\xC9T\xC9"), casse_ignoree ? EEXIST : 0);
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
    ASSERT_TRUE(fs::create_directory(chemin_fs(maison)));
#ifdef _WIN32
    // Windows names both folders by variables (%APPDATA%, and here LUMENREPOSE_DIR).
    const Tvariable_temporaire appdata("APPDATA", joindre(maison, "AppData"));
    const Tvariable_temporaire donnees("LUMENREPOSE_DIR", joindre(maison, "Lumenrepose"));
    const std::string configuration_attendue = dossier / "?ukasz/AppData";
    const std::string sous_configuration = "AppData";
#else
    const Tvariable_temporaire home("HOME", maison);
    const Tvariable_temporaire xdg("XDG_CONFIG_HOME", std::nullopt);
    const Tvariable_temporaire donnees("LUMENREPOSE_DIR", std::nullopt);
    const std::string configuration_attendue = dossier / "?ukasz/.config";
    const std::string sous_configuration = ".config";
#endif

    const std::string configuration = dossier_configuration();
    EXPECT_EQ(configuration, configuration_attendue);
    ASSERT_EQ(creer_repertoires(configuration), 0);
    ecrire_fichier(joindre(configuration, "Lumen_repose.ini"), "[a]\r\n");
    EXPECT_EQ(lire_fichier(joindre(configuration, "Lumen_repose.ini")), "[a]\r\n");
    EXPECT_TRUE(fs::exists(chemin_fs(maison) / sous_configuration / "Lumen_repose.ini"));

    EXPECT_EQ(dossier_donnees(), dossier / "?ukasz/Lumenrepose");
    ASSERT_EQ(creer_repertoires(dossier_donnees()), 0);
    ecrire_fichier(dans_donnees("lumenrepose.rep"), "x");
    EXPECT_TRUE(fs::exists(chemin_fs(maison) / "Lumenrepose" / "lumenrepose.rep"));
    EXPECT_FALSE(fs::exists(dossier / "?ukasz"));
    // A name that only begins like the folder is not under it.
    EXPECT_EQ(chemin_systeme(dossier / "?ukasz2/a"), dossier / "?ukasz2/a");
    // Under it, whatever the letter case where case is ignored.
    EXPECT_EQ(chemin_systeme(dossier / "?UKASZ/LUMENREPOSE/b") == joindre(joindre(maison, "Lumenrepose"), "b"),
              casse_ignoree);
}

// With no LUMENREPOSE_DIR: "Lumenrepose" in the home folder on Linux, the
// fixed C:\Lumenrepose on Windows.
TEST(dossier_donnees, par_defaut)
{
    const Tvariable_temporaire donnees("LUMENREPOSE_DIR", std::nullopt);
#ifdef _WIN32
    EXPECT_EQ(dossier_donnees(), "C:\\Lumenrepose");
    EXPECT_EQ(dans_donnees("lumenrepose.rep"), "C:\\Lumenrepose\\lumenrepose.rep");
#else
    const Tvariable_temporaire home("HOME", "/maison/moi");
    EXPECT_EQ(dossier_donnees(), "/maison/moi/Lumenrepose");
    EXPECT_EQ(dans_donnees("lumenrepose.rep"), "/maison/moi/Lumenrepose/lumenrepose.rep");
#endif
    const Tvariable_temporaire ailleurs("LUMENREPOSE_DIR", "autre");
    EXPECT_EQ(dossier_donnees(), "autre");
}

// Only the names a write of the given files makes, and only regular files.
TEST(supprimer_temporaires_abandonnes, seulement_les_noms_de_l_ecriture_atomique)
{
    Tdossier_temporaire d;
    d.arbre({"lumenrepose_var.prm", "lumenrepose_var.prm.Ab12xZ", "lumenrepose_var.prm.Ab12x",
             "lumenrepose_var.prm.Ab12xZ9", "lumenrepose_var.prm.Ab-2xZ", "toutes_img._nf.000000", "autre.txt.Ab12xZ",
             "lumenrepose.rep.Ab12xZ/garde"});
    std::set<std::string> attendus{"lumenrepose_var.prm",         "lumenrepose_var.prm.Ab12x",
                                   "lumenrepose_var.prm.Ab12xZ9", "lumenrepose_var.prm.Ab-2xZ",
                                   "autre.txt.Ab12xZ",            "lumenrepose.rep.Ab12xZ"};
    if (liens_symboliques_possibles) {
        fs::create_symlink(d / "lumenrepose_var.prm", d / "img_affichees.lst.abcdef");
        attendus.insert("img_affichees.lst.abcdef");
    }
    // Where case is ignored, the name of a file in another case is its name.
    if (casse_ignoree) d.arbre({"IMG_AFFICHEES.LST.Qw12er"});
    EXPECT_EQ(supprimer_temporaires_abandonnes(
                  d.chemin(), {"lumenrepose_var.prm", "toutes_img._nf", "lumenrepose.rep", "img_affichees.lst"}),
              casse_ignoree ? 3 : 2);
    std::set<std::string> restent;
    for (const auto& e : fs::directory_iterator(d.chemin())) restent.insert(utf8_de(e.path().filename()));
    EXPECT_EQ(restent, attendus);
    EXPECT_EQ(supprimer_temporaires_abandonnes(d / "absent", {"x"}), 0);
}

namespace {

void fermer(int fd)
{
#ifdef _WIN32
    ::_close(fd);
#else
    ::close(fd);
#endif
}

}  // namespace

// What the opening of a picture or a list refuses, and why, in French.
TEST(ouvrir_fichier_ordinaire, refuse_sans_attendre_ce_qui_n_est_pas_un_fichier)
{
    Tdossier_temporaire d;
    d.arbre({"a.jpg", "rep/"});
    const Ttube_sans_ecrivain tube(d.chemin(), "tube.jpg");
    ASSERT_FALSE(tube.chemin().empty());
    int fd = -1;
    ASSERT_EQ(ouvrir_fichier_ordinaire(d / "a.jpg", fd), 0);
    EXPECT_GE(fd, 0);
    fermer(fd);
    EXPECT_EQ(ouvrir_fichier_ordinaire(tube.chemin(), fd), pas_un_fichier_ordinaire);
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(ouvrir_fichier_ordinaire(d / "rep", fd), pas_un_fichier_ordinaire);
    EXPECT_EQ(ouvrir_fichier_ordinaire(d / "absent.jpg", fd), ENOENT);
    EXPECT_EQ(cause_echec_ouverture(pas_un_fichier_ordinaire), "ce n'est pas un fichier ordinaire");
    EXPECT_EQ(cause_echec_ouverture(EACCES), "acc\xE8s refus\xE9");
    EXPECT_EQ(cause_echec_ouverture(EIO), "Erreur E/S " + std::to_string(EIO));
}

// Windows' device names reach no file, wherever they stand: refused without
// waiting on a console or a port, never opened as a picture.
TEST(ouvrir_fichier_ordinaire, noms_de_peripheriques_refuses)
{
#ifndef _WIN32
    GTEST_SKIP() << "device names (CON, NUL, \\\\.\\pipe\\...) are Windows' own; /dev is in the test above";
#else
    Tdossier_temporaire d;
    for (const std::string& nom : {std::string("CON"), std::string("NUL"), std::string("CONIN$"),
                                   std::string("\\\\.\\NUL"), std::string("\\\\.\\pipe\\lumen-absent"),
                                   std::string("\\\\.\\CON"), d / "NUL", d / "rep\\con"}) {
        int fd = -1;
        const int code = ouvrir_fichier_ordinaire(nom, fd);
        EXPECT_NE(code, 0) << nom;
        EXPECT_EQ(fd, -1) << nom;
        if (code == 0) fermer(fd);
        EXPECT_EQ(ouvrir_flux_ordinaire(nom), nullptr) << nom;
    }
#endif
}

// A reader of a file keeps what it opened while the file is replaced whole.
// Windows before 10 (and wine) refuses to replace a file others hold open:
// the write then fails whole, leaving the old file and no temporary, and
// goes through once the reader is done.
TEST(ecriture_atomique, remplace_un_fichier_existant_meme_ouvert_en_lecture)
{
    Tdossier_temporaire d;
    d.fichier("toutes_img._nf", "ancien contenu");
    {
        const Tlecture_fichier lecture(d / "toutes_img._nf");
        bool remplace = true;
        try {
            ecrire_fichier(d / "toutes_img._nf", "nouveau");
        } catch (const erreur_es& e) {
            remplace = false;
            EXPECT_EQ(e.code(), EACCES);
#ifndef _WIN32
            ADD_FAILURE() << "Linux replaces a file being read";
#endif
        }
        EXPECT_EQ(d.lire("toutes_img._nf"), remplace ? "nouveau" : "ancien contenu");
        std::string lu(lecture.taille(), '\0');
        EXPECT_EQ(lecture.lire(0, lu.data(), lu.size()), lu.size());
        EXPECT_EQ(lu, "ancien contenu");
        EXPECT_EQ(noms_du_dossier(d.chemin()), std::vector<std::string>{"toutes_img._nf"});
    }
    ecrire_fichier(d / "toutes_img._nf", "encore");
    EXPECT_EQ(d.lire("toutes_img._nf"), "encore");
    EXPECT_EQ(noms_du_dossier(d.chemin()), std::vector<std::string>{"toutes_img._nf"});
}

// Paths past Windows' old 260 characters (and any length Linux takes) are
// written, read, listed, renamed and deleted like short ones.
TEST(fichiers, chemins_longs)
{
    Tdossier_temporaire d;
    std::string relatif;
    for (int k = 0; k < 4; ++k) relatif += std::string(90, static_cast<char>('a' + k)) + "/";
    const std::string dossier = d / relatif.substr(0, relatif.size() - 1);
    ASSERT_GT(dossier.size(), 360u);
    ASSERT_EQ(creer_repertoires(dossier), 0);
    EXPECT_TRUE(repertoire_existe(dossier));
    const std::string f = joindre(dossier, "image.jpg");
    ecrire_fichier(f, "12345");
    EXPECT_TRUE(fichier_existe(f));
    EXPECT_EQ(taille_fichier(f), 5);
    EXPECT_EQ(lire_fichier(f), "12345");
    EXPECT_EQ(lister(dossier).size(), 1u);
    int fd = -1;
    ASSERT_EQ(ouvrir_fichier_ordinaire(f, fd), 0);
    fermer(fd);
    EXPECT_EQ(renommer_sans_remplacer(f, joindre(dossier, "autre.jpg")), 0);
    EXPECT_EQ(renommer(joindre(dossier, "autre.jpg"), f), 0);
    EXPECT_EQ(supprimer_fichier(f), 0);
    EXPECT_FALSE(existe(f));
    EXPECT_EQ(creer_repertoire(joindre(dossier, "sous")), 0);
    EXPECT_TRUE(repertoire_existe(joindre(dossier, "sous")));
}

// Started with its standard outputs closed (as an idle timer starts its
// locker), the program opens them on /dev/null before anything else: the next
// file opened, or the X connection, must not take the error output's number.
// On Windows a program may be started with no standard handles at all (a
// GUI program, a saver started by the system): there the same holds of the C
// runtime's descriptors, and writing to the error output goes nowhere.
TEST(fichiers, sorties_standard_fermees_ouvertes_sur_dev_null)
{
#ifdef _WIN32
    const char* enfant = std::getenv("LUMEN_TEST_SANS_SORTIES");
    if (enfant && *enfant) {
        // The child, started with no standard handles: writes to stderr must
        // not land in the file opened next.
        ouvrir_les_sorties_standard_fermees();
        int defauts = 0;
        const std::string f = joindre(enfant, "temoin.txt");
        ecrire_fichier(f, "");
        int fd = -1;
        if (ouvrir_fichier_ordinaire(f, fd) != 0 || fd <= 2) ++defauts;
        Tecriture_atomique ecriture(joindre(enfant, "ecrit.txt"));
        std::fprintf(stderr, "perdu\n");
        std::fflush(stderr);
        std::fprintf(stdout, "perdu\n");
        std::fflush(stdout);
        ecriture.ecrire("garde");
        ecriture.valider();
        if (lire_fichier(joindre(enfant, "ecrit.txt")) != "garde") ++defauts;
        if (lire_fichier(f) != "") ++defauts;
        std::_Exit(10 + defauts);
    }
    Tdossier_temporaire d;
    wchar_t programme[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameW(nullptr, programme, MAX_PATH), 0u);
    std::wstring ligne = L"\"" + std::wstring(programme) +
                         L"\" --gtest_filter=fichiers.sorties_standard_fermees_ouvertes_sur_dev_null";
    const Tvariable_temporaire variable("LUMEN_TEST_SANS_SORTIES", d.chemin());
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    demarrage.dwFlags = STARTF_USESTDHANDLES;  // and every one of them null
    PROCESS_INFORMATION processus{};
    ASSERT_TRUE(::CreateProcessW(programme, ligne.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                                 &demarrage, &processus));
    ASSERT_EQ(::WaitForSingleObject(processus.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeProcess(processus.hProcess, &code);
    ::CloseHandle(processus.hThread);
    ::CloseHandle(processus.hProcess);
    EXPECT_EQ(code, 10u);
#else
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
#endif
}

// The walk's guard against link cycles: one folder reached by any spelling
// or through a link has one identity, two folders two, a file none.
TEST(identite_repertoire, un_dossier_une_identite)
{
    Tdossier_temporaire d;
    d.arbre({"a/", "b/", "f.txt"});
    const auto a = identite_repertoire(d / "a");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(identite_repertoire(d / "a/"), a);
    EXPECT_EQ(identite_repertoire(joindre(d / "b", "../a")), a);
    EXPECT_NE(identite_repertoire(d / "b"), a);
    EXPECT_FALSE(identite_repertoire(d / "f.txt").has_value());
    EXPECT_FALSE(identite_repertoire(d / "absent").has_value());
    if (casse_ignoree) {
        EXPECT_EQ(identite_repertoire(d / "A"), a);
    }
    if (lier_dossier(d / "a", d / "lien")) {
        EXPECT_EQ(identite_repertoire(d / "lien"), a);
    }
}
