#pragma once
// Cameras store how the picture must be turned to stand upright (the EXIF
// orientation, 1 to 8). The one place that maps it to a rotation.
#include <cstddef>
#include <cstdint>

#include "show/image_decodee.h"

// The rotate-flip type of an orientation value: 0 none, 1 90° clockwise,
// 2 180°, 3 270°, 4 flip X, 5 90° + flip X, 6 180° + flip X, 7 270° + flip X.
// Any value outside 1 .. 8 gives 0.
int rotation_de_l_orientation(int orientation);
// True when the rotation exchanges width and height.
bool rotation_echange_les_cotes(int rotation);
// The picture turned and flipped as rotation says.
Timage_decodee appliquer_rotation(Timage_decodee image, int rotation);
// Rows y0 .. y0 + nb_lignes - 1 of a stored picture largeur x hauteur (the
// rows end to end from `lignes`) put at their places in `sortie`, the picture
// turned by rotation, already at its size. A decoder turns each band of rows
// as it comes, while the band is still in cache.
void poser_lignes_tournees(const uint32_t* lignes, int32_t largeur, int32_t hauteur, int32_t y0, int32_t nb_lignes,
                           int rotation, Timage_decodee& sortie);

// The first byte of the value of tag 0x0112 in an APP1 "Exif" segment's
// content (from "Exif\0\0" on); 0 when there is none or the data is damaged.
int orientation_exif(const unsigned char* donnees, std::size_t taille);
