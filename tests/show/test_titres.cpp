/*
 * Checks the captions built from an image path: one for a random draw, one for navigation and one
 * for replay. The rows are tables of mode and expected text, and paths pass through natif first so
 * that the same rows hold whichever separator the platform uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dossier_donnees.h"
#include "show/titres.h"

namespace {

// The rows write paths with "\"; the program splits at the native separator.
std::string natif(std::string chemin)
{
    std::replace(chemin.begin(), chemin.end(), '\\', separateur);
    return chemin;
}

// Dots stand in a folder name as well as in the file name, so the rows show how far each caption
// replaces them.
const std::string image_mer = "\\photos.2007\\2007 08 mer\\img.01.jpg";

}  // namespace

// The " \ " between folder and name is caption text on every system.
TEST(titre_tirage, par_mode)
{
    struct Cas {
        int mode;
        int32_t i, nb_img;
        std::string img, attendu;
    };
    // Mode 1 shows the folder and mode 2 adds the file; other modes give an empty text. For
    // "x.jpg" the folder is empty, so the two spaces after the counter meet the one before the
    // backslash.
    const std::vector<Cas> cas = {
        {2, 12, 500, image_mer, "(12/500)  2007 08 mer \\ img 01 jpg"},
        {1, 12, 500, image_mer, "(12/500)  2007 08 mer"},
        {1, 0, 1, "\\a\\v.1\\x.jpg", "(0/1)  v 1"},
        {2, 3, 9, "x.jpg", "(3/9)   \\ x jpg"},
        {0, 12, 500, image_mer, ""},
        {3, 12, 500, image_mer, ""},
        {-1, 12, 500, image_mer, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(titre_tirage(c.mode, c.i, c.nb_img, natif(c.img)), c.attendu) << c.mode << " " << c.img;
}

TEST(titre_navigation, par_mode)
{
    struct Cas {
        int mode;
        std::string attendu;  // paths with "\"
    };
    const std::vector<Cas> cas = {
        {0, " "},
        {1, " [3 / 10]  \\photos 2007\\2007 08 mer"},
        {2, " [3]  \\photos 2007\\2007 08 mer\\img 01 jpg"},
        {3, ""},
        {-1, ""},
    };
    // The expected text is converted too, because this caption keeps the path's own separators.
    for (const auto& c : cas) EXPECT_EQ(titre_navigation(c.mode, 3, 10, natif(image_mer)), natif(c.attendu)) << c.mode;
}

TEST(titre_rejeu, chemin_entier_en_virgules)
{
    EXPECT_EQ(titre_rejeu(natif(image_mer)), natif("\\photos,2007\\2007 08 mer\\img,01,jpg"));
}
