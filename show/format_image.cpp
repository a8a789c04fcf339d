/*
 * Tells a picture's kind from its path alone, without opening the file: the extension is cut out
 * and lowered, then compared.
 */
#include "show/format_image.h"

#include "platform/dossier_donnees.h"

std::string extension_minuscule(const std::string& chemin)
{
    const auto point = chemin.rfind('.');
    if (point == std::string::npos) return {};
    const auto fin_dossier = chemin.find_last_of(std::string{separateur, ':'});
    // A dot inside a folder's name doesn't count: "x.y:z" has its dot at 1, its colon at 3, so no
    // extension.
    if (fin_dossier != std::string::npos && fin_dossier > point) return {};
    std::string e = chemin.substr(point);
    // ASCII only, whatever the locale.
    for (char& c : e)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return e;
}

Tformat_image format_image(const std::string& chemin)
{
    const std::string e = extension_minuscule(chemin);
    if (e == ".jpg" || e == ".jpeg") return Tformat_image::jpeg;
    if (e == ".bmp") return Tformat_image::bitmap;
    if (e == ".ico") return Tformat_image::icone;
    if (e == ".emf" || e == ".wmf") return Tformat_image::metafichier;
    return Tformat_image::aucun;
}
