// `cmake --install` of this build into a temporary prefix: the files land
// where the desktop, man and AppStream look for them, and their own checkers
// accept them. A checker that is missing makes the run end as skipped.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "commun/test_saute.h"

namespace {

// The code stays -1 when the program could not start, ran past the time limit or crashed, so a
// comparison with 0 fails in those cases too.
struct Tresultat {
    int code = -1;
    QString sortie;
    QString erreurs;
};

Tresultat lancer(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    // Starting from the system's environment keeps PATH and the rest; only the variables that
    // change man's text or layout are set or removed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // man's own text in a known language, UTF-8 for the accents; no pager.
    env.insert("LC_ALL", "C.UTF-8");
    // A fixed width keeps the line breaks the same on every terminal; a phrase split over two
    // lines would not be found by contains().
    env.insert("MANWIDTH", "80");
    env.remove("MANPAGER");
    env.remove("PAGER");
    p.setProcessEnvironment(env);
    p.start(programme, arguments);
    Tresultat r;
    // False after two minutes, and also when the program never started. Both output texts are then
    // empty, and QProcess's destructor kills a program still running.
    if (!p.waitForFinished(120000)) return r;
    // exitCode() means something only after a normal exit. After a crash the code stays -1, but
    // the output is still read for the failure message.
    if (p.exitStatus() == QProcess::NormalExit) r.code = p.exitCode();
    r.sortie = QString::fromUtf8(p.readAllStandardOutput());
    r.erreurs = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The tools this run could not find, said once at the end.
QStringList outils_absents;

// Returns the full path of a tool, or an empty string after noting its name once, even when
// several data rows ask for the same tool. Callers must skip on an empty result.
QString outil(const char* nom)
{
    const QString chemin = QStandardPaths::findExecutable(QString::fromUtf8(nom));
    if (chemin.isEmpty() && !outils_absents.contains(QString::fromUtf8(nom))) outils_absents << QString::fromUtf8(nom);
    return chemin;
}

const char* const id = "org.lumenrepose.Lumenrepose";

}  // namespace

// Qt Test runs initTestCase first and the other slots after it, all reading the one prefix it
// filled. If the install fails there, none of them runs. The temporary folder goes away with the
// object, at the end of main.
class Tinstallation : public QObject {
    Q_OBJECT

private:
    QTemporaryDir prefixe_;

    QString installe(const QString& relatif) const { return prefixe_.filePath(relatif); }

private slots:
    void initTestCase()
    {
        QVERIFY(prefixe_.isValid());
        // --prefix replaces the prefix the build was configured with.
        const Tresultat r = lancer(LUMEN_CMAKE, {"--install", LUMEN_BUILD, "--prefix", prefixe_.path()});
        QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    }

    void fichiers_installes()
    {
        const QStringList attendus{
            "bin/lumenrepose",
            QString("share/applications/%1.desktop").arg(id),
            "share/icons/hicolor/scalable/apps/lumenrepose.svg",
            QString("share/metainfo/%1.metainfo.xml").arg(id),
            "share/man/man1/lumenrepose.1",
            "share/man/fr/man1/lumenrepose.1",
        };
        // Stops at the first file missing and names it.
        for (const QString& f : attendus) QVERIFY2(QFileInfo(installe(f)).isFile(), qPrintable(f));
        QVERIFY(QFileInfo(installe("bin/lumenrepose")).isExecutable());
        QFile icone(installe("share/icons/hicolor/scalable/apps/lumenrepose.svg"));
        QVERIFY(icone.open(QIODevice::ReadOnly));
        QVERIFY(icone.readAll().contains("<svg"));
    }

    void manuel_pdf()
    {
        // This skip adds nothing to outils_absents, so a build without the PDF manual can still
        // end as a pass.
        if (!LUMEN_MANUEL_PDF) QSKIP("this build has no PDF manual (groff's PDF output was missing)");
        QFile pdf(installe("share/doc/lumenrepose/Lumenrepose_Manuel.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    // The installed program runs from its prefix and says which it is.
    void programme_installe()
    {
        const Tresultat r = lancer(installe("bin/lumenrepose"), {"--version"});
        QCOMPARE(r.code, 0);
        // The whole output is compared, final newline included: one extra line printed at startup
        // would fail here.
        QCOMPARE(r.sortie, QStringLiteral("Lumenrepose " LUMEN_VERSION "\n"));
    }

    void entree_de_bureau()
    {
        const QString validateur = outil("desktop-file-validate");
        if (validateur.isEmpty()) QSKIP("desktop-file-validate missing (desktop-file-utils)");
        const Tresultat r = lancer(validateur, {installe(QString("share/applications/%1.desktop").arg(id))});
        // The validator can print warnings and still exit with 0, so silence is required as well.
        QVERIFY2(r.code == 0 && r.sortie.isEmpty() && r.erreurs.isEmpty(), qPrintable(r.sortie + r.erreurs));
    }

    void metainfo()
    {
        const QString validateur = outil("appstreamcli");
        if (validateur.isEmpty()) QSKIP("appstreamcli missing (appstream)");
        const Tresultat r =
            lancer(validateur, {"validate", "--no-net", installe(QString("share/metainfo/%1.metainfo.xml").arg(id))});
        QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    }

    void pages_de_manuel_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        // The heading and the phrase are in the page's own language, so an English page installed
        // in the French folder fails.
        QTest::newRow("anglais") << "share/man/man1/lumenrepose.1" << "NAME" << "screen saver";
        QTest::newRow("francais") << "share/man/fr/man1/lumenrepose.1" << "NOM" << QString::fromUtf8("économiseur d'écran");
    }

    // man renders each page, groff with every warning on saying nothing.
    void pages_de_manuel()
    {
        QFETCH(QString, page);
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        const QString man = outil("man");
        if (man.isEmpty()) QSKIP("man missing (man-db)");
        // -l renders the file at this path instead of searching the manual path, where another
        // installed copy could answer. The warnings go to the error output, which must stay empty.
        const Tresultat r = lancer(man, {"--warnings=w", "-l", installe(page)});
        QVERIFY2(r.code == 0, qPrintable(r.erreurs));
        QVERIFY2(r.erreurs.isEmpty(), qPrintable(r.erreurs));
        QVERIFY2(r.sortie.contains(titre) && r.sortie.contains(texte), qPrintable(r.sortie));
        // Commands and names that both languages must show unchanged, each on a single rendered
        // line.
        for (const char* ligne : {"xss-lock -- lumenrepose /s", "lumenrepose --root", "XSCREENSAVER_WINDOW",
                                  "swayidle -w timeout 300"})
            QVERIFY2(r.sortie.contains(ligne), ligne);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Tinstallation test;
    // qExec returns the number of failed tests and does not count skipped ones, so 0 alone cannot
    // tell that a checker was missing.
    const int code = QTest::qExec(&test, argc, argv);
    // Everything that could run passed, but a checker was missing: not a pass.
    if (code == 0 && !outils_absents.isEmpty())
        return sauter_test(qPrintable("missing: " + outils_absents.join(", ")));
    // A real failure keeps its own code, even when a tool was missing too.
    return code;
}
#include "test_installation.moc"
