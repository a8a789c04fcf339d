// The whole-file copy on real folders: a new copy, a copy over an older one,
// and the ways it fails, none of which leaves a file behind.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "platform/copie_fichier.h"
#include "platform/erreurs.h"

namespace fs = std::filesystem;

TEST(copier_fichier_entier, copie_puis_remplace_entierement)
{
    Tdossier_temporaire d;
    d.fichier("photos/a.jpg", std::string(200000, 'a'));
    fs::create_directories(d / "album");
    ASSERT_EQ(copier_fichier_entier(d / "photos/a.jpg", d / "album/x.jpg"), 0);
    EXPECT_EQ(d.lire("album/x.jpg"), std::string(200000, 'a'));
    // A shorter picture over a longer copy: nothing of the old one stays.
    d.fichier("photos/b.jpg", "bbb");
    ASSERT_EQ(copier_fichier_entier(d / "photos/b.jpg", d / "album/x.jpg"), 0);
    EXPECT_EQ(d.lire("album/x.jpg"), "bbb");
    EXPECT_EQ(noms_du_dossier(d / "album"), std::vector<std::string>{"x.jpg"});
    // The source is left as it was.
    EXPECT_EQ(d.lire("photos/b.jpg"), "bbb");
}

TEST(copier_fichier_entier, fichier_vide)
{
    Tdossier_temporaire d;
    d.fichier("a.jpg", "");
    ASSERT_EQ(copier_fichier_entier(d / "a.jpg", d / "b.jpg"), 0);
    EXPECT_TRUE(fs::exists(d / "b.jpg"));
    EXPECT_EQ(fs::file_size(d / "b.jpg"), 0u);
}

TEST(copier_fichier_entier, echecs_avant_la_copie)
{
    Tdossier_temporaire d;
    d.fichier("a.jpg", "aaa");
    fs::create_directories(d / "album");
    struct {
        const char* nom;
        std::string source, cible;
        int code;
    } const cas[] = {
        {"source absente", d / "absente.jpg", d / "album/x.jpg", ENOENT},
        {"album absent", d / "a.jpg", d / "pas_d_album/x.jpg", ENOENT},
#ifdef _WIN32
        // Windows finds no such path, as it tells of a missing folder.
        {"cible dans un fichier", d / "a.jpg", d / "a.jpg/x.jpg", ENOENT},
#else
        {"cible dans un fichier", d / "a.jpg", d / "a.jpg/x.jpg", ENOTDIR},
#endif
    };
    for (const auto& c : cas) {
        EXPECT_EQ(copier_fichier_entier(c.source, c.cible), c.code) << c.nom;
        EXPECT_TRUE(noms_du_dossier(d / "album").empty()) << c.nom;
    }
    EXPECT_EQ(noms_du_dossier(d.chemin()), (std::vector<std::string>{"a.jpg", "album"}));
}

TEST(copier_fichier_entier, album_ferme_en_ecriture)
{
#ifdef _WIN32
    GTEST_SKIP() << "a folder closed by its mode bits has no Windows form (its read-only attribute closes nothing)";
#else
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a closed folder all the same";
#endif
    Tdossier_temporaire d;
    d.fichier("a.jpg", "aaa");
    d.fichier("album/x.jpg", "ancienne");
    fs::permissions(d / "album", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(copier_fichier_entier(d / "a.jpg", d / "album/x.jpg"), EACCES);
    EXPECT_EQ(d.lire("album/x.jpg"), "ancienne");
    fs::permissions(d / "album", fs::perms::owner_all);
}

// A source that opens but cannot be read: the copy fails once begun.
TEST(copier_fichier_entier, echec_en_cours_de_copie_ne_laisse_rien)
{
    Tdossier_temporaire d;
    fs::create_directories(d / "un_dossier");
    fs::create_directories(d / "album");
    EXPECT_THROW((void)copier_fichier_entier(d / "un_dossier", d / "album/x.jpg"), erreur_es);
    EXPECT_TRUE(noms_du_dossier(d / "album").empty());
    // An older copy of that name stays whole.
    d.fichier("album/x.jpg", "ancienne");
    EXPECT_THROW((void)copier_fichier_entier(d / "un_dossier", d / "album/x.jpg"), erreur_es);
    EXPECT_EQ(noms_du_dossier(d / "album"), std::vector<std::string>{"x.jpg"});
    EXPECT_EQ(d.lire("album/x.jpg"), "ancienne");
}

// A folder of the target's name: the rename over it fails, the temporary goes.
TEST(copier_fichier_entier, cible_qui_est_un_dossier)
{
    Tdossier_temporaire d;
    d.fichier("a.jpg", "aaa");
    fs::create_directories(d / "album/x.jpg");
    EXPECT_THROW((void)copier_fichier_entier(d / "a.jpg", d / "album/x.jpg"), erreur_es);
    EXPECT_EQ(noms_du_dossier(d / "album"), std::vector<std::string>{"x.jpg"});
    EXPECT_TRUE(fs::is_directory(d / "album/x.jpg"));
}
