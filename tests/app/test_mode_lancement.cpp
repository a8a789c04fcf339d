/*
 * Checks how the command line and the screen-saver variable become a launch mode, a host window,
 * display rules and the help and version texts. The mode comes from a chain: caractere_mode takes
 * a character from the first argument, choisir_mode maps it, and mode_avec_hote adjusts the result
 * to the window fenetre_hote found, if there was one. The variable's value and the system's switch
 * rule are passed in as parameters, so the tables need neither a changed environment nor a
 * display. Expectations are non-fatal: a wrong row does not hide the rows after it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/mode_lancement.h"

// The mode character is the second one of the first argument, whatever the first is: "xs" gives
// "s" just as "/s" does, and "/c:1234" gives "c" with the rest ignored. A character without a mode
// of its own falls back to manuel.
TEST(mode_lancement, caractere_de_mode_et_fenetre_choisie)
{
    using M = Tmode_lancement;
    struct Cas {
        std::vector<const char*> arguments;  // after the program's name
        const char* caractere;
        M mode;
        // What titre_application must return for the mode: true for the screen saver and the
        // preview, false for the manual show and the configuration.
        bool titre;
    };
    // No argument and an empty argument are separate rows, as argc is 1 in one and 2 in the other;
    // both must give an empty character. The "\xE9" row checks that a byte above 127 comes back
    // unchanged.
    const Cas cas[] = {
        {{}, "", M::manuel, false},
        {{"/s"}, "s", M::ecran_de_veille, true},
        {{"-s"}, "s", M::ecran_de_veille, true},
        {{"xs"}, "s", M::ecran_de_veille, true},
        {{"/S"}, "S", M::manuel, false},  // case-sensitive
        {{"s"}, "", M::manuel, false},    // one character: no mode character
        {{"/p", "1234"}, "p", M::apercu, true},
        {{"/c:1234"}, "c", M::configuration, false},
        {{"/c"}, "c", M::configuration, false},
        {{""}, "", M::manuel, false},
        {{"/x", "/c"}, "x", M::manuel, false},  // only the first argument counts
        {{"/\xE9"}, "\xE9", M::manuel, false},
    };
    for (const auto& c : cas) {
        // The name fills argv[0], so a row's arguments start at index 1 as in main. No null
        // pointer closes this array, unlike main's: the functions under test must stop at argc.
        std::vector<const char*> argv{"lumenrepose"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const std::string car = caractere_mode(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(car, c.caractere);
        EXPECT_EQ(choisir_mode(car), c.mode) << car;
        EXPECT_EQ(titre_application(choisir_mode(car)), c.titre) << car;
    }
}

TEST(mode_lancement, aide_et_version_seulement_en_premier_argument_exact)
{
    using D = Tdemande_texte;
    struct Cas {
        std::vector<const char*> arguments;
        D demande;
    };
    const Cas cas[] = {
        {{}, D::aucune},
        {{"--help"}, D::aide},
        {{"--version"}, D::version},
        {{"--help", "/s"}, D::aide},
        {{"/s", "--help"}, D::aucune},  // only the first argument counts
        {{"--helpx"}, D::aucune},
        {{"--Version"}, D::aucune},
        {{"-h"}, D::aucune},
        {{"/c"}, D::aucune},
    };
    for (const auto& c : cas) {
        std::vector<const char*> argv{"lumenrepose"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        // The row without arguments has no first element to print, hence the test before
        // c.arguments[0].
        EXPECT_EQ(demande_texte(static_cast<int>(argv.size()), argv.data()), c.demande)
            << (c.arguments.empty() ? "" : c.arguments[0]);
    }
    // What is not asked for exactly keeps the mode rule: "-h" and "--helpx" start the show by hand.
    const char* h[] = {"lumenrepose", "-h"};
    // "-h" yields the character "h", which has no mode, so the result is manuel.
    EXPECT_EQ(choisir_mode(caractere_mode(2, h)), Tmode_lancement::manuel);
}

TEST(mode_lancement, textes_de_l_aide_et_de_la_version)
{
    // Adjacent literals are joined at compile time, so LUMEN_VERSION must be defined as a quoted
    // string.
    EXPECT_EQ(texte_version(), "Lumenrepose " LUMEN_VERSION "\n");
    const std::string aide = texte_aide();
    // Fragments are searched for instead of comparing the whole text: the help may be reworded as
    // long as these options, file names and commands stay in it.
    for (const char* attendu : {"/s", "/p", "/c", "$LUMENREPOSE_DIR", "~/Lumenrepose", "lumenrepose_var.prm",
                                "Lumen_repose.ini", "xautolock -time 5 -locker 'lumenrepose /s'",
                                "xss-lock -- lumenrepose /s", "xset s 300", "diaporama", "systemd-logind",
                                "swayidle -w timeout 300", "lumenrepose --root", "-window-id",
                                "XSCREENSAVER_WINDOW", "SIGTERM"}) {
        EXPECT_NE(aide.find(attendu), std::string::npos) << attendu;
    }
    EXPECT_EQ(aide.back(), '\n');
}

// The window a screen-saver framework gives: -window-id first, then
// xscreensaver's variable; it makes the show a screen-saver start.
TEST(mode_lancement, fenetre_donnee_par_l_ecran_de_veille)
{
    using M = Tmode_lancement;
    struct Cas {
        std::vector<const char*> arguments;
        // Null stands for a variable that is not set, "" for one set but empty; the "--root" rows
        // expect no window from either.
        const char* xscreensaver_window;
        std::optional<uint64_t> hote;
        M mode;
    };
    // The first two rows are the same window in both notations: 0x2a00007 is 44040199. Signs,
    // trailing letters, a bare "0x", zero and values past 64 bits must be refused whole, not cut
    // short or wrapped: 18446744073709551616 is 2^64, one more than a uint64_t holds.
    const Cas cas[] = {
        {{"-window-id", "0x2a00007"}, nullptr, 0x2a00007, M::ecran_de_veille},
        {{"--window-id", "44040199"}, nullptr, 44040199, M::ecran_de_veille},
        {{"-window-id", "0X1F"}, nullptr, 0x1f, M::ecran_de_veille},
        {{"--root"}, "0xa00008", 0xa00008, M::ecran_de_veille},
        {{"-root"}, "0xa00008", 0xa00008, M::ecran_de_veille},
        {{}, "12", 12, M::ecran_de_veille},
        {{"/p", "-window-id", "0x10"}, nullptr, 0x10, M::ecran_de_veille},
        {{"-window-id", "0x10"}, "0x20", 0x10, M::ecran_de_veille},  // the argument first
        {{"/c", "-window-id", "0x10"}, nullptr, 0x10, M::configuration},
        {{"/c"}, "0x20", 0x20, M::configuration},
        // Not a window: the show opens its own.
        {{"-window-id"}, nullptr, std::nullopt, M::manuel},
        {{"-window-id", "0x"}, nullptr, std::nullopt, M::manuel},
        {{"-window-id", "12ab"}, nullptr, std::nullopt, M::manuel},
        {{"-window-id", "0xfffffffffffffffff"}, nullptr, std::nullopt, M::manuel},
        {{"-window-id", "0"}, nullptr, std::nullopt, M::manuel},
        {{"-window-id", "-5"}, nullptr, std::nullopt, M::manuel},
        {{"-window-id", "+12"}, nullptr, std::nullopt, M::manuel},
        {{"-window-id", "0x-5"}, nullptr, std::nullopt, M::manuel},
        {{"-window-id", "18446744073709551616"}, nullptr, std::nullopt, M::manuel},
        {{"--root"}, nullptr, std::nullopt, M::manuel},
        {{"--root"}, "", std::nullopt, M::manuel},
        {{"/s"}, "fenetre", std::nullopt, M::ecran_de_veille},
        {{}, nullptr, std::nullopt, M::manuel},
    };
    for (const auto& c : cas) {
        std::vector<const char*> argv{"lumenrepose"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const int argc = static_cast<int>(argv.size());
        const auto hote = fenetre_hote(argc, argv.data(), c.xscreensaver_window);
        // The last argument and the variable identify the row. Both need their guard: the last
        // argument would be the program's name when argc is 1, and a null pointer must not be
        // appended to a string.
        const std::string nom = (argc > 1 ? std::string(argv[argc - 1]) : "") + " / " +
                                (c.xscreensaver_window ? c.xscreensaver_window : "(none)");
        EXPECT_EQ(hote, c.hote) << nom;
        // A window turns manuel and apercu into ecran_de_veille but leaves configuration alone;
        // without one the mode is unchanged. For "--root" with "0xa00008", the character "-" gives
        // manuel, then the window makes it ecran_de_veille.
        EXPECT_EQ(mode_avec_hote(choisir_mode(caractere_mode(argc, argv.data())), hote), c.mode) << nom;
    }
    // Inside a framework's window the show neither covers nor holds the display awake.
    struct Tcas_egards {
        Tmode_lancement mode;
        bool hote;
        Tegards_ecrans egards;
    };
    // Without a host, the screen saver and the preview set the first flag, the manual show the
    // second, the configuration neither. A host clears both.
    const Tcas_egards cas_egards[] = {
        {M::ecran_de_veille, false, {true, false}}, {M::apercu, false, {true, false}},
        {M::manuel, false, {false, true}},          {M::configuration, false, {false, false}},
        {M::ecran_de_veille, true, {false, false}}, {M::manuel, true, {false, false}},
    };
    for (const auto& c : cas_egards)
        EXPECT_EQ(egards_ecrans(c.mode, c.hote), c.egards) << static_cast<int>(c.mode) << " " << c.hote;
    // The text is expected in Latin-1, one byte per accented letter. The literal is split after
    // "\xE9" because a hexadecimal escape takes in every hex digit that follows: the "e" of
    // "donnée" and the "c" of "écran" would become part of it. "\xEA" needs no split before "t".
    EXPECT_EQ(texte_hote_absent(0xa00008),
              "La fen\xEAtre 0xa00008 donn\xE9" "e pour le diaporama n'existe pas : il s'ouvre en plein \xE9" "cran.");
}

// The window after /p and /c, by each system's rule: Windows gives one,
// decimal, after a colon or as the next argument; elsewhere nothing follows.
TEST(mode_lancement, fenetre_apres_le_commutateur_selon_le_systeme)
{
    using R = Tcommutateurs;
    struct Cas {
        std::vector<const char*> arguments;
        // The switch being asked about, not the one on the command line: "/p 1234" asked for 'c'
        // must give nothing.
        char mode;
        std::optional<uint64_t> avec_fenetre;  // Windows' rule; the other gives none, always
    };
    // The largest 64-bit value is accepted and the next one refused. The rows with a sign or a
    // leading space matter if the parsing is rewritten: strtoull would accept them.
    const Cas cas[] = {
        {{"/p", "1234"}, 'p', 1234},
        {{"/p:1234"}, 'p', 1234},
        {{"-p", "1234"}, 'p', 1234},  // the first character is not looked at
        {{"/p", "18446744073709551615"}, 'p', 18446744073709551615ull},
        {{"/p"}, 'p', std::nullopt},
        {{"/p:"}, 'p', std::nullopt},
        {{"/p", ""}, 'p', std::nullopt},
        {{"/p", "0"}, 'p', std::nullopt},
        {{"/p", "0x4d2"}, 'p', std::nullopt},  // decimal only
        {{"/p", "12ab"}, 'p', std::nullopt},
        {{"/p", "-5"}, 'p', std::nullopt},
        {{"/p", "+5"}, 'p', std::nullopt},
        {{"/p", " 12"}, 'p', std::nullopt},
        {{"/p", "18446744073709551616"}, 'p', std::nullopt},
        {{"/p1234"}, 'p', std::nullopt},  // neither a colon nor an argument of its own
        {{"/p:12", "34"}, 'p', 12},       // the colon's, not the next argument
        {{"/P", "1234"}, 'p', std::nullopt},  // case-sensitive, as the mode is
        {{"/s", "1234"}, 'p', std::nullopt},
        {{"/c", "1234"}, 'p', std::nullopt},  // the other switch's
        {{"/c:1234"}, 'c', 1234},
        {{"/c", "1234"}, 'c', 1234},
        {{"/c"}, 'c', std::nullopt},
        {{"/c:abc"}, 'c', std::nullopt},
        {{"/p", "1234"}, 'c', std::nullopt},
        {{}, 'p', std::nullopt},
        {{"p", "1234"}, 'p', std::nullopt},  // no mode character
    };
    for (const auto& c : cas) {
        std::vector<const char*> argv{"lumenrepose"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const int argc = static_cast<int>(argv.size());
        // All the arguments and the mode go into the message, since "/p 1234" appears once for 'p'
        // and once for 'c'.
        std::string nom;
        for (const char* a : c.arguments) nom += std::string(a) + " ";
        EXPECT_EQ(fenetre_du_commutateur(argc, argv.data(), c.mode, R::avec_fenetre), c.avec_fenetre)
            << nom << c.mode;
        // The rule is a parameter, so both systems' behaviour is checked on whichever one runs the
        // test.
        EXPECT_EQ(fenetre_du_commutateur(argc, argv.data(), c.mode, R::sans_fenetre), std::nullopt) << nom << c.mode;
    }
}

// Here the expected value depends on the platform compiled for, unlike in the table above.
TEST(mode_lancement, regle_des_commutateurs_du_systeme)
{
#ifdef _WIN32
    EXPECT_EQ(commutateurs_du_systeme(), Tcommutateurs::avec_fenetre);
#else
    // "/p 1234" stays the full-screen show, as the table above says.
    EXPECT_EQ(commutateurs_du_systeme(), Tcommutateurs::sans_fenetre);
#endif
}
