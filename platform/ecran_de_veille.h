#pragma once
// The system's screen saver: whether it is active and its time-out, read from
// the X server (elsewhere "inactive" and the last time-out set) or from
// Windows' system parameters. And the screen's size as the system gives it.
#include <cstdint>
#include <utility>

struct Tetat_ecran_de_veille {
    bool actif = false;
    int delai_secondes = 0;
};

Tetat_ecran_de_veille lire_ecran_de_veille();
// False when the platform has no screen saver to tell.
[[nodiscard]] bool definir_delai_ecran_de_veille(int secondes);
// The screen saver's idle count starts again, as after a key press: on X an
// active saver goes, the monitor's power saving with it; on Windows the idle
// timers of the display and of the system start again. False without an X display.
bool relancer_ecran_de_veille();
// Whether there is an X display to ask (never on Windows).
bool affichage_x11_present();

// Xlib's locks, made before any thread asks the X server anything: the
// first picture's foresight does, while Qt opens its own connection.
// Nothing to do on Windows.
void preparer_x11_pour_plusieurs_fils();
// The screen's size as the system gives it (the X server, or Windows' primary
// monitor), read without Qt (before it is made, from any thread); {0, 0}
// without an X display.
std::pair<int32_t, int32_t> taille_ecran_systeme();
