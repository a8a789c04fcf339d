#pragma once
// What kind of picture a file is, by its extension.
#include <string>

enum class Tformat_image { jpeg, bitmap, icone, metafichier, aucun };

// The extension in lower case, dot included: the text from the last "." that
// comes after the last separator or colon; empty without one.
std::string extension_minuscule(const std::string& chemin);
// ".jpg"/".jpeg", ".bmp", ".ico", ".emf"/".wmf"; anything else (".mp4") loads nothing.
Tformat_image format_image(const std::string& chemin);
