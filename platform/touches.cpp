#include "platform/touches.h"

#include <Qt>

int code_touche(int cle_qt)
{
    // Letters and digits share their codes with ASCII upper case.
    if (cle_qt >= Qt::Key_A && cle_qt <= Qt::Key_Z) return cle_qt;
    if (cle_qt >= Qt::Key_0 && cle_qt <= Qt::Key_9) return cle_qt;
    if (cle_qt >= Qt::Key_F1 && cle_qt <= Qt::Key_F24) return touche::f1 + (cle_qt - Qt::Key_F1);
    switch (cle_qt) {
    case Qt::Key_Backspace: return touche::retour_arriere;
    case Qt::Key_Tab: return touche::tabulation;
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
    default: return 0;
    }
}
