#include "platform/demande_de_fin.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <mutex>

#include <windows.h>

namespace {

// The console's handler runs on a thread of its own: it only hands the
// request over to the event loop, through the watch's object while it lives.
class Tveilleur_de_fin;
std::mutex verrou_console;
Tveilleur_de_fin* veilleur_console = nullptr;

class Tveilleur_de_fin : public QObject, public QAbstractNativeEventFilter {
public:
    Tveilleur_de_fin(QObject* contexte, std::function<void()> action)
        : QObject(contexte), contexte_(contexte), action_(std::move(action))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        const std::lock_guard<std::mutex> garde(verrou_console);
        veilleur_console = this;
    }
    ~Tveilleur_de_fin() override
    {
        {
            const std::lock_guard<std::mutex> garde(verrou_console);
            if (veilleur_console == this) veilleur_console = nullptr;
        }
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    // From any thread.
    void demander()
    {
        QMetaObject::invokeMethod(this, [this] { action_(); }, Qt::QueuedConnection);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override
    {
        if (type != "windows_generic_MSG") return false;
        const MSG* m = static_cast<const MSG*>(message);
        switch (m->message) {
        case WM_CLOSE:
            // Only the watched window's: a dialog's close button closes the dialog.
            if (!de_la_fenetre_surveillee(m->hwnd)) return false;
            if (resultat) *resultat = 0;
            demander();
            return true;
        case WM_QUERYENDSESSION:
            // The session may end: the files are written when it does.
            if (resultat) *resultat = TRUE;
            return true;
        case WM_ENDSESSION:
            // The process may be ended as soon as this returns: the exit runs now.
            if (resultat) *resultat = 0;
            if (m->wParam) action_();
            return true;
        default:
            return false;
        }
    }

private:
    bool de_la_fenetre_surveillee(HWND fenetre) const
    {
        const auto* widget = qobject_cast<const QWidget*>(contexte_.data());
        if (!widget) return false;
        const QWindow* w = widget->windowHandle();
        return w && reinterpret_cast<HWND>(w->winId()) == fenetre;
    }

    QPointer<QObject> contexte_;
    std::function<void()> action_;
};

BOOL WINAPI fin_de_console(DWORD evenement)
{
    switch (evenement) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: break;
    default: return FALSE;
    }
    {
        const std::lock_guard<std::mutex> garde(verrou_console);
        if (!veilleur_console) return FALSE;
        veilleur_console->demander();
    }
    // A closing console ends the process once this returns: the exit asked
    // above ends it first (the system waits a few seconds at most).
    if (evenement != CTRL_C_EVENT && evenement != CTRL_BREAK_EVENT) ::Sleep(INFINITE);
    return TRUE;
}

}  // namespace

void surveiller_demande_de_fin(QObject* contexte, std::function<void()> action)
{
    new Tveilleur_de_fin(contexte, std::move(action));
    static const bool console = ::GetConsoleWindow() != nullptr && ::SetConsoleCtrlHandler(fin_de_console, TRUE);
    (void)console;
}
