#include "util/texte.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/dossier_donnees.h"
#include "platform/messagerie.h"

std::string coupe_blancs_gauche(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(' ');
    return debut == std::string::npos ? std::string() : texte.substr(debut);
}

std::string coupe_blancs_droite(const std::string& texte)
{
    const auto fin = texte.find_last_not_of(' ');
    return fin == std::string::npos ? std::string() : texte.substr(0, fin + 1);
}

std::string coupe_blancs(const std::string& texte)
{
    return coupe_blancs_droite(coupe_blancs_gauche(texte));
}

std::string deux_chiffres(const std::string& texte)
{
    std::string u = coupe_blancs(texte);
    return u.size() == 1 ? "0" + u : u;
}

std::string message_pas_entier(const std::string& texte)
{
    return "'" + texte + "' n'est pas une valeur entière correcte"_cp;
}

int32_t texte_en_entier(const std::string& texte, int32_t defaut)
{
    const std::string u = coupe_blancs(texte);
    if (u.empty()) return defaut;

    std::size_t i = 0;
    const bool negatif = u[0] == '-';
    if (u[0] == '+' || u[0] == '-') ++i;
    // The magnitude stops growing once it is out of range, so any number of
    // digits is read without overflow.
    const int64_t limite = negatif ? int64_t{2147483648} : int64_t{2147483647};
    int64_t valeur = 0;
    bool correct = i < u.size();
    for (; correct && i < u.size(); ++i) {
        if (u[i] < '0' || u[i] > '9') correct = false;
        else valeur = std::min(valeur * 10 + (u[i] - '0'), limite + 1);
    }
    if (correct && valeur <= limite) return static_cast<int32_t>(negatif ? -valeur : valeur);

    messagerie().informer("EConvertError\n\r" + message_pas_entier(u));
    return 0;
}

Tnom_et_numero nom_et_numero(const std::string& nom_fic)
{
    Tnom_et_numero resultat;
    std::string chiffres;
    for (char c : std::string_view(nom_fic).substr(0, nom_fic.find('.'))) {
        if (c >= '0' && c <= '9') chiffres += c;
        else resultat.nom += c;
    }
    resultat.numero = texte_en_entier(chiffres, 0);
    return resultat;
}

std::string prefixe_date(const std::string& chemin)
{
    const auto sep = chemin.rfind(separateur);
    const std::string c = sep == std::string::npos ? chemin : chemin.substr(sep + 1);
    if (c.size() >= 10 && c[4] == '-' && c[7] == '-') return c.substr(0, 10);
    if (c.size() >= 7 && c[4] == '-') return c.substr(0, 7);
    return {};
}

namespace {

// Same position in both rows: the accented letter and its base letter.
constexpr char accents_source[] =
    "\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5"
    "\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB"
    "\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF"
    "\xD2\xD3\xD4\xD5\xD6\xD8\xF2\xF3\xF4\xF5\xF6\xF8"
    "\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC"
    "\xDD\x9F\xFD\xFF\xC7\xE7\xD1\xF1";
constexpr char accents_cible[] = "AAAAAAaaaaaaEEEEeeeeIIIIiiiiOOOOOOooooooUUUUuuuuYYyyCcNn";
static_assert(sizeof accents_source == 57 && sizeof accents_cible == 57);

}  // namespace

void majuscules_ascii(std::string& texte)
{
    for (char& c : texte) c = majuscule_ascii(c);
}

bool egaux_sans_casse_ascii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (majuscule_ascii(a[i]) != majuscule_ascii(b[i])) return false;
    return true;
}

std::string sans_accents(const std::string& texte)
{
    std::string resultat;
    resultat.reserve(texte.size());
    for (char c : texte) {
        c = majuscule_ascii(c);
        if (c == ' ' || c == '-') continue;
        // The terminating zero of the row must not match a zero byte.
        const char* trouve = c ? std::strchr(accents_source, c) : nullptr;
        resultat += trouve ? accents_cible[trouve - accents_source] : c;
    }
    return resultat;
}

void remplacer_premier(const std::string& cherche, const std::string& par, std::string& texte)
{
    if (cherche.empty()) return;
    const auto p = texte.find(cherche);
    if (p == std::string::npos) return;
    texte = texte.substr(0, p) + par + texte.substr(p + cherche.size(), 255);
}

namespace {

struct Tsequence_utf8 {
    std::string_view cherche;
    char par;
};

// The order matters: each pass applies the rows in turn. The ø and U+201A rows
// give ° and é on purpose: that is what the files seen in practice meant.
constexpr std::array<Tsequence_utf8, 20> sequences_utf8{{
    {"\xC3\xA9", '\xE9'},         {"\xC3\x83\xC2\xA9", '\xE9'}, {"\xC2\xB0", '\xB0'},
    {"\xC3\xB4", '\xF4'},         {"\xC3\xA8", '\xE8'},         {"\xC3\xA7", '\xE7'},
    {"\xC3\xA0", '\xE0'},         {"\xC3\xA2", '\xE2'},         {"\xC3\xAA", '\xEA'},
    {"\xC3\xAE", '\xEE'},         {"\xC3\xB4", '\xF4'},         {"\xC3\xBB", '\xFB'},
    {"\xC3\xB8", '\xB0'},         {"\xE2\x80\x9A", '\xE9'},     {"\xC3\xB9", '\xF9'},
    {"\xC3\xAF", '\xEF'},         {"\xC3\xBC", '\xFC'},         {"\xC3\xA4", '\xE4'},
    {"\xC3\xB6", '\xF6'},         {"\xC3\x89", '\xC9'},
}};

}  // namespace

void reparer_utf8(std::string& texte)
{
    // Passes apply the rows in turn, each to its first occurrence, and a
    // repair keeps at most 255 characters after it; the order and that bound
    // make the result. Two things keep the time in proportion to the text: a
    // pass that repairs nothing ends the work (the next ones would do the
    // same), and no row is looked for before borne, where none can begin:
    // rows begin with C2, C3 or E2, and a repair makes a new one begin at
    // most one byte before it (C2 then the ° it gave).
    std::size_t borne = texte.find_first_of("\xC2\xC3\xE2");
    if (borne == std::string::npos) return;
    bool change = true;
    for (std::size_t n = 0; change && n < texte.size(); ++n) {
        change = false;
        for (const auto& s : sequences_utf8) {
            const std::size_t p = texte.find(s.cherche, borne);
            if (p == std::string::npos) continue;
            texte.replace(p, s.cherche.size(), 1, s.par);
            texte.resize(std::min(texte.size(), p + 1 + 255));
            borne = std::min(borne, p > 0 ? p - 1 : 0);
            change = true;
        }
    }
}
