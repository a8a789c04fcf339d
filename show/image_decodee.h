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

// Half the size in both directions (rounded up), each pixel the mean of its 2 x 2 block.
Timage_decodee reduire_de_moitie(const Timage_decodee& image);
