#pragma once
// The run mode chosen by the screen-saver switch on the command line.
#include <cstdint>
#include <optional>
#include <string>

enum class Tmode_lancement {
    ecran_de_veille,  // "s": the show, started by the system
    apercu,           // "p": answered with the same full-screen show
    configuration,    // "c": the configuration dialog
    manuel,           // anything else: the show, started by hand
};

// The second character of the first argument, or empty: the first character
// (/, - or anything) is not looked at, nor anything after the second.
std::string caractere_mode(int argc, const char* const* argv);
// Exact and case-sensitive: "S" is not "s".
Tmode_lancement choisir_mode(const std::string& caractere);
// The show modes started by the system carry the application title.
bool titre_application(Tmode_lancement mode);

// Whether a window handle follows the switches /p and /c, as Windows gives
// them: decimal, after a colon ("/p:1234") or as the next argument
// ("/p 1234"). Where none does, "/p 1234" is the full-screen show.
enum class Tcommutateurs {
    sans_fenetre,
    avec_fenetre,
};
// The rule of the system the program runs on.
Tcommutateurs commutateurs_du_systeme();
// The window after the switch whose mode character is mode ('p': the preview
// to draw into; 'c': the settings dialog that owns the configuration), or
// none: another switch, no handle, or one that is not a decimal number above 0.
std::optional<uint64_t> fenetre_du_commutateur(int argc, const char* const* argv, char mode, Tcommutateurs regle);

// The window a screen-saver framework gives the show to draw into: the number
// after "-window-id" (or "--window-id"), else the environment's
// XSCREENSAVER_WINDOW (xscreensaver starts its hacks with "--root" or "-root"
// and that variable set), decimal or 0x hexadecimal. None when neither holds one.
std::optional<uint64_t> fenetre_hote(int argc, const char* const* argv, const char* xscreensaver_window);
// A show given a window to draw into was started by the screen saver, whatever
// its first argument; the configuration dialog stays the dialog.
Tmode_lancement mode_avec_hote(Tmode_lancement mode, const std::optional<uint64_t>& hote);
// What a show does for the screens around it: started as the screen saver it
// covers the other screens; started by hand it keeps the display awake; inside
// a framework's window it does neither, that being the framework's part.
struct Tegards_ecrans {
    bool couvrir_les_autres = false;
    bool garder_eveille = false;
    bool operator==(const Tegards_ecrans&) const = default;
};
Tegards_ecrans egards_ecrans(Tmode_lancement mode, bool dans_une_fenetre_hote);
// Told when that window does not exist: the show opens full screen instead (Windows-1252).
std::string texte_hote_absent(uint64_t hote);

// What the first argument asks to be printed instead of opening a window:
// only "--help" and "--version" exactly; anything else keeps the rule above.
enum class Tdemande_texte {
    aucune,
    aide,
    version,
};
Tdemande_texte demande_texte(int argc, const char* const* argv);
// UTF-8, for the terminal: the modes, the data and settings files, the idle start.
std::string texte_aide();
// "Lumenrepose " and the project's version.
std::string texte_version();
