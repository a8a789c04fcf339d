/*
 * Checks how the next image index is chosen, in sequence or by random searches, and how the table
 * of offsets behind those searches is shuffled. A test hands a fixed clock to a Ttirage, then
 * calls choisir_indice with parameters, a Tetat_tirage and an index. State and index carry over
 * between calls, so their order matters: the first draw of a search picks a centre and reseeds,
 * the later ones read the table slots in turn. The count of clock reads tells a new centre from a
 * continued search, since building the Ttirage costs one read and each centre one more.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

#include "show/selection.h"

namespace {

// A clock that always reads the same value and counts its reads, so that
// every run is repeatable and the reseeding shows.
struct Thorloge_fixe {
    // The reading serves as the seed, so two runs with the same value draw the same numbers.
    uint64_t valeur = 0;
    int lectures = 0;
    std::function<uint64_t()> fonction()
    {
        // The lambda holds a pointer to this object: the clock must outlive the Ttirage that calls
        // it and stay at the same address.
        return [this] {
            ++lectures;
            return valeur;
        };
    }
};

// The slots 1 .. n hold 1 .. n in some order.
bool permutation(const Ttirage& t, int32_t n)
{
    // Slot 0 is left out, and n must not exceed Ttirage::nb_ecarts. Sorting a copy keeps the drawn
    // order in the table for later checks. With n = 0 both vectors are empty and the result is
    // true, which the rows without a radius rely on.
    std::vector<int32_t> v(t.table_ecarts.begin() + 1, t.table_ecarts.begin() + 1 + n);
    std::sort(v.begin(), v.end());
    std::vector<int32_t> attendu(static_cast<std::size_t>(n));
    std::iota(attendu.begin(), attendu.end(), 1);
    return v == attendu;
}

Tparametres_tirage aleatoire(int32_t nb_img, int32_t rayon_rnd, int32_t nb_fouille)
{
    // The leading true asks for random draws; the sequential test passes false in its place.
    return {true, nb_img, rayon_rnd, nb_fouille};
}

}  // namespace

TEST(choisir_indice, sequentiel)
{
    struct Cas {
        int32_t nb_img, depart;
        std::vector<int32_t> attendus;
    };
    // The step is index + 1, or 0 when that falls outside 0 .. nb_img - 1. From 1 of 3 images the
    // results are 2, 0, 1; from 40 or -4 they restart at 0. The INT32_MAX rows need the end test
    // to come without computing INT32_MAX + 1, which would overflow.
    const std::vector<Cas> cas = {
        {3, 1, {2, 0, 1, 2, 0}},
        {3, 3, {0, 1, 2}},  // index rebuilt smaller
        {3, 40, {0, 1}},
        {3, -4, {0, 1}},  // hand-edited settings
        {1, 0, {0, 0, 0}},
        {INT32_MAX, INT32_MAX, {0, 1}},
        {INT32_MAX, INT32_MAX - 2, {INT32_MAX - 1, 0}},
    };
    for (const auto& c : cas) {
        Thorloge_fixe h;
        Ttirage t(h.fonction());
        Tetat_tirage etat;
        int32_t indice = c.depart;
        for (const int32_t attendu : c.attendus) {
            EXPECT_EQ(t.choisir_indice(etat, {false, c.nb_img, 5, 3}, indice), attendu) << c.depart;
            // The index is also an output: the next call starts from the value left here.
            EXPECT_EQ(indice, attendu) << c.depart;
        }
        EXPECT_EQ(etat.tirage_courant, 0);
        // The single read is the one made at construction; sequential steps do not reseed.
        EXPECT_EQ(h.lectures, 1);
    }
}

// Three draws per search within a radius of 5: the centre, then two distinct
// forward offsets, cut to the last image near the end of the index.
TEST(choisir_indice, fouille_de_trois_dans_un_rayon_de_cinq)
{
    // With 8 images the last index is 7, so a centre of 3 with offset 5 already goes over and is
    // cut. With 1000 images the cut is rare.
    for (const int32_t nb_img : {1000, 8}) {
        std::set<int32_t> premiers_ecarts;
        int coupes = 0;
        for (uint64_t graine = 0; graine < 200; ++graine) {
            Thorloge_fixe h{graine * 7919 + 1};
            Ttirage t(h.fonction());
            Tetat_tirage etat;
            int32_t indice = 0;
            const auto p = aleatoire(nb_img, 5, 3);
            for (int recherche = 0; recherche < 3; ++recherche) {
                const int32_t c = t.choisir_indice(etat, p, indice);
                // ASSERT stops the test here, since the checks below make no sense around a centre
                // outside the index.
                ASSERT_GE(c, 0);
                ASSERT_LT(c, nb_img);
                EXPECT_EQ(etat.centre_tirage, c);
                EXPECT_EQ(etat.tirage_courant, 1);
                ASSERT_TRUE(permutation(t, 5));
                const int32_t r1 = t.choisir_indice(etat, p, indice);
                EXPECT_EQ(etat.tirage_courant, 2);
                const int32_t r2 = t.choisir_indice(etat, p, indice);
                EXPECT_EQ(etat.tirage_courant, 0);
                // The offsets can be read after both draws because the table stays as it is until
                // the next centre is drawn. Slot 1 belongs to the second draw and slot 2 to the
                // third.
                const int32_t a = t.table_ecarts[1];
                const int32_t b = t.table_ecarts[2];
                EXPECT_NE(a, b);
                EXPECT_EQ(r1, std::min(c + a, nb_img - 1));
                EXPECT_EQ(r2, std::min(c + b, nb_img - 1));
                premiers_ecarts.insert(a);
                // Each comparison adds 0 or 1. A sum equal to nb_img - 1 is not a cut, as it lands
                // on the last image by itself.
                coupes += (c + a > nb_img - 1) + (c + b > nb_img - 1);
            }
            // Seeded at the start of the run and at each of the three centres.
            EXPECT_EQ(h.lectures, 4);
            // Random draws leave the sequential index where it was.
            EXPECT_EQ(indice, 0);
        }
        EXPECT_EQ(premiers_ecarts.size(), 5u) << "the offsets are shuffled";
        if (nb_img == 8) {
            EXPECT_GT(coupes, 0) << "the cut near the end was reached";
        }
    }
}

TEST(choisir_indice, chaque_tirage_un_nouveau_centre)
{
    // A length of 1 or less still gives one draw per search, the centre, so tirage_courant never
    // leaves 0 and each call reads the clock again.
    for (const int32_t nb_fouille : {1, 0, -2}) {
        Thorloge_fixe h{42};
        Ttirage t(h.fonction());
        Tetat_tirage etat;
        int32_t indice = 0;
        for (int k = 1; k <= 20; ++k) {
            const int32_t r = t.choisir_indice(etat, aleatoire(50, 5, nb_fouille), indice);
            EXPECT_EQ(etat.tirage_courant, 0) << nb_fouille;
            EXPECT_EQ(etat.centre_tirage, r) << nb_fouille;
            EXPECT_EQ(h.lectures, 1 + k) << nb_fouille;
        }
    }
}

// The whole search of a fresh run, radius and length bounded to the 60 slots:
// draw k is the centre plus slot k (plus 1 without a radius); slots the
// radius does not reach are still zero, so they give the centre again.
TEST(choisir_indice, forme_d_une_recherche)
{
    // The last two fields are the values after bounding: the radius to 0 .. 60, the length to 1 ..
    // 61, that is the centre plus 60 slots. A row asking for radius 80 and length 70 therefore
    // behaves as 60 and 61.
    struct Cas {
        int32_t rayon_rnd, nb_fouille;
        int32_t rayon_utile, longueur;
    };
    const std::vector<Cas> cas = {
        {5, 3, 5, 3},     {2, 5, 2, 5},     {0, 4, 0, 4},      {-3, 3, 0, 3},
        {60, 61, 60, 61}, {80, 70, 60, 61}, {1000, INT32_MAX, 60, 61}, {3, 1, 3, 1},
    };
    // The expected values below carry no cut at the last image, so the index is made large enough
    // that a centre seldom falls within 60 of its end.
    const int32_t nb_img = 100000;
    for (const auto& c : cas) {
        for (uint64_t graine = 1; graine <= 20; ++graine) {
            Thorloge_fixe h{graine};
            Ttirage t(h.fonction());
            Tetat_tirage etat;
            int32_t indice = 0;
            const auto p = aleatoire(nb_img, c.rayon_rnd, c.nb_fouille);
            for (int recherche = 0; recherche < 2; ++recherche) {
                const int32_t centre = t.choisir_indice(etat, p, indice);
                ASSERT_TRUE(permutation(t, c.rayon_utile)) << c.rayon_rnd;
                // The shuffle writes nothing beyond the bounded radius, so these slots keep their
                // initial zero through both searches.
                for (int k = c.rayon_utile + 1; k <= Ttirage::nb_ecarts; ++k) ASSERT_EQ(t.table_ecarts[k], 0);
                std::set<int32_t> vus;
                // Draw 0 was the centre, so the loop starts at 1; for a length of 1 it does not
                // run at all.
                for (int32_t k = 1; k < c.longueur; ++k) {
                    ASSERT_EQ(etat.tirage_courant, k) << c.rayon_rnd << " " << c.nb_fouille;
                    const int32_t r = t.choisir_indice(etat, p, indice);
                    const int32_t ecart = c.rayon_utile > 0 ? t.table_ecarts[k] : 1;
                    EXPECT_EQ(r, centre + ecart) << c.rayon_rnd << " " << c.nb_fouille << " " << k;
                    // Past the radius the same result comes back. With radius 2 and length 5,
                    // draws 3 and 4 both give the centre, so distinctness is asked of draws 1 and
                    // 2 alone.
                    if (k <= c.rayon_utile) {
                        EXPECT_TRUE(vus.insert(r).second) << "distinct offsets";
                    }
                }
                EXPECT_EQ(etat.tirage_courant, 0) << c.rayon_rnd << " " << c.nb_fouille;
            }
        }
    }
}

// One draw from a given state: the bounding and the step of tirage_courant.
TEST(choisir_indice, tirage_depuis_un_etat)
{
    struct Cas {
        const char* nom;
        int32_t nb_img, rayon_rnd, nb_fouille;
        int32_t tirage_courant, centre, ecart;  // ecart: the slot read
        int32_t attendu, tirage_suivant;
    };
    // A result is centre plus offset, held within 0 .. nb_img - 1: 97 + 4 = 101 becomes 99, and
    // -30 + 4 = -26 becomes 0. Without a radius the slot value 4 is ignored and 5 gives 6. Draw 60
    // ends its search although 1000 were asked for, as the length stops at 61. In the INT32_MAX
    // rows the plain 32-bit sum would overflow.
    const std::vector<Cas> cas = {
        {"dans le rayon", 100, 5, 3, 1, 10, 4, 14, 2},
        {"fin de recherche", 100, 5, 3, 2, 10, 4, 14, 0},
        {"coupe a la fin", 100, 5, 3, 2, 97, 4, 99, 0},
        {"sans rayon", 100, 0, 3, 1, 5, 4, 6, 2},
        {"sans rayon a la fin", 100, 0, 3, 1, 99, 4, 99, 2},
        {"rayon negatif", 100, -3, 3, 1, 5, 4, 6, 2},
        {"centre hors index", 100, 5, 3, 1, 500, 4, 99, 2},
        {"centre negatif", 100, 5, 3, 1, -30, 4, 0, 2},
        {"dernier emplacement", 100000, 1000, 1000, 60, 10, 7, 17, 0},
        {"sans debordement", INT32_MAX, 60, 3, 1, INT32_MAX - 1, 60, INT32_MAX - 1, 2},
        {"sans debordement ni rayon", INT32_MAX, 0, 3, 1, INT32_MAX - 1, 60, INT32_MAX - 1, 2},
    };
    for (const auto& c : cas) {
        Thorloge_fixe h;
        Ttirage t(h.fonction());
        // The slot is set by hand instead of shuffled, so the expected result does not depend on
        // the random generator.
        t.table_ecarts[static_cast<std::size_t>(c.tirage_courant)] = c.ecart;
        Tetat_tirage etat{c.tirage_courant, c.centre};
        int32_t indice = 0;
        EXPECT_EQ(t.choisir_indice(etat, aleatoire(c.nb_img, c.rayon_rnd, c.nb_fouille), indice), c.attendu) << c.nom;
        EXPECT_EQ(etat.tirage_courant, c.tirage_suivant) << c.nom;
        // An out-of-range centre is bounded in the result, not in the state, which keeps 500 or
        // -30.
        EXPECT_EQ(etat.centre_tirage, c.centre) << c.nom;
        EXPECT_EQ(h.lectures, 1) << c.nom;
    }
}

TEST(choisir_indice, position_de_tirage_hors_table_commence_une_recherche)
{
    // The length asked for below is 100, so draw 61 is refused because of the table, whose last
    // slot is 60, and not because the search is over.
    for (const int32_t tirage_courant : {61, 500, -1, INT32_MIN}) {
        Thorloge_fixe h;
        Ttirage t(h.fonction());
        Tetat_tirage etat{tirage_courant, 3};
        int32_t indice = 0;
        const int32_t r = t.choisir_indice(etat, aleatoire(100, 5, 100), indice);
        EXPECT_EQ(etat.centre_tirage, r) << tirage_courant;
        EXPECT_EQ(etat.tirage_courant, 1) << tirage_courant;
        EXPECT_EQ(h.lectures, 2) << tirage_courant;
    }
}

TEST(melanger_ecarts, permutation_reseme_depuis_l_horloge)
{
    Thorloge_fixe h{1234};
    Ttirage t(h.fonction());
    // 99 lies outside 1 .. 60, so a slot the shuffle did not write stays recognisable.
    t.table_ecarts.fill(99);
    t.melanger_ecarts(7);
    EXPECT_EQ(h.lectures, 2);
    EXPECT_TRUE(permutation(t, 7));
    EXPECT_EQ(t.table_ecarts[0], 99) << "slot 0 is not used";
    for (int k = 8; k <= Ttirage::nb_ecarts; ++k) EXPECT_EQ(t.table_ecarts[k], 99);

    // Reseeded from the same clock reading, the shuffle is the same whatever
    // was drawn in between.
    const auto premier = t.table_ecarts;
    Tetat_tirage etat;
    int32_t indice = 0;
    // Radius 0 and length 1 make five new centres that use the generator but leave the table
    // alone.
    for (int k = 0; k < 5; ++k) t.choisir_indice(etat, aleatoire(1000, 0, 1), indice);
    t.melanger_ecarts(7);
    // Equality also needs the slots refilled with 1 .. 7 before shuffling; starting from the
    // previous order would apply the same moves twice.
    EXPECT_EQ(t.table_ecarts, premier);
}

TEST(melanger_ecarts, rayons_hors_table)
{
    Thorloge_fixe h{5};
    Ttirage t(h.fonction());
    // The radius is cut to the 60 slots. A negative one moves nothing but still reads the clock,
    // hence the three reads at the end.
    t.melanger_ecarts(INT32_MAX);
    EXPECT_TRUE(permutation(t, Ttirage::nb_ecarts));
    const auto avant = t.table_ecarts;
    t.melanger_ecarts(-8);
    EXPECT_EQ(t.table_ecarts, avant);
    EXPECT_EQ(h.lectures, 3);
}
