// The show window with its options panel dragged off, a root folder added
// from the panel and taken in at the next start, and an album copy of the
// picture shown; the folder chooser and the boxes are answered by the test.
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "app/diaporama.h"
#include "commun/banc_diapo.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/dialogue_repertoire.h"
#include "platform/texte_qt.h"

namespace fs = std::filesystem;

namespace {

class Tchoix_repondu : public Tdialogue_repertoire {
public:
    explicit Tchoix_repondu(Trepertoire_choisi r) : reponse(std::move(r)) { precedent_ = definir_dialogue_repertoire(this); }
    ~Tchoix_repondu() override { definir_dialogue_repertoire(precedent_); }
    Trepertoire_choisi choisir_repertoire() override { return reponse; }
    Trepertoire_choisi reponse;

private:
    Tdialogue_repertoire* precedent_ = nullptr;
};

// Drags Panel1 off by its background, to 200 pixels above where it was.
void tirer(Tpanneau_options& p)
{
    const QPoint fond(p.Panel1->width() - 40, p.Panel1->height() - 4);
    QTest::mousePress(p.Panel1, Qt::LeftButton, {}, fond);
    QTest::mouseMove(p.Panel1, fond - QPoint(0, 200));
    QTest::mouseRelease(p.Panel1, Qt::LeftButton, {}, fond - QPoint(0, 200));
}

}  // namespace

class Tpanneau_flottant_test : public QObject {
    Q_OBJECT

private slots:
    void le_panneau_flottant_reste_celui_du_diaporama()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        d.show();
        b.touche(32);
        Tpanneau_options& p = *d.panneau;
        QVERIFY(p.Panel1->isVisible());
        tirer(p);
        QVERIFY(p.Panel1->window() != &d);
        // Open as before: the mouse watch leaves it alone, the show stays on the history.
        QVERIFY(p.Panel1->isVisible());
        QCOMPARE(d.moteur.mode(), Tmode_tirage::historique);

        // Space released in its window reaches the show: the panel closes and goes home.
        b.pause_dans(1);
        QTest::keyRelease(p.Panel1->window(), Qt::Key_Space);
        QVERIFY(!p.Panel1->isVisible());
        QCOMPARE(p.Panel1->parentWidget(), &d);
        QCOMPARE(d.moteur.mode(), Tmode_tirage::tirage);
        QCOMPARE(p.Panel1->geometry(), QRect(459, 1029, 1001, 39));

        // Opened again, it is at its place in the window.
        b.touche(32);
        QVERIFY(p.Panel1->isVisible());
        QCOMPARE(p.Panel1->window(), &d);
    }

    void un_repertoire_ajoute_sert_au_demarrage_suivant()
    {
        Tbanc b;
        b.une_photo(true);
        b.photo("nouvelles/x.jpg", Qt::red);
        b.photo("nouvelles/y.jpg", Qt::blue);
        Tdiapo& d = b.demarrer();
        QCOMPARE(d.moteur.index.toutes_img.nb_img(), 1);
        b.touche(32);
        Tchoix_repondu choix({Trepertoire_choisi::Tresultat::choisi, b.donnees / "nouvelles"});
        b.boites.reponse = true;
        QTest::mouseClick(d.panneau->Panel_ajout_rep, Qt::LeftButton);
        QCOMPARE(d.panneau->CheckListBox_rep->count(), 2);
        QVERIFY(d.reinit_a_la_sortie);
        QTest::mouseClick(d.panneau->aPanel_sauve_param_et_BD0_et_quitter, Qt::LeftButton);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        QCOMPARE(b.fichier("lumenrepose.rep"), b.donnees / "photos" + "\r\n" + b.donnees / "nouvelles" + "\r\n");
        QCOMPARE(b.fichier("lumenrepose.repflag"), std::string("true\r\ntrue\r\n"));

        Tdiapo& d2 = b.demarrer();
        QCOMPARE(d2.moteur.index.toutes_img.nb_img(), 3);
    }

    void copie_de_l_image_montree_vers_l_album_a()
    {
        Tbanc b;
        b.une_photo(true);
        fs::create_directories(b.donnees / "A");
        Tdiapo& d = b.demarrer();
        b.souris = QPoint(5, 5);
        QCOMPARE(d.moteur.image_courante(), b.donnees / "photos/a.jpg");
        d.panneau->Button_album_a->click();
        QVERIFY(b.existe("A/photos-a.jpg"));
        QCOMPARE(b.fichier("A/photos-a.jpg"), b.fichier("photos/a.jpg"));
        QCOMPARE(b.souris, QPoint(960, 540));
        QCOMPARE(b.boites.messages.back(),
                 b.donnees / "A/photos-a.jpg" + "\n\n    copie effectu\xE9" "e dans l'album A ...");
    }
};

QTEST_MAIN(Tpanneau_flottant_test)
#include "test_panneau_flottant.moc"
