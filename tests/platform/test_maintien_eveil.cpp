/*
 * Checks on a virtual clock when the wake holder resets and when it must stay silent. The holder's
 * delayed actions become plans on that clock, and its resets only raise a counter. Each test moves
 * time by hand, then compares the counter, so no real waiting is involved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/maintien_eveil.h"
#include "platform/temps.h"

namespace {

// The X fallback on the virtual clock: its resets counted, its timer the clock's plans.
struct Trelances {
    Ttemps_virtuel temps;
    int nb_relances = 0;
    // Both callbacks capture this, so the struct must stay where it was built. Declared last, the
    // holder is destroyed before the clock and counter they use.
    std::unique_ptr<Tmaintien_eveil_par_relances> maintien = std::make_unique<Tmaintien_eveil_par_relances>(
        [this](int delai_ms, std::function<void()> action) {
            temps.planifier(temps.maintenant_ms() + delai_ms, std::move(action));
        },
        [this] { ++nb_relances; });

    void attendre_ms(int64_t ms)
    {
        temps.avancer_ms(ms);
        temps.traiter_messages();
    }
};

constexpr int64_t intervalle = Tmaintien_eveil_par_relances::intervalle_ms;

}  // namespace

TEST(maintien_eveil_par_relances, relance_a_la_prise_puis_toutes_les_30_s_tant_qu_il_est_tenu)
{
    Trelances r;
    r.attendre_ms(5 * intervalle);
    EXPECT_EQ(r.nb_relances, 0);
    r.maintien->tenir();
    EXPECT_EQ(r.nb_relances, 1);
    r.attendre_ms(intervalle - 1);
    EXPECT_EQ(r.nb_relances, 1);
    r.attendre_ms(1);
    EXPECT_EQ(r.nb_relances, 2);
    r.attendre_ms(intervalle);
    EXPECT_EQ(r.nb_relances, 3);
}

TEST(maintien_eveil_par_relances, relache_plus_aucune_relance_et_repris_une_seule_chaine)
{
    Trelances r;
    r.maintien->tenir();
    r.maintien->tenir();  // held once
    r.attendre_ms(intervalle);
    // One reset on taking hold, one after the interval; a second chain from the repeated call
    // would give 3.
    EXPECT_EQ(r.nb_relances, 2);
    r.maintien->relacher();
    r.maintien->relacher();
    EXPECT_FALSE(r.maintien->tenu());
    r.attendre_ms(10 * intervalle);
    EXPECT_EQ(r.nb_relances, 2);
    // Let go and taken again between two resets: the old plan is dropped,
    // the new holding counts from its own start.
    r.maintien->tenir();
    EXPECT_EQ(r.nb_relances, 3);
    r.attendre_ms(intervalle / 2);
    r.maintien->relacher();
    r.maintien->tenir();
    EXPECT_EQ(r.nb_relances, 4);
    // Now one full interval after the first hold but half of one after the second: a surviving old
    // plan would make this 5.
    r.attendre_ms(intervalle / 2);
    EXPECT_EQ(r.nb_relances, 4);
    r.attendre_ms(intervalle / 2);
    EXPECT_EQ(r.nb_relances, 5);
}

TEST(maintien_eveil_par_relances, ses_plans_en_attente_ne_font_rien_une_fois_detruit)
{
    Trelances r;
    r.maintien->tenir();
    r.maintien->relacher_avant_la_fin();
    r.maintien->tenir();
    r.maintien.reset();
    // Destroying the holder leaves both plans, one per hold, on the clock; they still come due,
    // but add no reset.
    EXPECT_EQ(r.temps.nb_en_attente(), 2u);
    r.attendre_ms(intervalle);
    EXPECT_EQ(r.nb_relances, 2);
    EXPECT_EQ(r.temps.nb_en_attente(), 0u);
}
