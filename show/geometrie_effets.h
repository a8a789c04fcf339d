#pragma once
// Where the picture goes on the screen for each phase of an effect: fitted
// whole, filling the screen, or a step of the slow zoom. Integer geometry in
// 32-bit signed arithmetic, divisions truncated toward zero.
#include <cstdint>
#include <vector>

struct Tcadre {
    int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const Tcadre&) const = default;
};

// L x H the screen, w x h the picture (w > 0, h > 0; a zero divisor gives 0).
Tcadre cadre_ajuste(int32_t L, int32_t H, int32_t w, int32_t h);
// w x h fitted inside the frame cadre and centred in it, as on a screen of its size.
Tcadre cadre_ajuste_dans(const Tcadre& cadre, int32_t w, int32_t h);
// haut: how far a picture taller than the screen moves down, in percent (100: top at the top).
Tcadre cadre_remplissage(int32_t L, int32_t H, int32_t w, int32_t h, int32_t haut);
// The zoom's frame at width x.
Tcadre cadre_zoom(int32_t L, int32_t H, int32_t w, int32_t h, int32_t x, int32_t haut);
// The zoom's target width: L x zoom_max10 / 10.
int32_t cible_zoom(int32_t L, int32_t zoom_max10);
// The width after step k of n from W0 towards T: W0 + round((T - W0) / n x k),
// halves to even. n <= 0 gives W0.
int32_t largeur_zoom(int32_t W0, int32_t T, int32_t n, int32_t k);
// The slow zoom's widths, one step at a time, as the show runs them: from
// x = W0 it shows x, then moves to largeur_zoom(W0, T, n, k) for k = 0, 1, …
// while the target is still wider. So W0 twice, then W0 + round(d/n), …
// below T; T itself is never shown. Without a step count (inc_dx 0 or below)
// there is no step at all: largeur_zoom would never move.
class Tpas_zoom {
public:
    Tpas_zoom(int32_t W0, int32_t T, int32_t n) : W0_(W0), T_(T), n_(n), x_(W0) {}
    // A width is left to show while cible (the target as the settings give it
    // now) is wider than it. Step n reaches T: the bound only matters when
    // T - W0 wraps around.
    bool reste(int32_t cible) const { return n_ > 0 && cible > x_ && k_ <= n_; }
    int32_t largeur() const { return x_; }
    void avancer() { x_ = largeur_zoom(W0_, T_, n_, k_++); }

private:
    int32_t W0_, T_, n_, x_;
    int32_t k_ = 0;
};

enum class Tgenre_phase { ajuster, remplir, zoomer };
struct Tphase {
    Tgenre_phase genre;
    int32_t duree_ms;  // the wait after the phase (after the zoom for zoomer)
};
struct Tdurees {
    int32_t dt0_a, dt1_a, dt2_a, dt2_b, dt3_a, dt3_b, dt4_a, dt4_b, dt5_a, dt5_b;
};
// The phases of effect item (Rdg1), in order; an item outside 0 .. 5 has the
// zoom alone (from width 0) with no wait after it.
std::vector<Tphase> phases_effet(int item, const Tdurees& d);

// The widest the picture is shown by an effect: what its decode must reach.
// The zoom counts with its target (it stops just short of it) when the target
// is wider than where it starts. 0 when the effect shows nothing.
int32_t largeur_affichee_max(int item, int32_t L, int32_t H, int32_t w, int32_t h, int32_t zoom_max10);
