/*
 * Appends halved copies, largest first, so a search from the back meets the smallest sufficient
 * one.
 */
#include "show/image_preparee.h"

const Timage_decodee& Timage_preparee::niveau_pour(int32_t largeur_vue) const
{
    for (auto n = niveaux.rbegin(); n != niveaux.rend(); ++n)
        if (n->largeur >= largeur_vue) return *n;
    return niveaux.front();
}

void ajouter_niveaux(Timage_preparee& image, int32_t largeur_min)
{
    if (image.niveaux.empty()) return;
    while (true) {
        const Timage_decodee& dernier = image.niveaux.back();
        // From width 2001 with largeur_min 500, this adds 1001 and 501, not 251.
        if ((dernier.largeur + 1) / 2 < largeur_min || dernier.largeur < 2 || dernier.hauteur < 2) break;
        // push_back may reallocate, so dernier is taken anew each turn.
        image.niveaux.push_back(reduire_de_moitie(dernier));
    }
}
