#include "platform/maintien_eveil_systeme.h"

#include <QCoreApplication>
#include <QThread>

#include <windows.h>

namespace {

// The execution state belongs to the thread that sets it: it must be the
// windows' thread, which lives as long as the program; the state ends with
// the process in any case. Held, it keeps the display on and the screen
// saver off, as video players do.
class Tmaintien_eveil_windows : public Tmaintien_eveil {
public:
    ~Tmaintien_eveil_windows() override { relacher(); }

    void tenir() override
    {
        if (tenu_ || !sur_le_fil_des_fenetres()) return;
        tenu_ = ::SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) != 0;
    }

    void relacher() override
    {
        if (!tenu_ || !sur_le_fil_des_fenetres()) return;
        ::SetThreadExecutionState(ES_CONTINUOUS);
        tenu_ = false;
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
