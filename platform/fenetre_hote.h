#pragma once
// A window of another program that the show draws into (a screen-saver
// framework's on X, the preview of Windows' screen-saver settings): its size,
// asked of the window system; and the window that owns the configuration
// dialog (those settings again, on Windows).
#include <cstdint>
#include <functional>
#include <optional>

class QObject;
class QWidget;

struct Ttaille_fenetre {
    int largeur = 0;
    int hauteur = 0;
};

// None when there is no such window (or no window system to ask).
std::optional<Ttaille_fenetre> taille_fenetre_hote(uint64_t fenetre);

// fenetre's window made a child of that window, before it is shown; the
// window that had the keyboard keeps it (wine hands it to a window given a
// parent). The other program's window stays its own for the rest of the run.
void incruster_dans_la_fenetre(QWidget& fenetre, uint64_t hote);

// While contexte lives, partie runs once, in the event loop, when the window
// is gone: Windows' settings destroy their preview's window, and nothing else
// tells the program it was drawing into it. On X the framework ends the show
// itself (SIGTERM): nothing is watched there.
void surveiller_fenetre_hote(QObject* contexte, uint64_t fenetre, std::function<void()> partie);

// The configuration dialog made the one of the window that asked for it: on
// Windows owned by it, centred on it, that window refusing input until the
// dialog closes, as the system's dialogs do. Before the dialog is shown. A
// handle that is no window is ignored, and on X nothing is done.
void confier_a_la_fenetre(QWidget& dialogue, uint64_t proprietaire);
