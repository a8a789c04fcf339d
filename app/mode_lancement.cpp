/*
 * Turns the command line and one environment value into the decisions of a run: its mode, the
 * foreign window to draw into, how the other screens are treated, and the texts printed instead of
 * a show. The functions keep no state, and one's result is passed to the next by the caller. The
 * mode character is extracted first, then mapped to a mode, which a window id found separately can
 * still override. Ids are parsed whole or refused, and 0 counts as none.
 */
#include "app/mode_lancement.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "platform/commutateurs.h"

std::string caractere_mode(int argc, const char* const* argv)
{
    // The order of the tests matters: the second character is read only once the first is known
    // not to be the terminator. An empty argument or a lone "/" gives the empty string, which
    // choisir_mode maps to manuel, while "/c:1234" gives "c".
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

Tegards_ecrans egards_ecrans(Tmode_lancement mode, bool dans_une_fenetre_hote)
{
    if (dans_une_fenetre_hote) return {};
    // For configuration both comparisons are false, so neither is asked for.
    return {mode == Tmode_lancement::ecran_de_veille || mode == Tmode_lancement::apercu,
            mode == Tmode_lancement::manuel};
}

namespace {

// A window id: decimal, or hexadecimal after 0x; anything else, or 0, is none.
std::optional<uint64_t> numero_de_fenetre(const char* texte)
{
    if (!texte) return std::nullopt;
    std::string_view t = texte;
    int base = 10;
    // from_chars does not take a 0x prefix itself, so it is cut off here: "0x1F" is read as "1F"
    // in base 16, giving 31. A bare "0x" stays decimal, where parsing stops at the x and the test
    // below refuses it.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        t.remove_prefix(2);
        base = 16;
    }
    uint64_t n = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n, base);
    // Parsing stops at the first character that is not a digit of the base, so the end must be
    // checked too: "12ab" is refused rather than read as 12. A sign, a leading space or a value
    // beyond 64 bits is refused as well.
    if (t.empty() || erreur != std::errc() || fin != t.data() + t.size() || n == 0) return std::nullopt;
    return n;
}

// A window handle as Windows writes it after a switch: decimal only.
std::optional<uint64_t> numero_decimal(std::string_view t)
{
    uint64_t n = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n, 10);
    // With base 10 only, "0x10" stops after its first 0 and is refused.
    if (t.empty() || erreur != std::errc() || fin != t.data() + t.size() || n == 0) return std::nullopt;
    return n;
}

}  // namespace

Tcommutateurs commutateurs_du_systeme()
{
    return commutateurs_avec_fenetre ? Tcommutateurs::avec_fenetre : Tcommutateurs::sans_fenetre;
}

std::optional<uint64_t> fenetre_du_commutateur(int argc, const char* const* argv, char mode, Tcommutateurs regle)
{
    // Passing this test also proves that argv[1] exists and has at least two characters, which the
    // lines below rely on.
    if (regle != Tcommutateurs::avec_fenetre || caractere_mode(argc, argv) != std::string(1, mode)) return std::nullopt;
    const std::string_view commutateur = argv[1];
    // "/p:1234" leaves "1234" after the colon; "/p:" leaves an empty text, which gives none.
    if (commutateur.size() > 2 && commutateur[2] == ':') return numero_decimal(commutateur.substr(3));
    // Only a bare two-character switch looks at the next argument: "/p 1234" gives 1234, "/preview
    // 1234" gives none.
    if (commutateur.size() == 2 && argc > 2 && argv[2]) return numero_decimal(argv[2]);
    return std::nullopt;
}

std::optional<uint64_t> fenetre_hote(int argc, const char* const* argv, const char* xscreensaver_window)
{
    // The bound keeps a value after the option: a "-window-id" that ends the command line is
    // passed over, and the environment decides.
    for (int i = 1; i + 1 < argc; ++i) {
        if (!argv[i]) continue;
        const std::string a = argv[i];
        // The first such option settles the answer: if its number is refused, the environment is
        // not consulted.
        if (a == "-window-id" || a == "--window-id") return numero_de_fenetre(argv[i + 1]);
    }
    return numero_de_fenetre(xscreensaver_window);
}

Tmode_lancement mode_avec_hote(Tmode_lancement mode, const std::optional<uint64_t>& hote)
{
    // Even manuel is replaced: "--root" as first argument has "-" for its mode character, hence
    // manuel, until the window id makes it ecran_de_veille.
    if (!hote || mode == Tmode_lancement::configuration) return mode;
    return Tmode_lancement::ecran_de_veille;
}

std::string texte_hote_absent(uint64_t hote)
{
    // Room for "0x", the 16 hexadecimal digits of the largest 64-bit id and the terminator: 19
    // characters.
    char numero[24];
    std::snprintf(numero, sizeof numero, "0x%llx", static_cast<unsigned long long>(hote));
    // The literals are split after \xE9 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the next letters, e and c, are such digits.
    return std::string("La fen\xEAtre ") + numero +
           " donn\xE9" "e pour le diaporama n'existe pas : il s'ouvre en plein \xE9" "cran.";
}

Tdemande_texte demande_texte(int argc, const char* const* argv)
{
    if (argc < 2 || !argv[1]) return Tdemande_texte::aucune;
    const std::string premier = argv[1];
    // The whole argument is compared, since its second character alone would be "-" for both and
    // choose the manual show.
    if (premier == "--help") return Tdemande_texte::aide;
    if (premier == "--version") return Tdemande_texte::version;
    return Tdemande_texte::aucune;
}

std::string texte_version()
{
    // LUMEN_VERSION must expand to a string literal, as it is joined to its neighbours at compile
    // time.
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
           "ou, avec le délai du serveur X (xss-lock a besoin de systemd-logind) :\n"
           "  xset s 300 0 ; xss-lock -- lumenrepose /s\n"
           "ou, sous Wayland (le diaporama passe par XWayland) :\n"
           "  swayidle -w timeout 300 'QT_QPA_PLATFORM=xcb lumenrepose /s'\n"
           "Dans xscreensaver, ajoutez à sa liste programs: (~/.xscreensaver) la ligne\n"
           "  lumenrepose --root\n"
           "Lancé avec -window-id FENÊTRE (décimal ou 0x...) ou avec XSCREENSAVER_WINDOW,\n"
           "il dessine dans cette fenêtre X au lieu d'ouvrir la sienne, et l'économiseur\n"
           "l'arrête (SIGTERM). SIGTERM le termine toujours en ordre : réglages et\n"
           "historique enregistrés.\n"
           "\n"
           "Un diaporama se termine avec le code 1, la configuration avec le code 0.\n"
           "Manuel : man lumenrepose, et share/doc/lumenrepose/Lumenrepose_Manuel.pdf.\n";
}
