/*
 * Checks that actions planned on a virtual clock wait for their time and run by due time, not by
 * order of planning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/temps.h"

TEST(temps_virtuel, les_actions_planifiees_passent_dans_l_ordre_quand_leur_heure_vient)
{
    Ttemps_virtuel t;
    std::vector<int> vus;
    t.planifier(300, [&] { vus.push_back(300); });
    t.planifier(100, [&] {
        vus.push_back(100);
        t.planifier(150, [&] { vus.push_back(150); });
    });
    t.traiter_messages();
    EXPECT_TRUE(vus.empty());
    t.dormir_ms(200);
    // The action of 100 plans one for 150, already past at 200: it must run in this same pass.
    t.traiter_messages();
    EXPECT_EQ(vus, (std::vector<int>{100, 150}));
    t.dormir_ms(100);
    t.traiter_messages();
    EXPECT_EQ(vus, (std::vector<int>{100, 150, 300}));
    EXPECT_EQ(t.maintenant_ms(), 300);
    EXPECT_EQ(t.nb_en_attente(), 0u);
}
