/*
 * Checks how a path whose file name may have been cut at 80 characters is matched to a file on
 * disk. Each case fills its own temporary folder, asks for one name in it and compares the whole
 * path returned, which stays the one asked for when no file fits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "show/nom_tronque.h"

namespace {

// 76 + 4 characters make exactly 80, the one length completed by prefix here; 79 and 81 come back
// unchanged.
const std::string coupe80 = std::string(76, 'n') + "_IMG";
const std::string long85 = coupe80 + "_0001";

}  // namespace

TEST(resoudre_nom_tronque, cas)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> arbre;  // a final "/" makes a folder
        std::string demande, attendu;
    };
    const std::vector<Cas> cas = {
        {"retrouve d'apres sa coupe", {"autre.jpg", long85}, coupe80, long85},
        {"80 caracteres qui existent", {coupe80, long85}, coupe80, coupe80},
        {"rien ne commence ainsi", {"autre.jpg", std::string(85, 'z')}, coupe80, coupe80},
        {"79 caracteres: pas coupe", {coupe80.substr(0, 79) + "xyz"}, coupe80.substr(0, 79), coupe80.substr(0, 79)},
        {"81 caracteres: pas coupe", {coupe80 + "ab"}, coupe80 + "a", coupe80 + "a"},
        {"un dossier ne compte pas", {long85 + "/"}, coupe80, coupe80},
        {"le fichier plutot que le dossier", {coupe80 + "_dossier/", long85}, coupe80, long85},
        {"dossier absent", {}, "absent/" + coupe80, "absent/" + coupe80},
    };
    for (const auto& c : cas) {
        Tdossier_temporaire d;
        for (const auto& e : c.arbre) {
            // back() on an empty string is undefined, so an arbre entry needs at least one
            // character.
            if (e.back() == '/')
                std::filesystem::create_directories(d / e);
            else
                d.fichier(e);
        }
        EXPECT_EQ(resoudre_nom_tronque(d / c.demande), d / c.attendu) << c.nom;
    }
}
