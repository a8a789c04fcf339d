/*
 * Checks that nb_processeurs_disponibles follows the affinity mask of the process: first the mask
 * it starts with, then one narrowed to a single core. The first mask is kept throughout, to choose
 * a core that is allowed and to put things back.
 */
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

#include "platform/processeurs.h"

// A process pinned to some cores (taskset, or Windows' affinity) counts those,
// not the machine's.
TEST(nb_processeurs_disponibles, ceux_que_l_affinite_permet)
{
#ifdef _WIN32
    DWORD_PTR avant = 0;
    DWORD_PTR systeme = 0;
    ASSERT_TRUE(::GetProcessAffinityMask(::GetCurrentProcess(), &avant, &systeme));
    std::size_t n = 0;
    // Each turn clears the lowest set bit, so 1011 in binary takes three turns.
    for (DWORD_PTR m = avant; m != 0; m &= m - 1) ++n;
    EXPECT_EQ(nb_processeurs_disponibles(), n);

    const DWORD_PTR un = avant & (~avant + 1);  // the lowest core allowed
    ASSERT_TRUE(::SetProcessAffinityMask(::GetCurrentProcess(), un));
    // The count is held until the mask is restored, so a wrong one does not leave later tests on
    // one core.
    const std::size_t seul = nb_processeurs_disponibles();
    ASSERT_TRUE(::SetProcessAffinityMask(::GetCurrentProcess(), avant));
    EXPECT_EQ(seul, 1u);
#else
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
#endif
}
