// On an X server of its own made of several monitors (one wide screen split
// with xrandr --setmonitor), starts the built program and reads the screen's
// pixels: the show on the primary monitor, every other one black under a
// window of the program when the show was started as the screen saver, left
// alone when it was started by hand; then the program's end takes them all.
// Also the X fallback of the display kept awake, against the same server.
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/scrnsaver.h>

#include "commun/collection_connue.h"
#include "commun/programme_lance.h"
#include "platform/ecran_de_veille.h"

namespace {

struct Tmoniteur {
    QRect zone;
    bool principal = false;
};
using Tmoniteurs = QList<Tmoniteur>;

// The root's colour before the program: what is not covered stays red.
const QColor fond(255, 0, 0);
const QColor photo(0, 200, 0);

bool proche(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

// A server that is ours alone: Xvfb picks a free display and says which.
class Tserveur_x {
public:
    bool demarrer(int largeur, int hauteur)
    {
        xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(largeur).arg(hauteur),
                             "+xinerama", "-noreset", "-nolisten", "tcp"});
        if (!xvfb_.waitForStarted() || !xvfb_.waitForReadyRead(30000)) return false;
        nom_ = ":" + QString::fromLatin1(xvfb_.readLine()).trimmed();
        affichage_ = XOpenDisplay(nom_.toLatin1().constData());
        return affichage_ != nullptr;
    }
    ~Tserveur_x()
    {
        if (affichage_) XCloseDisplay(affichage_);
        xvfb_.terminate();
        xvfb_.waitForFinished();
    }
    const QString& nom() const { return nom_; }
    Display* affichage() const { return affichage_; }

    // A tool of the X server's family, run on this display; its output.
    QString outil(const QString& programme, const QStringList& arguments) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", nom_);
        p.setProcessEnvironment(env);
        p.start(programme, arguments);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    bool moniteurs(const Tmoniteurs& m) const
    {
        for (int i = 0; i < m.size(); ++i) {
            const QRect z = m[i].zone;
            const QString nom = (m[i].principal ? "*M" : "M") + QString::number(i);
            const QString geometrie =
                QStringLiteral("%1/300x%2/200+%3+%4").arg(z.width()).arg(z.height()).arg(z.x()).arg(z.y());
            // The first takes the screen's output, which would else stay a monitor of its own.
            outil("xrandr", {"--setmonitor", nom, geometrie, i == 0 ? "screen" : "none"});
        }
        return outil("xrandr", {"--listmonitors"}).startsWith(QStringLiteral("Monitors: %1").arg(m.size()));
    }
    QColor pixel(QPoint p) const
    {
        XImage* image = XGetImage(affichage_, DefaultRootWindow(affichage_), p.x(), p.y(), 1, 1, AllPlanes, ZPixmap);
        if (!image) return {};
        const unsigned long v = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return QColor(int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff));
    }
    // The centre and four points near the corners.
    bool zone_de_couleur(const QRect& z, const QColor& couleur) const
    {
        const QRect d = z.adjusted(4, 4, -4, -4);
        for (QPoint p : {z.center(), d.topLeft(), d.topRight(), d.bottomLeft(), d.bottomRight()})
            if (!proche(pixel(p), couleur)) return false;
        return true;
    }

private:
    QProcess xvfb_;
    QString nom_;
    Display* affichage_ = nullptr;
};

// Why this test cannot run here, or nothing when it can.
const char* ce_qui_manque()
{
    for (const char* outil : {"Xvfb", "xrandr", "xsetroot", "xdotool"})
        if (QStandardPaths::findExecutable(outil).isEmpty()) {
            static std::string raison;
            raison = std::string(outil) + " missing (Debian packages xvfb, x11-xserver-utils, xdotool)";
            return raison.c_str();
        }
    return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Tmoniteurs)

class Tecrans_xvfb : public QObject {
    Q_OBJECT

private:
    QTemporaryDir donnees_;
    QTemporaryDir configuration_;

    // The program's visible windows: id and geometry.
    QList<std::pair<QString, QRect>> fenetres(const Tserveur_x& x, qint64 pid)
    {
        QList<std::pair<QString, QRect>> liste;
        const QString ids = x.outil("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
        static const QRegularExpression motif(R"(Position: (\d+),(\d+).*Geometry: (\d+)x(\d+))",
                                              QRegularExpression::DotMatchesEverythingOption);
        for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
            const auto m = motif.match(x.outil("xdotool", {"getwindowgeometry", id}));
            if (m.hasMatch())
                liste.push_back({id, QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                           m.captured(4).toInt())});
        }
        return liste;
    }

private slots:
    void initTestCase()
    {
        // A collection already known, of one green photo.
        QVERIFY(connaitre_collection(donnees_.path(), "vert.jpg"));
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(photo);
        QVERIFY(image.save(donnees_.path() + "/photos/vert.jpg", "JPEG", 95));
    }

    void chaque_ecran_couvert_data()
    {
        QTest::addColumn<Tmoniteurs>("moniteurs");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("couverts");
        QTest::addColumn<QString>("fin");  // how the show is ended
        const QRect gauche(0, 0, 1920, 1080), droite(1920, 0, 1920, 1080);
        QTest::newRow("/s, principal a gauche, clic sur un cache puis Echap")
            << Tmoniteurs{{gauche, true}, {droite, false}} << QStringList{"/s"} << true << "clic";
        QTest::newRow("/p 1234, principal a droite, q sur un cache")
            << Tmoniteurs{{gauche, false}, {droite, true}} << QStringList{"/p", "1234"} << true << "cache";
        QTest::newRow("/s, trois moniteurs, principal au milieu, Echap")
            << Tmoniteurs{{{0, 0, 1280, 1080}, false}, {{1280, 0, 1280, 1080}, true}, {{2560, 0, 1280, 1080}, false}}
            << QStringList{"/s"} << true << "Echap";
        QTest::newRow("a la main, rien de couvert")
            << Tmoniteurs{{gauche, true}, {droite, false}} << QStringList{} << false << "Echap";
    }

    void chaque_ecran_couvert()
    {
        QFETCH(Tmoniteurs, moniteurs);
        QFETCH(QStringList, arguments);
        QFETCH(bool, couverts);
        QFETCH(QString, fin);
        Tserveur_x x;
        QVERIFY2(x.demarrer(3840, 1080), "Xvfb did not start");
        QVERIFY2(x.moniteurs(moniteurs), qPrintable(x.outil("xrandr", {"--listmonitors"})));
        x.outil("xsetroot", {"-solid", "red"});
        QRect principal;
        QList<QRect> autres;
        for (const Tmoniteur& m : moniteurs) {
            if (m.principal)
                principal = m.zone;
            else
                autres.push_back(m.zone);
        }
        // The pointer rests on another monitor from the start: a click there
        // moves nothing, which the mouse watch would take for the user's return.
        x.outil("xdotool", {"mousemove", QString::number(autres[0].center().x()),
                            QString::number(autres[0].center().y())});

        QProcess programme;
        QVERIFY(lancer_le_programme(programme, arguments, donnees_.path(), configuration_.path(), x.nom()));

        // The photo on the primary monitor.
        QVERIFY2(attendre_le_programme(programme, [&] { return proche(x.pixel(principal.center()), photo); }),
                 qPrintable(QStringLiteral("no photo at the primary monitor's centre; the program %1")
                                .arg(programme.state() == QProcess::NotRunning ? "ended" : "runs")));
        QList<QRect> attendues{principal};
        if (couverts) attendues += autres;
        QList<std::pair<QString, QRect>> vues;
        QVERIFY(attendre_le_programme(programme, [&] {
            vues = fenetres(x, programme.processId());
            return vues.size() == attendues.size();
        }));
        QString diaporama;
        for (const auto& [id, zone] : vues) {
            QVERIFY2(attendues.contains(zone), qPrintable(QStringLiteral("window at %1,%2 %3x%4")
                                                               .arg(zone.x()).arg(zone.y()).arg(zone.width())
                                                               .arg(zone.height())));
            if (zone == principal) diaporama = id;
        }
        QVERIFY(!diaporama.isEmpty());
        for (const QRect& autre : autres)
            QVERIFY2(x.zone_de_couleur(autre, couverts ? QColor(Qt::black) : fond), qPrintable(x.pixel(autre.center()).name()));
        // The keys stay with the show.
        QCOMPARE(x.outil("xdotool", {"getwindowfocus"}), diaporama);

        if (fin == "clic") {
            x.outil("xdotool", {"click", "1"});
            x.outil("xdotool", {"key", "Escape"});
        } else if (fin == "cache") {
            QString cache;
            for (const auto& [id, zone] : vues)
                if (id != diaporama) cache = id;
            x.outil("xdotool", {"windowfocus", "--sync", cache});
            x.outil("xdotool", {"key", "q"});
        } else {
            x.outil("xdotool", {"key", "Escape"});
        }
        QVERIFY(programme.waitForFinished(30000));
        QCOMPARE(programme.exitCode(), 1);
        // Every window went with it: the root shows everywhere.
        QVERIFY(x.zone_de_couleur(principal, fond));
        for (const QRect& autre : autres) QVERIFY(x.zone_de_couleur(autre, fond));
    }

    // Monitors that change under the running show (one replaced, as Qt can
    // see its screen list change as it starts; one plugged in): the show
    // stays in sight on its screen, the new one is covered.
    void les_moniteurs_changes_pendant_le_diaporama()
    {
        Tserveur_x x;
        QVERIFY2(x.demarrer(3840, 1080), "Xvfb did not start");
        const QRect gauche(0, 0, 1920, 1080), droite(1920, 0, 1920, 1080);
        QVERIFY(x.moniteurs(Tmoniteurs{{gauche, true}}));
        x.outil("xsetroot", {"-solid", "red"});
        QProcess programme;
        QVERIFY(lancer_le_programme(programme, {"/s"}, donnees_.path(), configuration_.path(), x.nom()));
        QVERIFY(attendre_le_programme(programme, [&] { return proche(x.pixel(gauche.center()), photo); }));

        x.outil("xrandr", {"--setmonitor", "*N0", "1920/300x1080/200+0+0", "screen"});
        x.outil("xrandr", {"--setmonitor", "N1", "1920/300x1080/200+1920+0", "none"});
        QVERIFY(x.outil("xrandr", {"--listmonitors"}).startsWith("Monitors: 2"));
        QVERIFY2(attendre_le_programme(programme, [&] { return x.zone_de_couleur(droite, Qt::black); }),
                 qPrintable(x.pixel(droite.center()).name()));
        QVERIFY2(proche(x.pixel(gauche.center()), photo), qPrintable(x.pixel(gauche.center()).name()));
        QList<QRect> vues;
        for (const auto& [id, zone] : fenetres(x, programme.processId())) vues.push_back(zone);
        std::sort(vues.begin(), vues.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
        QCOMPARE(vues, (QList<QRect>{gauche, droite}));

        x.outil("xdotool", {"key", "Escape"});
        QVERIFY(programme.waitForFinished(30000));
        QCOMPARE(programme.exitCode(), 1);
    }

    // The fallback's reset ends a screen saver that the server has started.
    void la_relance_arrete_l_ecran_de_veille_du_serveur()
    {
        Tserveur_x x;
        QVERIFY2(x.demarrer(640, 480), "Xvfb did not start");
        int evenement = 0, erreur = 0;
        if (!XScreenSaverQueryExtension(x.affichage(), &evenement, &erreur))
            QSKIP("the X server has no MIT-SCREEN-SAVER extension");
        const auto etat = [&] {
            XScreenSaverInfo* info = XScreenSaverAllocInfo();
            XScreenSaverQueryInfo(x.affichage(), DefaultRootWindow(x.affichage()), info);
            const int e = info->state;
            XFree(info);
            return e;
        };
        XForceScreenSaver(x.affichage(), ScreenSaverActive);
        XSync(x.affichage(), False);
        QCOMPARE(etat(), ScreenSaverOn);
        const QByteArray affichage_avant = qgetenv("DISPLAY"), plateforme_avant = qgetenv("QT_QPA_PLATFORM");
        qputenv("DISPLAY", x.nom().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        const bool relance = relancer_ecran_de_veille();
        qputenv("DISPLAY", affichage_avant);
        qputenv("QT_QPA_PLATFORM", plateforme_avant);
        QVERIFY(relance);
        QCOMPARE(etat(), ScreenSaverOff);
    }
};

int main(int argc, char** argv)
{
    return executer_test_de_programme<Tecrans_xvfb>(ce_qui_manque(), argc, argv);
}
#include "test_ecrans_xvfb.moc"
