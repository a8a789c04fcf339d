#include <gtest/gtest.h>
#include <sched.h>

#include "platform/processeurs.h"

// A process pinned to some cores (taskset) counts those, not the machine's.
TEST(nb_processeurs_disponibles, ceux_que_l_affinite_permet)
{
    cpu_set_t avant;
    ASSERT_EQ(::sched_getaffinity(0, sizeof avant, &avant), 0);
    EXPECT_EQ(nb_processeurs_disponibles(), static_cast<std::size_t>(CPU_COUNT(&avant)));

    int premier = 0;
    while (!CPU_ISSET(premier, &avant)) ++premier;
    cpu_set_t un;
    CPU_ZERO(&un);
    CPU_SET(premier, &un);
    ASSERT_EQ(::sched_setaffinity(0, sizeof un, &un), 0);
    const std::size_t seul = nb_processeurs_disponibles();
    ASSERT_EQ(::sched_setaffinity(0, sizeof avant, &avant), 0);
    EXPECT_EQ(seul, 1u);
}
