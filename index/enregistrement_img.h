#pragma once
// One image of the index as 88 bytes, the form it has on disk: numero_rep
// (32 bits, little-endian), the name's length (0 to 80), the name's bytes then
// zeros up to offset 84, three zero bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::size_t taille_enregistrement = 88;
inline constexpr std::size_t longueur_max_nom_fic = 80;

inline int32_t numero_rep_enregistrement(const unsigned char* e)
{
    const uint32_t u = uint32_t{e[0]} | uint32_t{e[1]} << 8 | uint32_t{e[2]} << 16 | uint32_t{e[3]} << 24;
    return static_cast<int32_t>(u);
}

// The length byte as it is stored; a sound record holds at most 80.
inline std::size_t longueur_enregistrement(const unsigned char* e)
{
    return e[4];
}

// At most 80 bytes, whatever the length byte says: never past the record.
inline std::string_view nom_fic_enregistrement(const unsigned char* e)
{
    const std::size_t longueur = longueur_enregistrement(e);
    return {reinterpret_cast<const char*>(e + 5), longueur < longueur_max_nom_fic ? longueur : longueur_max_nom_fic};
}

void encoder_enregistrement(int32_t numero_rep, std::string_view nom_fic, unsigned char* enregistrement);
