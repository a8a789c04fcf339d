#include "platform/ecran_de_veille.h"

#include <windows.h>

Tetat_ecran_de_veille lire_ecran_de_veille()
{
    BOOL actif = FALSE;
    int delai = 0;
    if (!::SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &actif, 0)) actif = FALSE;
    if (!::SystemParametersInfoW(SPI_GETSCREENSAVETIMEOUT, 0, &delai, 0)) delai = 0;
    return {actif != FALSE, delai};
}

bool definir_delai_ecran_de_veille(int secondes)
{
    // Kept in the user's profile, and the running programs told of it.
    return ::SystemParametersInfoW(SPI_SETSCREENSAVETIMEOUT, static_cast<UINT>(secondes), nullptr,
                                   SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != FALSE;
}

bool relancer_ecran_de_veille()
{
    // Without ES_CONTINUOUS: the idle timers start again once, nothing is held.
    return ::SetThreadExecutionState(ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) != 0;
}

bool affichage_x11_present()
{
    return false;
}

void preparer_x11_pour_plusieurs_fils() {}

std::pair<int32_t, int32_t> taille_ecran_systeme()
{
    return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}
