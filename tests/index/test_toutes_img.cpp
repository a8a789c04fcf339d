#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "index/enregistrement_img.h"
#include "index/toutes_img.h"
#include "platform/dossier_donnees.h"
#include "platform/memoire.h"

namespace {

constexpr int32_t int_min = std::numeric_limits<int32_t>::min();
constexpr int32_t int_max = std::numeric_limits<int32_t>::max();

// Four images over the folders /a and /b, two of them with a folder number
// the list does not hold, one with a name of 200 characters: data no reload
// accepts, as a fault elsewhere in the program could leave it.
const std::vector<std::pair<int32_t, std::string>> images = {
    {1, "x.jpg"}, {2, "hors.jpg"}, {-1, "negatif.jpg"}, {0, std::string(200, 'n')}};

Tindex_images par_ajouts()
{
    Tindex_images index;
    index.repertoires.remplacer({"/a", "/b"});
    for (const auto& [numero, nom] : images) index.toutes_img.ajouter(numero, nom);
    return index;
}

// The same images as records adopted whole, as a reload leaves them; the long
// name's record says 200 in its length byte and holds 80 of its characters.
Tindex_images par_enregistrements()
{
    Tindex_images index;
    index.repertoires.remplacer({"/a", "/b"});
    Toctets octets = octets_a_remplir(images.size() * taille_enregistrement);
    for (std::size_t i = 0; i < images.size(); ++i) {
        unsigned char* e = octets.get() + i * taille_enregistrement;
        encoder_enregistrement(images[i].first, images[i].second, e);
        e[4] = static_cast<unsigned char>(images[i].second.size());
    }
    index.toutes_img.adopter(std::move(octets), static_cast<int32_t>(images.size()));
    return index;
}

}  // namespace

TEST(Tindex_images, numeros_hors_limites_rien_lu_hors_de_l_index)
{
    struct Cas {
        int32_t k;
        int32_t numero_rep;
        std::string nom;
        std::string chemin;
    };
    const Cas cas[] = {
        {0, 1, "x.jpg", joindre("/b", "x.jpg")},
        {1, 2, "hors.jpg", ""},
        {2, -1, "negatif.jpg", ""},
        {3, 0, std::string(80, 'n'), joindre("/a", std::string(80, 'n'))},
        {4, -1, "", ""},
        {-1, -1, "", ""},
        {int_max, -1, "", ""},
        {int_min, -1, "", ""},
    };
    const Tindex_images formes[] = {par_ajouts(), par_enregistrements()};
    for (const Tindex_images& index : formes) {
        ASSERT_EQ(index.toutes_img.nb_img(), 4);
        for (const Cas& c : cas) {
            EXPECT_EQ(index.toutes_img.contient(c.k), c.k >= 0 && c.k < 4) << c.k;
            EXPECT_EQ(index.toutes_img.numero_rep(c.k), c.numero_rep) << c.k;
            EXPECT_EQ(index.toutes_img.nom_fic(c.k), c.nom) << c.k;
            EXPECT_EQ(index.chemin_image(c.k), c.chemin) << c.k;
        }
    }
}

TEST(Trepertoires_index, position_hors_liste_texte_vide)
{
    struct Cas {
        int32_t p;
        bool contient;
        std::string repertoire;
    };
    const Cas cas[] = {
        {0, true, "/a"}, {1, true, "/b"}, {2, false, ""}, {-1, false, ""}, {int_max, false, ""}, {int_min, false, ""},
    };
    Trepertoires_index repertoires;
    repertoires.remplacer({"/a", "/b"});
    for (const Cas& c : cas) {
        EXPECT_EQ(repertoires.contient(c.p), c.contient) << c.p;
        EXPECT_EQ(repertoires[c.p], c.repertoire) << c.p;
    }
}
