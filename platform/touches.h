#pragma once
// Qt key codes mapped to the virtual-key codes the program keeps in
// derniere_touche (27 Escape, 81 Q, 114 F3, 32 Space, 37 Left, 39 Right, 13 Enter).
namespace touche {
inline constexpr int retour_arriere = 8, tabulation = 9, entree = 13, maj = 16, ctrl = 17, alt = 18;
inline constexpr int echap = 27, espace = 32, page_haut = 33, page_bas = 34, fin = 35, debut = 36;
inline constexpr int gauche = 37, haut = 38, droite = 39, bas = 40, inser = 45, suppr = 46;
inline constexpr int q = 81, f1 = 112, f3 = 114;
// A key with no code of its own: it still counts, as a key that starts nothing.
inline constexpr int autre = 255;
}  // namespace touche

// Every key has a code: the characters of a French keyboard give the code of
// the key they are typed on (é the key of 2, "," its own key), and a key with
// none gives touche::autre.
int code_touche(int cle_qt);
