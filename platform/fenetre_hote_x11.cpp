/*
 * Measures another program's X window over a connection of its own, and makes a Qt window the
 * child of such a window through Qt.
 */
#include "platform/fenetre_hote.h"

#include <QWidget>
#include <QWindow>
#include <X11/Xlib.h>

namespace {

bool erreur_vue = false;

// A window that does not exist is an X error, which by default ends the
// process: here it only answers "none".
int noter_erreur(Display*, XErrorEvent*)
{
    erreur_vue = true;
    return 0;
}

}  // namespace

std::optional<Ttaille_fenetre> taille_fenetre_hote(uint64_t fenetre)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) return std::nullopt;
    XSync(d, False);
    erreur_vue = false;
    const auto precedent = XSetErrorHandler(noter_erreur);
    XWindowAttributes attributs{};
    const Status ok = XGetWindowAttributes(d, static_cast<Window>(fenetre), &attributs);
    // Waits until the server has handled the query, so that an error reaches noter_erreur before
    // the previous handler, process-wide like it, is put back.
    XSync(d, False);
    XSetErrorHandler(precedent);
    XCloseDisplay(d);
    if (!ok || erreur_vue || attributs.width <= 0 || attributs.height <= 0) return std::nullopt;
    return Ttaille_fenetre{attributs.width, attributs.height};
}

void surveiller_fenetre_hote(QObject*, uint64_t, std::function<void()>) {}

void confier_a_la_fenetre(QWidget&, uint64_t) {}

void incruster_dans_la_fenetre(QWidget& fenetre, uint64_t hote)
{
    QWindow* accueil = QWindow::fromWinId(static_cast<WId>(hote));
    fenetre.setAttribute(Qt::WA_ShowWithoutActivating);
    // winId() forces the native window into being; before that, windowHandle() may be null.
    fenetre.winId();
    fenetre.windowHandle()->setParent(accueil);
}
