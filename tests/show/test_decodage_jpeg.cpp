/*
 * Checks the JPEG decoder's output size, chosen scale, turning upright, colours, refusals and
 * cancelling. Pictures come either from the fixture folder or from compresser, which builds a JPEG
 * in memory that a test then writes to its own temporary folder and decodes from there. The
 * parameterised suites take their cases from tables, and each case's name becomes part of the test
 * name. JPEG loses detail, so colours are mostly compared through ecart_moyen or proche with a
 * tolerance, while sizes and scales must match exactly.
 */
#include "show/decodage_jpeg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "commun/dossier_temporaire.h"
#include "commun/tube.h"
#include "platform/dossier_donnees.h"
#include "show/orientation.h"

namespace {

// Ends with the separator so that a bare file name can be appended directly.
const std::string dossier_orientations = joindre(LUMEN_FIXTURES, "exif-orientation") + separateur;

// fixture("Landscape", 6) gives the path of Landscape_6.jpg in that folder.
std::string fixture(const std::string& forme, int orientation)
{
    return dossier_orientations + forme + "_" + std::to_string(orientation) + ".jpg";
}

// A decode asked for a fixed least size, whatever the picture's own.
Tjpeg_decode decoder_au_moins(const std::string& chemin, int32_t largeur_min, int32_t hauteur_min)
{
    // The full size handed to the callback is ignored; asking for 0 x 0 sets no lower bound, which
    // the tests expect to give the smallest scale, 1/8.
    return decoder_jpeg(chemin, [=](int32_t, int32_t) { return std::pair{largeur_min, hauteur_min}; });
}

// Channel 0 is the lowest byte, so in 0xAARRGGBB order 0 is blue, 1 green, 2 red and 3 alpha:
// canal(0xFFC8641E, 1) is 0x64, or 100. The result is signed so that callers can subtract two
// channels without wrapping round.
int canal(uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFF); }

// Mean absolute difference per channel; 255 when the sizes differ.
double ecart_moyen(const Timage_decodee& x, const Timage_decodee& y)
{
    // 255 is the largest mean the loop could give, so a wrong size fails a "less than" check.
    // Leaving on an empty picture also avoids dividing by zero below.
    if (x.largeur != y.largeur || x.hauteur != y.hauteur || x.vide()) return 255;
    double somme = 0;
    // Alpha is left out: it is the same in both pictures when opaque and would only dilute the
    // mean.
    for (std::size_t i = 0; i < x.pixels.size(); ++i)
        for (int c = 0; c < 3; ++c) somme += std::abs(canal(x.pixels[i], c) - canal(y.pixels[i], c));
    return somme / (3.0 * static_cast<double>(x.pixels.size()));
}

// Compares all four channels, alpha included, and each must fit by itself: with tolerance 3, an
// expected red of 200 accepts 197 to 203.
bool proche(uint32_t p, uint32_t attendu, int tolerance)
{
    for (int c = 0; c < 4; ++c)
        if (std::abs(canal(p, c) - canal(attendu, c)) > tolerance) return false;
    return true;
}

// --- the camera files ---------------------------------------------------

struct Tcas_camera {
    std::string forme;  // Landscape or Portrait: the upright picture's shape
    int orientation;
};

// Two shapes by nine orientations make 18 cases. EXIF defines 1 to 8; 0 lies outside that range
// and is still expected to come out upright.
std::vector<Tcas_camera> cas_cameras()
{
    std::vector<Tcas_camera> cas;
    for (const char* forme : {"Landscape", "Portrait"})
        for (int o = 0; o <= 8; ++o) cas.push_back({forme, o});
    return cas;
}

class fichier_d_appareil : public testing::TestWithParam<Tcas_camera> {};

// Every file, whatever the orientation it is stored with, comes out as the
// upright one (orientation 1) does; and the three other pictures of the same
// size (turned half a turn, mirrored either way) would not pass for it.
TEST_P(fichier_d_appareil, sort_droit)
{
    const Tcas_camera& c = GetParam();
    // The reference goes through the same decoder at the same scale, so the two pictures can be
    // compared pixel by pixel.
    const Tjpeg_decode droit = decoder_au_moins(fixture(c.forme, 1), 0, 0);
    const Tjpeg_decode lu = decoder_au_moins(fixture(c.forme, c.orientation), 0, 0);
    ASSERT_FALSE(droit.image.vide());
    const bool paysage = c.forme == "Landscape";
    // The full size is reported upright and unscaled: a Landscape file gives 1800 x 1200 even when
    // its rows are stored turned. The picture itself is an eighth of that, 225 x 150.
    EXPECT_EQ(lu.largeur_pleine, paysage ? 1800 : 1200);
    EXPECT_EQ(lu.hauteur_pleine, paysage ? 1200 : 1800);
    EXPECT_EQ(lu.echelle_huitiemes, 1);
    EXPECT_EQ(lu.image.largeur, paysage ? 225 : 150);
    EXPECT_EQ(lu.image.hauteur, paysage ? 150 : 225);
    // Each pixel must be opaque. ASSERT stops at the first bad one instead of reporting up to
    // 33750 failures.
    for (uint32_t p : lu.image.pixels) ASSERT_EQ(p >> 24, 0xFFu);
    // Under 3 levels of 255 on average leaves room for compression differences between two files;
    // for orientation 1 both decodes read the same file.
    EXPECT_LT(ecart_moyen(lu.image, droit.image), 3.0);
    for (int faux : {2, 4, 6})
        EXPECT_GT(ecart_moyen(lu.image, appliquer_rotation(droit.image, faux)), 20.0) << "rotation " << faux;
}

// GoogleTest wants unique names made of letters, digits and underscores, which "Landscape_6"
// satisfies.
INSTANTIATE_TEST_SUITE_P(exif_orientation, fichier_d_appareil, testing::ValuesIn(cas_cameras()),
                         [](const auto& i) { return i.param.forme + "_" + std::to_string(i.param.orientation); });

// --- the scale ----------------------------------------------------------

struct Tcas_echelle {
    // Used as the test name suffix, so it must be unique and hold nothing but letters, digits and
    // underscores.
    const char* nom;
    int orientation;  // of a Landscape file: 1 stored as shown, 6 stored turned
    // Least upright size asked for; 0 leaves that side free.
    int32_t largeur_min, hauteur_min;
    // Expected scale in eighths of the full size.
    int echelle;
    int32_t largeur, hauteur;  // upright, at that scale
};

// The cases sit on either side of each limit. 1800 / 8 is 225, so a width of 225 stays at 1/8 and
// 226 moves to 2/8. A width of 451 goes to 4/8, although 3/8 would give 675: the steps expected
// are 1, 2, 4 and 8. A request larger than the file stops at full size. For the turned file, a
// width of 200 fits the upright 225 but not the stored 1200 / 8 = 150, so comparing stored sides
// would wrongly pick 2.
const std::vector<Tcas_echelle> cas_echelles = {
    {"rien_demande", 1, 0, 0, 1, 225, 150},
    {"huitieme_juste", 1, 225, 150, 1, 225, 150},
    {"un_de_plus_en_largeur", 1, 226, 0, 2, 450, 300},
    {"un_de_plus_en_hauteur", 1, 0, 151, 2, 450, 300},
    {"quart_juste", 1, 450, 300, 2, 450, 300},
    {"moitie", 1, 451, 300, 4, 900, 600},
    {"moitie_juste", 1, 900, 600, 4, 900, 600},
    {"pleine", 1, 0, 601, 8, 1800, 1200},
    {"pleine_juste", 1, 1800, 1200, 8, 1800, 1200},
    {"plus_grand_que_le_fichier", 1, 4000, 4000, 8, 1800, 1200},
    // Stored 1200 x 1800: the sides compared are the upright ones.
    {"tourne_largeur", 6, 200, 0, 1, 225, 150},
    {"tourne_hauteur", 6, 0, 151, 2, 450, 300},
    {"tourne_moitie", 6, 600, 400, 4, 900, 600},
};

class echelle : public testing::TestWithParam<Tcas_echelle> {};

TEST_P(echelle, la_plus_petite_qui_suffit)
{
    const Tcas_echelle& c = GetParam();
    const Tjpeg_decode d = decoder_au_moins(fixture("Landscape", c.orientation), c.largeur_min, c.hauteur_min);
    EXPECT_EQ(d.echelle_huitiemes, c.echelle);
    EXPECT_EQ(d.image.largeur, c.largeur);
    EXPECT_EQ(d.image.hauteur, c.hauteur);
    // The full size must not depend on the scale chosen.
    EXPECT_EQ(d.largeur_pleine, 1800);
    EXPECT_EQ(d.hauteur_pleine, 1200);
}

INSTANTIATE_TEST_SUITE_P(decoder_jpeg, echelle, testing::ValuesIn(cas_echelles),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(decoder_jpeg, le_besoin_est_demande_sur_la_taille_droite)
{
    // Landscape_6 is stored 1200 x 1800 and stands 1800 x 1200.
    std::vector<std::pair<int32_t, int32_t>> vues;
    const Tjpeg_decode d = decoder_jpeg(fixture("Landscape", 6), [&](int32_t w, int32_t h) {
        vues.emplace_back(w, h);
        // A third of each side asks for 600 x 400.
        return std::pair<int32_t, int32_t>{w / 3, h / 3};
    });
    // Comparing the whole list also checks that the callback ran exactly once.
    EXPECT_EQ(vues, (std::vector<std::pair<int32_t, int32_t>>{{1800, 1200}}));
    EXPECT_EQ(d.echelle_huitiemes, 4);  // 1/4 gives 450 x 300, short of 600 x 400
    EXPECT_EQ(d.image.largeur, 900);
    EXPECT_EQ(d.image.hauteur, 600);
}

TEST(decoder_jpeg_echelle, echelle_imposee)
{
    // The last pair asks for 3, which is not one of the steps 1, 2, 4 and 8, and expects the full
    // 1800.
    const std::vector<std::pair<int, int32_t>> cas = {{1, 225}, {2, 450}, {4, 900}, {8, 1800}, {3, 1800}};
    for (const auto& [m, largeur] : cas) {
        const Tjpeg_decode d = decoder_jpeg_echelle(fixture("Landscape", 6), m);
        EXPECT_EQ(d.image.largeur, largeur) << m;
        // The upright picture is 3:2, so 225 gives 225 * 2 / 3 = 150 with no remainder.
        EXPECT_EQ(d.image.hauteur, largeur * 2 / 3) << m;
    }
}

// --- files made here ----------------------------------------------------

struct Tmarqueur {
    // Marker code as libjpeg numbers it, such as JPEG_APP0 + 1 for APP1.
    int code;
    // Payload alone: jpeg_write_marker adds the marker and the length itself.
    std::string octets;
};

// A JPEG in memory; valeur(x, y, composante) gives each sample.
std::string compresser(int largeur, int hauteur, J_COLOR_SPACE espace, int composantes,
                       const std::function<int(int, int, int)>& valeur, const std::vector<Tmarqueur>& marqueurs = {},
                       bool progressif = false)
{
    jpeg_compress_struct c{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so no failure comes back to
    // the caller.
    jpeg_error_mgr erreur{};
    c.err = jpeg_std_error(&erreur);
    jpeg_create_compress(&c);
    // Starting from null and 0 makes jpeg_mem_dest allocate and grow the buffer itself; it then
    // belongs to this function, hence the free at the end.
    unsigned char* sortie = nullptr;
    unsigned long taille = 0;
    jpeg_mem_dest(&c, &sortie, &taille);
    c.image_width = static_cast<JDIMENSION>(largeur);
    c.image_height = static_cast<JDIMENSION>(hauteur);
    c.input_components = composantes;
    c.in_color_space = espace;
    // The defaults depend on in_color_space, so that is set first; quality and progressive mode
    // come after, because this call would reset them.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    if (progressif) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    // libjpeg accepts extra markers between jpeg_start_compress and the first row. They are
    // written in list order, which the test with two APP1 segments relies on.
    for (const Tmarqueur& m : marqueurs)
        jpeg_write_marker(&c, m.code, reinterpret_cast<const JOCTET*>(m.octets.data()),
                          static_cast<unsigned>(m.octets.size()));
    std::vector<JSAMPLE> ligne(static_cast<std::size_t>(largeur) * composantes);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (c.next_scanline < c.image_height) {
        const int y = static_cast<int>(c.next_scanline);
        for (int x = 0; x < largeur; ++x)
            for (int k = 0; k < composantes; ++k)
                ligne[static_cast<std::size_t>(x) * composantes + k] = static_cast<JSAMPLE>(valeur(x, y, k));
        JSAMPROW r = ligne.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    // The pointer and size are final once jpeg_finish_compress has run, so the copy is made after
    // it and before the buffer is freed.
    std::string octets(reinterpret_cast<const char*>(sortie), taille);
    jpeg_destroy_compress(&c);
    std::free(sortie);
    return octets;
}

// An EXIF segment saying the camera was turned (orientation 6, big-endian).
const std::string exif_6("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);

// Red on the left half, blue on the right.
int rouge_puis_bleu(int largeur, int x, int k) { return k == (x < largeur / 2 ? 0 : 2) ? 255 : 0; }

TEST(decoder_jpeg, pixels_0xFFRRGGBB_a_toutes_les_echelles)
{
    Tdossier_temporaire dossier;
    const int rvb[3] = {200, 100, 30};
    // One flat colour, 200, 100, 30 or 0xC8641E, so averaging pixels at a smaller scale leaves the
    // expected value unchanged.
    dossier.fichier("c.jpg", compresser(32, 16, JCS_RGB, 3, [&](int, int, int k) { return rvb[k]; }));
    for (int m : {1, 2, 4, 8}) {
        const Tjpeg_decode d = decoder_jpeg_echelle(dossier / "c.jpg", m);
        // 32 x 16 at m eighths is 4m x 2m: 4 x 2 for m = 1, 32 x 16 for m = 8.
        ASSERT_EQ(d.image.largeur, 4 * m);
        ASSERT_EQ(d.image.hauteur, 2 * m);
        for (uint32_t p : d.image.pixels) ASSERT_TRUE(proche(p, 0xFFC8641E, 3)) << std::hex << p << " scale " << m;
    }
}

TEST(decoder_jpeg, niveaux_de_gris)
{
    Tdossier_temporaire dossier;
    // The ramp runs from 0 to 63 * 4 = 252, so it stays within a sample.
    dossier.fichier("g.jpg", compresser(64, 16, JCS_GRAYSCALE, 1, [](int x, int, int) { return x * 4; }));
    const Tjpeg_decode d = decoder_jpeg_echelle(dossier / "g.jpg", 8);
    ASSERT_EQ(d.image.largeur, 64);
    for (int32_t y = 0; y < d.image.hauteur; ++y)
        for (int32_t x = 0; x < d.image.largeur; ++x) {
            // The single grey sample is expected in red, green and blue alike.
            const auto v = static_cast<uint32_t>(x * 4);
            ASSERT_TRUE(proche(d.image.pixel(x, y), 0xFF000000u | v << 16 | v << 8 | v, 3)) << x << "," << y;
        }
    EXPECT_EQ(decoder_jpeg_echelle(dossier / "g.jpg", 1).image.largeur, 8);
}

TEST(decoder_jpeg, cmjn_d_adobe_en_couleurs_approchees)
{
    // Adobe's files store CMYK inverted: red is C 0 M 255 Y 255 K 0, stored 255 0 0 255.
    auto adobe = [](int x, int, int k) {
        // Each colour fills its own 8 x 8 block, so no sharp edge falls inside a block and blurs
        // the samples checked below.
        const bool rouge = x < 8;
        const int cmjn[4] = {rouge ? 0 : 255, 255, rouge ? 255 : 0, 0};
        return 255 - cmjn[k];
    };
    Tdossier_temporaire dossier;
    dossier.fichier("cmjn.jpg", compresser(16, 8, JCS_CMYK, 4, adobe));
    const Tjpeg_decode d = decoder_au_moins(dossier / "cmjn.jpg", 16, 8);
    ASSERT_EQ(d.image.largeur, 16);
    EXPECT_TRUE(proche(d.image.pixel(2, 4), 0xFFFF0000, 8)) << std::hex << d.image.pixel(2, 4);
    EXPECT_TRUE(proche(d.image.pixel(13, 4), 0xFF0000FF, 8)) << std::hex << d.image.pixel(13, 4);
}

// An XMP segment comes first, as some programs write them; the EXIF one after
// it says the camera was turned.
TEST(decoder_jpeg, orientation_dans_le_second_app1)
{
    // The explicit length keeps the zero byte after the address, where a plain literal would end:
    // 28 characters, the zero, then 12 more make 41.
    const std::string xmp = std::string("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41);
    Tdossier_temporaire dossier;
    dossier.fichier("t.jpg", compresser(32, 16, JCS_RGB, 3, [](int x, int, int k) { return rouge_puis_bleu(32, x, k); },
                                        {{JPEG_APP0 + 1, xmp}, {JPEG_APP0 + 1, exif_6}}));
    // Stored 32 x 16, the picture stands 16 x 32; asking for that size forces full scale.
    const Tjpeg_decode d = decoder_au_moins(dossier / "t.jpg", 16, 32);
    ASSERT_EQ(d.image.largeur, 16);
    ASSERT_EQ(d.image.hauteur, 32);
    // A quarter turn clockwise: the left (red) half is now on top.
    EXPECT_TRUE(proche(d.image.pixel(8, 4), 0xFFFF0000, 8)) << std::hex << d.image.pixel(8, 4);
    // Row 27 lies as far from the bottom as row 4 from the top, well inside the blue half.
    EXPECT_TRUE(proche(d.image.pixel(8, 27), 0xFF0000FF, 8)) << std::hex << d.image.pixel(8, 27);
}

std::string lire_fixture(const std::string& chemin)
{
    // Binary mode matters on Windows, where text mode would alter some bytes.
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    std::string octets;
    // A file that cannot be opened gives an empty string; the callers see it through a failed
    // search or comparison.
    if (!f) return octets;
    char tampon[65536];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) octets.append(tampon, n);
    std::fclose(f);
    return octets;
}

TEST(decoder_jpeg, fichier_illisible_image_vide)
{
    const std::string entier = lire_fixture(fixture("Landscape", 1));
    // FF DA is the JPEG start-of-scan marker, so no coded pixels come before it.
    const std::size_t debut_pixels = entier.find("\xFF\xDA");
    ASSERT_NE(debut_pixels, std::string::npos);
    // The size of the pixels announced, gigabytes of them: libjpeg would need
    // them all at once for a progressive file.
    std::string progressif = compresser(16, 16, JCS_RGB, 3, [](int, int, int) { return 128; }, {}, true);
    // FF C2 opens the frame header of a progressive JPEG. Two marker bytes, two of length and one
    // of precision precede the height and width, hence offset 5 for the four size bytes. 0xFFDC is
    // 65500, the largest side libjpeg accepts, so the header itself is not refused for its
    // dimensions.
    const std::size_t sof = progressif.find("\xFF\xC2");
    ASSERT_NE(sof, std::string::npos);
    progressif.replace(sof + 5, 4, "\xFF\xDC\xFF\xDC");

    Tdossier_temporaire dossier;
    // The junk entry gives its length explicitly because it contains a zero byte, which would cut
    // the literal short.
    const std::vector<std::pair<std::string, std::string>> fichiers = {
        {"vide.jpg", ""},
        {"soi_seul.jpg", "\xFF\xD8"},
        {"texte.jpg", "ceci n'est pas une image"},
        {"dechets.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x02", 6) + std::string(500, '\x37')},
        {"coupe_avant_les_pixels.jpg", entier.substr(0, debut_pixels)},
        {"progressif_geant.jpg", progressif},
    };
    for (const auto& [nom, octets] : fichiers) {
        dossier.fichier(nom, octets);
        const Tjpeg_decode d = decoder_au_moins(dossier / nom, 0, 0);
        // A refusal must leave nothing half filled: no picture, no pixels and a full width of 0.
        EXPECT_TRUE(d.image.vide()) << nom;
        EXPECT_TRUE(d.image.pixels.empty()) << nom;
        EXPECT_EQ(d.largeur_pleine, 0) << nom;
    }
    dossier.arbre({"dossier.jpg/"});
    EXPECT_TRUE(decoder_au_moins(dossier / "dossier.jpg", 0, 0).image.vide());
    EXPECT_TRUE(decoder_au_moins(dossier / "absent.jpg", 0, 0).image.vide());
    // A FIFO (a pipe on Windows) without writer: refused at once, never waited on.
    const Ttube_sans_ecrivain tube(dossier.chemin(), "fifo.jpg");
    // An empty path could be refused for its own sake, so the pipe must exist for the next check
    // to mean anything.
    ASSERT_FALSE(tube.chemin().empty());
    EXPECT_TRUE(decoder_au_moins(tube.chemin(), 0, 0).image.vide());
    EXPECT_TRUE(decoder_au_moins(dossier_orientations + "LICENSE", 0, 0).image.vide());
}

// A file cut in the middle of its pixels still decodes: what is there is the
// picture, the rest grey, as the decoder's warning allows.
TEST(decoder_jpeg, fichier_coupe_dans_les_pixels_garde_le_debut)
{
    const std::string entier = lire_fixture(fixture("Landscape", 1));
    Tdossier_temporaire dossier;
    dossier.fichier("coupe.jpg", entier.substr(0, entier.size() / 2));
    const Tjpeg_decode complet = decoder_au_moins(fixture("Landscape", 1), 0, 0);
    const Tjpeg_decode coupe = decoder_au_moins(dossier / "coupe.jpg", 0, 0);
    ASSERT_EQ(coupe.image.largeur, complet.image.largeur);
    ASSERT_EQ(coupe.image.hauteur, complet.image.hauteur);
    // Both files start with the same bytes, so the first row must match exactly, without
    // tolerance.
    for (int32_t x = 0; x < complet.image.largeur; ++x) EXPECT_EQ(coupe.image.pixel(x, 0), complet.image.pixel(x, 0));
    // Bottom middle, far beyond the cut.
    const uint32_t gris = coupe.image.pixel(complet.image.largeur / 2, complet.image.hauteur - 1);
    // Blocks without data decode to the middle level, 128 or 0x80, in each colour channel.
    EXPECT_TRUE(proche(gris, 0xFF808080, 2)) << std::hex << gris;
}

// --- called off -----------------------------------------------------------

struct Tcas_annulation {
    const char* nom;
    bool progressif;
    int orientation;    // 6: decoded by bands turned a quarter
    bool annuler;       // asked once the header is read, before any pixel
    bool avant;         // asked before the decode begins
};

// Four cases cancel from the callback, one before the call, and the last two not at all: these
// show that such files do decode when nobody stops them.
const std::vector<Tcas_annulation> cas_annulations = {
    {"sequentiel", false, 1, true, false},
    {"progressif", true, 1, true, false},
    {"tourne", false, 6, true, false},
    {"progressif_tourne", true, 6, true, false},
    {"avant_l_ouverture", false, 1, false, true},
    {"non_demandee", false, 1, false, false},
    {"non_demandee_progressive_tournee", true, 6, false, false},
};

class annulation : public testing::TestWithParam<Tcas_annulation> {};

TEST_P(annulation, arrete_le_decodage_sans_image)
{
    const Tcas_annulation& c = GetParam();
    std::vector<Tmarqueur> marqueurs;
    // With orientation 1 the file carries no EXIF segment and is expected as stored.
    if (c.orientation == 6) marqueurs.push_back({JPEG_APP0 + 1, exif_6});
    Tdossier_temporaire dossier;
    // Tall enough for many bands of rows.
    dossier.fichier("a.jpg", compresser(64, 256, JCS_RGB, 3, [](int x, int y, int k) { return (x + y + k) & 0xFF; },
                                        marqueurs, c.progressif));
    // The decoder receives a pointer to this object, so it has to outlive the call.
    Tannulation a;
    if (c.avant) a.demander();
    const Tjpeg_decode d = decoder_jpeg(
        dossier / "a.jpg",
        [&](int32_t, int32_t) {
            // The callback needs the picture's size, so it runs after the header is read, which
            // makes it the place to cancel between header and pixels.
            if (c.annuler) a.demander();
            return std::pair<int32_t, int32_t>{0, 0};
        },
        &a);
    const bool arretee = c.annuler || c.avant;
    EXPECT_EQ(d.image.vide(), arretee);
    // The stored 64 x 256 becomes 256 wide once turned; a stopped decode reports 0, just like an
    // unreadable file.
    EXPECT_EQ(d.largeur_pleine, arretee ? 0 : (c.orientation == 6 ? 256 : 64));
    // Seen by the decode: it can no longer be taken back.
    EXPECT_EQ(a.reprendre(), !arretee);
}

INSTANTIATE_TEST_SUITE_P(decoder_jpeg, annulation, testing::ValuesIn(cas_annulations),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
