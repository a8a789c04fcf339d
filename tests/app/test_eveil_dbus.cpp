// A show started by hand holds the desktop's screen saver off through
// org.freedesktop.ScreenSaver: here a private session bus, started by the
// test, where a fake service records what it is asked; the window runs on
// the virtual clock.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include "app/diaporama.h"
#include "commun/banc_diapo.h"
#include "commun/test_saute.h"
#include "platform/application.h"

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString chemin = QStringLiteral("/org/freedesktop/ScreenSaver");

}  // namespace

// The desktop's service as the program sees it, on a thread of its own so
// that the program's waited-for calls find it answering.
class Tfaux_economiseur : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList appels()
    {
        QMutexLocker verrou(&verrou_);
        return appels_;
    }

public slots:
    uint Inhibit(const QString& application, const QString& raison)
    {
        QMutexLocker verrou(&verrou_);
        appels_.push_back(QStringLiteral("Inhibit %1 / %2").arg(application, raison));
        return ++dernier_cookie_;
    }
    void UnInhibit(uint cookie)
    {
        QMutexLocker verrou(&verrou_);
        appels_.push_back(QStringLiteral("UnInhibit %1").arg(cookie));
    }
    // The test's own landmark, not recorded.
    void Repere() {}

private:
    QMutex verrou_;
    QStringList appels_;
    uint dernier_cookie_ = 41;
};

class Teveil_dbus_test : public QObject {
    Q_OBJECT

public:
    explicit Teveil_dbus_test(QString adresse) : adresse_(std::move(adresse)) {}

private:
    QString adresse_;
    QThread fil_;
    Tfaux_economiseur* faux_ = nullptr;

    // Calls reach the service in the order a connection sends them: once
    // this one (on the program's connection) is answered, everything the
    // program sent before it is in.
    QStringList appels_recus()
    {
        const QDBusMessage r = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(service, chemin, service, QStringLiteral("Repere")));
        if (r.type() != QDBusMessage::ReplyMessage) return {QStringLiteral("no answer: ") + r.errorMessage()};
        return faux_->appels();
    }

private slots:
    void initTestCase()
    {
        faux_ = new Tfaux_economiseur;
        faux_->moveToThread(&fil_);
        connect(&fil_, &QThread::finished, faux_, &QObject::deleteLater);
        fil_.start();
        bool publie = false;
        QMetaObject::invokeMethod(
            faux_,
            [&] {
                QDBusConnection bus = QDBusConnection::connectToBus(adresse_, QStringLiteral("faux"));
                publie = bus.registerObject(chemin, faux_, QDBusConnection::ExportAllSlots) &&
                         bus.registerService(service);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(publie);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(service));
    }

    void cleanupTestCase()
    {
        fil_.quit();
        fil_.wait();
    }

    void tenu_pendant_les_images_lache_pendant_le_panneau_data()
    {
        QTest::addColumn<std::string>("caractere");
        QTest::addColumn<QStringList>("attendus");
        const QString tenir = QStringLiteral("Inhibit Lumenrepose / diaporama en cours");
        QTest::newRow("a la main") << std::string() << QStringList{tenir, "UnInhibit 42", tenir, "UnInhibit 43"};
        QTest::newRow("/s") << std::string("s") << QStringList{};
        QTest::newRow("/p") << std::string("p") << QStringList{};
    }

    void tenu_pendant_les_images_lache_pendant_le_panneau()
    {
        QFETCH(std::string, caractere);
        QFETCH(QStringList, attendus);
        const qsizetype avant = faux_->appels().size();
        const auto nouveaux = [&] { return appels_recus().mid(avant); };
        Tbanc b;
        b.caractere = caractere;
        b.une_photo(true);
        b.demarrer();
        if (!attendus.isEmpty()) QTRY_COMPARE(nouveaux(), attendus.mid(0, 1));
        b.touche(32);  // the panel opens
        if (!attendus.isEmpty()) QTRY_COMPARE(nouveaux(), attendus.mid(0, 2));
        b.touche(32);  // the show resumes
        if (!attendus.isEmpty()) QTRY_COMPARE(nouveaux(), attendus.mid(0, 3));
        // Escape: let go before the program ends, without an event round more.
        b.touche(27);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        QCOMPARE(faux_->appels().mid(avant), attendus);
        QCOMPARE(nouveaux(), attendus);
    }

    // Opened and closed before the service answered: the answer's cookie is let go.
    void lache_avant_la_reponse()
    {
        const qsizetype avant = faux_->appels().size();
        const QString cookie = QString::number(42 + faux_->appels().filter(QRegularExpression("^Inhibit ")).size());
        Tbanc b;
        b.caractere = "";
        b.une_photo(true);
        b.demarrer();
        b.touche(32);
        QTRY_COMPARE(appels_recus().mid(avant).size(), 2);
        QCOMPARE(appels_recus().at(avant + 1), QStringLiteral("UnInhibit ") + cookie);
        b.diapo.reset();
        QCOMPARE(appels_recus().mid(avant).size(), 2);
    }
};

int main(int argc, char** argv)
{
    Tapplication application(argc, argv);
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        return sauter_test("dbus-daemon missing (Debian package dbus-daemon)");
    // A bus of the test's own, the one the program takes for the session's.
    QProcess demon;
    demon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    if (!demon.waitForStarted() || !demon.waitForReadyRead(30000))
        return sauter_test("dbus-daemon did not start");
    const QString adresse = QString::fromUtf8(demon.readLine()).trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", adresse.toUtf8());
    int code = 0;
    {
        Teveil_dbus_test test(adresse);
        code = QTest::qExec(&test, argc, argv);
    }
    demon.terminate();
    demon.waitForFinished();
    return code;
}
#include "test_eveil_dbus.moc"
