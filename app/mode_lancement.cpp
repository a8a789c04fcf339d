#include "app/mode_lancement.h"

std::string caractere_mode(int argc, const char* const* argv)
{
    if (argc < 2 || !argv[1] || !argv[1][0] || !argv[1][1]) return {};
    return std::string(1, argv[1][1]);
}

Tmode_lancement choisir_mode(const std::string& caractere)
{
    if (caractere == "s") return Tmode_lancement::ecran_de_veille;
    if (caractere == "p") return Tmode_lancement::apercu;
    if (caractere == "c") return Tmode_lancement::configuration;
    return Tmode_lancement::manuel;
}

bool titre_application(Tmode_lancement mode)
{
    return mode == Tmode_lancement::ecran_de_veille || mode == Tmode_lancement::apercu;
}
