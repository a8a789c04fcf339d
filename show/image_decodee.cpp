#include "show/image_decodee.h"

#include <cstdint>

#include "platform/memoire.h"

namespace {

// Two channels at a time: blue and red in the low lanes, green and the filler
// byte in the high ones; a lane's sum of four bytes stays below 2^16.
constexpr uint32_t voies = 0x00FF00FF;

uint32_t moyenne(const uint32_t* p, int n)
{
    uint32_t a = 0, b = 0;
    for (int i = 0; i < n; ++i) {
        a += p[i] & voies;
        b += (p[i] >> 8) & voies;
    }
    // Halves go up: (sum + n / 2) / n in each lane; n is 1, 2 or 4.
    const int decalage = n == 4 ? 2 : n == 2 ? 1 : 0;
    const uint32_t demi = (static_cast<uint32_t>(n) / 2) * 0x00010001u;
    return (((a + demi) >> decalage) & voies) | ((((b + demi) >> decalage) & voies) << 8);
}

}  // namespace

void allouer_pixels(Timage_decodee& image, int32_t largeur, int32_t hauteur)
{
    const std::size_t n = static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur);
    image.pixels.clear();
    image.pixels.reserve(n);
    demander_grandes_pages(image.pixels.data(), n * sizeof(uint32_t));
    image.pixels.resize(n);
    image.largeur = largeur;
    image.hauteur = hauteur;
}

Timage_decodee reduire_de_moitie(const Timage_decodee& image)
{
    Timage_decodee r;
    if (image.vide()) return r;
    const int32_t L = image.largeur, H = image.hauteur;
    allouer_pixels(r, (L + 1) / 2, (H + 1) / 2);
    uint32_t* sortie = r.pixels.data();
    for (int32_t y = 0; y < H; y += 2) {
        const uint32_t* l0 = image.pixels.data() + static_cast<std::size_t>(y) * L;
        const uint32_t* l1 = y + 1 < H ? l0 + L : nullptr;
        for (int32_t x = 0; x < L; x += 2) {
            uint32_t bloc[4];  // what exists of the 2 x 2 block: 1, 2 or 4 pixels
            int n = 0;
            bloc[n++] = l0[x];
            if (x + 1 < L) bloc[n++] = l0[x + 1];
            if (l1) {
                bloc[n++] = l1[x];
                if (x + 1 < L) bloc[n++] = l1[x + 1];
            }
            *sortie++ = moyenne(bloc, n);
        }
    }
    return r;
}
