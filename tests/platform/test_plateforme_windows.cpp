// The Windows forms of the platform layer, on the system itself: the screen
// saver's state and time-out, the display kept awake, the end asked by the
// system, the window of another program, and outside programs started with
// arguments that reach them whole (this program, started again, writes down
// what it was given).
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include <windows.h>
#include <shellapi.h>

#include "commun/dossier_temporaire.h"
#include "platform/cp1252.h"
#include "platform/demande_de_fin.h"
#include "platform/ecran_de_veille.h"
#include "platform/fenetre_hote.h"
#include "platform/maintien_eveil_systeme.h"
#include "platform/programmes_qt.h"

namespace {

constexpr char option_temoin[] = "--ecrire-arguments";

// Started again as a witness: writes its arguments (UTF-8, each ended by a
// NUL) and its working folder, as Windows handed them over, into the file
// named after the option, then ends.
int temoin()
{
    int n = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    if (!argv || n < 3) return 2;
    std::string sortie;
    for (int i = 3; i < n; ++i) sortie += utf16_vers_utf8(reinterpret_cast<const char16_t*>(argv[i])) + '\0';
    wchar_t dossier[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, dossier);
    sortie += '|';
    sortie += utf16_vers_utf8(reinterpret_cast<const char16_t*>(dossier));
    // Written whole, then named, so that the test never reads half of it.
    const std::wstring cible = argv[2], provisoire = cible + L".tmp";
    HANDLE f = ::CreateFileW(provisoire.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return 3;
    DWORD ecrits = 0;
    ::WriteFile(f, sortie.data(), static_cast<DWORD>(sortie.size()), &ecrits, nullptr);
    ::CloseHandle(f);
    ::MoveFileExW(provisoire.c_str(), cible.c_str(), MOVEFILE_REPLACE_EXISTING);
    return 0;
}

bool attendre_que(const std::function<bool()>& condition, int delai_ms)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!condition()) {
        if (chrono.elapsed() > delai_ms) return false;
        QTest::qWait(50);
    }
    return true;
}

// This program's path in Windows-1252, as the program's own commands name one.
std::string ce_programme()
{
    wchar_t chemin[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, chemin, MAX_PATH);
    return utf16_vers_cp1252(reinterpret_cast<const char16_t*>(chemin)).value_or("");
}

struct Temoignage {
    std::vector<std::string> arguments;  // UTF-8
    std::string dossier;                 // UTF-8
};

std::optional<Temoignage> lire_temoignage(const std::string& fichier)
{
    QFile f(QString::fromStdString(cp1252_vers_utf8(fichier)));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray tout = f.readAll();
    const qsizetype barre = tout.lastIndexOf('|');
    if (barre < 0) return std::nullopt;
    Temoignage t;
    t.dossier = tout.mid(barre + 1).toStdString();
    QByteArray arguments = tout.left(barre);
    while (!arguments.isEmpty()) {
        const qsizetype nul = arguments.indexOf('\0');
        t.arguments.push_back(arguments.left(nul).toStdString());
        arguments = arguments.mid(nul + 1);
    }
    return t;
}

// Arguments a shell would have read as several, or as commands.
const std::vector<std::string> hostiles = {
    "simple",
    "avec espace",
    "",
    "guillemet\"dedans",
    "\"entre guillemets\"",
    "barre finale\\",
    "C:\\",
    "deux barres\\\\",
    "barres\\\\\"et guillemet",
    "& calc.exe",
    "a|b<c>d^e",
    "%PATH%",
    "-rf",
    "\xE9t\xE9 \x80 \x9C",  // Windows-1252
};

std::vector<std::string> en_utf8(const std::vector<std::string>& cp1252)
{
    std::vector<std::string> u;
    for (const auto& a : cp1252) u.push_back(cp1252_vers_utf8(a));
    return u;
}

HWND fenetre_native(int largeur, int hauteur)
{
    static const wchar_t* const classe = [] {
        WNDCLASSW c{};
        c.lpfnWndProc = DefWindowProcW;
        c.hInstance = ::GetModuleHandleW(nullptr);
        c.lpszClassName = L"LumenFenetreNative";
        ::RegisterClassW(&c);
        return c.lpszClassName;
    }();
    RECT r{0, 0, largeur, hauteur};
    ::AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    return ::CreateWindowExW(0, classe, L"native", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, r.right - r.left,
                             r.bottom - r.top, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

// The thread's execution state, read by setting one and putting it back.
EXECUTION_STATE etat_d_execution()
{
    const EXECUTION_STATE etat = ::SetThreadExecutionState(ES_CONTINUOUS);
    ::SetThreadExecutionState(etat);
    return etat;
}

constexpr EXECUTION_STATE tenu = ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED;

}  // namespace

class Tplateforme_windows : public QObject {
    Q_OBJECT

private slots:
    void etat_et_delai_de_l_ecran_de_veille()
    {
        BOOL actif = FALSE;
        int avant = 0;
        QVERIFY(::SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &actif, 0));
        QVERIFY(::SystemParametersInfoW(SPI_GETSCREENSAVETIMEOUT, 0, &avant, 0));
        QCOMPARE(lire_ecran_de_veille().actif, actif != FALSE);
        QCOMPARE(lire_ecran_de_veille().delai_secondes, avant);

        const int nouveau = avant == 600 ? 660 : 600;
        QVERIFY(definir_delai_ecran_de_veille(nouveau));
        int lu = 0;
        ::SystemParametersInfoW(SPI_GETSCREENSAVETIMEOUT, 0, &lu, 0);
        const int relu = lire_ecran_de_veille().delai_secondes;
        QVERIFY(definir_delai_ecran_de_veille(avant));  // as it was
        QCOMPARE(lu, nouveau);
        QCOMPARE(relu, nouveau);
    }

    void ecran_et_relance()
    {
        QCOMPARE(taille_ecran_systeme(),
                 (std::pair<int32_t, int32_t>{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}));
        QVERIFY(taille_ecran_systeme().first > 0);
        QVERIFY(relancer_ecran_de_veille());
        QVERIFY(!affichage_x11_present());
        preparer_x11_pour_plusieurs_fils();  // nothing to do, and harmless
    }

    // Held, the windows' thread keeps the display on; let go, it keeps nothing.
    void eveil_tenu_par_l_etat_du_fil()
    {
        auto maintien = maintien_eveil_du_systeme(QStringLiteral("Lumenrepose"), QStringLiteral("diaporama en cours"));
        QVERIFY(maintien);
        const EXECUTION_STATE avant = etat_d_execution();
        maintien->tenir();
        maintien->tenir();  // held once
        QCOMPARE(etat_d_execution(), tenu);
        maintien->relacher();
        QCOMPARE(etat_d_execution(), EXECUTION_STATE(ES_CONTINUOUS));
        maintien->relacher();
        QCOMPARE(etat_d_execution(), EXECUTION_STATE(ES_CONTINUOUS));
        maintien->tenir();
        maintien->relacher_avant_la_fin();
        QCOMPARE(etat_d_execution(), EXECUTION_STATE(ES_CONTINUOUS));
        // From another thread nothing is done: the state would be that thread's.
        std::thread autre([&] { maintien->tenir(); });
        autre.join();
        QCOMPARE(etat_d_execution(), EXECUTION_STATE(ES_CONTINUOUS));
        // Held when it goes: let go with it.
        maintien->tenir();
        QCOMPARE(etat_d_execution(), tenu);
        maintien.reset();
        QCOMPARE(etat_d_execution(), EXECUTION_STATE(ES_CONTINUOUS));
        ::SetThreadExecutionState(avant ? avant : ES_CONTINUOUS);
    }

    void fin_demandee_par_le_systeme()
    {
        auto diaporama = std::make_unique<QWidget>();
        diaporama->resize(300, 200);
        diaporama->show();
        QWidget autre;
        autre.resize(100, 100);
        autre.show();
        QVERIFY(QTest::qWaitForWindowExposed(diaporama.get()));
        QVERIFY(QTest::qWaitForWindowExposed(&autre));
        int demandes = 0;
        surveiller_demande_de_fin(diaporama.get(), [&] { ++demandes; });
        const HWND h = reinterpret_cast<HWND>(diaporama->winId());

        // Closing the watched window is a request; it stays open for the exit to save.
        ::SendMessageW(h, WM_CLOSE, 0, 0);
        QVERIFY(attendre_que([&] { return demandes == 1; }, 5000));
        QVERIFY(diaporama->isVisible());
        // Another window closes as usual.
        ::SendMessageW(reinterpret_cast<HWND>(autre.winId()), WM_CLOSE, 0, 0);
        QVERIFY(attendre_que([&] { return !autre.isVisible(); }, 5000));
        QTest::qWait(100);
        QCOMPARE(demandes, 1);
        // The session may end; once it does, the exit runs before the answer.
        QCOMPARE(::SendMessageW(h, WM_QUERYENDSESSION, 0, 0), LRESULT(TRUE));
        QCOMPARE(demandes, 1);
        ::SendMessageW(h, WM_ENDSESSION, FALSE, 0);  // it did not end after all
        QCOMPARE(demandes, 1);
        ::SendMessageW(h, WM_ENDSESSION, TRUE, 0);
        QCOMPARE(demandes, 2);
        // Gone with its window: nothing runs any more.
        diaporama.reset();
        QWidget suivant;
        suivant.show();
        QVERIFY(QTest::qWaitForWindowExposed(&suivant));
        ::SendMessageW(reinterpret_cast<HWND>(suivant.winId()), WM_ENDSESSION, TRUE, 0);
        QCOMPARE(demandes, 2);
    }

    void fenetre_d_un_autre_programme()
    {
        HWND h = fenetre_native(321, 123);
        QVERIFY(h);
        const auto taille = taille_fenetre_hote(reinterpret_cast<quintptr>(h));
        QVERIFY(taille);
        QCOMPARE(taille->largeur, 321);
        QCOMPARE(taille->hauteur, 123);

        QObject contexte;
        int parties = 0;
        surveiller_fenetre_hote(&contexte, reinterpret_cast<quintptr>(h), [&] { ++parties; });
        QTest::qWait(500);
        QCOMPARE(parties, 0);
        ::DestroyWindow(h);
        QVERIFY(attendre_que([&] { return parties == 1; }, 5000));
        QTest::qWait(500);
        QCOMPARE(parties, 1);  // once
        QVERIFY(!taille_fenetre_hote(reinterpret_cast<quintptr>(h)));
        QVERIFY(!taille_fenetre_hote(0));
    }

    // The viewer, waited for: CreateProcessW with the line that gives each argument back.
    void programme_attendu_recoit_ses_arguments_entiers()
    {
        Tdossier_temporaire d;
        const std::string fichier = d / "temoin.txt";
        std::vector<std::string> arguments{option_temoin, fichier};
        arguments.insert(arguments.end(), hostiles.begin(), hostiles.end());
        Tprocessus p;
        QVERIFY(p.lancer({ce_programme(), arguments}));
        QVERIFY(attendre_que([&] { return p.termine(); }, 30000));
        const auto t = lire_temoignage(fichier);
        QVERIFY(t);
        QCOMPARE(t->arguments, en_utf8(hostiles));
    }

    void programme_introuvable_ou_refuse()
    {
        Tprocessus absent;
        QVERIFY(absent.termine());  // never started
        QVERIFY(!absent.lancer({"C:\\nulle\\part\\visionneuse.exe", {"a"}}));
        QVERIFY(absent.termine());
        // cmd.exe would read %PATH% and the quote: not started.
        Tprocessus lot;
        QVERIFY(!lot.lancer({"C:\\nulle\\part\\voir.bat", {"%PATH%"}}));
        QVERIFY(!lancer_detache("C:\\nulle\\part\\voir.cmd", {"a\"&calc"}));
        QVERIFY(!lancer_detache("C:\\nulle\\part\\absent.exe", {"a"}));
    }

    // The editor and the others, not waited for: ShellExecuteW, with its
    // parameters and its working folder.
    void programme_detache_recoit_ses_arguments_et_son_dossier()
    {
        Tdossier_temporaire d;
        d.arbre({"travail/"});
        const std::string fichier = d / "temoin.txt";
        std::vector<std::string> arguments{option_temoin, fichier};
        arguments.insert(arguments.end(), hostiles.begin(), hostiles.end());
        QVERIFY(lancer_detache(ce_programme(), arguments, d / "travail"));
        std::optional<Temoignage> t;
        QVERIFY(attendre_que([&] { return (t = lire_temoignage(fichier)).has_value(); }, 30000));
        QCOMPARE(t->arguments, en_utf8(hostiles));
        QCOMPARE(QDir::cleanPath(QString::fromStdString(t->dossier)).toLower(),
                 QDir::cleanPath(QString::fromStdString(cp1252_vers_utf8(d / "travail"))).toLower());
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == option_temoin) return temoin();
    // The system's windows, whatever the test runner asks: their messages are the test's matter.
    qputenv("QT_QPA_PLATFORM", "windows");
    QApplication application(argc, argv);
    Tplateforme_windows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_plateforme_windows.moc"
