#pragma once
// The numbered test pictures: white squares, each showing its own number.
#include <string>

// Writes image_001.bmp to image_<nb>.bmp into dossier, which must exist:
// 200 x 200, white, the number centred in black. Raises erreur_lumen at the
// first file that cannot be written; the files before it stay.
void ecrire_images_numerotees(const std::string& dossier, int nb = 320);
