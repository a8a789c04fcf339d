/*
 * Cuts fields out of separated texts, rewrites texts in place, splits paths at separateur and
 * clamps integers. The functions keep no state between calls; extraire_champ alone leans on the
 * trimming routines of util/texte.h.
 */
#include "util/champs.h"

#include <algorithm>

#include "platform/dossier_donnees.h"
#include "util/texte.h"

std::string extraire_champ(const std::string& texte, uint8_t n, char sep)
{
    std::string t;
    t.reserve(texte.size() + 2);
    for (char c : texte)
        if (c != sep || t.empty() || t.back() != sep) t += c;
    if (t.empty()) return "_extraitUTIL<" + texte + ">";
    // With a separator at both ends, field n lies between separators n and n + 1. For ";;a; b ;",
    // n = 2 and ';', t is ";a; b ;": the last pass leaves p1 = 2 and p2 = 6, and " b " is trimmed
    // to "b".
    if (t.front() != sep) t.insert(t.begin(), sep);
    if (t.back() != sep) t += sep;

    // Each separator passed is overwritten with a double quote so that the next
    // search finds the following one.
    std::size_t p1 = std::string::npos;
    std::size_t p2 = std::string::npos;
    for (int i = 0; i < n; ++i) {
        p1 = t.find(sep);
        if (p1 != std::string::npos) t[p1] = '"';
        p2 = t.find(sep);
    }
    // Field 0 skips the loop and leaves both at npos; past the last field, p2 finds nothing.
    if (p1 == std::string::npos || p2 == std::string::npos || p2 <= p1 + 1) return {};
    return coupe_blancs_gauche(coupe_blancs_droite(t.substr(p1 + 1, p2 - p1 - 1)));
}

void masque_chiffres(std::string& texte, char chiffre, char autre)
{
    for (char& c : texte) c = (c >= '0' && c <= '9') ? chiffre : autre;
    texte += autre;
}

void sans_lettres(std::string& texte)
{
    std::erase_if(texte, [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code >= 65 && code <= 122;
    });
}

void remplacer_car(char de, char vers, std::string& texte)
{
    std::replace(texte.begin(), texte.end(), de, vers);
}

std::string dernier_composant(const std::string& chemin)
{
    std::string c = chemin;
    if (!c.empty() && c.back() == separateur) c.pop_back();
    const auto p = c.rfind(separateur);
    return p == std::string::npos ? c : c.substr(p + 1);
}

std::string repertoire_de(const std::string& chemin)
{
    const auto p = chemin.rfind(separateur);
    return p == std::string::npos ? std::string() : chemin.substr(0, p);
}

std::string nom_de(const std::string& chemin)
{
    const auto p = chemin.rfind(separateur);
    return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

void borner(int32_t& v, int32_t borne_basse, int32_t borne_haute)
{
    // With v = 4, a low bound of 5 and a high bound of 3, v goes to 5, then to 3.
    if (v < borne_basse) v = borne_basse;
    if (v > borne_haute) v = borne_haute;
}
