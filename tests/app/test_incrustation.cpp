// The built program inside a screen-saver framework, on an X server of the
// test's own: given a window (-window-id, or XSCREENSAVER_WINDOW as
// xscreensaver gives its hacks with --root), it draws its pictures into that
// window and opens none of its own; ended by SIGTERM, as the framework ends
// it, it saves in order. SIGTERM ends the ordinary show in order too.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <csignal>

#include "commun/dossier_temporaire.h"
#include "commun/ecran_prive.h"
#include "commun/photo_unie.h"
#include "commun/test_saute.h"

namespace {

// Nothing else on the screen has this colour: the labels are yellow, the
// start-up grey, the background black.
const QColor couleur_photo(40, 90, 200);

// Most of the window is the photo once it shows (fitted: the bands beside it
// stay black).
constexpr double part_photo = 0.3;

const char* ce_qui_manque()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return "Xvfb missing (xvfb)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) return "xdotool missing";
    return nullptr;
}

int nb_lignes(const std::string& texte)
{
    return static_cast<int>(std::count(texte.begin(), texte.end(), '\n'));
}

// What one run of the program is given: a data folder whose one photo is
// shown at once, and a configuration folder.
struct Tdossiers {
    Tdossier_temporaire donnees, configuration;
    Tdossiers() { collection_d_une_photo(donnees, true, couleur_photo, QSize(400, 300)); }
};

// The framework's window, black, mapped at once; gone with the object.
class Tfenetre_hote {
public:
    Tfenetre_hote(Display* d, int x, int y) : d_(d)
    {
        const unsigned long noir = BlackPixel(d, DefaultScreen(d));
        id_ = XCreateSimpleWindow(d, DefaultRootWindow(d), x, y, 640, 400, 0, noir, noir);
        XMapWindow(d, id_);
        XSync(d, False);
    }
    ~Tfenetre_hote()
    {
        XDestroyWindow(d_, id_);
        XSync(d_, False);
    }
    Tfenetre_hote(const Tfenetre_hote&) = delete;
    Tfenetre_hote& operator=(const Tfenetre_hote&) = delete;
    Window id() const { return id_; }

private:
    Display* d_;
    Window id_ = 0;
};

}  // namespace

class Tincrustation : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tecran_prive> ecran_;

    // The history holds one photo before the start; the show adds each one it
    // shows, and the orderly exit writes it.
    void verifier_fin_en_ordre(QProcess& programme, const Tdossier_temporaire& donnees)
    {
        programme.terminate();
        QVERIFY2(programme.waitForFinished(30000), "SIGTERM did not end the program");
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 1);
        QVERIFY2(nb_lignes(donnees.lire("img_affichees.lst")) >= 2, donnees.lire("img_affichees.lst").c_str());
        QVERIFY(donnees.lire("lumenrepose_var.prm").find("vmax = ") != std::string::npos);
    }

    void lancer(QProcess& programme, const Tdossiers& dossiers, const QStringList& arguments,
                const QString& xscreensaver_window)
    {
        QProcessEnvironment env = ecran_->environnement();
        env.insert("LUMENREPOSE_DIR", QString::fromStdString(dossiers.donnees.chemin()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(dossiers.configuration.chemin()));
        if (!xscreensaver_window.isEmpty()) env.insert("XSCREENSAVER_WINDOW", xscreensaver_window);
        programme.setProcessEnvironment(env);
        programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programme.start(LUMEN_EXECUTABLE, arguments);
        QVERIFY(programme.waitForStarted());
    }

    bool photo_dans(Window w, const char* ou)
    {
        const bool vue = attendre_que([&] { return ecran_->part_de_couleur(w, couleur_photo) > part_photo; }, 60000);
        if (!vue) qWarning("the photo never showed in %s", ou);
        return vue;
    }

private slots:
    void initTestCase()
    {
        ecran_ = std::make_unique<Tecran_prive>();
        QVERIFY2(ecran_->pret(), "Xvfb did not start");
    }

    void dans_la_fenetre_donnee_data()
    {
        // "id": the window's id, in hexadecimal (as xscreensaver writes it) or decimal.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("dans_l_environnement");
        QTest::addColumn<bool>("decimal");
        QTest::newRow("-window-id hexadécimal") << QStringList{"-window-id", "id"} << false << false;
        QTest::newRow("-window-id décimal") << QStringList{"-window-id", "id"} << false << true;
        QTest::newRow("XSCREENSAVER_WINDOW et --root") << QStringList{"--root"} << true << false;
        QTest::newRow("XSCREENSAVER_WINDOW et -root") << QStringList{"-root"} << true << false;
    }

    void dans_la_fenetre_donnee()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, dans_l_environnement);
        QFETCH(bool, decimal);
        Tdossiers dossiers;
        // Not at the screen's corner, smaller than it.
        const Tfenetre_hote hote(ecran_->affichage(), 150, 100);
        const auto avant = ecran_->fenetres_visibles();
        const QString id = decimal ? QString::number(hote.id()) : QStringLiteral("0x%1").arg(hote.id(), 0, 16);

        QProcess programme;
        arguments.replaceInStrings(QRegularExpression("^id$"), id);
        lancer(programme, dossiers, arguments, dans_l_environnement ? id : QString());
        QVERIFY(photo_dans(hote.id(), "the given window"));
        // No window of its own beside it.
        QCOMPARE(ecran_->fenetres_visibles(), avant);
        verifier_fin_en_ordre(programme, dossiers.donnees);
    }

    // The framework watches the input: the show it holds does not end at a
    // mouse move, which would leave the framework's window black (and a
    // preview beside the pointer would never last).
    void un_mouvement_de_souris_ne_l_arrete_pas()
    {
        Tdossiers dossiers;
        const Tfenetre_hote hote(ecran_->affichage(), 0, 0);
        QProcess programme;
        lancer(programme, dossiers, {"-window-id", QString::number(hote.id())}, QString());
        QVERIFY(photo_dans(hote.id(), "the given window"));
        // Jumps of 1200 pixels across several of its 200 ms ticks: the
        // ordinary show ends at the first.
        QProcess souris;
        souris.setProcessEnvironment(ecran_->environnement());
        for (int i = 0; i < 8; ++i) {
            souris.start("xdotool", {"mousemove", i % 2 ? "1250" : "10", "300"});
            QVERIFY(souris.waitForFinished(10000));
            QTest::qWait(150);
        }
        QCOMPARE(programme.state(), QProcess::Running);
        verifier_fin_en_ordre(programme, dossiers.donnees);
    }

    // Without a framework: its own full-screen window, and `kill` ends it as Escape would.
    void le_diaporama_ordinaire_finit_en_ordre_sur_sigterm()
    {
        Tdossiers dossiers;
        QProcess programme;
        lancer(programme, dossiers, {"/s"}, QString());
        QVERIFY(photo_dans(ecran_->racine(), "the screen"));
        QVERIFY(ecran_->fenetre_nommee("diaporama"));
        verifier_fin_en_ordre(programme, dossiers.donnees);
    }

    void cleanupTestCase() { ecran_.reset(); }
};

int main(int argc, char** argv)
{
    if (const char* manque = ce_qui_manque()) return sauter_test(manque);
    QCoreApplication application(argc, argv);
    Tincrustation test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_incrustation.moc"
