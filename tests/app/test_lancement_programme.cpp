// Starts the built program as the system would, finds the window it opens on
// the X display and ends it with a real key press.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "commun/collection_connue.h"
#include "commun/programme_lance.h"

namespace {

QString sortie_de(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The id of the visible window with exactly this name, as soon as it shows.
QString attendre_fenetre(const QString& nom, QProcess& programme)
{
    QString ids;
    attendre_le_programme(programme, [&] {
        ids = sortie_de("xdotool", {"search", "--onlyvisible", "--name", "^" + nom + "$"});
        return !ids.isEmpty();
    });
    return ids.split('\n').first();
}

// What became of a program that showed no window, for the failure's message.
QString etat(QProcess& programme)
{
    if (programme.state() != QProcess::NotRunning) return QStringLiteral("is still running");
    return QStringLiteral("ended with code %1: ").arg(programme.exitCode()) +
           QString::fromUtf8(programme.readAllStandardError()).right(2000);
}

// Why this test cannot run here, or nothing when it can.
const char* ce_qui_manque()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return "no X display (the test command runs this on Xvfb)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) return "xdotool missing";
    if (QStandardPaths::findExecutable("xprop").isEmpty()) return "xprop missing (x11-utils)";
    return nullptr;
}

}  // namespace

class Tlancement_programme : public QObject {
    Q_OBJECT

private:
    QTemporaryDir donnees_;
    QTemporaryDir configuration_;

    void lancer(QProcess& programme, const QStringList& arguments)
    {
        QVERIFY(lancer_le_programme(programme, arguments, donnees_.path(), configuration_.path()));
    }

    void appuyer(const QString& fenetre, const QString& touche)
    {
        sortie_de("xdotool", {"windowfocus", "--sync", fenetre});
        sortie_de("xdotool", {"key", "--clearmodifiers", touche});
    }

private slots:
    void initTestCase()
    {
        // A collection already known: the show starts without any message box.
        // A real photo: a damaged one turns the window red for two seconds
        // without handling events, which a loaded machine makes longer still.
        QVERIFY(connaitre_collection(donnees_.path(), "a.jpg"));
        QVERIFY(QFile::copy(LUMEN_FIXTURES "/exif-orientation/Landscape_1.jpg", donnees_.path() + "/photos/a.jpg"));
    }

    void modes_d_affichage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("classe");  // the application title shows in the window's class
        QTest::newRow("aucun argument") << QStringList{} << "lumenrepose";
        QTest::newRow("/s") << QStringList{"/s"} << "Lumenrepose";
        QTest::newRow("-s") << QStringList{"-s"} << "Lumenrepose";
        QTest::newRow("/S majuscule") << QStringList{"/S"} << "lumenrepose";
        QTest::newRow("s seul") << QStringList{"s"} << "lumenrepose";
        QTest::newRow("/p 1234") << QStringList{"/p", "1234"} << "Lumenrepose";
    }

    void modes_d_affichage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, classe);
        QProcess programme;
        lancer(programme, arguments);
        const QString fenetre = attendre_fenetre("diaporama", programme);
        QVERIFY2(!fenetre.isEmpty(), qPrintable("no window named diaporama; the program " + etat(programme)));

        const QString proprietes = sortie_de("xprop", {"-id", fenetre, "WM_CLASS"});
        QVERIFY2(proprietes.endsWith("\"" + classe + "\""), qPrintable(proprietes));
        // Borderless and covering the screen.
        const QString geometrie = sortie_de("xdotool", {"getwindowgeometry", fenetre});
        const QString ecran = sortie_de("xdotool", {"getdisplaygeometry"}).replace(' ', 'x');
        QVERIFY2(geometrie.contains("Geometry: " + ecran), qPrintable(geometrie));

        appuyer(fenetre, "Escape");
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 1);
    }

    void mode_configuration_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("/c:1234") << QStringList{"/c:1234"};
        QTest::newRow("/c") << QStringList{"/c"};
    }

    void mode_configuration()
    {
        QFETCH(QStringList, arguments);
        QProcess programme;
        lancer(programme, arguments);
        const QString fenetre = attendre_fenetre(QString::fromUtf8("Paramètres"), programme);
        QVERIFY2(!fenetre.isEmpty(), qPrintable(QString::fromUtf8("no window named Paramètres; the program ") + etat(programme)));
        QVERIFY(sortie_de("xdotool", {"search", "--onlyvisible", "--name", "^diaporama$"}).isEmpty());

        // A click on "Annuler" (240, 48, 75 × 25 in the dialog) closes it.
        sortie_de("xdotool", {"mousemove", "--window", fenetre, "277", "60", "click", "1"});
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    return executer_test_de_programme<Tlancement_programme>(ce_qui_manque(), argc, argv);
}
#include "test_lancement_programme.moc"
