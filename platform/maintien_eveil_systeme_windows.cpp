#include "platform/maintien_eveil_systeme.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QThread>

#include <windows.h>

namespace {

// The execution state belongs to the thread that sets it: it must be the
// windows' thread, which lives as long as the program; the state ends with
// the process in any case.
class Tmaintien_eveil_windows : public Tmaintien_eveil, public QAbstractNativeEventFilter {
public:
    ~Tmaintien_eveil_windows() override { relacher(); }

    void tenir() override
    {
        if (tenu_ || !sur_le_fil_des_fenetres()) return;
        tenu_ = ::SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) != 0;
        if (tenu_) QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void relacher() override
    {
        if (!tenu_ || !sur_le_fil_des_fenetres()) return;
        ::SetThreadExecutionState(ES_CONTINUOUS);
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
        tenu_ = false;
    }

    // The system asks the foreground window before it starts the screen saver
    // or puts the monitor to sleep: while held, the show's window says no.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override
    {
        if (type != "windows_generic_MSG" || !tenu_) return false;
        const MSG* m = static_cast<const MSG*>(message);
        if (m->message != WM_SYSCOMMAND) return false;
        const WPARAM commande = m->wParam & 0xFFF0;
        if (commande != SC_SCREENSAVE && commande != SC_MONITORPOWER) return false;
        // -1 turns the monitor on: that one goes through.
        if (commande == SC_MONITORPOWER && m->lParam == -1) return false;
        if (resultat) *resultat = 0;
        return true;
    }

private:
    static bool sur_le_fil_des_fenetres()
    {
        const QCoreApplication* application = QCoreApplication::instance();
        return application && QThread::currentThread() == application->thread();
    }

    bool tenu_ = false;
};

}  // namespace

std::unique_ptr<Tmaintien_eveil> maintien_eveil_du_systeme(const QString&, const QString&)
{
    return std::make_unique<Tmaintien_eveil_windows>();
}
