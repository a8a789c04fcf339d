/*
 * Allocates buffers to be filled and, from 2 MiB on, aligns them, rounds them up and asks for
 * large pages; the deleter carries a flag telling which delete matches.
 */
#include "platform/memoire.h"

#include <cstdint>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t grande_page = std::size_t{2} << 20;

}  // namespace

void demander_grandes_pages([[maybe_unused]] void* debut, [[maybe_unused]] std::size_t taille)
{
#ifdef MADV_HUGEPAGE
    // The start is rounded up and the end down, so that no page reaching outside the buffer is
    // asked for: 1 to 5 MiB gives 2 to 4, while 1 to 3 gives b equal to a and no call.
    const auto a = (reinterpret_cast<std::uintptr_t>(debut) + grande_page - 1) & ~(grande_page - 1);
    const auto b = (reinterpret_cast<std::uintptr_t>(debut) + taille) & ~(grande_page - 1);
    // A hint: refused, the pages are small ones and nothing else changes.
    if (b > a) static_cast<void>(::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE));
#endif
}

void Tliberer_octets::operator()(unsigned char* p) const
{
    // Memory from the aligned new must go back through the aligned delete, with the same
    // alignment.
    if (grandes_pages_)
        ::operator delete[](p, std::align_val_t{grande_page});
    else
        delete[] p;
}

Toctets octets_a_remplir(std::size_t n)
{
    // Smaller, a large page would be mostly cleared for nothing.
    if (n < grande_page) return Toctets(new unsigned char[n], Tliberer_octets(false));
    // Rounded up so that the last large page belongs wholly to the buffer: 3 MiB takes 4.
    const std::size_t arrondi = (n + grande_page - 1) & ~(grande_page - 1);
    auto* p = static_cast<unsigned char*>(::operator new[](arrondi, std::align_val_t{grande_page}));
    demander_grandes_pages(p, arrondi);
    return Toctets(p, Tliberer_octets(true));
}
