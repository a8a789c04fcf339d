#pragma once
// The settings file: lines of key, " = " and value, mirrored in memory by a
// list of lines that the typed readers and writers work on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Tliste_prm = std::vector<std::string>;

// Clears the list, then takes the file's lines when it exists.
void charger_fichier_prm(Tliste_prm& liste, const std::string& chemin);
// Writes the list whole, each line ended by CR LF.
void enregistrer_fichier_prm(const Tliste_prm& liste, const std::string& chemin);

// The first line whose text before its first "=" is cle + " " (letter case
// aside) gives the value after that "=", less its outer spaces; the default
// when no line matches or the value is empty.
std::string lire_valeur(const Tliste_prm& liste, std::string_view cle, const std::string& defaut);
// Raise erreur_conversion when the text found (or the default) is not an integer.
int32_t lire_entier(const Tliste_prm& liste, std::string_view cle, const std::string& defaut);
// As lire_entier; on success the field receives the text that was converted.
int32_t lire_entier_edit(const Tliste_prm& liste, std::string_view cle, const std::string& defaut, std::string& champ);
bool lire_booleen(const Tliste_prm& liste, std::string_view cle, const std::string& defaut);

void ecrire_texte(Tliste_prm& liste, std::string_view cle, std::string_view texte);
void ecrire_label(Tliste_prm& liste, std::string_view cle, std::string_view legende);
// Converts the field's text (raising erreur_conversion, the variable left as
// it was), stores it in the variable and writes it in decimal.
void ecrire_entier_edit(Tliste_prm& liste, std::string_view cle, const std::string& champ, int32_t& variable);
void ecrire_radio(Tliste_prm& liste, std::string_view cle, int index);
void ecrire_case(Tliste_prm& liste, std::string_view cle, bool cochee);

// A signed 32-bit integer: optional sign, then decimal digits or "$" and
// hexadecimal digits. Anything else raises erreur_conversion with the text
// "'%s' n'est pas une valeur entière correcte".
int32_t convertir_entier(const std::string& texte);
