#pragma once
// The run mode chosen by the screen-saver switch on the command line.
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
