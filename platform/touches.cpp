/*
 * Turns a Qt key code into a virtual-key code in stages. Letters, digits and function keys are
 * computed from their ranges, named keys go through a switch, and what is left is looked up in a
 * table of the characters on a French keyboard. A key found nowhere ends as touche::autre, so the
 * caller gets a code in every case.
 */
#include "platform/touches.h"

#include <Qt>

namespace {

// The characters of a French (AZERTY) keyboard, typed with or without Shift or
// AltGr, and the virtual-key code of the key each is typed on.
struct Tcaractere_touche {
    int cle_qt;
    int code;
};
// Several characters share a code because they sit on one physical key: "é" and "~" both give '2',
// the code the digit 2 itself gives. Each Qt key may appear once only, since the search stops at
// the first match and a second entry would be ignored.
constexpr Tcaractere_touche azerty[] = {
    // The top row: the digits are its shifted characters.
    {Qt::Key_twosuperior, 222},
    {Qt::Key_Ampersand, '1'},
    {Qt::Key_Eacute, '2'}, {Qt::Key_AsciiTilde, '2'}, {Qt::Key_Dead_Tilde, '2'},
    {Qt::Key_QuoteDbl, '3'}, {Qt::Key_NumberSign, '3'},
    {Qt::Key_Apostrophe, '4'}, {Qt::Key_BraceLeft, '4'},
    {Qt::Key_ParenLeft, '5'}, {Qt::Key_BracketLeft, '5'},
    {Qt::Key_Minus, '6'}, {Qt::Key_Bar, '6'},
    {Qt::Key_Egrave, '7'}, {Qt::Key_QuoteLeft, '7'}, {Qt::Key_Dead_Grave, '7'},
    {Qt::Key_Underscore, '8'}, {Qt::Key_Backslash, '8'},
    {Qt::Key_Ccedilla, '9'}, {Qt::Key_AsciiCircum, '9'},
    {Qt::Key_Agrave, '0'}, {Qt::Key_At, '0'},
    {Qt::Key_ParenRight, 219}, {Qt::Key_degree, 219}, {Qt::Key_BracketRight, 219},
    {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187}, {Qt::Key_BraceRight, 187},
    // Beside the letters.
    {Qt::Key_Dead_Circumflex, 221}, {Qt::Key_Dead_Diaeresis, 221},
    {Qt::Key_Dollar, 186}, {Qt::Key_sterling, 186}, {Qt::Key_currency, 186},
    {Qt::Key_Ugrave, 192}, {Qt::Key_Percent, 192},
    {Qt::Key_Asterisk, 220}, {Qt::Key_mu, 220},
    {Qt::Key_Less, 226}, {Qt::Key_Greater, 226},
    {Qt::Key_Comma, 188}, {Qt::Key_Question, 188},
    {Qt::Key_Semicolon, 190}, {Qt::Key_Period, 190},
    {Qt::Key_Colon, 191}, {Qt::Key_Slash, 191},
    {Qt::Key_Exclam, 223}, {Qt::Key_section, 223},
    {0x20AC, 'E'},  // €: Qt gives its code point
};

int code_azerty(int cle_qt)
{
    for (const auto& c : azerty)
        if (c.cle_qt == cle_qt) return c.code;
    // Reached by keys in neither the switch nor the table, such as media keys.
    return touche::autre;
}

}  // namespace

int code_touche(int cle_qt)
{
    // Letters and digits share their codes with ASCII upper case.
    if (cle_qt >= Qt::Key_A && cle_qt <= Qt::Key_Z) return cle_qt;
    // With Shift the top row sends Key_1, returned here as 49; without it the same key sends
    // Key_Ampersand, which the table also turns into '1', so Shift makes no difference.
    if (cle_qt >= Qt::Key_0 && cle_qt <= Qt::Key_9) return cle_qt;
    // Qt numbers the function keys in sequence, as the virtual-key codes do: F3 is 112 + 2 = 114,
    // and F24 is 112 + 23 = 135.
    if (cle_qt >= Qt::Key_F1 && cle_qt <= Qt::Key_F24) return touche::f1 + (cle_qt - Qt::Key_F1);
    switch (cle_qt) {
    case Qt::Key_Backspace: return touche::retour_arriere;
    case Qt::Key_Tab: return touche::tabulation;
    // Qt tells the main Return key from the keypad's Enter; both give 13 here.
    case Qt::Key_Return:
    case Qt::Key_Enter: return touche::entree;
    case Qt::Key_Shift: return touche::maj;
    case Qt::Key_Control: return touche::ctrl;
    case Qt::Key_Alt: return touche::alt;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return touche::echap;
    case Qt::Key_Space: return touche::espace;
    case Qt::Key_PageUp: return touche::page_haut;
    case Qt::Key_PageDown: return touche::page_bas;
    case Qt::Key_End: return touche::fin;
    case Qt::Key_Home: return touche::debut;
    case Qt::Key_Left: return touche::gauche;
    case Qt::Key_Up: return touche::haut;
    case Qt::Key_Right: return touche::droite;
    case Qt::Key_Down: return touche::bas;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return touche::inser;
    case Qt::Key_Delete: return touche::suppr;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return code_azerty(cle_qt);
    }
}
