#include "platform/maintien_eveil_systeme.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QTimer>
#include <optional>

#include "platform/ecran_de_veille.h"

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString chemin = QStringLiteral("/org/freedesktop/ScreenSaver");
// A desktop that does not answer holds the end of the program this long at most.
constexpr int attente_fin_ms = 2000;

QDBusMessage appel(const QString& methode)
{
    return QDBusMessage::createMethodCall(service, chemin, service, methode);
}

// The desktop's service. Inhibit is asked without waiting (a busy desktop
// must not hold the show); its cookie lets it go. A service that refuses
// hands over to the fallback.
class Tmaintien_eveil_dbus : public Tmaintien_eveil {
public:
    Tmaintien_eveil_dbus(QDBusConnection bus, QString nom, QString raison, std::unique_ptr<Tmaintien_eveil> repli)
        : bus_(std::move(bus)), nom_(std::move(nom)), raison_(std::move(raison)), repli_(std::move(repli))
    {
    }
    ~Tmaintien_eveil_dbus() override { relacher_avant_la_fin(); }

    void tenir() override
    {
        voulu_ = true;
        if (refuse_) {
            if (repli_) repli_->tenir();
            return;
        }
        if (cookie_ || reponse_) return;
        reponse_ = bus_.asyncCall(appel(QStringLiteral("Inhibit")) << nom_ << raison_);
        auto* veilleur = new QDBusPendingCallWatcher(*reponse_, &contexte_);
        QObject::connect(veilleur, &QDBusPendingCallWatcher::finished, &contexte_, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            if (reponse_) repondu();
        });
    }

    void relacher() override
    {
        voulu_ = false;
        if (refuse_) {
            if (repli_) repli_->relacher();
            return;
        }
        // An answer still to come is let go when it comes.
        if (cookie_) bus_.send(appel(QStringLiteral("UnInhibit")) << *cookie_);
        cookie_.reset();
    }

    void relacher_avant_la_fin() override
    {
        voulu_ = false;
        if (reponse_) {
            reponse_->waitForFinished();
            // Answered here: its watcher must not take the answer again.
            const QObjectList veilleurs = contexte_.children();
            qDeleteAll(veilleurs);
            repondu_sans_suite();
        }
        if (refuse_) {
            if (repli_) repli_->relacher_avant_la_fin();
            return;
        }
        // Waited for: a message merely queued would go with the process.
        if (cookie_) bus_.call(appel(QStringLiteral("UnInhibit")) << *cookie_, QDBus::Block, attente_fin_ms);
        cookie_.reset();
    }

private:
    // The answer to Inhibit: a cookie, or a refusal.
    void repondu_sans_suite()
    {
        const QDBusPendingReply<uint> r = *reponse_;
        reponse_.reset();
        if (r.isError()) {
            refuse_ = true;
            return;
        }
        cookie_ = r.value();
    }
    // What was asked meanwhile follows: the fallback, or the letting go.
    void repondu()
    {
        repondu_sans_suite();
        if (refuse_ && voulu_ && repli_) repli_->tenir();
        if (!refuse_ && !voulu_) relacher();
    }

    QDBusConnection bus_;
    QString nom_;
    QString raison_;
    std::unique_ptr<Tmaintien_eveil> repli_;
    QObject contexte_;  // the watchers of the answers
    std::optional<QDBusPendingCall> reponse_;
    std::optional<uint> cookie_;
    bool voulu_ = false;
    bool refuse_ = false;
};

// A session bus of the user's own: named by the session, or the one systemd
// keeps in the runtime folder. Without one libdbus would start a bus just for
// this question, which nothing on it could answer.
bool bus_de_session_annonce()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString dossier = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !dossier.isEmpty() && QFileInfo::exists(dossier + QStringLiteral("/bus"));
}

bool service_present(QDBusConnection& bus)
{
    QDBusConnectionInterface* i = bus.interface();
    if (!i) return false;
    if (i->isServiceRegistered(service).value()) return true;
    return i->activatableServiceNames().value().contains(service);
}

std::unique_ptr<Tmaintien_eveil> par_relances_x11()
{
    if (!affichage_x11_present()) return nullptr;
    return std::make_unique<Tmaintien_eveil_par_relances>(
        [](int delai_ms, std::function<void()> action) {
            QTimer::singleShot(delai_ms, QCoreApplication::instance(), std::move(action));
        },
        [] { relancer_ecran_de_veille(); });
}

}  // namespace

std::unique_ptr<Tmaintien_eveil> maintien_eveil_du_systeme(const QString& nom_application, const QString& raison)
{
    auto repli = par_relances_x11();
    if (!bus_de_session_annonce()) return repli;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !service_present(bus)) return repli;
    return std::make_unique<Tmaintien_eveil_dbus>(bus, nom_application, raison, std::move(repli));
}
