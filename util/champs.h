#pragma once
// Field extraction and small helpers of the show and the tools. Texts are
// Windows-1252 bytes, positions count from 1.
#include <cstdint>
#include <string>

// Field n (from 1) of texte between sep characters, trimmed of spaces. Runs of
// sep count as one and the outer ones are optional; field 0 and fields past the
// last are empty. An empty texte gives the marker "_extraitUTIL<>". Texts longer
// than 255 characters are read whole.
std::string extraire_champ(const std::string& texte, uint8_t n, char sep);

// Digits become chiffre, everything else autre, and one autre is appended so
// that a pattern ending in autre also matches at the end of the text.
void masque_chiffres(std::string& texte, char chiffre, char autre);

// Removes the characters of codes 65 to 122 (ASCII letters and [ \ ] ^ _ `).
void sans_lettres(std::string& texte);

void remplacer_car(char de, char vers, std::string& texte);

// The last component of a path, a final separator ignored.
std::string dernier_composant(const std::string& chemin);
// The folder of a path (up to its last separator, without it; empty without
// one) and the name after it (the whole path without one).
std::string repertoire_de(const std::string& chemin);
std::string nom_de(const std::string& chemin);

// v brought into borne_basse .. borne_haute; borne_haute wins when they cross.
void borner(int32_t& v, int32_t borne_basse, int32_t borne_haute);
