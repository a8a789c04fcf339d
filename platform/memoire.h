#pragma once
// Hints to the system about large buffers, and buffers made to be filled.
#include <cstddef>
#include <memory>

// Asks for the buffer's whole 2 MiB pages to be large pages: filling a fresh
// picture then costs a few page faults instead of tens of thousands. A hint
// only; nothing happens where the system has no such thing.
void demander_grandes_pages(void* debut, std::size_t taille);

// Gives back the bytes of octets_a_remplir, in the way they were had.
class Tliberer_octets {
public:
    explicit Tliberer_octets(bool grandes_pages = false) : grandes_pages_(grandes_pages) {}
    void operator()(unsigned char* p) const;

private:
    bool grandes_pages_;
};
using Toctets = std::unique_ptr<unsigned char[], Tliberer_octets>;

// n bytes, not zeroed, for a caller that fills them at once. From 2 MiB on
// they lie in whole large pages, aligned and asked for as such (the last one
// partly used): filling them costs a page fault per 2 MiB, head and tail
// included, instead of one per 4 KiB there. Raises std::bad_alloc.
Toctets octets_a_remplir(std::size_t n);
