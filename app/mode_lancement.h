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
