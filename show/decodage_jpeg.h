#pragma once
// JPEG files decoded by libjpeg-turbo at the scale the screen needs, straight
// into the picture's buffer, and turned upright by their EXIF orientation
// (a quarter turn band by band as the rows come, the others in place after).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "show/annulation.h"
#include "show/image_decodee.h"

struct Tjpeg_decode {
    Timage_decodee image;        // upright; empty when the file cannot be decoded
    int32_t largeur_pleine = 0;  // upright size at scale 1
    int32_t hauteur_pleine = 0;
    int echelle_huitiemes = 8;   // the scale decoded, M/8
};
// Decodes at the smallest of 1/8, 1/4, 1/2, 1 whose upright width and height
// are at least what besoin asks, told the picture's upright full size once the
// header is read (0, 0: the smallest scale), so that the file is opened once.
// A file that cannot be opened or decoded gives an empty image (and the rest of
// the result at its defaults); damaged data that the decoder gets past, a file
// cut in the middle of its pixels for one, still gives the picture.
// A decode called off through annulation (looked at between bands of rows and
// while the scans of a progressive file are read) stops there and gives an
// empty image too.
using Tbesoin_jpeg = std::function<std::pair<int32_t, int32_t>(int32_t largeur, int32_t hauteur)>;
[[nodiscard]] Tjpeg_decode decoder_jpeg(const std::string& chemin, const Tbesoin_jpeg& besoin,
                                        const Tannulation* annulation = nullptr);
// Decodes at the scale echelle_huitiemes / 8: 1, 2, 4 or 8 (any other value is 8).
Tjpeg_decode decoder_jpeg_echelle(const std::string& chemin, int echelle_huitiemes);

// A picture whose decoded pixels would take more than this is decoded at the
// largest smaller scale that fits, and not at all when even 1/8 does not.
constexpr int64_t limite_octets_image = int64_t{256} << 20;
