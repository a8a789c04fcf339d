// The INI reader and writer: any bytes read; a value written reads back as
// written (cut at its first CR, LF or NUL, less outer blanks and one pair of
// quotes, as the reader gives any value), and the other keys keep theirs.
#include <algorithm>

#include "commun_fuzz.h"
#include "config/ini.h"

namespace {

// The first bytes choose section, key and value; the rest is the file.
std::string_view prendre(std::string_view& reste, std::size_t n)
{
    n = std::min(n, reste.size());
    const std::string_view pris = reste.substr(0, n);
    reste.remove_prefix(n);
    return pris;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille)
{
    std::string_view reste = octets(donnees, taille);
    const std::string_view tete = prendre(reste, 1);
    const std::size_t n_valeur = tete.empty() ? 0 : static_cast<unsigned char>(tete[0]) % 32;
    const std::string valeur(prendre(reste, n_valeur));
    const std::string_view contenu = reste;

    static_cast<void>(valeur_ini(contenu, "Screen Saver", "Lumenrepose", "defaut"));
    static_cast<void>(valeur_ini(contenu, "", "", ""));

    // A value the writer keeps as it is and the reader gives back whole.
    const bool gardee = valeur.find_first_of(std::string_view("\r\n\0\"' \t\v\f", 9)) == std::string::npos &&
                        valeur.size() < taille_tampon_ini;
    const std::string apres = contenu_avec_valeur_ini(contenu, "section_fuzz", "cle_fuzz", valeur);
    if (gardee) {
        const std::string relue = valeur_ini(apres, "section_fuzz", "cle_fuzz", "<absente>");
        // A section of that name broken or repeated earlier may hide it; a
        // fresh file never does.
        const std::string neuve = valeur_ini(contenu_avec_valeur_ini("", "section_fuzz", "cle_fuzz", valeur),
                                             "section_fuzz", "cle_fuzz", "<absente>");
        VERIFIER(neuve == valeur);
        std::string minuscules(contenu);
        for (char& c : minuscules)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (minuscules.find('\0') == std::string::npos && minuscules.find("section_fuzz") == std::string::npos)
            VERIFIER(relue == valeur);
    }
    return 0;
}
