#include "platform/memoire.h"

#include <cstdint>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

void demander_grandes_pages([[maybe_unused]] void* debut, [[maybe_unused]] std::size_t taille)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t grande_page = std::uintptr_t{2} << 20;
    const auto a = (reinterpret_cast<std::uintptr_t>(debut) + grande_page - 1) & ~(grande_page - 1);
    const auto b = (reinterpret_cast<std::uintptr_t>(debut) + taille) & ~(grande_page - 1);
    if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
#endif
}
