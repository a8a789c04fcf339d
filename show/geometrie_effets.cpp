#include "show/geometrie_effets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The original computed its frames in 32-bit signed integers that wrap; the
// arithmetic is redone in 64 bits and brought back, so a huge picture gives
// the same odd frame instead of undefined behaviour.
int32_t en32(int64_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
int32_t fois(int32_t a, int32_t b) { return en32(int64_t{a} * b); }
int32_t moins(int32_t a, int32_t b) { return en32(int64_t{a} - b); }
// Truncates toward zero; a zero divisor (a picture of height 0) gives 0.
int32_t divise(int32_t a, int32_t b)
{
    if (b == 0) return 0;
    return en32(int64_t{a} / b);
}

// Relatively taller than the screen: L x h > H x w.
bool plus_haute(int32_t L, int32_t H, int32_t w, int32_t h) { return fois(L, h) > fois(H, w); }

// ((H - V) / 2) x (100 - haut) / 100: how far down a taller picture goes.
int32_t haut_decale(int32_t H, int32_t V, int32_t haut)
{
    return divise(fois(divise(moins(H, V), 2), moins(100, haut)), 100);
}

// Halves go to the even neighbour, whatever the current rounding mode.
double arrondi_pair(double v)
{
    const double plancher = std::floor(v);
    const double reste = v - plancher;
    if (reste > 0.5) return plancher + 1;
    if (reste < 0.5) return plancher;
    return std::fmod(plancher, 2.0) == 0 ? plancher : plancher + 1;
}

struct Tphase_prevue {
    Tgenre_phase genre;
    int32_t Tdurees::*duree;
};
struct Teffet {
    int nb_phases;
    std::array<Tphase_prevue, 2> phases;
};
// The items of Rdg1 in order. Items 3 and 4 differ by their durations only.
constexpr std::array<Teffet, 6> effets{{
    {1, {{{Tgenre_phase::ajuster, &Tdurees::dt0_a}}}},
    {1, {{{Tgenre_phase::remplir, &Tdurees::dt1_a}}}},
    {2, {{{Tgenre_phase::ajuster, &Tdurees::dt2_a}, {Tgenre_phase::remplir, &Tdurees::dt2_b}}}},
    {2, {{{Tgenre_phase::ajuster, &Tdurees::dt3_a}, {Tgenre_phase::zoomer, &Tdurees::dt3_b}}}},
    {2, {{{Tgenre_phase::ajuster, &Tdurees::dt4_a}, {Tgenre_phase::zoomer, &Tdurees::dt4_b}}}},
    {2, {{{Tgenre_phase::remplir, &Tdurees::dt5_a}, {Tgenre_phase::zoomer, &Tdurees::dt5_b}}}},
}};

}  // namespace

Tcadre cadre_ajuste(int32_t L, int32_t H, int32_t w, int32_t h)
{
    Tcadre c;
    if (plus_haute(L, H, w, h)) {
        c.largeur = divise(fois(H, w), h);
        c.hauteur = H;
    } else {
        c.largeur = L;
        c.hauteur = divise(fois(L, h), w);
    }
    c.gauche = divise(moins(L, c.largeur), 2);
    c.haut = divise(moins(H, c.hauteur), 2);
    return c;
}

Tcadre cadre_ajuste_dans(const Tcadre& cadre, int32_t w, int32_t h)
{
    Tcadre c = cadre_ajuste(cadre.largeur, cadre.hauteur, w, h);
    c.gauche = en32(int64_t{c.gauche} + cadre.gauche);
    c.haut = en32(int64_t{c.haut} + cadre.haut);
    return c;
}

Tcadre cadre_remplissage(int32_t L, int32_t H, int32_t w, int32_t h, int32_t haut)
{
    Tcadre c;
    if (plus_haute(L, H, w, h)) {
        c.largeur = L;
        c.hauteur = divise(fois(L, h), w);
    } else {
        c.hauteur = H;
        c.largeur = divise(fois(H, w), h);
    }
    c.gauche = divise(moins(L, c.largeur), 2);
    c.haut = haut_decale(H, c.hauteur, haut);
    return c;
}

Tcadre cadre_zoom(int32_t L, int32_t H, int32_t w, int32_t h, int32_t x, int32_t haut)
{
    Tcadre c;
    c.largeur = x;
    c.hauteur = divise(en32(int64_t{fois(x, h)} + 1), w);
    c.gauche = divise(moins(L, x), 2);
    c.haut = haut_decale(H, c.hauteur, haut);
    return c;
}

int32_t cible_zoom(int32_t L, int32_t zoom_max10) { return divise(fois(L, zoom_max10), 10); }

int32_t largeur_zoom(int32_t W0, int32_t T, int32_t n, int32_t k)
{
    if (n <= 0) return W0;
    const double pas = arrondi_pair(static_cast<double>(moins(T, W0)) / n * k);
    // |pas| stays below 2^63 but not below 2^31: wrapped like the 32-bit sum.
    const auto reste = static_cast<int64_t>(std::fmod(pas, 4294967296.0));
    return en32(int64_t{W0} + reste);
}

std::vector<Tphase> phases_effet(int item, const Tdurees& d)
{
    if (item < 0 || item >= static_cast<int>(effets.size())) return {{Tgenre_phase::zoomer, 0}};
    const Teffet& e = effets[static_cast<std::size_t>(item)];
    std::vector<Tphase> phases;
    for (int i = 0; i < e.nb_phases; ++i) {
        const Tphase_prevue& p = e.phases[static_cast<std::size_t>(i)];
        phases.push_back({p.genre, d.*p.duree});
    }
    return phases;
}

int32_t largeur_affichee_max(int item, int32_t L, int32_t H, int32_t w, int32_t h, int32_t zoom_max10)
{
    int32_t largeur = 0;  // left by the last phase; the zoom starts from it
    int32_t plus_large = 0;
    for (const Tphase& p : phases_effet(item, Tdurees{})) {
        switch (p.genre) {
        case Tgenre_phase::ajuster:
            largeur = cadre_ajuste(L, H, w, h).largeur;
            break;
        case Tgenre_phase::remplir:
            largeur = cadre_remplissage(L, H, w, h, 0).largeur;
            break;
        case Tgenre_phase::zoomer:
            // The zoom stops just short of its target: the target is near enough.
            if (const int32_t T = cible_zoom(L, zoom_max10); T > largeur) largeur = T;
            break;
        }
        plus_large = std::max(plus_large, largeur);
    }
    return plus_large;
}
