// The built program asked for --help or --version without any display: it
// answers on its output and ends with 0, before any window could be made.
#include <QProcess>
#include <QtTest>

namespace {

struct Tresultat {
    int code = -1;
    QString sortie;
    QString erreurs;
};

Tresultat lancer_sans_ecran(const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(LUMEN_EXECUTABLE, arguments);
    Tresultat r;
    if (!p.waitForFinished(30000)) return r;
    if (p.exitStatus() == QProcess::NormalExit) r.code = p.exitCode();
    r.sortie = QString::fromUtf8(p.readAllStandardOutput());
#ifdef _WIN32
    // The C runtime's text mode ends Windows' lines with CR LF.
    r.sortie.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    r.erreurs = QString::fromUtf8(p.readAllStandardError());
    return r;
}

}  // namespace

class Taide_programme : public QObject {
    Q_OBJECT

private slots:
    void aide()
    {
        const Tresultat r = lancer_sans_ecran({"--help"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.sortie.startsWith(QString::fromUtf8("Utilisation : lumenrepose")), qPrintable(r.sortie));
        for (const char* attendu : {"/s", "/p", "/c", "$LUMENREPOSE_DIR", "~/Lumenrepose", "xautolock", "xss-lock",
                                    "swayidle", "lumenrepose --root", "-window-id"})
            QVERIFY2(r.sortie.contains(QString::fromUtf8(attendu)), attendu);
        QVERIFY2(r.sortie.contains(QString::fromUtf8("écran")), "the accents come out as UTF-8");
        QCOMPARE(r.erreurs, QString());
    }

    void version()
    {
        const Tresultat r = lancer_sans_ecran({"--version"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.sortie, QStringLiteral("Lumenrepose " LUMEN_VERSION "\n"));
        QCOMPARE(r.erreurs, QString());
    }
};

QTEST_GUILESS_MAIN(Taide_programme)
#include "test_aide_programme.moc"
