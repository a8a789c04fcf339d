#pragma once
// The exclusion file: the folders and single images the user never wants
// shown, written by hand, read once per start.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "index/filtres.h"

inline constexpr const char* nom_fichier_exclusion = "Lumenrepose_exclusion.txt";

// A numbered run longer than this adds nothing: a slip of the finger
// («IMG_1...IMG_99999999») would otherwise fill the memory with names.
inline constexpr int64_t nb_max_noms_serie = 100'000;

// The items of all lines together: a file written by a program gone wrong
// must not fill the memory either.
inline constexpr std::size_t nb_max_items_exclusion = 1'000'000;
// Told at the start when a file went past it.
std::string texte_limite_exclusion();

// The lists of the file; empty, without a word, when the box is unchecked or
// the file does not exist. An existing file that cannot be read raises erreur_es.
Texclusions lire_fichier_exclusion(const std::string& chemin_fichier, bool fic_exclusion_coche);

// The lists given by the bytes of such a file.
Texclusions lire_exclusions(std::string_view contenu);
