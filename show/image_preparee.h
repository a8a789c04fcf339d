#pragma once
// A picture ready to be shown: decoded at the scale its effect needs, with
// copies halved down to the smallest size it is shown at, so that each frame
// is drawn from a copy close to the size on screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "show/image_decodee.h"

// What a picture is prepared for: the file and what decides the decode scale.
struct Tdemande_image {
    std::string chemin;
    int effet = 0;  // Rdg1 item
    int32_t zoom_max10 = 10;
    int32_t largeur_ecran = 0;
    int32_t hauteur_ecran = 0;
    bool operator==(const Tdemande_image&) const = default;
};

struct Timage_preparee {
    // The picture's own size, upright at full scale: what the effects' geometry uses.
    int32_t largeur = 0;
    int32_t hauteur = 0;
    // Largest first; none for an empty picture.
    std::vector<Timage_decodee> niveaux;
    bool vide() const { return largeur <= 0 || hauteur <= 0 || niveaux.empty(); }
    // The smallest copy at least largeur_vue wide (the largest when none is).
    const Timage_decodee& niveau_pour(int32_t largeur_vue) const;
};

// Adds the halved copies down to largeur_min (the copy below it is not made).
void ajouter_niveaux(Timage_preparee& image, int32_t largeur_min);
