#include "show/orientation.h"

#include <algorithm>
#include <cstring>

namespace {

// Clockwise quarter turns first, then the mirror: GDI+'s rotate-flip types.
enum : int {
    aucune = 0,
    quart = 1,
    demi_tour = 2,
    trois_quarts = 3,
    miroir = 4,
    quart_miroir = 5,
    demi_tour_miroir = 6,
    trois_quarts_miroir = 7,
};

// Stored pixel (x, y) goes to sortie[base + x * pas_x + y * pas_y].
struct Tplacement {
    std::ptrdiff_t base, pas_x, pas_y;
};

Tplacement placement(int rotation, std::ptrdiff_t L, std::ptrdiff_t H)
{
    switch (rotation) {
    case quart: return {H - 1, H, -1};
    case demi_tour: return {(H - 1) * L + L - 1, -1, -L};
    case trois_quarts: return {(L - 1) * H, -H, 1};
    case miroir: return {L - 1, -1, L};
    case quart_miroir: return {0, H, 1};
    case demi_tour_miroir: return {(H - 1) * L, 1, -L};
    case trois_quarts_miroir: return {(L - 1) * H + H - 1, -H, -1};
    default: return {0, 1, L};
    }
}

// A hint that the line of p is about to be written.
inline void annoncer_ecriture([[maybe_unused]] const uint32_t* p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p, 1);
#endif
}

uint32_t* ligne(Timage_decodee& image, int32_t y)
{
    return image.pixels.data() + static_cast<std::size_t>(y) * image.largeur;
}

// --- EXIF ---------------------------------------------------------------

struct Tlecteur_tiff {
    const unsigned char* octets;
    std::size_t taille;
    bool gros_boutien;

    uint32_t lire(std::size_t position, int n) const
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            const uint32_t o = octets[position + (gros_boutien ? i : n - 1 - i)];
            v = (v << 8) | o;
        }
        return v;
    }
    bool contient(uint64_t position, uint64_t longueur) const
    {
        return position <= taille && longueur <= taille - position;
    }
};

// Bytes per value of the integer TIFF types; 0 for the others.
int taille_du_type(uint32_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;  // BYTE, ASCII, SBYTE, UNDEFINED
    case 3: case 8: return 2;                  // SHORT, SSHORT
    case 4: case 9: return 4;                  // LONG, SLONG
    default: return 0;
    }
}

// The low byte of the entry's first value, as a reader that hands the value
// over in little-endian order gives it first.
int premier_octet(const Tlecteur_tiff& t, std::size_t entree)
{
    const int n = taille_du_type(t.lire(entree + 2, 2));
    const uint32_t nombre = t.lire(entree + 4, 4);
    if (n == 0 || nombre == 0) return 0;
    const uint64_t longueur = uint64_t{nombre} * static_cast<uint64_t>(n);
    uint64_t position = entree + 8;
    if (longueur > 4) position = t.lire(entree + 8, 4);
    if (!t.contient(position, longueur)) return 0;
    return static_cast<int>(t.lire(static_cast<std::size_t>(position), n) & 0xFF);
}

}  // namespace

int rotation_de_l_orientation(int orientation)
{
    // By orientation value, 0 to 8.
    static constexpr int types[9] = {aucune, aucune,       miroir, demi_tour,          demi_tour_miroir,
                                     quart_miroir, quart, trois_quarts_miroir, trois_quarts};
    return orientation >= 1 && orientation <= 8 ? types[orientation] : aucune;
}

bool rotation_echange_les_cotes(int rotation)
{
    return rotation == quart || rotation == trois_quarts || rotation == quart_miroir ||
           rotation == trois_quarts_miroir;
}

Timage_decodee appliquer_rotation(Timage_decodee image, int rotation)
{
    if (image.vide()) return image;
    switch (rotation) {
    case demi_tour:
        std::reverse(image.pixels.begin(), image.pixels.end());
        return image;
    case miroir:
        for (int32_t y = 0; y < image.hauteur; ++y) std::reverse(ligne(image, y), ligne(image, y) + image.largeur);
        return image;
    case demi_tour_miroir:
        for (int32_t y = 0, z = image.hauteur - 1; y < z; ++y, --z)
            std::swap_ranges(ligne(image, y), ligne(image, y) + image.largeur, ligne(image, z));
        return image;
    case quart:
    case trois_quarts:
    case quart_miroir:
    case trois_quarts_miroir: {
        Timage_decodee r;
        allouer_pixels(r, image.hauteur, image.largeur);
        constexpr int32_t bande = 16;
        for (int32_t y = 0; y < image.hauteur; y += bande)
            poser_lignes_tournees(ligne(image, y), image.largeur, image.hauteur, y, std::min(bande, image.hauteur - y),
                                  rotation, r);
        return r;
    }
    default:
        return image;
    }
}

void poser_lignes_tournees(const uint32_t* lignes, int32_t largeur, int32_t hauteur, int32_t y0, int32_t nb_lignes,
                           int rotation, Timage_decodee& sortie)
{
    const Tplacement p = placement(rotation, largeur, hauteur);
    uint32_t* debut = sortie.pixels.data() + p.base + y0 * p.pas_y;
    if (p.pas_x == 1 || p.pas_x == -1) {
        for (int32_t k = 0; k < nb_lignes; ++k) {
            const uint32_t* s = lignes + static_cast<std::ptrdiff_t>(k) * largeur;
            uint32_t* d = debut + k * p.pas_y;
            for (int32_t x = 0; x < largeur; ++x) d[x * p.pas_x] = s[x];
        }
        return;
    }
    // A column of the band becomes a short run of one row of the result, the
    // band read from cache. The runs lie a whole row of the result apart, too
    // far for the processor to see them coming: their lines are asked for
    // ahead (without that, the quarter turn of 12 MP costs three times as much).
    constexpr int32_t avance = 16;
    for (int32_t x = 0; x < largeur; ++x) {
        const uint32_t* s = lignes + x;
        uint32_t* d = debut + x * p.pas_x;
        if (x + avance < largeur) {
            annoncer_ecriture(d + avance * p.pas_x);
            annoncer_ecriture(d + avance * p.pas_x + (nb_lignes - 1) * p.pas_y);
        }
        for (int32_t k = 0; k < nb_lignes; ++k) d[k * p.pas_y] = s[static_cast<std::ptrdiff_t>(k) * largeur];
    }
}

int orientation_exif(const unsigned char* donnees, std::size_t taille)
{
    static constexpr unsigned char signature[6] = {'E', 'x', 'i', 'f', 0, 0};
    constexpr std::size_t en_tete_tiff = 8;
    if (!donnees || taille < sizeof signature + en_tete_tiff) return 0;
    if (std::memcmp(donnees, signature, sizeof signature) != 0) return 0;
    Tlecteur_tiff t{donnees + sizeof signature, taille - sizeof signature, false};
    if (t.octets[0] == 'M' && t.octets[1] == 'M')
        t.gros_boutien = true;
    else if (t.octets[0] != 'I' || t.octets[1] != 'I')
        return 0;
    if (t.lire(2, 2) != 42) return 0;

    // Offsets count from the TIFF header; only the first directory (the main
    // picture's, not the thumbnail's) is read.
    const uint64_t repertoire = t.lire(4, 4);
    if (!t.contient(repertoire, 2)) return 0;
    const uint32_t nb_entrees = t.lire(static_cast<std::size_t>(repertoire), 2);
    constexpr uint64_t taille_entree = 12;
    for (uint32_t i = 0; i < nb_entrees; ++i) {
        const uint64_t entree = repertoire + 2 + i * taille_entree;
        if (!t.contient(entree, taille_entree)) return 0;
        if (t.lire(static_cast<std::size_t>(entree), 2) == 0x0112)
            return premier_octet(t, static_cast<std::size_t>(entree));
    }
    return 0;
}
