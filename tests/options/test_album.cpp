// The album copy's name rule and the copy itself, on real folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "commun/messagerie_enregistreuse.h"
#include "options/album.h"
#include "platform/dossier_donnees.h"

namespace fs = std::filesystem;

namespace {

// A path written with '|' for the system's separator.
std::string chemin(std::string c)
{
    std::replace(c.begin(), c.end(), '|', separateur);
    return c;
}

}  // namespace

TEST(nom_copie_album, regle_du_nom)
{
    struct {
        const char* album;
        const char* image;
        const char* attendu;
    } const cas[] = {
        {"|home|u|Lumenrepose|A", "|photos|2014-10-12 avignon|IMG_0042.jpg", "|home|u|Lumenrepose|A|2014-10-12 avignon-IMG_0042.jpg"},
        // A picture at a root: no folder name, the file name after the "-".
        {"|A", "|photo.jpg", "|A|-photo.jpg"},
        // The album folder as given: a final separator doubles.
        {"|A|", "|p|x.jpg", "|A||p-x.jpg"},
        {"", "|p|x.jpg", "|p-x.jpg"},
        // A doubled separator before the name: the folder's own name all the same.
        {"|A", "|photos||a.jpg", "|A|photos-a.jpg"},
        {"|A", "a.jpg", "|A|-a.jpg"},
        // Windows-1252 bytes pass as they are.
        {"|Albums|\xE9t\xE9", "|photos|No\xEBl \xE0 la mer|IMG 1.JPG", "|Albums|\xE9t\xE9|No\xEBl \xE0 la mer-IMG 1.JPG"},
    };
    for (const auto& c : cas) EXPECT_EQ(nom_copie_album(chemin(c.album), chemin(c.image)), chemin(c.attendu)) << c.image;
}

TEST(texte_copie_effectuee, boite_de_succes)
{
    EXPECT_EQ(texte_copie_effectuee("/A/p-x.jpg", 'A'), "/A/p-x.jpg\n\n    copie effectu\xE9" "e dans l'album A ...");
    EXPECT_EQ(texte_copie_effectuee("/B/p-x.jpg", 'B'), "/B/p-x.jpg\n\n    copie effectu\xE9" "e dans l'album B ...");
}

TEST(copier_fichier, deux_copies_la_seconde_remplace)
{
    Tdossier_temporaire d;
    Tmessagerie_enregistreuse boites;
    d.fichier("2014-10-12 avignon/IMG_0042.jpg", "premiere");
    fs::create_directories(d / "A");
    const std::string image = d / "2014-10-12 avignon/IMG_0042.jpg";
    const std::string cible = nom_copie_album(d / "A", image);
    EXPECT_TRUE(copier_fichier(image, cible));
    d.fichier("2014-10-12 avignon/IMG_0042.jpg", "la seconde, plus longue");
    EXPECT_TRUE(copier_fichier(image, cible));
    EXPECT_EQ(d.lire("A/2014-10-12 avignon-IMG_0042.jpg"), "la seconde, plus longue");
    EXPECT_EQ(noms_du_dossier(d / "A"), std::vector<std::string>{"2014-10-12 avignon-IMG_0042.jpg"});
    EXPECT_TRUE(boites.messages.empty());
}

TEST(copier_fichier, echec_silencieux_quand_elle_ne_peut_commencer)
{
    Tdossier_temporaire d;
    Tmessagerie_enregistreuse boites;
    d.fichier("p/x.jpg", "x");
    // No album folder: it is not created.
    EXPECT_FALSE(copier_fichier(d / "p/x.jpg", nom_copie_album(d / "A", d / "p/x.jpg")));
    EXPECT_FALSE(fs::exists(d / "A"));
    // The picture gone since it was shown.
    fs::create_directories(d / "A");
    EXPECT_FALSE(copier_fichier(d / "p/y.jpg", nom_copie_album(d / "A", d / "p/y.jpg")));
    EXPECT_TRUE(noms_du_dossier(d / "A").empty());
    EXPECT_TRUE(boites.messages.empty());
}

TEST(copier_fichier, erreur_en_cours_de_copie)
{
    Tdossier_temporaire d;
    Tmessagerie_enregistreuse boites;
    fs::create_directories(d / "p/pas_une_image.jpg");
    d.fichier("A/p-pas_une_image.jpg", "ancienne copie");
    EXPECT_FALSE(copier_fichier(d / "p/pas_une_image.jpg", nom_copie_album(d / "A", d / "p/pas_une_image.jpg")));
    EXPECT_EQ(boites.messages, std::vector<std::string>{"Incorrect path"});
    // No temporary left, the older copy whole.
    EXPECT_EQ(noms_du_dossier(d / "A"), std::vector<std::string>{"p-pas_une_image.jpg"});
    EXPECT_EQ(d.lire("A/p-pas_une_image.jpg"), "ancienne copie");
}
