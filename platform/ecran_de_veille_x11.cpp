/*
 * Asks the X server about its screen saver and screen size, each query over a short-lived
 * connection that it opens and closes itself. ouvrir_affichage() decides whether there is a server
 * to ask; on null, the callers give a fallback answer. The last time-out requested stays in
 * dernier_delai for that case.
 */
#include "platform/ecran_de_veille.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

namespace {

int dernier_delai = 0;

// Only on an X display: Qt's offscreen or Wayland sessions have none to ask.
Display* ouvrir_affichage()
{
    const char* affichage = std::getenv("DISPLAY");
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    if (!affichage || !*affichage) return nullptr;
    // An unset variable passes, as does a value starting with "xcb"; "offscreen" and "wayland"
    // stop here.
    if (plateforme && std::strncmp(plateforme, "xcb", 3) != 0) return nullptr;
    return XOpenDisplay(nullptr);
}

}  // namespace

Tetat_ecran_de_veille lire_ecran_de_veille()
{
    Display* d = ouvrir_affichage();
    if (!d) return {false, dernier_delai};
    int delai = 0, intervalle = 0, noircir = 0, expositions = 0;
    XGetScreenSaver(d, &delai, &intervalle, &noircir, &expositions);
    XCloseDisplay(d);
    // A time-out of 0 is how X says the saver is off.
    return {delai > 0, delai};
}

bool definir_delai_ecran_de_veille(int secondes)
{
    // Kept before the display is tried: without one, lire_ecran_de_veille() still gives this value
    // back.
    dernier_delai = secondes;
    Display* d = ouvrir_affichage();
    if (!d) return false;
    int delai = 0, intervalle = 0, noircir = 0, expositions = 0;
    // XSetScreenSaver sets all four values at once, so the other three are read first and passed
    // back unchanged.
    XGetScreenSaver(d, &delai, &intervalle, &noircir, &expositions);
    XSetScreenSaver(d, secondes, intervalle, noircir, expositions);
    XSync(d, False);
    XCloseDisplay(d);
    return true;
}

bool relancer_ecran_de_veille()
{
    Display* d = ouvrir_affichage();
    if (!d) return false;
    XResetScreenSaver(d);
    XSync(d, False);
    XCloseDisplay(d);
    return true;
}

bool affichage_x11_present()
{
    Display* d = ouvrir_affichage();
    if (d) XCloseDisplay(d);
    return d != nullptr;
}

void preparer_x11_pour_plusieurs_fils()
{
    // Harmless a second time: Qt's own call then does nothing.
    XInitThreads();
}

std::pair<int32_t, int32_t> taille_ecran_systeme()
{
    Display* d = ouvrir_affichage();
    if (!d) return {0, 0};
    const int ecran = DefaultScreen(d);
    const std::pair<int32_t, int32_t> taille{DisplayWidth(d, ecran), DisplayHeight(d, ecran)};
    XCloseDisplay(d);
    return taille;
}
