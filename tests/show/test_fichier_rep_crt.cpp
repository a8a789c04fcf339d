#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "show/fichier_rep_crt.h"

namespace {

class fichier_rep_crt : public ::testing::Test {
protected:
    Tdossier_temporaire d;
    const std::string liste = d / "image_rep_crt.txt";
    const std::string photos = d / "photos";
};

}  // namespace

// Three names: three passes show them in order; the third leaves the folder
// line alone, the fourth deletes the file and shows nothing from it.
TEST_F(fichier_rep_crt, trois_noms_puis_suppression)
{
    d.fichier("image_rep_crt.txt", photos + "\r\na.jpg\r\nb.jpg\r\nc.jpg\r\n");
    struct Pas {
        std::optional<std::string> image;
        std::string reste;
    };
    const std::vector<Pas> pas = {
        {joindre(photos, "a.jpg"), photos + "\r\nb.jpg\r\nc.jpg\r\n"},
        {joindre(photos, "b.jpg"), photos + "\r\nc.jpg\r\n"},
        {joindre(photos, "c.jpg"), photos + "\r\n"},
    };
    for (const auto& p : pas) {
        EXPECT_EQ(apercu_image_rep_crt(liste), p.image);
        EXPECT_EQ(prendre_image_rep_crt(liste), p.image);
        EXPECT_EQ(d.lire("image_rep_crt.txt"), p.reste);
    }
    EXPECT_EQ(apercu_image_rep_crt(liste), std::nullopt);
    EXPECT_TRUE(fichier_existe(liste)) << "a look ahead deletes nothing";
    EXPECT_EQ(prendre_image_rep_crt(liste), std::nullopt);
    EXPECT_FALSE(fichier_existe(liste));
}

TEST_F(fichier_rep_crt, moins_de_deux_lignes_supprime)
{
    for (const std::string contenu : {"", "\r\n", "photos\r\n", "photos"}) {
        d.fichier("image_rep_crt.txt", contenu);
        EXPECT_EQ(apercu_image_rep_crt(liste), std::nullopt) << contenu;
        EXPECT_TRUE(fichier_existe(liste)) << contenu;
        EXPECT_EQ(prendre_image_rep_crt(liste), std::nullopt) << contenu;
        EXPECT_FALSE(fichier_existe(liste)) << contenu;
    }
}

TEST_F(fichier_rep_crt, absent)
{
    EXPECT_EQ(apercu_image_rep_crt(liste), std::nullopt);
    EXPECT_EQ(prendre_image_rep_crt(liste), std::nullopt);
    EXPECT_FALSE(existe(liste));
}

// Written from outside, the list may end its lines any way; it is written
// back with CR LF.
TEST_F(fichier_rep_crt, fins_de_ligne_de_l_exterieur)
{
    d.fichier("image_rep_crt.txt", photos + "\na.jpg\rb.jpg");
    EXPECT_EQ(prendre_image_rep_crt(liste), joindre(photos, "a.jpg"));
    EXPECT_EQ(d.lire("image_rep_crt.txt"), photos + "\r\nb.jpg\r\n");
}
