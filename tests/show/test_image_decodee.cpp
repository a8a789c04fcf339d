/*
 * Checks the halving of a decoded image, where each pixel of the result is the mean of a block of
 * 2 x 2 source pixels, taken channel by channel. Each row of the table gives a small source and
 * the exact size and pixels expected. One parameterised test builds the image from the row,
 * reduces it and compares all three.
 */
#include "show/image_decodee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Blue channel only, the others at 0: means are easy to read in the table.
constexpr uint32_t b(uint32_t v) { return 0xFF000000u | v; }

struct Tcas_reduction {
    const char* nom;
    int32_t largeur, hauteur;
    std::vector<uint32_t> source;
    int32_t largeur_attendue, hauteur_attendue;
    std::vector<uint32_t> attendu;
};

// Pixels go row by row, largeur x hauteur of them. Odd sizes round up, 3 to 2, and means round to
// the nearest with halves going up: 1 and 4 give 2.5, so 3, while a sum of 1 over four pixels
// gives 0.
const std::vector<Tcas_reduction> cas_reductions = {
    {"vide", 0, 0, {}, 0, 0, {}},
    {"un_pixel_reste", 1, 1, {0xFF123456}, 1, 1, {0xFF123456}},
    {"chaque_canal_a_part", 2, 2, {0xFF102030, 0xFF304050, 0xFF506070, 0xFF708090}, 1, 1, {0xFF405060}},
    // 255 x 4 in one channel must not spill into its neighbour.
    {"canaux_pleins_sans_debordement", 2, 2, {0xFFFF00FF, 0xFFFF00FF, 0xFFFF00FF, 0xFFFF00FF}, 1, 1, {0xFFFF00FF}},
    {"blanc_reste_blanc", 2, 2, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, 1, 1, {0xFFFFFFFF}},
    {"quart_arrondi_vers_le_bas", 2, 2, {b(0), b(0), b(0), b(1)}, 1, 1, {b(0)}},
    {"moitie_arrondie_vers_le_haut", 2, 2, {b(0), b(0), b(1), b(1)}, 1, 1, {b(1)}},
    {"trois_quarts_arrondis_vers_le_haut", 2, 2, {b(0), b(1), b(1), b(1)}, 1, 1, {b(1)}},
    // The last column and row are averaged with what exists: 2 pixels, and the corner alone.
    {"cotes_impairs", 3, 3, {b(0), b(4), b(9), b(8), b(12), b(3), b(16), b(20), b(7)}, 2, 2,
     {b(6), b(6), b(18), b(7)}},
    {"une_colonne", 1, 3, {b(1), b(2), b(5)}, 1, 2, {b(2), b(5)}},
    {"une_ligne", 3, 1, {b(1), b(4), b(5)}, 2, 1, {b(3), b(5)}},
    {"quatre_sur_deux", 4, 2, {b(1), b(1), b(2), b(2), b(1), b(1), b(4), b(4)}, 2, 1, {b(1), b(3)}},
};

class reduction : public testing::TestWithParam<Tcas_reduction> {};

TEST_P(reduction, moyenne_des_blocs_de_2_sur_2)
{
    const Tcas_reduction& c = GetParam();
    Timage_decodee image;
    image.largeur = c.largeur;
    image.hauteur = c.hauteur;
    image.pixels = c.source;
    const Timage_decodee r = reduire_de_moitie(image);
    EXPECT_EQ(r.largeur, c.largeur_attendue);
    EXPECT_EQ(r.hauteur, c.hauteur_attendue);
    EXPECT_EQ(r.pixels, c.attendu);
}

// nom becomes the end of the test's name, so it must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(reduire_de_moitie, reduction, testing::ValuesIn(cas_reductions),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
