#include "show/geometrie_effets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

static std::ostream& operator<<(std::ostream& o, const Tcadre& c)
{
    return o << c.largeur << "x" << c.hauteur << " at " << c.gauche << "," << c.haut;
}

namespace {

constexpr int32_t L = 1920, H = 1080;

struct Tcas_cadre {
    const char* nom;
    int32_t w, h, haut;
    Tcadre ajuste, rempli;  // gauche, haut, largeur, hauteur
};

const std::vector<Tcas_cadre> cas_cadres = {
    {"paysage_haut_100", 4000, 3000, 100, {240, 0, 1440, 1080}, {0, 0, 1920, 1440}},
    {"paysage_haut_0_centre", 4000, 3000, 0, {240, 0, 1440, 1080}, {0, -180, 1920, 1440}},
    {"paysage_haut_40", 4000, 3000, 40, {240, 0, 1440, 1080}, {0, -108, 1920, 1440}},
    {"portrait", 3000, 4000, 100, {555, 0, 810, 1080}, {0, 0, 1920, 2560}},
    {"portrait_haut_40", 3000, 4000, 40, {555, 0, 810, 1080}, {0, -444, 1920, 2560}},
    // Wider than the screen: the fit leaves bars above and below, the fill overflows sideways.
    {"panorama", 4000, 1000, 40, {0, 300, 1920, 480}, {-1200, 0, 4320, 1080}},
    // Same proportions as the screen: the equality takes the "otherwise" branch.
    {"proportions_ecran", 16, 9, 0, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
    // (1080 - 1441) / 2 is -180, not -181, and -180 x 67 / 100 is -120, not -121.
    {"haut_negatif_tronque_vers_zero", 1920, 1441, 33, {240, 0, 1439, 1080}, {0, -120, 1920, 1441}},
    // 1920 x 2000000 and 1080 x 2000000 wrap in 32 bits, as the frames always did.
    {"produits_32_bits", 2000000, 2000000, 100, {1493, 0, -1067, 1080}, {0, 0, 1920, -227}},
};

class cadres : public testing::TestWithParam<Tcas_cadre> {};

TEST_P(cadres, ajuste_et_remplit)
{
    const Tcas_cadre& c = GetParam();
    EXPECT_EQ(cadre_ajuste(L, H, c.w, c.h), c.ajuste);
    EXPECT_EQ(cadre_remplissage(L, H, c.w, c.h, c.haut), c.rempli);
}

INSTANTIATE_TEST_SUITE_P(ecran_1920x1080, cadres, testing::ValuesIn(cas_cadres),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(cadres_vides, pas_de_division_par_zero)
{
    EXPECT_EQ(cadre_ajuste(L, H, 0, 0), (Tcadre{0, 540, 1920, 0}));
    EXPECT_EQ(cadre_remplissage(L, H, 100, 0, 40), (Tcadre{960, 0, 0, 1080}));
    EXPECT_EQ(cadre_zoom(L, H, 0, 0, 810, 40).hauteur, 0);
}

TEST(cadre_ajuste_dans, garde_les_proportions_au_milieu_du_cadre)
{
    const Tcadre paysage{240, 0, 1440, 1080};
    const Tcadre zoome{-573, -902, 3067, 4089};
    struct Tcas {
        Tcadre cadre;
        int32_t w, h;
        Tcadre attendu;
    };
    const std::vector<Tcas> cas = {
        {paysage, 3000, 4000, {555, 0, 810, 1080}},  // a portrait in a landscape frame
        {paysage, 4000, 3000, paysage},              // the same proportions fill it
        {paysage, 1920, 1080, {240, 135, 1440, 810}},
        {zoome, 4000, 3000, {-573, -8, 3067, 2300}},  // the frame of a zoom, beyond the screen
        {paysage, 0, 0, {240, 540, 1440, 0}},         // no picture: no division by zero
    };
    for (const Tcas& c : cas) EXPECT_EQ(cadre_ajuste_dans(c.cadre, c.w, c.h), c.attendu) << c.w << " x " << c.h;
}

struct Tcas_zoom {
    int32_t x, haut;
    Tcadre cadre;
};

TEST(cadre_zoom, hauteur_plus_un_et_place_par_haut)
{
    // Portrait 3000 x 4000: y = (x x 4000 + 1) / 3000.
    const std::vector<Tcas_zoom> cas = {
        {810, 40, {555, 0, 810, 1080}},     // starts where the fit left it
        {815, 40, {552, -1, 815, 1086}},    // (1080 - 1086) / 2 x 60 / 100 = -1
        {815, 100, {552, 0, 815, 1086}},
        {3067, 40, {-573, -902, 3067, 4089}},
        {3067, 0, {-573, -1504, 3067, 4089}},
    };
    for (const Tcas_zoom& c : cas) EXPECT_EQ(cadre_zoom(L, H, 3000, 4000, c.x, c.haut), c.cadre) << c.x << " " << c.haut;
    // The + 1 matters when x x h is one short of a multiple of w.
    EXPECT_EQ(cadre_zoom(L, H, 3, 2, 4, 0).hauteur, 3);
}

TEST(cible_zoom, dixiemes_de_la_largeur_ecran)
{
    EXPECT_EQ(cible_zoom(1920, 16), 3072);
    EXPECT_EQ(cible_zoom(1920, 10), 1920);
    EXPECT_EQ(cible_zoom(1366, 15), 2049);  // 20490 / 10
    EXPECT_EQ(cible_zoom(1366, 7), 956);    // 9562 / 10, truncated
    EXPECT_EQ(cible_zoom(300000000, 10), -129496729);  // 3e9 wraps in 32 bits
}

struct Tcas_largeur {
    int32_t W0, T, n, k, attendu;
};

TEST(largeur_zoom, demis_au_pair_et_sans_pas_immobile)
{
    const std::vector<Tcas_largeur> cas = {
        {0, 5, 2, 0, 0},
        {0, 5, 2, 1, 2},      // 2.5 -> 2
        {0, 5, 2, 3, 8},      // 7.5 -> 8
        {100, 103, 2, 1, 102},  // 1.5 -> 2
        {100, 103, 2, 3, 104},  // 4.5 -> 4
        {10, 5, 2, 1, 8},     // -2.5 -> -2
        {10, 5, 2, 3, 2},     // -7.5 -> -8
        {810, 3072, 500, 1, 815},     // 4.524
        {810, 3072, 500, 250, 1941},  // 1131
        {810, 3072, 500, 499, 3067},  // 2257.476
        {810, 3072, 500, 500, 3072},
        {810, 3072, 0, 7, 810},   // inc_dx 0: no step
        {810, 3072, -3, 7, 810},
    };
    for (const Tcas_largeur& c : cas)
        EXPECT_EQ(largeur_zoom(c.W0, c.T, c.n, c.k), c.attendu) << c.W0 << " " << c.T << " " << c.n << " " << c.k;
}

struct Tcas_largeurs {
    const char* nom;
    int32_t W0, T, n;
    std::vector<int32_t> attendu;
};

// The widths the show's zoom goes through when no key stops it.
static std::vector<int32_t> largeurs_zoom(int32_t W0, int32_t T, int32_t n)
{
    std::vector<int32_t> largeurs;
    for (Tpas_zoom zoom(W0, T, n); zoom.reste(T); zoom.avancer()) largeurs.push_back(zoom.largeur());
    return largeurs;
}

TEST(largeurs_zoom, deux_fois_w0_puis_jusqu_avant_t)
{
    const std::vector<Tcas_largeurs> cas = {
        {"pas_de_un", 10, 14, 4, {10, 10, 11, 12, 13}},
        {"demi_au_pair", 0, 5, 2, {0, 0, 2}},
        // Steps of 0.25: round(1.5) = 2 reaches T at k = 6, before the n + 1 widths.
        {"arrondi_atteint_t_avant_n", 0, 2, 8, {0, 0, 0, 0, 1, 1, 1}},
        {"deja_a_la_cible", 1920, 1920, 500, {}},
        {"au_dela_de_la_cible", 2000, 1920, 500, {}},
        {"inc_dx_nul", 810, 3072, 0, {}},
        {"inc_dx_negatif", 810, 3072, -1, {}},
    };
    for (const Tcas_largeurs& c : cas) EXPECT_EQ(largeurs_zoom(c.W0, c.T, c.n), c.attendu) << c.nom;
}

TEST(largeurs_zoom, portrait_810_vers_16_dixiemes_en_500_pas)
{
    const int32_t T = cible_zoom(L, 16);
    const std::vector<int32_t> v = largeurs_zoom(810, T, 500);
    ASSERT_EQ(v.size(), 501u);  // W0, W0, then steps 1 to 499
    EXPECT_EQ(v[0], 810);
    EXPECT_EQ(v[1], 810);
    EXPECT_EQ(v[2], 815);
    EXPECT_EQ(v[251], 1941);
    EXPECT_EQ(v.back(), 3067);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    EXPECT_LT(v.back(), T);  // the target itself is never shown
}

TEST(largeurs_zoom, une_cible_reduite_en_cours_arrete_le_zoom)
{
    // The target is read anew at each step: a smaller zoom_max10 saved meanwhile ends it.
    Tpas_zoom zoom(810, cible_zoom(L, 16), 500);
    int nb = 0;
    for (; zoom.reste(nb < 3 ? cible_zoom(L, 16) : cible_zoom(L, 4)); zoom.avancer()) ++nb;
    EXPECT_EQ(nb, 3);
}

TEST(largeurs_zoom, remplissage_deja_a_la_cible)
{
    // Effect 5, zoom_max10 10, landscape: the fill is already as wide as the target.
    const Tcadre rempli = cadre_remplissage(L, H, 4000, 3000, 40);
    const int32_t T = cible_zoom(L, 10);
    EXPECT_LE(T, rempli.largeur);
    EXPECT_TRUE(largeurs_zoom(rempli.largeur, T, 500).empty());
}

TEST(phases_effet, table_des_six_effets)
{
    const Tdurees d{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    using G = Tgenre_phase;
    struct Tcas {
        int item;
        std::vector<std::pair<G, int32_t>> phases;
    };
    const std::vector<Tcas> cas = {
        {0, {{G::ajuster, 100}}},
        {1, {{G::remplir, 200}}},
        {2, {{G::ajuster, 300}, {G::remplir, 400}}},
        {3, {{G::ajuster, 500}, {G::zoomer, 600}}},
        {4, {{G::ajuster, 700}, {G::zoomer, 800}}},
        {5, {{G::remplir, 900}, {G::zoomer, 1000}}},
        {6, {{G::zoomer, 0}}},
        {-1, {{G::zoomer, 0}}},
    };
    for (const Tcas& c : cas) {
        std::vector<std::pair<G, int32_t>> obtenu;
        for (const Tphase& p : phases_effet(c.item, d)) obtenu.emplace_back(p.genre, p.duree_ms);
        EXPECT_EQ(obtenu, c.phases) << "item " << c.item;
    }
}

struct Tcas_max {
    int item;
    int32_t w, h, zoom_max10, attendu;
};

TEST(largeur_affichee_max, la_phase_la_plus_large)
{
    const std::vector<Tcas_max> cas = {
        {0, 4000, 3000, 16, 1440},
        {1, 4000, 3000, 16, 1920},
        {2, 4000, 3000, 16, 1920},
        {2, 4000, 1000, 16, 4320},  // the fill of a panorama overflows the screen
        {3, 3000, 4000, 16, 3072},
        {4, 3000, 4000, 5, 960},
        {4, 3000, 4000, 4, 810},    // target 768 below the fit: no zoom
        {5, 4000, 3000, 10, 1920},  // target 1920 not above the fill
        {5, 4000, 3000, 16, 3072},
        {5, 4000, 1000, 16, 4320},  // the fill is wider than the target
        {7, 4000, 3000, 16, 3072},  // outside 0 .. 5: zoom from 0
        {7, 4000, 3000, 0, 0},
    };
    for (const Tcas_max& c : cas)
        EXPECT_EQ(largeur_affichee_max(c.item, L, H, c.w, c.h, c.zoom_max10), c.attendu)
            << "item " << c.item << " " << c.w << "x" << c.h << " zoom " << c.zoom_max10;
}

}  // namespace
