/*
 * Checks reading an orientation from EXIF bytes, turning it into a rotation code from 0 to 7, and
 * applying such a code to a decoded image. The code's low two bits count clockwise quarter turns,
 * and the bit worth 4 adds a left-right mirror after the turn. Small inputs have their results
 * written out, while a larger image is compared with a slow per-pixel version. Bad input must give
 * a neutral answer: 0, or the image unchanged.
 */
#include "show/orientation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// --- the table ----------------------------------------------------------

TEST(rotation_de_l_orientation, table_des_huit_valeurs_et_du_reste)
{
    // Orientation 6 gives 1, one quarter; 5 gives 5, a quarter (1) plus the mirror (4). 262 is
    // there because its low byte is 6: a conversion keeping only 8 bits would return 1 instead of
    // 0.
    const std::vector<std::pair<int, int>> cas = {{1, 0}, {2, 4}, {3, 2}, {4, 6}, {5, 5},  {6, 1},   {7, 7},
                                                  {8, 3}, {0, 0}, {9, 0}, {-1, 0}, {255, 0}, {262, 0}};
    for (const auto& [orientation, rotation] : cas)
        EXPECT_EQ(rotation_de_l_orientation(orientation), rotation) << "orientation " << orientation;
}

TEST(rotation_echange_les_cotes, les_quarts_de_tour_seulement)
{
    // Two quarters restore the sides and the mirror keeps them, so 5 (4 + 1) swaps and 6 (4 + 2)
    // does not.
    for (int r = 0; r < 8; ++r) EXPECT_EQ(rotation_echange_les_cotes(r), r % 2 == 1) << "rotation " << r;
}

// --- the transforms -----------------------------------------------------

Timage_decodee image(int32_t largeur, int32_t hauteur, std::vector<uint32_t> pixels)
{
    Timage_decodee i;
    i.largeur = largeur;
    i.hauteur = hauteur;
    i.pixels = std::move(pixels);
    return i;
}

// a b c
// d e f
constexpr uint32_t a = 0xFF0000A1, b = 0xFF0000B2, c = 0xFF0000C3, d = 0xFF0000D4, e = 0xFF0000E5, f = 0xFF0000F6;

struct Tcas_rotation {
    const char* nom;
    int rotation;
    int32_t largeur, hauteur;
    std::vector<uint32_t> attendu;
};

// Pixels are listed row by row. In quart_horaire the left column, read from the bottom, becomes
// the top row: d, a.
const std::vector<Tcas_rotation> cas_rotations = {
    {"aucune", 0, 3, 2, {a, b, c, d, e, f}},
    {"quart_horaire", 1, 2, 3, {d, a, e, b, f, c}},
    {"demi_tour", 2, 3, 2, {f, e, d, c, b, a}},
    {"trois_quarts_horaires", 3, 2, 3, {c, f, b, e, a, d}},
    {"miroir", 4, 3, 2, {c, b, a, f, e, d}},
    // The turn first, then the mirror: a transposition.
    {"quart_puis_miroir", 5, 2, 3, {a, d, b, e, c, f}},
    {"demi_tour_puis_miroir", 6, 3, 2, {d, e, f, a, b, c}},
    {"trois_quarts_puis_miroir", 7, 2, 3, {f, c, e, b, d, a}},
    {"hors_table", 8, 3, 2, {a, b, c, d, e, f}},
};

class rotation : public testing::TestWithParam<Tcas_rotation> {};

TEST_P(rotation, image_3_sur_2)
{
    const Tcas_rotation& t = GetParam();
    const Timage_decodee r = appliquer_rotation(image(3, 2, {a, b, c, d, e, f}), t.rotation);
    EXPECT_EQ(r.largeur, t.largeur);
    EXPECT_EQ(r.hauteur, t.hauteur);
    EXPECT_EQ(r.pixels, t.attendu);
}

// nom becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(appliquer_rotation, rotation, testing::ValuesIn(cas_rotations),
                         [](const auto& i) { return std::string(i.param.nom); });

// The same transforms written the slow way, pixel by pixel, to check a picture
// larger than the blocks the fast one works in (odd sizes, partial blocks).
uint32_t& en(Timage_decodee& i, int32_t x, int32_t y) { return i.pixels[static_cast<std::size_t>(y) * i.largeur + x]; }

// Pixel (x, y) comes from column y, row hauteur - 1 - x of the source. With the 3 by 2 image, (0,
// 0) takes source (0, 1), which is d.
Timage_decodee quart_pixel_par_pixel(const Timage_decodee& s)
{
    Timage_decodee r = image(s.hauteur, s.largeur, std::vector<uint32_t>(s.pixels.size()));
    for (int32_t y = 0; y < r.hauteur; ++y)
        for (int32_t x = 0; x < r.largeur; ++x) en(r, x, y) = s.pixel(y, s.hauteur - 1 - x);
    return r;
}

Timage_decodee miroir_pixel_par_pixel(const Timage_decodee& s)
{
    Timage_decodee r = s;
    for (int32_t y = 0; y < r.hauteur; ++y)
        for (int32_t x = 0; x < r.largeur; ++x) en(r, x, y) = s.pixel(s.largeur - 1 - x, y);
    return r;
}

TEST(appliquer_rotation, grande_image_comme_quarts_de_tour_puis_miroir)
{
    const int32_t L = 77, H = 45;
    std::vector<uint32_t> pixels(static_cast<std::size_t>(L) * H);
    // Each pixel carries its own index, 0 to 3464, so no two are equal and a single misplaced one
    // shows.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(i);
    const Timage_decodee source = image(L, H, pixels);
    for (int r = 0; r < 8; ++r) {
        Timage_decodee attendu = source;
        // Code 7 makes three quarters, then one mirror. Mirroring first would give a different
        // image for the odd codes.
        for (int q = 0; q < r % 4; ++q) attendu = quart_pixel_par_pixel(attendu);
        if (r >= 4) attendu = miroir_pixel_par_pixel(attendu);
        const Timage_decodee obtenu = appliquer_rotation(source, r);
        EXPECT_EQ(obtenu.largeur, attendu.largeur) << "rotation " << r;
        EXPECT_EQ(obtenu.hauteur, attendu.hauteur) << "rotation " << r;
        EXPECT_TRUE(obtenu.pixels == attendu.pixels) << "rotation " << r;
    }
}

TEST(appliquer_rotation, image_vide_reste_vide)
{
    for (int r = 0; r < 8; ++r) EXPECT_TRUE(appliquer_rotation(Timage_decodee{}, r).vide());
}

// --- the EXIF reader ----------------------------------------------------

// An APP1 segment's content, built field by field in either byte order.
class Texif {
public:
    // Writes the 6-byte signature, then the 8-byte TIFF header. Offsets in the segment count from
    // that header, so offset 8 is octets_[14].
    explicit Texif(bool gros_boutien) : gros_(gros_boutien)
    {
        octets_ = {'E', 'x', 'i', 'f', 0, 0};
        octets_.push_back(gros_ ? 'M' : 'I');
        octets_.push_back(gros_ ? 'M' : 'I');
        mot(42);
        long_mot(8);  // the first directory right after the header
    }
    Texif& mot(uint32_t v) { return entier(v, 2); }
    Texif& long_mot(uint32_t v) { return entier(v, 4); }
    Texif& octet(unsigned char v)
    {
        octets_.push_back(v);
        return *this;
    }
    // An entry whose value fits in its 4 bytes, written as a value of its type.
    Texif& entree(uint32_t tag, uint32_t type, uint32_t nombre, uint32_t valeur, int taille_valeur)
    {
        mot(tag).mot(type).long_mot(nombre);
        entier(valeur, taille_valeur);
        // A short value sits at the start of the 4-byte field in both orders, so the padding
        // follows it: 6 is 06 00 00 00 in II and 00 06 00 00 in MM.
        for (int i = taille_valeur; i < 4; ++i) octet(0);
        return *this;
    }
    Texif& orientation(uint32_t valeur) { return entree(0x0112, 3, 1, valeur, 2); }
    std::vector<unsigned char> octets() const { return octets_; }
    int lire() const { return orientation_exif(octets_.data(), octets_.size()); }

private:
    // Appends the n low bytes of v, highest first when gros_ is set. For mot(0x0112) the shifts
    // are 8 then 0 in MM, giving 01 12, and 0 then 8 in II, giving 12 01.
    Texif& entier(uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i) {
            const int decalage = 8 * (gros_ ? n - 1 - i : i);
            octets_.push_back(static_cast<unsigned char>(v >> decalage));
        }
        return *this;
    }
    bool gros_;
    std::vector<unsigned char> octets_;
};

// Read from a buffer of exactly its size, so that a read past its end is seen
// by the address sanitizer.
int lire_exact(std::vector<unsigned char> octets)
{
    // An empty input still gets one byte allocated, but the size handed over stays 0.
    auto* tas = new unsigned char[octets.size() + (octets.empty() ? 1 : 0)];
    std::copy(octets.begin(), octets.end(), tas);
    const int v = orientation_exif(tas, octets.size());
    delete[] tas;
    return v;
}

struct Tcas_exif {
    std::string nom;
    Texif exif;
    int attendu;
};

std::vector<Tcas_exif> cas_exif()
{
    std::vector<Tcas_exif> cas;
    for (bool mm : {false, true}) {
        const std::string o = mm ? "MM_" : "II_";
        auto nom = [&](const char* n) { return o + n; };
        cas.push_back({nom("seule_entree"), Texif(mm).mot(1).orientation(6).long_mot(0), 6});
        cas.push_back({nom("apres_d_autres"),
                       Texif(mm).mot(3).entree(0x010F, 2, 4, 0x43616E00, 4).entree(0x0110, 2, 4, 0, 4).orientation(8),
                       8});
        // The value's low byte, whatever the file's byte order.
        cas.push_back({nom("octet_bas_seul"), Texif(mm).mot(1).orientation(0x0103), 3});
        cas.push_back({nom("absente"), Texif(mm).mot(1).entree(0x010F, 2, 4, 0, 4), 0});
        cas.push_back({nom("aucune_entree"), Texif(mm).mot(0), 0});
        cas.push_back({nom("nombre_de_valeurs_nul"), Texif(mm).mot(1).entree(0x0112, 3, 0, 6, 2), 0});
        cas.push_back({nom("type_long"), Texif(mm).mot(1).entree(0x0112, 4, 1, 0x0206, 4), 6});
        cas.push_back({nom("type_octet"), Texif(mm).mot(1).entree(0x0112, 1, 1, 5, 1), 5});
        cas.push_back({nom("type_fraction"), Texif(mm).mot(1).entree(0x0112, 5, 1, 26, 4), 0});
        // Three shorts do not fit in the entry: they are at offset 26 (8 + 2 + 12 + 4).
        auto trois_valeurs_a = [&](uint32_t position) {
            return Texif(mm).mot(1).entree(0x0112, 3, 3, position, 4).long_mot(0).mot(7).mot(1).mot(1);
        };
        cas.push_back({nom("valeurs_deportees"), trois_valeurs_a(26), 7});
        // The data ends at 32, where three shorts placed at 26 also end; from 27 they would end at
        // 33.
        cas.push_back({nom("valeurs_deportees_hors_limites"), trois_valeurs_a(27), 0});
        cas.push_back({nom("deport_enorme"), Texif(mm).mot(1).entree(0x0112, 3, 3, 0xFFFFFFF0, 4), 0});
        // The values would take 2 * 0xFFFFFFFF bytes; adding offset 8 in 32-bit arithmetic wraps
        // to 6, which would look in bounds.
        cas.push_back({nom("nombre_enorme"), Texif(mm).mot(1).entree(0x0112, 3, 0xFFFFFFFF, 8, 4), 0});
        // More entries announced than there are: the reader stops at the end.
        cas.push_back({nom("entrees_annoncees_manquantes"), Texif(mm).mot(40).entree(0x010F, 2, 4, 0, 4), 0});
        // The entry stops after 9 of its 12 bytes. In II the low byte 6 is already present, yet
        // the result must be 0.
        cas.push_back({nom("entree_coupee"), Texif(mm).mot(1).mot(0x0112).mot(3).long_mot(1).octet(mm ? 0 : 6), 0});
    }
    // With the header alone, directory offset 8 is the very end of the data, leaving no room for
    // the entry count.
    cas.push_back({"repertoire_hors_limites", Texif(false), 0});
    return cas;
}

class exif : public testing::TestWithParam<Tcas_exif> {};

TEST_P(exif, valeur_lue)
{
    EXPECT_EQ(lire_exact(GetParam().exif.octets()), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(orientation_exif, exif, testing::ValuesIn(cas_exif()),
                         [](const auto& i) { return i.param.nom; });

std::vector<unsigned char> avec(std::vector<unsigned char> octets, std::size_t position, unsigned char v)
{
    octets[position] = v;
    return octets;
}

std::vector<unsigned char> repertoire_a(uint32_t position)
{
    std::vector<unsigned char> o = Texif(false).mot(1).orientation(6).octets();
    // Octets 10 to 13 hold the directory offset, lowest byte first because the segment is II.
    for (int i = 0; i < 4; ++i) o[10 + i] = static_cast<unsigned char>(position >> (8 * i));
    return o;
}

TEST(orientation_exif, en_tetes_refuses)
{
    const std::vector<unsigned char> bon = Texif(false).mot(1).orientation(6).octets();
    // The untouched segment must read 6, otherwise the zeros below would prove nothing about the
    // changed bytes.
    ASSERT_EQ(lire_exact(bon), 6);
    EXPECT_EQ(lire_exact(avec(bon, 5, 'x')), 0) << "signature";
    EXPECT_EQ(lire_exact(avec(bon, 7, 'M')), 0) << "ordre IM";
    EXPECT_EQ(lire_exact(avec(bon, 8, 43)), 0) << "nombre magique";
    EXPECT_EQ(lire_exact(repertoire_a(9)), 0) << "repertoire decale";
    // 27 is below the segment's 28 octets, but offsets skip the 6-byte signature, which leaves 22,
    // so it is out of range.
    EXPECT_EQ(lire_exact(repertoire_a(27)), 0) << "repertoire au-dela de la fin";
    EXPECT_EQ(lire_exact(repertoire_a(0xFFFFFFFF)), 0) << "repertoire enorme";
    EXPECT_EQ(orientation_exif(nullptr, 0), 0);
    EXPECT_EQ(orientation_exif(bon.data(), 0), 0);
}

TEST(orientation_exif, toute_coupure_lit_0_sans_deborder)
{
    for (bool mm : {false, true}) {
        // The value offset 50 is 8 + 2 + 3 * 12 + 4. The three shorts fill the last 6 of the 62
        // octets, so losing even the final one must give 0, although the 6 itself is still there.
        const std::vector<unsigned char> entier =
            Texif(mm).mot(3).entree(0x010F, 2, 4, 0, 4).entree(0x0112, 3, 3, 50, 4).entree(0x0110, 2, 4, 0, 4)
                .long_mot(0).mot(6).mot(0).mot(0).octets();
        ASSERT_EQ(lire_exact(entier), 6);
        for (std::size_t n = 0; n < entier.size(); ++n)
            EXPECT_EQ(lire_exact(std::vector<unsigned char>(entier.begin(), entier.begin() + static_cast<long>(n))), 0)
                << (mm ? "MM " : "II ") << n << " octets";
    }
}

}  // namespace
