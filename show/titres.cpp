#include "show/titres.h"

#include "util/champs.h"

namespace {

std::string points_en(char vers, std::string texte)
{
    remplacer_car('.', vers, texte);
    return texte;
}

}  // namespace

std::string titre_tirage(int mode, int32_t i, int32_t nb_img, const std::string& img_crt)
{
    if (mode != 1 && mode != 2) return {};
    // Appended piece by piece: GCC 12 at -O3 mistakes "(" + to_string(i) for an overlapping copy.
    std::string titre = "(";
    titre += std::to_string(i);
    titre += '/';
    titre += std::to_string(nb_img);
    titre += ")  ";
    titre += dernier_composant(repertoire_de(img_crt));
    // " \ " is part of the caption on every system, not a path separator.
    if (mode == 2) titre += " \\ " + nom_de(img_crt);
    return points_en(' ', titre);
}

std::string titre_navigation(int mode, int32_t idx_passee, int32_t nb_img, const std::string& img_crt)
{
    switch (mode) {
    case 0:
        return " ";
    case 1:
        return points_en(' ', " [" + std::to_string(idx_passee) + " / " + std::to_string(nb_img) + "]  " +
                                  repertoire_de(img_crt));
    case 2:
        return points_en(' ', " [" + std::to_string(idx_passee) + "]  " + img_crt);
    default:
        return {};
    }
}

std::string titre_rejeu(const std::string& img)
{
    return points_en(',', img);
}
