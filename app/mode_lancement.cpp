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

Tdemande_texte demande_texte(int argc, const char* const* argv)
{
    if (argc < 2 || !argv[1]) return Tdemande_texte::aucune;
    const std::string premier = argv[1];
    if (premier == "--help") return Tdemande_texte::aide;
    if (premier == "--version") return Tdemande_texte::version;
    return Tdemande_texte::aucune;
}

std::string texte_version()
{
    return "Lumenrepose " LUMEN_VERSION "\n";
}

std::string texte_aide()
{
    return "Utilisation : lumenrepose [MODE]\n"
           "Diaporama de photos plein écran et économiseur d'écran.\n"
           "\n"
           "Le deuxième caractère du premier argument choisit le mode :\n"
           "  /s          le diaporama, tel que l'économiseur d'écran le lance\n"
           "  /p FENÊTRE  le même diaporama plein écran (la fenêtre est ignorée)\n"
           "  /c          la fenêtre de configuration (/c:1234 de même)\n"
           "  (autre ou rien)  le diaporama lancé à la main\n"
           "  --help      affiche cette aide ;  --version  affiche la version\n"
           "\n"
           "Avec /s et /p, les autres écrans sont couverts de noir ; lancé à la main, le\n"
           "diaporama empêche la mise en veille de l'écran tant qu'il montre des photos.\n"
           "\n"
           "Touches : Échap, Q ou un mouvement rapide de la souris arrêtent le diaporama ;\n"
           "Espace ouvre le panneau des options ; les flèches parcourent l'historique ;\n"
           "F3 montre tout le dossier de l'image.\n"
           "\n"
           "Dossier de données : $LUMENREPOSE_DIR, à défaut ~/Lumenrepose ; il contient\n"
           "les réglages (lumenrepose_var.prm), les dossiers de photos (lumenrepose.rep),\n"
           "le fichier d'exclusion (Lumenrepose_exclusion.txt) et l'historique.\n"
           "Fenêtre de configuration : Lumen_repose.ini dans $XDG_CONFIG_HOME, à défaut ~/.config.\n"
           "\n"
           "Pour le lancer quand la machine est inactive, par exemple après 5 minutes :\n"
           "  xautolock -time 5 -locker 'lumenrepose /s'\n"
           "ou, avec le délai du serveur X :\n"
           "  xset s 300 ; xss-lock -- lumenrepose /s\n"
           "\n"
           "Un diaporama se termine avec le code 1, la configuration avec le code 0.\n"
           "Manuel : man lumenrepose, et share/doc/lumenrepose/Lumenrepose_Manuel.pdf.\n";
}
