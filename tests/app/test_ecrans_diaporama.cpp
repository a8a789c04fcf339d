// The show window beside the other screens, and the display it keeps awake:
// on Qt's offscreen platform made of three screens, with the window on the
// virtual clock.
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/caches_ecrans.h"
#include "app/diaporama.h"
#include "commun/banc_diapo.h"
#include "options/panneau_options.h"
#include "platform/application.h"
#include "platform/maintien_eveil.h"

namespace {

// The primary screen (the first), one to its left and one below it, each of
// its own size: the show's screen is not where the desktop begins.
const QList<QRect> ecrans{{1280, 0, 1920, 1080}, {0, 0, 1280, 1024}, {1280, 1080, 800, 600}};

bool avant(const QRect& a, const QRect& b)
{
    return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
}

// What the show asks of the display, as a list of its changes: "+" held,
// "-" let go, "fin" let go as the program ends.
struct Tjournal_eveil {
    std::vector<std::string> changements;
    bool tenu = false;
    int nb_crees = 0;
};

class Tmaintien_enregistreur : public Tmaintien_eveil {
public:
    explicit Tmaintien_enregistreur(Tjournal_eveil& j) : j_(j) {}
    void tenir() override
    {
        if (!j_.tenu) j_.changements.push_back("+");
        j_.tenu = true;
    }
    void relacher() override
    {
        if (j_.tenu) j_.changements.push_back("-");
        j_.tenu = false;
    }
    void relacher_avant_la_fin() override
    {
        j_.changements.push_back("fin");
        j_.tenu = false;
    }

private:
    Tjournal_eveil& j_;
};

void enregistrer_eveil(Tbanc& b, Tjournal_eveil& j)
{
    b.maintien_eveil = [&j] {
        ++j.nb_crees;
        return std::make_unique<Tmaintien_enregistreur>(j);
    };
}

std::vector<QWidget*> caches(const Tdiapo& d)
{
    return d.caches_ecrans() ? d.caches_ecrans()->caches() : std::vector<QWidget*>{};
}

// The program's windows on screen other than the show's own.
int autres_fenetres_visibles(const Tdiapo& d)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &d && w->isVisible()) ++n;
    return n;
}

}  // namespace

class Tecrans_diaporama_test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), ecrans.size());
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), ecrans.first());
    }

    void chaque_ecran_couvert_selon_le_mode_data()
    {
        QTest::addColumn<std::string>("caractere");
        QTest::addColumn<bool>("couverts");
        QTest::newRow("/s") << std::string("s") << true;
        QTest::newRow("/p") << std::string("p") << true;
        QTest::newRow("a la main") << std::string() << false;
        QTest::newRow("/S majuscule, a la main") << std::string("S") << false;
    }

    void chaque_ecran_couvert_selon_le_mode()
    {
        QFETCH(std::string, caractere);
        QFETCH(bool, couverts);
        Tbanc b;
        b.caractere = caractere;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        QCOMPARE(d.screen(), QGuiApplication::primaryScreen());
        QCOMPARE(QSize(d.largeur_ecran_, d.hauteur_ecran_), QSize(1920, 1080));
        QCOMPARE(d.geometry(), ecrans.first());
        if (!couverts) {
            QVERIFY(!d.caches_ecrans());
            QCOMPARE(autres_fenetres_visibles(d), 0);
            return;
        }
        QCOMPARE(autres_fenetres_visibles(d), 2);
        QList<QRect> couverts_ici;
        for (QWidget* cache : caches(d)) {
            QVERIFY(cache->isVisible());
            QCOMPARE(cache->screen()->geometry(), cache->geometry());
            couverts_ici.push_back(cache->geometry());
            QVERIFY(cache->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(cache->windowFlags() & Qt::WindowDoesNotAcceptFocus);
            QVERIFY(cache->testAttribute(Qt::WA_ShowWithoutActivating));
            QCOMPARE(cache->grab().toImage().pixelColor(cache->width() / 2, cache->height() / 2), QColor(Qt::black));
        }
        QList<QRect> autres = ecrans.mid(1);
        std::sort(couverts_ici.begin(), couverts_ici.end(), avant);
        std::sort(autres.begin(), autres.end(), avant);
        QCOMPARE(couverts_ici, autres);
    }

    // Keys released on a cover are the show's; a click there, or a window
    // system that hands a cover the focus, gives it back to the show.
    void une_touche_sur_un_cache_agit_comme_sur_le_diaporama()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&d));
        QWidget* cache = caches(d).at(0);
        QTest::mouseClick(cache, Qt::LeftButton);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&d));
        b.pause_dans(1);
        QTest::keyClick(cache, Qt::Key_Space);
        QVERIFY(d.panneau->Panel1->isVisible());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&d));
        // The cursor the panel brings back shows on the covers too.
        QVERIFY(cache->cursor().shape() != Qt::BlankCursor);
        b.pause_dans(1);
        QTest::keyClick(cache, Qt::Key_Space);
        QVERIFY(!d.panneau->Panel1->isVisible());
        QCOMPARE(cache->cursor().shape(), Qt::BlankCursor);
        QTest::keyClick(caches(d).at(1), Qt::Key_Escape);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
    }

    // The pointer goes to the middle of the show, not of the desktop.
    void la_souris_centree_sur_l_ecran_du_diaporama()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        b.boites.reponse = false;
        d.panneau->Button_quit->click();
        QCOMPARE(b.souris, ecrans.first().topLeft() + QPoint(960, 540));
    }

    void les_caches_vont_avec_la_fenetre()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        QCOMPARE(autres_fenetres_visibles(d), 2);
        d.hide();
        QVERIFY(caches(d).empty());
        QCOMPARE(autres_fenetres_visibles(d), 0);
        d.show();
        QCOMPARE(caches(d).size(), std::size_t(2));
        b.diapo.reset();
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    // Moved by the window system to another screen (a screen list that
    // changes under Qt as it starts), the show is never left under a cover:
    // the screen it took loses its own, the one it left gets one.
    void le_diaporama_deplace_n_est_jamais_couvert()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        const QList<QScreen*> liste = QGuiApplication::screens();
        for (QScreen* vers : {liste.at(1), liste.at(2), liste.at(0)}) {
            d.windowHandle()->setScreen(vers);
            QCOMPARE(d.screen(), vers);
            QCOMPARE(caches(d).size(), std::size_t(2));
            for (QWidget* cache : caches(d)) QVERIFY(cache->screen() != vers);
        }
    }

    void l_eveil_tenu_pendant_le_diaporama_lance_a_la_main_data()
    {
        QTest::addColumn<std::string>("caractere");
        QTest::addColumn<bool>("tenu");
        QTest::newRow("a la main") << std::string() << true;
        QTest::newRow("x") << std::string("x") << true;
        QTest::newRow("/s") << std::string("s") << false;
        QTest::newRow("/p") << std::string("p") << false;
    }

    // Held from the first picture, let go while the panel is open, taken
    // again when the show resumes, let go for good at the end.
    void l_eveil_tenu_pendant_le_diaporama_lance_a_la_main()
    {
        QFETCH(std::string, caractere);
        QFETCH(bool, tenu);
        Tjournal_eveil j;  // outlives the window
        Tbanc b;
        enregistrer_eveil(b, j);
        b.caractere = caractere;
        b.une_photo(true);
        b.demarrer();
        b.touche(32);
        b.touche(32);
        b.touche(27);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        if (!tenu) {
            QCOMPARE(j.nb_crees, 0);
            return;
        }
        QCOMPARE(j.nb_crees, 1);
        QCOMPARE(j.changements, (std::vector<std::string>{"+", "-", "+", "fin"}));
    }

    void sans_image_rien_n_est_tenu()
    {
        Tjournal_eveil j;  // outlives the window
        Tbanc b;
        enregistrer_eveil(b, j);
        b.caractere = "";
        b.demarrer();
        QVERIFY(b.diapo->panneau->Panel1->isVisible());
        b.touche(32);
        b.touche(27);
        QCOMPARE(j.changements, std::vector<std::string>{"fin"});
    }

    void la_fenetre_cachee_lache_l_eveil()
    {
        Tjournal_eveil j;  // outlives the window
        Tbanc b;
        enregistrer_eveil(b, j);
        b.caractere = "";
        b.une_photo(true);
        b.demarrer().hide();
        QCOMPARE(j.changements, (std::vector<std::string>{"+", "-"}));
        b.diapo.reset();
        QCOMPARE(j.changements, (std::vector<std::string>{"+", "-", "fin"}));
    }
};

int main(int argc, char** argv)
{
    // Qt's offscreen platform takes its screens from a file.
    QTemporaryDir dossier;
    QFile configuration(dossier.filePath("ecrans.json"));
    if (!configuration.open(QIODevice::WriteOnly)) return 1;
    // The first name in order is the primary screen.
    QByteArray liste;
    for (qsizetype i = 0; i < ecrans.size(); ++i) {
        const QRect& e = ecrans[i];
        liste += QByteArray(liste.isEmpty() ? "" : ",") + "{\"name\":\"e" + QByteArray::number(i) +
                 "\",\"x\":" + QByteArray::number(e.x()) + ",\"y\":" +
                 QByteArray::number(e.y()) + ",\"width\":" + QByteArray::number(e.width()) +
                 ",\"height\":" + QByteArray::number(e.height()) + "}";
    }
    configuration.write("{\"screens\":[" + liste + "]}");
    configuration.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toLocal8Bit());
    Tapplication application(argc, argv);
    Tecrans_diaporama_test test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_ecrans_diaporama.moc"
