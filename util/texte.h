#pragma once
// Small text routines shared by the settings reader, the filters, the exclusion
// file and the date caption. Texts are Windows-1252 bytes; a space is byte 32
// only (tabs and the non-breaking space are never trimmed).
#include <cstdint>
#include <string>
#include <string_view>

std::string coupe_blancs_gauche(const std::string& texte);
std::string coupe_blancs_droite(const std::string& texte);
std::string coupe_blancs(const std::string& texte);

// A month typed as «7» compares as «07»; anything else is only trimmed.
std::string deux_chiffres(const std::string& texte);

// "'texte' n'est pas une valeur entière correcte", the conversion message.
std::string message_pas_entier(const std::string& texte);

// The trimmed text as a decimal integer, defaut when it is empty. A text that
// is not one shows the conversion message and gives 0, never defaut.
int32_t texte_en_entier(const std::string& texte, int32_t defaut);

// «IMG_0012.JPG» is «IMG_» and 12: the letters and the digits before the first dot.
struct Tnom_et_numero {
    std::string nom;
    int32_t numero = 0;
};
Tnom_et_numero nom_et_numero(const std::string& nom_fic);

// «2014-05-12» or «2014-05» at the start of the path's last component, else empty.
std::string prefixe_date(const std::string& chemin);

// ASCII upper-casing: a to z become A to Z, every other byte stays.
inline char majuscule_ascii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
void majuscules_ascii(std::string& texte);
// Equal once both are upper-cased on a to z.
bool egaux_sans_casse_ascii(std::string_view a, std::string_view b);

// Folded for word comparison: a-z upper-cased, spaces and hyphens dropped,
// accented letters brought to their base letter in their own case.
std::string sans_accents(const std::string& texte);

// Replaces the first occurrence of cherche in texte by par, keeping at most 255
// characters after it. An empty cherche is never found.
void remplacer_premier(const std::string& cherche, const std::string& par, std::string& texte);

// Brings back the accented letters of a UTF-8 file read as single bytes.
void reparer_utf8(std::string& texte);
