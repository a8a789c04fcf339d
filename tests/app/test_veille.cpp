// The show started by the desktop's idle timers, on an X server of the
// test's own (any input from another test would reset the idle time): after
// the idle period the show starts, real input (XTEST, through xdotool) ends
// it, and the next idle period starts it again.
//   test_veille xautolock   xautolock -time 1: its shortest period is one
//                           minute, so this waits real minutes (label veille);
//   test_veille xss_lock    xss-lock on the X server's own time-out; it needs
//                           systemd-logind and a session of it, and ends as
//                           skipped without them.
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QProcess>
#include <QtTest>
#include <unistd.h>

#include "commun/dossier_temporaire.h"
#include "commun/ecran_prive.h"
#include "commun/photo_unie.h"
#include "commun/test_saute.h"

namespace {

const QColor couleur_photo(40, 90, 200);
constexpr double part_photo = 0.3;

// The idle timers are real-time outside programs that cannot be hurried:
// xautolock's shortest period is a minute, and it looks about every few
// seconds. The nets hold two periods, for a loaded machine.
constexpr int attente_xautolock_ms = 150000;
// xss-lock's period is the X server's time-out, set to a few seconds here.
constexpr int delai_x_secondes = 5;
constexpr int attente_xss_lock_ms = 60000;

// Why xss-lock cannot run here, or nothing: it asks logind for the session of
// its own process, and aborts when there is none.
QString pourquoi_pas_de_logind()
{
    QDBusConnection systeme = QDBusConnection::systemBus();
    if (!systeme.isConnected()) return QStringLiteral("no system D-Bus, so no systemd-logind (xss-lock needs it)");
    QDBusInterface logind("org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                          systeme);
    if (!logind.isValid()) return QStringLiteral("systemd-logind is not running (xss-lock needs it)");
    const QDBusReply<QDBusObjectPath> session =
        logind.call("GetSessionByPID", static_cast<quint32>(::getpid()));
    if (!session.isValid())
        return QStringLiteral("this process is in no systemd-logind session (xss-lock needs one): ") +
               session.error().message();
    return {};
}

}  // namespace

class Tveille : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tecran_prive> ecran_;
    Tdossier_temporaire donnees_;
    Tdossier_temporaire configuration_;

    QProcessEnvironment environnement() const
    {
        QProcessEnvironment env = ecran_->environnement();
        env.insert("LUMENREPOSE_DIR", QString::fromStdString(donnees_.chemin()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(configuration_.chemin()));
        return env;
    }

    void xdotool(const QStringList& arguments)
    {
        QProcess p;
        p.setProcessEnvironment(ecran_->environnement());
        p.start("xdotool", arguments);
        QVERIFY(p.waitForFinished(10000));
    }

    // The show comes, and its photo shows.
    void attendre_le_diaporama(int delai_ms)
    {
        QVERIFY2(attendre_que([&] { return ecran_->fenetre_nommee("diaporama").has_value(); }, delai_ms),
                 "the idle timer never started the show");
        QVERIFY2(attendre_que([&] { return ecran_->part_de_couleur(ecran_->racine(), couleur_photo) > part_photo; },
                              60000),
                 "the show started but its photo never showed");
    }

    // The show is gone, and it left in order: the history was written.
    void attendre_la_fin(const std::string& historique_avant)
    {
        QVERIFY2(attendre_que([&] { return !ecran_->fenetre_nommee("diaporama"); }, 30000), "the show did not end");
        QVERIFY(attendre_que([&] { return donnees_.lire("img_affichees.lst") != historique_avant; }, 10000));
    }

    void finir_par_echap()
    {
        const std::string historique = donnees_.lire("img_affichees.lst");
        const auto fenetre = ecran_->fenetre_nommee("diaporama");
        QVERIFY(fenetre);
        xdotool({"windowfocus", "--sync", QString::number(*fenetre)});
        xdotool({"key", "--clearmodifiers", "Escape"});
        attendre_la_fin(historique);
    }

    // Jumps across the screen until the mouse watch sees one between two ticks.
    void finir_par_la_souris()
    {
        const std::string historique = donnees_.lire("img_affichees.lst");
        int i = 0;
        QVERIFY2(attendre_que(
                     [&] {
                         xdotool({"mousemove", ++i % 2 ? "1250" : "10", "300"});
                         return !ecran_->fenetre_nommee("diaporama");
                     },
                     30000),
                 "a fast mouse move did not end the show");
        attendre_la_fin(historique);
    }

    // Two idle periods: each starts the show, Escape ends the first, the mouse the second.
    void deux_periodes(QProcess& minuteur, int delai_ms)
    {
        attendre_le_diaporama(delai_ms);
        finir_par_echap();
        QCOMPARE(minuteur.state(), QProcess::Running);
        attendre_le_diaporama(delai_ms);
        finir_par_la_souris();
        QCOMPARE(minuteur.state(), QProcess::Running);
    }

private slots:
    void initTestCase()
    {
        ecran_ = std::make_unique<Tecran_prive>();
        QVERIFY2(ecran_->pret(), "Xvfb did not start");
        collection_d_une_photo(donnees_, true, couleur_photo, QSize(400, 300));
        // The pointer away from where the mouse test jumps.
        xdotool({"mousemove", "640", "360"});
    }

    void xautolock()
    {
        QProcess minuteur;
        minuteur.setProcessEnvironment(environnement());
        minuteur.setProcessChannelMode(QProcess::ForwardedChannels);
        // xautolock hands its locker to the shell itself.
        minuteur.start("xautolock", {"-time", "1", "-locker", QStringLiteral("'%1' /s").arg(LUMEN_EXECUTABLE)});
        QVERIFY(minuteur.waitForStarted());
        deux_periodes(minuteur, attente_xautolock_ms);
        minuteur.kill();
        minuteur.waitForFinished();
    }

    void xss_lock()
    {
        Display* d = ecran_->affichage();
        XSetScreenSaver(d, delai_x_secondes, 0, DontPreferBlanking, AllowExposures);
        XSync(d, False);
        QProcess minuteur;
        minuteur.setProcessEnvironment(environnement());
        minuteur.setProcessChannelMode(QProcess::ForwardedChannels);
        minuteur.start("xss-lock", {"--", LUMEN_EXECUTABLE, "/s"});
        QVERIFY(minuteur.waitForStarted());
        deux_periodes(minuteur, attente_xss_lock_ms);
        minuteur.kill();
        minuteur.waitForFinished();
    }

    void cleanupTestCase() { ecran_.reset(); }
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // One idle timer per run, named on the command line (CTest runs each as a test of its own).
    const QStringList arguments = application.arguments();
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return sauter_test("Xvfb missing (xvfb)");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) return sauter_test("xdotool missing");
    if (arguments.contains("xautolock") && QStandardPaths::findExecutable("xautolock").isEmpty())
        return sauter_test("xautolock missing");
    if (arguments.contains("xss_lock")) {
        if (QStandardPaths::findExecutable("xss-lock").isEmpty()) return sauter_test("xss-lock missing");
        const QString raison = pourquoi_pas_de_logind();
        if (!raison.isEmpty()) return sauter_test(qPrintable(raison));
    }
    Tveille test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_veille.moc"
