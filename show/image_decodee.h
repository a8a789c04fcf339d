#pragma once
// A decoded picture in memory: 32-bit pixels 0xFFRRGGBB in the machine's
// order (what Qt calls RGB32), rows end to end.
#include <cstdint>
#include <vector>

struct Timage_decodee {
    int32_t largeur = 0;
    int32_t hauteur = 0;
    std::vector<uint32_t> pixels;  // largeur x hauteur
    bool vide() const { return largeur <= 0 || hauteur <= 0; }
    uint32_t pixel(int32_t x, int32_t y) const { return pixels[static_cast<std::size_t>(y) * largeur + x]; }
};

// Sets the size and a buffer for it, every pixel 0. A picture of tens of
// megabytes is fresh memory, which the system hands over page by page on first
// touch: it is asked for in large pages, where the system has them.
void allouer_pixels(Timage_decodee& image, int32_t largeur, int32_t hauteur);

// Half the size in both directions (rounded up), each pixel the mean of its 2 x 2 block.
Timage_decodee reduire_de_moitie(const Timage_decodee& image);
