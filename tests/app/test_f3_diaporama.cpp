// F3 released during the show: the viewer's slideshow of the image's folder,
// waited for while the window goes on answering, then the options panel.
#include <QCheckBox>
#include <QLabel>
#include <QtTest>
#include <optional>

#include "app/diaporama.h"
#include "commun/banc_diapo.h"
#include "commun/programme_factice.h"
#include "options/panneau_options.h"
#include "platform/touches.h"

namespace {

// Far beyond the viewer's wait, which moves the virtual clock by 200 ms per look:
// the show that Space starts afterwards pauses there.
constexpr int64_t bien_plus_tard_ms = 1'000'000'000;

struct Tbanc_f3 : Tbanc {
    Tdiapo& demarrer_avec_visionneuse(bool attendre_fin)
    {
        une_photo(true);
        Tdiapo& d = demarrer();
        script(outils, "visionneuse", attendre_fin);
        d.panneau->xnview_alternative_Label->setText(QString::fromStdString(outils / "visionneuse"));
        pause_dans(bien_plus_tard_ms);
        return d;
    }
    // Once the viewer has ended (looked at from the window's event loop),
    // and the show its Space started has paused again.
    std::optional<arguments> vus()
    {
        attendre_visionneuse();
        return arguments_de(outils, "visionneuse");
    }
    void attendre_visionneuse()
    {
        while (diapo->moteur.actif() && !diapo->panneau->visionneuse_en_cours() && temps.nb_en_attente() > 0)
            temps.attendre_messages();
        while (diapo->panneau->visionneuse_en_cours()) temps.attendre_messages();
        jusqu_a_la_pause();
    }
    Tdossier_temporaire outils;
};

}  // namespace

class Tf3_diaporama_test : public QObject {
    Q_OBJECT

private slots:
    void f3_pendant_le_diaporama()
    {
        Tbanc_f3 b;
        Tdiapo& d = b.demarrer_avec_visionneuse(true);
        QVERIFY(!d.panneau->Panel1->isVisible());
        const std::string repertoire = b.donnees / "photos";
        QCOMPARE(d.panneau->Label_repertoire->text().toStdString(), repertoire);
        b.boites.reponse = true;
        // While the viewer runs, the window handles its events; the panel stays closed.
        std::optional<bool> panneau_pendant;
        // The show is held under the viewer: nothing more is shown meanwhile.
        const std::size_t montrees_avant = b.montrees.size();
        std::optional<std::size_t> montrees_pendant;
        b.temps.planifier(b.temps.maintenant_ms() + 400, [&] {
            panneau_pendant = d.panneau->Panel1->isVisible();
            montrees_pendant = b.montrees.size();
            b.outils.fichier("fin", "");
        });
        d.FormKeyUp(touche::f3);
        b.attendre_visionneuse();
        QCOMPARE(b.boites.questions, std::vector<std::string>{"\n\n     Diaporama de ?\n\n" + repertoire + "\n\n"});
        QCOMPARE(b.vus(), std::optional<arguments>(arguments{"-slide", repertoire}));
        QCOMPARE(panneau_pendant, std::optional<bool>(false));
        QCOMPARE(montrees_pendant, std::optional<std::size_t>(montrees_avant));
        // Then Space: the panel opens, compact, and the viewer's next use is its normal form.
        QVERIFY(d.panneau->Panel1->isVisible());
        QCOMPARE(d.panneau->Panel1->geometry(), QRect(459, 1029, 1001, 39));
        QCOMPARE(d.moteur.mode(), Tmode_tirage::historique);
        QVERIFY(d.moteur.derniere_touche() != touche::f3);
        QVERIFY(!b.code_sortie);
    }

    // F3 while the show runs: the show is held under the viewer (ten seconds
    // of its clock, an arrow given meanwhile, nothing shown); once the viewer
    // has ended the arrow draws its image, then the Space that follows opens
    // the panel.
    void le_diaporama_est_tenu_sous_la_visionneuse()
    {
        Tbanc_f3 b;
        b.une_photo(true);
        script(b.outils, "visionneuse", true);
        Tdiapo& d = b.creer();
        // Once the start-up has read the settings.
        b.temps.planifier(100, [&] {
            d.panneau->xnview_alternative_Label->setText(QString::fromStdString(b.outils / "visionneuse"));
        });
        b.boites.reponse = true;
        b.touche_dans(1500, touche::f3);
        std::size_t montrees_a_f3 = 0;
        std::optional<std::size_t> montrees_pendant;
        b.temps.planifier(1600, [&] { montrees_a_f3 = b.montrees.size(); });
        b.touche_dans(5000, touche::droite);
        b.temps.planifier(11600, [&] {
            montrees_pendant = b.montrees.size();
            b.outils.fichier("fin", "");
        });
        d.demarrer();
        b.attendre_visionneuse();
        QVERIFY(montrees_a_f3 >= 1);
        QCOMPARE(b.vus(), std::optional<arguments>(arguments{"-slide", b.donnees / "photos"}));
        QCOMPARE(montrees_pendant, std::optional<std::size_t>(montrees_a_f3));
        QCOMPARE(b.montrees.size(), montrees_a_f3 + 1);
        QVERIFY(d.panneau->Panel1->isVisible());
        QCOMPARE(d.moteur.mode(), Tmode_tirage::historique);
        QVERIFY(!b.code_sortie);
    }

    void f3_repondu_non()
    {
        Tbanc_f3 b;
        Tdiapo& d = b.demarrer_avec_visionneuse(false);
        b.boites.reponse = false;
        d.FormKeyUp(touche::f3);
        QCOMPARE(b.boites.questions.size(), std::size_t{1});
        QVERIFY(!b.vus());
        QVERIFY(d.panneau->Panel1->isVisible());
        QCOMPARE(d.panneau->Panel1->geometry(), QRect(459, 1029, 1001, 39));
        QVERIFY(!b.code_sortie);
    }

    void la_souris_met_fin_pendant_la_visionneuse()
    {
        Tbanc_f3 b;
        Tdiapo& d = b.demarrer_avec_visionneuse(true);
        d.Timer1->stop();  // ticks are driven by the test
        b.boites.reponse = true;
        std::optional<int> sortie_pendant;
        b.temps.planifier(b.temps.maintenant_ms() + 400, [&] {
            d.Timer1Timer();
            b.temps.avancer_ms(200);
            b.souris += QPoint(300, 0);
            d.Timer1Timer();
            sortie_pendant = b.code_sortie;
            b.outils.fichier("fin", "");
        });
        d.FormKeyUp(touche::f3);
        b.attendre_visionneuse();
        QCOMPARE(sortie_pendant, std::optional<int>(1));
        QCOMPARE(b.vus(), std::optional<arguments>(arguments{"-slide", b.donnees / "photos"}));
    }

    void la_case_met_fin_apres_la_visionneuse()
    {
        Tbanc_f3 b;
        Tdiapo& d = b.demarrer_avec_visionneuse(false);
        d.panneau->CheckBox_xnview_rep_et_nom->setChecked(true);
        b.boites.reponse = true;
        d.FormKeyUp(touche::f3);
        QVERIFY(b.vus());
        QCOMPARE(b.code_sortie, std::optional<int>(1));
    }
};

QTEST_MAIN(Tf3_diaporama_test)
#include "test_f3_diaporama.moc"
