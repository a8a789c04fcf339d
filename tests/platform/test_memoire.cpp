#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/memoire.h"

// Every byte asked for can be written, and a buffer of a large page or more
// starts on a large page boundary; both kinds are given back as they were had.
TEST(octets_a_remplir, taille_demandee_et_alignement)
{
    constexpr std::size_t mio = std::size_t{1} << 20;
    const std::size_t tailles[] = {0, 1, 88, 2 * mio - 1, 2 * mio, 2 * mio + 1, 5 * mio};
    for (const std::size_t n : tailles) {
        Toctets octets = octets_a_remplir(n);
        ASSERT_NE(octets.get(), nullptr) << n;
        std::memset(octets.get(), 0xA5, n);
        if (n > 0) {
            EXPECT_EQ(octets[n - 1], 0xA5) << n;
        }
        if (n >= 2 * mio) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(octets.get()) % (2 * mio), 0u) << n;
        }
    }
}
