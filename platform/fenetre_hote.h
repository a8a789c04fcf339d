#pragma once
// A window of another program that the show draws into (a screen-saver
// framework's): its size, asked of the window system.
#include <cstdint>
#include <optional>

struct Ttaille_fenetre {
    int largeur = 0;
    int hauteur = 0;
};

// None when there is no such window (or no window system to ask).
std::optional<Ttaille_fenetre> taille_fenetre_hote(uint64_t fenetre);
