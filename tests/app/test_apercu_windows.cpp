// The program as Windows' screen-saver settings start it, on the system's
// own windows: given the preview's window after /p, it draws its pictures
// into that window at its size and opens none of its own, takes neither the
// keyboard nor a mouse movement as its end, and ends in order when that
// window goes. Given the settings' window after /c, its dialog is owned by
// it and centred on it, which refuses input until the dialog closes. Asked
// to close (WM_CLOSE, the session's end), the ordinary show ends in order.
//
// Wine draws no window of one process inside another process's window (its
// X driver keeps one surface per top-level window): under wine the pixels of
// the preview are read from a show made inside the test's own process, and
// the built program's window is checked as a window (its parent, its size).
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

#include <windows.h>

#include "app/diaporama.h"
#include "commun/banc_diapo.h"
#include "commun/dossier_temporaire.h"
#include "commun/photo_unie.h"

namespace {

// Nothing else on the screen has this colour: the labels are yellow, the
// start-up grey, the background black.
const QColor couleur_photo(40, 90, 200);

// Most of the window is the photo once it shows (fitted: the bands beside it
// stay black).
constexpr double part_photo = 0.3;

bool attendre_que(const std::function<bool()>& condition, int delai_ms)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!condition()) {
        if (chrono.elapsed() > delai_ms) return false;
        QTest::qWait(100);
    }
    return true;
}

// Waits for the program's end while this thread's windows keep answering:
// the program sends some of them messages as it ends (the owner enabled again).
bool attendre_la_fin(QProcess& p, int delai_ms)
{
    if (!attendre_que([&] { return p.state() == QProcess::NotRunning; }, delai_ms)) return false;
    return p.waitForFinished(5000) || p.state() == QProcess::NotRunning;
}

int nb_lignes(const std::string& texte)
{
    return static_cast<int>(std::count(texte.begin(), texte.end(), '\n'));
}

// The program's path as Windows names it: the build gives a path of the
// machine that builds, which wine reaches through its Z: drive.
QString programme()
{
    QString p = QString::fromUtf8(LUMEN_EXECUTABLE);
    if (p.startsWith(QLatin1Char('/'))) p = QStringLiteral("Z:") + p;
    return QDir::toNativeSeparators(p);
}

QString numero(HWND h)
{
    return QString::number(reinterpret_cast<quintptr>(h));
}

// A window of the test's own: black, of a class of its own, shown at once.
HWND creer_fenetre(HWND parent, int x, int y, int largeur, int hauteur)
{
    static const wchar_t* const classe = [] {
        WNDCLASSW c{};
        c.lpfnWndProc = DefWindowProcW;
        c.hInstance = ::GetModuleHandleW(nullptr);
        c.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
        c.lpszClassName = L"LumenFenetreDeTest";
        ::RegisterClassW(&c);
        return c.lpszClassName;
    }();
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN : WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    HWND h = ::CreateWindowExW(0, classe, L"hote", style, x, y, largeur, hauteur, parent, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    ::UpdateWindow(h);
    return h;
}

// What share of a rectangle of the screen has the photo's colour (JPEG: near it).
double part_de_couleur(const RECT& r, const QColor& c)
{
    const int largeur = r.right - r.left, hauteur = r.bottom - r.top;
    if (largeur <= 0 || hauteur <= 0) return 0;
    HDC ecran = ::GetDC(nullptr);
    HDC memoire = ::CreateCompatibleDC(ecran);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = largeur;
    info.bmiHeader.biHeight = -hauteur;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP image = ::CreateDIBSection(ecran, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    HGDIOBJ avant = ::SelectObject(memoire, image);
    ::BitBlt(memoire, 0, 0, largeur, hauteur, ecran, r.left, r.top, SRCCOPY);
    long long proches = 0;
    const auto* p = static_cast<const unsigned char*>(pixels);
    for (long long i = 0; i < static_cast<long long>(largeur) * hauteur; ++i) {
        const int b = p[4 * i], g = p[4 * i + 1], rouge = p[4 * i + 2];
        if (std::abs(rouge - c.red()) <= 16 && std::abs(g - c.green()) <= 16 && std::abs(b - c.blue()) <= 16) ++proches;
    }
    ::SelectObject(memoire, avant);
    ::DeleteObject(image);
    ::DeleteDC(memoire);
    ::ReleaseDC(nullptr, ecran);
    return static_cast<double>(proches) / (static_cast<double>(largeur) * hauteur);
}

double part_dans(HWND h, const QColor& c)
{
    RECT r{};
    if (!::GetWindowRect(h, &r)) return 0;
    return part_de_couleur(r, c);
}

double part_a_l_ecran(const QColor& c)
{
    const RECT r{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    return part_de_couleur(r, c);
}

// The visible top-level windows of a process.
std::vector<HWND> fenetres_visibles(qint64 pid)
{
    struct Tquete {
        DWORD pid;
        std::vector<HWND> trouvees;
    } quete{static_cast<DWORD>(pid), {}};
    ::EnumWindows(
        [](HWND h, LPARAM l) -> BOOL {
            auto* q = reinterpret_cast<Tquete*>(l);
            DWORD pid = 0;
            ::GetWindowThreadProcessId(h, &pid);
            if (pid == q->pid && ::IsWindowVisible(h)) q->trouvees.push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&quete));
    return quete.trouvees;
}

// A window of the process among the children of parent.
HWND enfant_du_processus(HWND parent, qint64 pid)
{
    struct Tquete {
        DWORD pid;
        HWND trouvee;
    } quete{static_cast<DWORD>(pid), nullptr};
    ::EnumChildWindows(
        parent,
        [](HWND h, LPARAM l) -> BOOL {
            auto* q = reinterpret_cast<Tquete*>(l);
            DWORD pid = 0;
            ::GetWindowThreadProcessId(h, &pid);
            if (pid != q->pid) return TRUE;
            q->trouvee = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&quete));
    return quete.trouvee;
}

QSize taille_client(HWND h)
{
    RECT r{};
    if (!::GetClientRect(h, &r)) return {};
    return QSize(r.right - r.left, r.bottom - r.top);
}

bool sous_wine()
{
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

QString titre(HWND h)
{
    wchar_t t[256] = {};
    ::GetWindowTextW(h, t, 256);
    return QString::fromWCharArray(t);
}

// The data folder of one run: its one photo is shown at once.
struct Tdonnees {
    Tdossier_temporaire dossier;
    Tdonnees() { collection_d_une_photo(dossier, true, couleur_photo, QSize(400, 300)); }
};

}  // namespace

class Tapercu_windows : public QObject {
    Q_OBJECT

private:
    void lancer(QProcess& p, const Tdonnees& donnees, const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUMENREPOSE_DIR"), QString::fromStdString(donnees.dossier.chemin()));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the system's windows, not offscreen ones
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(programme(), arguments);
        QVERIFY2(p.waitForStarted(30000), qPrintable(programme()));
    }

    // The history holds one photo before the start; the show adds each one it
    // shows, and the orderly exit writes it.
    void verifier_fin_en_ordre(QProcess& p, const Tdonnees& donnees)
    {
        QVERIFY2(attendre_la_fin(p, 30000), "the program did not end");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const std::string historique = donnees.dossier.lire("img_affichees.lst");
        QVERIFY2(nb_lignes(historique) >= 2, historique.c_str());
        QVERIFY(donnees.dossier.lire("lumenrepose_var.prm").find("vmax = ") != std::string::npos);
    }

    void arreter(QProcess& p)
    {
        if (p.state() == QProcess::NotRunning) return;
        p.kill();
        p.waitForFinished(10000);
    }

private slots:
    void dans_la_fenetre_de_l_apercu_data()
    {
        QTest::addColumn<bool>("deux_points");
        QTest::newRow("/p HWND") << false;
        QTest::newRow("/p:HWND") << true;
    }

    void dans_la_fenetre_de_l_apercu()
    {
        QFETCH(bool, deux_points);
        Tdonnees donnees;
        // The settings' dialog and, inside it, the preview's picture of a monitor.
        HWND dialogue = creer_fenetre(nullptr, 150, 100, 720, 520);
        HWND apercu = creer_fenetre(dialogue, 30, 30, 640, 400);
        ::SetForegroundWindow(dialogue);
        QTest::qWait(200);
        const HWND premier_plan = ::GetForegroundWindow();

        QProcess p;
        lancer(p, donnees, deux_points ? QStringList{QStringLiteral("/p:") + numero(apercu)}
                                       : QStringList{QStringLiteral("/p"), numero(apercu)});
        // A window of its own inside the preview's, covering it, and no other.
        HWND diaporama = nullptr;
        const bool dedans = attendre_que(
            [&] {
                diaporama = enfant_du_processus(apercu, p.processId());
                return diaporama && ::IsWindowVisible(diaporama) && taille_client(diaporama) == taille_client(apercu);
            },
            60000);
        if (!dedans) arreter(p);
        QVERIFY2(dedans, "no window of the program covers the preview's");
        QCOMPARE(::GetParent(diaporama), apercu);
        if (!sous_wine())
            QVERIFY2(attendre_que([&] { return part_dans(apercu, couleur_photo) > part_photo; }, 60000),
                     "the photo never showed in the preview's window");
        QTest::qWait(1000);
        QVERIFY(fenetres_visibles(p.processId()).empty());
        // The keyboard stays the dialog's.
        const HWND devant = ::GetForegroundWindow();
        DWORD pid_devant = 0;
        ::GetWindowThreadProcessId(devant, &pid_devant);
        QVERIFY2(devant == premier_plan, qPrintable(QStringLiteral("in front: %1 of %2 (%3), not %4 (program %5)")
                                                          .arg(titre(devant)).arg(pid_devant).arg(numero(devant))
                                                          .arg(numero(premier_plan)).arg(p.processId())));

        // Jumps of 1200 pixels across several of its 200 ms ticks: the
        // ordinary show ends at the first; the preview lives beside the pointer.
        for (int i = 0; i < 8; ++i) {
            ::SetCursorPos(i % 2 ? 1250 : 10, 300);
            QTest::qWait(150);
        }
        QCOMPARE(p.state(), QProcess::Running);

        // The settings move on: the preview's window goes, the show with it.
        ::DestroyWindow(dialogue);
        verifier_fin_en_ordre(p, donnees);
    }

    // The show made in this process inside the preview's window, as the
    // program makes it from /p: its pictures are read back from the screen.
    void la_photo_dans_la_fenetre_donnee()
    {
        Tbanc b;
        collection_d_une_photo(b.donnees, true, couleur_photo, QSize(400, 300));
        HWND dialogue = creer_fenetre(nullptr, 150, 100, 720, 520);
        HWND apercu = creer_fenetre(dialogue, 30, 30, 640, 400);
        QTest::qWait(200);
        Tdependances_diapo d;
        d.temps = &b.temps;
        d.position_souris = [&b] { return b.souris; };
        d.placer_souris = [&b](QPoint pt) { b.souris = pt; };
        d.terminer = [&b](int code) {
            if (!b.code_sortie) b.code_sortie = code;
        };
        d.graine = [&b] { return static_cast<uint64_t>(b.temps.maintenant_ms()); };
        d.tonalite = [](int32_t, int32_t, uint8_t) {};
        d.montree = [&b](const std::string& chemin) { b.montrees.push_back(chemin); };
        d.ecran = taille_client(apercu);
        d.hote = reinterpret_cast<quintptr>(apercu);
        b.diapo = std::make_unique<Tdiapo>("p", std::move(d));
        // The show pauses after its first picture, which stays.
        b.pause_dans(500);
        b.diapo->demarrer();
        QVERIFY(b.boites.messages.empty());
        QVERIFY(!b.montrees.empty());
        QCOMPARE(::GetParent(reinterpret_cast<HWND>(b.diapo->winId())), apercu);
        QCOMPARE(b.diapo->size(), taille_client(apercu));
        QVERIFY2(attendre_que([&] { return part_dans(apercu, couleur_photo) > part_photo; }, 30000),
                 "the photo never showed in the given window");
        // Beside the pointer, the show stays; when the window goes, it ends in order.
        QVERIFY(!b.code_sortie);
        ::DestroyWindow(dialogue);
        QVERIFY2(attendre_que([&] { return b.code_sortie.has_value(); }, 10000), "the show outlived its window");
        QCOMPARE(*b.code_sortie, 1);
        QVERIFY(b.fichier("lumenrepose_var.prm").find("vmax = ") != std::string::npos);
        b.diapo.reset();
    }

    // The preview's window already gone when the program starts: nothing to
    // draw into, no full-screen show instead.
    void apercu_d_une_fenetre_partie()
    {
        Tdonnees donnees;
        HWND partie = creer_fenetre(nullptr, 0, 0, 200, 100);
        const QString n = numero(partie);
        ::DestroyWindow(partie);
        QProcess p;
        lancer(p, donnees, {QStringLiteral("/p"), n});
        QVERIFY2(attendre_la_fin(p, 30000), "the program did not end");
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(donnees.dossier.lire("lumenrepose_var.prm").empty());
    }

    void fin_demandee_par_le_systeme_data()
    {
        QTest::addColumn<QString>("demande");
        QTest::newRow("WM_CLOSE") << "fermeture";
        QTest::newRow("fin de session") << "session";
    }

    // The ordinary show asked to end by the system: the orderly exit, as at Escape.
    void fin_demandee_par_le_systeme()
    {
        QFETCH(QString, demande);
        Tdonnees donnees;
        QProcess p;
        lancer(p, donnees, {QStringLiteral("/s")});
        const bool vue = attendre_que([&] { return part_a_l_ecran(couleur_photo) > part_photo; }, 60000);
        if (!vue) arreter(p);
        QVERIFY2(vue, "the photo never showed on the screen");
        HWND diaporama = nullptr;
        for (HWND h : fenetres_visibles(p.processId()))
            if (titre(h) == QStringLiteral("diaporama")) diaporama = h;
        if (!diaporama) arreter(p);
        QVERIFY(diaporama);
        if (demande == QStringLiteral("fermeture")) {
            ::PostMessageW(diaporama, WM_CLOSE, 0, 0);
        } else {
            DWORD_PTR reponse = 0;
            ::SendMessageTimeoutW(diaporama, WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, 10000, &reponse);
            QCOMPARE(reponse, DWORD_PTR(TRUE));
            // The process may end before it answers.
            ::SendMessageTimeoutW(diaporama, WM_ENDSESSION, TRUE, 0, SMTO_BLOCK, 10000, &reponse);
        }
        verifier_fin_en_ordre(p, donnees);
    }

    void configuration_sur_la_fenetre_des_reglages_data()
    {
        QTest::addColumn<QString>("forme");
        QTest::newRow("/c:HWND") << "deux points";
        QTest::newRow("/c HWND") << "argument";
        QTest::newRow("/c:HWND parti") << "partie";
    }

    void configuration_sur_la_fenetre_des_reglages()
    {
        QFETCH(QString, forme);
        Tdonnees donnees;
        HWND reglages = creer_fenetre(nullptr, 300, 200, 800, 600);
        HWND partie = creer_fenetre(nullptr, 0, 0, 100, 100);
        ::DestroyWindow(partie);
        const bool possedee = forme != QStringLiteral("partie");
        const HWND donnee = possedee ? reglages : partie;
        QProcess p;
        lancer(p, donnees, forme == QStringLiteral("argument")
                               ? QStringList{QStringLiteral("/c"), numero(donnee)}
                               : QStringList{QStringLiteral("/c:") + numero(donnee)});
        HWND dialogue = nullptr;
        const bool ouvert = attendre_que(
            [&] {
                for (HWND h : fenetres_visibles(p.processId()))
                    if (titre(h) == QString::fromUtf8("Paramètres")) dialogue = h;
                return dialogue != nullptr;
            },
            60000);
        if (!ouvert) arreter(p);
        QVERIFY2(ouvert, "the dialog never opened");
        QTest::qWait(300);
        QCOMPARE(::GetWindow(dialogue, GW_OWNER), possedee ? reglages : nullptr);
        QCOMPARE(::IsWindowEnabled(reglages) != FALSE, !possedee);
        if (possedee) {
            RECT autour{}, soi{};
            ::GetWindowRect(reglages, &autour);
            ::GetWindowRect(dialogue, &soi);
            const QString rectangles = QStringLiteral("%1,%2,%3,%4 in %5,%6,%7,%8")
                                           .arg(soi.left).arg(soi.top).arg(soi.right).arg(soi.bottom)
                                           .arg(autour.left).arg(autour.top).arg(autour.right).arg(autour.bottom);
            // Centres within a few pixels: the frame is known to Qt only roughly before it is shown.
            QVERIFY2(std::abs((autour.left + autour.right) - (soi.left + soi.right)) <= 8, qPrintable(rectangles));
            QVERIFY2(std::abs((autour.top + autour.bottom) - (soi.top + soi.bottom)) <= 8, qPrintable(rectangles));
        }
        // Closed as the user closes it: the program ends, the window it was given takes input again.
        ::PostMessageW(dialogue, WM_CLOSE, 0, 0);
        QVERIFY2(attendre_la_fin(p, 30000), "the dialog did not end the program");
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(::IsWindowEnabled(reglages));
        ::DestroyWindow(reglages);
    }
};

int main(int argc, char** argv)
{
    // The system's windows, whatever the test runner asks: their pixels are
    // read from the screen.
    qputenv("QT_QPA_PLATFORM", "windows");
    QApplication application(argc, argv);
    Tapercu_windows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_apercu_windows.moc"
