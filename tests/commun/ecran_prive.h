#pragma once
// An X server of the test's own (Xvfb on a free display number), for tests
// whose outcome other tests on a shared display would disturb: the idle time
// that any input resets, a window that another test's window may cover.
// Also what the tests read back from it: windows and their pixels.
#include <QColor>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QtTest>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <functional>
#include <optional>

class Tecran_prive {
public:
    // Xvfb writes the number it took to -displayfd's descriptor: its output.
    explicit Tecran_prive(const QString& taille = QStringLiteral("1280x720x24"))
    {
        serveur_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", taille, "-noreset", "-nolisten",
                                                "tcp"});
        if (!serveur_.waitForStarted(10000)) return;
        QByteArray sortie;
        QElapsedTimer chrono;
        chrono.start();
        while (!sortie.contains('\n') && chrono.elapsed() < 30000 && serveur_.state() == QProcess::Running) {
            serveur_.waitForReadyRead(200);
            sortie += serveur_.readAllStandardOutput();
        }
        if (!sortie.contains('\n')) return;
        nom_ = QStringLiteral(":") + QString::fromLatin1(sortie.trimmed());
        affichage_ = XOpenDisplay(nom_.toLatin1().constData());
        // A program's window may go between the listing and the question
        // about it: the answer is then "none", not the end of the test
        // (Xlib's own handler ends the process).
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~Tecran_prive()
    {
        if (affichage_) XCloseDisplay(affichage_);
        // The programs still connected to it end with it.
        serveur_.terminate();
        if (!serveur_.waitForFinished(10000)) serveur_.kill();
        serveur_.waitForFinished(10000);
    }
    Tecran_prive(const Tecran_prive&) = delete;
    Tecran_prive& operator=(const Tecran_prive&) = delete;

    bool pret() const { return affichage_ != nullptr; }
    // ":N", for DISPLAY.
    const QString& nom() const { return nom_; }
    Display* affichage() const { return affichage_; }
    Window racine() const { return DefaultRootWindow(affichage_); }

    // The environment of a program started on this display.
    QProcessEnvironment environnement() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", nom_);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("XSCREENSAVER_WINDOW");
        env.remove("WAYLAND_DISPLAY");
        return env;
    }

    // The viewable windows directly under the root (no window manager here:
    // every program's own windows).
    std::vector<Window> fenetres_visibles() const
    {
        std::vector<Window> visibles;
        Window r = 0, parent = 0;
        Window* enfants = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(affichage_, racine(), &r, &parent, &enfants, &n)) return visibles;
        for (unsigned int i = 0; i < n; ++i) {
            XWindowAttributes a{};
            if (XGetWindowAttributes(affichage_, enfants[i], &a) && a.map_state == IsViewable)
                visibles.push_back(enfants[i]);
        }
        if (enfants) XFree(enfants);
        return visibles;
    }

    // A viewable top-level window of that name, or none.
    std::optional<Window> fenetre_nommee(const char* nom) const
    {
        for (Window w : fenetres_visibles()) {
            char* titre = nullptr;
            const bool egal = XFetchName(affichage_, w, &titre) && titre && QByteArray(titre) == nom;
            if (titre) XFree(titre);
            if (egal) return w;
        }
        return std::nullopt;
    }

    // The share (0 to 1) of a window's pixels within a few levels of the
    // colour, on a sample of one pixel in four each way; what its children
    // draw counts, as on the screen.
    double part_de_couleur(Window w, QColor couleur) const
    {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(affichage_, w, &a) || a.map_state != IsViewable) return 0;
        XImage* image = XGetImage(affichage_, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        if (!image) return 0;
        int64_t vus = 0, proches = 0;
        for (int y = 0; y < a.height; y += 4)
            for (int x = 0; x < a.width; x += 4) {
                const unsigned long p = XGetPixel(image, x, y);
                const int r = static_cast<int>((p >> 16) & 0xFF), v = static_cast<int>((p >> 8) & 0xFF),
                          b = static_cast<int>(p & 0xFF);
                ++vus;
                if (std::abs(r - couleur.red()) <= 16 && std::abs(v - couleur.green()) <= 16 &&
                    std::abs(b - couleur.blue()) <= 16)
                    ++proches;
            }
        XDestroyImage(image);
        return vus ? static_cast<double>(proches) / static_cast<double>(vus) : 0;
    }

private:
    QProcess serveur_;
    QString nom_;
    Display* affichage_ = nullptr;
};

// Polls until condition holds or the time is out; true when it held. The
// nets are wide: they are only there for a program that never gets there.
inline bool attendre_que(const std::function<bool()>& condition, int delai_ms)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!condition()) {
        if (chrono.elapsed() > delai_ms) return false;
        QTest::qWait(100);
    }
    return true;
}
