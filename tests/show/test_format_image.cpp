/*
 * Checks over a table of paths that the last extension, read in lower case with its dot, decides
 * an image's format, and that an unknown or missing one gives aucun; the paths are plain text and
 * no file is created.
 */
#include <gtest/gtest.h>

#include "commun/dossier_temporaire.h"
#include "show/format_image.h"

TEST(format_image, par_l_extension_en_minuscules)
{
    struct Tcas {
        const char* chemin;
        const char* extension;
        Tformat_image format;
    };
    // What counts is the part from the last dot: a.jpg.txt is .txt, so aucun and not jpeg.
    const Tcas cas[] = {
        {"/p/a.jpg", ".jpg", Tformat_image::jpeg},
        {"/p/A.JPG", ".jpg", Tformat_image::jpeg},
        {"/p/a.JpEg", ".jpeg", Tformat_image::jpeg},
        {"/p/scan.BMP", ".bmp", Tformat_image::bitmap},
        {"/p/i.ico", ".ico", Tformat_image::icone},
        {"/p/m.wmf", ".wmf", Tformat_image::metafichier},
        {"/p/m.EMF", ".emf", Tformat_image::metafichier},
        {"/p/film.mp4", ".mp4", Tformat_image::aucun},
        {"/p/a.jpg.txt", ".txt", Tformat_image::aucun},
        {"/p.jpg/sans", "", Tformat_image::aucun},   // the dot is in a folder's name
        {"c:fichier", "", Tformat_image::aucun},
        {"/p/sans", "", Tformat_image::aucun},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(extension_minuscule(chemin_natif(c.chemin)), c.extension) << c.chemin;
        EXPECT_EQ(format_image(chemin_natif(c.chemin)), c.format) << c.chemin;
    }
}
