// The batch rename panel on a plain 1920 x 1080 window: its controls, its
// opening from the advanced panel, and the count and rename runs on a real
// folder, the dialog and the confirmation answered by the test.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "commun/dossier_temporaire.h"
#include "commun/messagerie_enregistreuse.h"
#include "options/hote_options.h"
#include "options/panneau_options.h"
#include "options/panneau_renommage.h"
#include "platform/dossier_donnees.h"
#include "platform/programmes.h"
#include "platform/cp1252.h"
#include "platform/temps.h"
#include "commun/hote_factice.h"

namespace fs = std::filesystem;

namespace {

// One call to the launcher, kept as the panel made it, so that the program and its arguments can
// be compared once the clicks are over.
struct Tlancement {
    std::string programme;
    std::vector<std::string> arguments;
};

// The show window reduced to what the panels use; the folder dialog answers
// with reponse_dialogue, the launcher records.
struct Tbanc {
    // The hooks are replaced as soon as the panels exist and before any click, so no real dialog
    // or file manager opens during a test. They capture this, so the bench must stay at the
    // address where it was built; the tests make it a local.
    Tbanc()
    {
        fenetre.resize(1920, 1080);
        auto* passee = new QListWidget(&fenetre);
        auto* rep = new QListWidget(&fenetre);
        auto* an = new QLabel(QStringLiteral("année"), &fenetre);
        p = std::make_unique<Tpanneau_options>(&fenetre, hote, passee, rep, an);
        r = p->renommage;
        r->choisir_repertoire = [this] {
            ++dialogues;
            // An empty optional is the cancelled dialog, anything else the chosen path.
            return reponse_dialogue;
        };
        r->lancer = [this](const std::string& programme, const std::vector<std::string>& arguments) {
            // Recorded before the answer is given, so a start that fails is counted like one that
            // works.
            lancements.push_back({programme, arguments});
            return lancement_possible;
        };
    }

    // A copy of the log's lines in display order. A test can keep one and compare it with the log
    // after a later click.
    QStringList journal() const
    {
        QStringList l;
        for (int i = 0; i < r->ListBox1->count(); ++i) l << r->ListBox1->item(i)->text();
        return l;
    }
    // Chooses the folder and counts.
    void choisir(const std::string& chemin)
    {
        // The answer stays in place after the click: pressing SpeedButton3 again would choose the
        // same folder until reponse_dialogue is changed or reset. The click runs to its end before
        // returning, so the count can be read at once.
        reponse_dialogue = QString::fromStdString(chemin);
        r->SpeedButton3->click();
    }

    // Members are destroyed from last to first: p goes before the window and the host it was built
    // on, and r is only a pointer into what p gives out. Keep hote and fenetre declared above p.
    Thote_factice hote;
    QWidget fenetre;
    std::unique_ptr<Tpanneau_options> p;
    Tpanneau_renommage* r = nullptr;
    // Left as it is, it answers no to a question; a test that wants the rename to run sets reponse
    // to true first.
    Tmessagerie_enregistreuse boites;
    std::optional<QString> reponse_dialogue;
    int dialogues = 0;
    std::vector<Tlancement> lancements;
    bool lancement_possible = true;
};

// The list box is none of the three kinds and falls through to a null string, which compares equal
// to the empty caption its row expects.
QString legende(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return {};
}

// Four candidates, a folder without a date, a dated plain file.
void arbre_date(const Tdossier_temporaire& d)
{
    // A trailing slash makes a folder, the rest files with their parents. Both 2005 08 28
    // spellings lead to "2005-08-28 avg", so four folders are counted but only three can be
    // renamed; a.jpg shows that the contents follow.
    d.arbre({"051231 avg/a.jpg", "05-12-31 noel/", "20050828 avg/", "2005 08 28 avg/", "photos/", "051231.jpg"});
}

// A set, because the order in which a directory is listed is not defined.
std::set<std::string> noms(const Tdossier_temporaire& d)
{
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(d.chemin())) n.insert(e.path().filename().string());
    return n;
}

QString u(const char* texte)
{
    return QString::fromUtf8(texte);
}

}  // namespace

// Each private slot is a test run by Qt Test; a slot ending in _data supplies the rows for the one
// of the same name.
class Tpanneau_renommage_test : public QObject {
    Q_OBJECT

private slots:
    // The row's name is also the object name searched for on the window. Trailing spaces in the
    // captions count, since the comparison is exact.
    void controles_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QRect>("boite");
        QTest::addColumn<QString>("legende");
        auto ligne = [](const char* nom, QRect boite, const char* legende) {
            QTest::newRow(nom) << QString(nom) << boite << QString::fromUtf8(legende);
        };
        // Labels take the size of their caption: only their place is checked.
        ligne("Label22", {7, 5, 0, 0}, "renommage de lots de répertoires ");
        ligne("Label27", {224, 5, 0, 0}, "ex: /051231 avg ou /05-12-31 avg en /2005-15-21 avg");
        ligne("Label26", {243, 20, 0, 0}, "20050828 avg /2005 08 28 avg en /2005-05-28 avg");
        ligne("Button3", {548, 7, 22, 21}, "X");
        ligne("SpeedButton3", {216, 41, 105, 22}, "Répertoire cible ");
        ligne("SpeedButton5", {328, 42, 129, 22}, "l'ouvrir dans l'explorateur");
        ligne("Edit2", {8, 68, 561, 21}, "");
        // The century at opening. The "20" in the captions of Label23 and Label27 follows this
        // field, as le_siecle_recrit_les_exemples_et_sert_au_comptage shows.
        ligne("Edit3", {8, 95, 32, 21}, "20");
        ligne("Label23", {80, 98, 0, 0}, "nombre de fichiers 'aammjj ...' ou 'aa-mm-jj ...'  => '20aa-mm-jj ...'");
        ligne("Label24", {475, 94, 0, 0}, "---");
        ligne("ListBox1", {8, 124, 561, 305}, "");
        ligne("SpeedButton4", {224, 436, 83, 22}, "renommer");
    }

    void controles()
    {
        QFETCH(QString, nom);
        QFETCH(QRect, boite);
        QFETCH(QString, legende);
        Tbanc b;
        // The search goes down from the window, not from the rename panel, so a control of the
        // same name in another panel would make the count 2.
        const QList<QWidget*> trouves = b.fenetre.findChildren<QWidget*>(nom);
        // Names are unique on the window: the settings find controls by theirs.
        QCOMPARE(trouves.size(), 1);
        const QWidget* w = trouves.first();
        QCOMPARE(w->parentWidget(), b.r->Panel_renommage);
        // The local variable made by QFETCH hides the function of the same name; the leading
        // colons reach the function.
        QCOMPARE(::legende(w), legende);
        if (boite.width() == 0) {
            QCOMPARE(w->pos(), boite.topLeft());
            // A label's size depends on the fonts of the machine, so it is compared with the size
            // hint and not with fixed numbers.
            QCOMPARE(w->size(), w->sizeHint());
        } else {
            QCOMPARE(w->geometry(), boite);
        }
    }

    void le_panneau_sur_la_fenetre()
    {
        Tbanc b;
        QCOMPARE(b.r->Panel_renommage->parentWidget(), &b.fenetre);
        QCOMPARE(b.r->Panel_renommage->objectName(), QStringLiteral("Panel_renommage"));
        QCOMPARE(b.r->Panel_renommage->geometry(), QRect(376, 72, 577, 473));
        // The window is not shown here, so isVisible would be false in any case; isHidden tells
        // whether the panel itself was hidden.
        QVERIFY(b.r->Panel_renommage->isHidden());
        QCOMPARE(b.r->Label24->font().pointSize(), 12);
        QVERIFY(b.r->Label24->font().bold());
        QCOMPARE(b.r->Label22->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    void renommage_par_lot_ouvre_et_ferme()
    {
        Tbanc b;
        // isVisible needs the parents shown too; without this the check after the click would fail
        // even with the panel open.
        b.fenetre.show();
        b.p->Panel3->show();
        b.r->ListBox1->addItem(QStringLiteral("ancienne ligne"));
        b.p->SpeedButton2->click();
        QVERIFY(b.r->Panel_renommage->isVisible());
        // Opened: an empty log.
        QCOMPARE(b.r->ListBox1->count(), 0);
        b.r->ListBox1->addItem(QStringLiteral("ligne"));
        // The same button closes the panel. The line added just before survives, so the log is
        // emptied on opening and not on closing.
        b.p->SpeedButton2->click();
        QVERIFY(b.r->Panel_renommage->isHidden());
        QCOMPARE(b.r->ListBox1->count(), 1);
        b.p->SpeedButton2->click();
        b.r->Button3->click();
        QVERIFY(b.r->Panel_renommage->isHidden());
        QVERIFY(!b.hote.param_modifies);
    }

    void compter_puis_renommer()
    {
        Tbanc b;
        Tdossier_temporaire d;
        arbre_date(d);
        b.choisir(d.chemin());
        QCOMPARE(b.r->Edit2->text(), QString::fromStdString(d.chemin()));
        QCOMPARE(b.r->Label24->text(), QStringLiteral("4"));
        const QStringList apercu = b.journal();
        // Two lines for each of the four candidates. The n-th pair starts at index 2 * (n - 1),
        // hence index 6 for "4 : ".
        QCOMPARE(apercu.size(), 8);
        QVERIFY(apercu[0].startsWith(QStringLiteral("1 : ")));
        QVERIFY(apercu[6].startsWith(QStringLiteral("4 : ")));
        QVERIFY(apercu.contains(QStringLiteral("  -> 2005-12-31 noel")));
        QVERIFY(b.boites.messages.empty());

        // No: nothing happens.
        b.r->SpeedButton4->click();
        QCOMPARE(b.boites.questions, std::vector<std::string>{"\n     Renommer ?"});
        QCOMPARE(b.journal(), apercu);
        QCOMPARE(b.r->Label24->text(), QStringLiteral("4"));
        QVERIFY(fs::exists(d / "051231 avg/a.jpg"));

        // From here the question is answered yes and the same button renames for real.
        b.boites.reponse = true;
        b.r->SpeedButton4->click();
        // The boxes receive code page bytes, hence _cp, while the log is read back as QString and
        // compared through u.
        QCOMPARE(b.boites.messages, std::vector<std::string>{"\n     Renommage des 3 fichiers effectués "_cp});
        QCOMPARE(b.r->Label24->text(), QStringLiteral("---"));
        // The preview gave way to the log.
        const QStringList log = b.journal();
        // Three pairs for the renamed folders and one pair for the folder whose new name was
        // taken: 2 * 3 + 2 = 8.
        QCOMPARE(log.size(), 8);
        QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^ok de   "))).size(), 3);
        // Which of the two 2005-08-28 folders came second depends on the listing.
        const bool probleme_a = log.contains(u("problème avec       20050828 avg"));
        const bool probleme_b = log.contains(u("problème avec       2005 08 28 avg"));
        // Exactly one of the two may be reported: both would mean that neither was renamed, none
        // that the collision went unseen.
        QVERIFY(probleme_a != probleme_b);
        QVERIFY(log.contains(u("     existe dèjà -> 2005-08-28 avg")));
        QVERIFY(fs::exists(d / "2005-12-31 avg/a.jpg"));
        QVERIFY(fs::is_directory(d / "2005-12-31 noel"));
        QVERIFY(fs::is_directory(d / "2005-08-28 avg"));
        QVERIFY(fs::is_directory(d / "photos"));
        // Its name has the date form, but only folders are renamed.
        QVERIFY(fs::exists(d / "051231.jpg"));
    }

    void meme_repertoire_ajoute_un_apercu_autre_repertoire_efface()
    {
        Tbanc b;
        Tdossier_temporaire d;
        Tdossier_temporaire e;
        d.arbre({"051231 avg/"});
        e.arbre({"20050828 avg/", "20050829 avg/"});
        b.choisir(d.chemin());
        b.choisir(d.chemin());
        // The second count of the same folder is added under the first, and its numbering starts
        // again at 1.
        QCOMPARE(b.journal(), QStringList({"1 : 051231 avg", "  -> 2005-12-31 avg", "1 : 051231 avg",
                                           "  -> 2005-12-31 avg"}));
        b.choisir(e.chemin());
        // Two candidates give four lines, as many as were there before; only the absence of the
        // old first line, checked below, proves that the log was cleared.
        QCOMPARE(b.journal().size(), 4);
        QCOMPARE(b.r->Label24->text(), QStringLiteral("2"));
        QVERIFY(!b.journal().contains(QStringLiteral("1 : 051231 avg")));

        // Cancelled: nothing changes.
        b.reponse_dialogue.reset();
        b.r->SpeedButton3->click();
        // Three choices and the cancelled one: the dialog did open the last time.
        QCOMPARE(b.dialogues, 4);
        QCOMPARE(b.r->Edit2->text(), QString::fromStdString(e.chemin()));
        QCOMPARE(b.journal().size(), 4);
        QCOMPARE(b.r->Label24->text(), QStringLiteral("2"));
    }

    void aucun_candidat_ne_demande_rien()
    {
        Tbanc b;
        Tdossier_temporaire d;
        d.arbre({"photos/", "051231.jpg"});
        b.choisir(d.chemin());
        QCOMPARE(b.r->Label24->text(), QStringLiteral("0"));
        // Yes is ready, so only the count of 0 can explain that no question comes.
        b.boites.reponse = true;
        b.r->SpeedButton4->click();
        QCOMPARE(b.boites.messages, std::vector<std::string>{"\n     Aucun fichier à renommer "_cp});
        QVERIFY(b.boites.questions.empty());
        QCOMPARE(b.r->Label24->text(), QStringLiteral("0"));
    }

    void renommer_sans_comptage_sur_edit2_vide()
    {
        Tbanc b;
        b.boites.reponse = true;
        // Nothing was counted, so Label24 still shows "---" and not "0": the question is asked,
        // and the run on an empty path ends with 0 renamed.
        b.r->SpeedButton4->click();
        QCOMPARE(b.boites.questions, std::vector<std::string>{"\n     Renommer ?"});
        QCOMPARE(b.boites.messages, std::vector<std::string>{"\n     Renommage des 0 fichiers effectués "_cp});
        QCOMPARE(b.journal().size(), 0);
        QCOMPARE(b.r->Label24->text(), QStringLiteral("---"));
    }

    void le_renommage_suit_edit2_tel_qu_il_est_tape()
    {
        Tbanc b;
        Tdossier_temporaire compte;
        Tdossier_temporaire tape;
        compte.arbre({"051231 avg/"});
        tape.arbre({"991231 fin/"});
        b.choisir(compte.chemin());
        // Setting the text does not count: the preview and the number still belong to the other
        // folder when the rename starts.
        b.r->Edit2->setText(QString::fromStdString(tape.chemin()));
        b.boites.reponse = true;
        b.r->SpeedButton4->click();
        // The century is put in front without any judgement on the year: "20" and 99 give 2099.
        QCOMPARE(noms(tape), std::set<std::string>{"2099-12-31 fin"});
        QCOMPARE(noms(compte), std::set<std::string>{"051231 avg"});
        QCOMPARE(b.journal(), QStringList({"ok de   991231 fin", " -----> 2099-12-31 fin"}));
    }

    void le_siecle_recrit_les_exemples_et_sert_au_comptage()
    {
        Tbanc b;
        b.r->Edit3->setText(QStringLiteral("19"));
        QCOMPARE(b.r->Label23->text(),
                 QStringLiteral("nombre de fichiers 'aammjj ...' ou 'aa-mm-jj ...'  => '19aa-mm-jj ...'"));
        QCOMPARE(b.r->Label27->text(), QStringLiteral("ex: /051231 avg ou /05-12-31 avg en /1905-15-21 avg"));
        // The label has to be resized after its text changes, or a longer caption would be cut.
        QCOMPARE(b.r->Label23->size(), b.r->Label23->sizeHint());
        Tdossier_temporaire d;
        d.arbre({"051231 avg/"});
        b.choisir(d.chemin());
        // Rule by rule the typed century is what goes in front: "19", then 05-12-31.
        QCOMPARE(b.journal(), QStringList({"1 : 051231 avg", "  -> 1905-12-31 avg"}));
        // Edit3's keys are the edit's own: nothing is marked.
        QVERIFY(!b.hote.param_modifies);
    }

    // A failure to start it is not reported.
    void l_explorateur_sur_la_cible()
    {
        Tbanc b;
        b.r->Edit2->setText(u("/photos/été 2005"));
        b.r->SpeedButton5->click();
        b.lancement_possible = false;
        b.r->SpeedButton5->click();
        // The second click met a launcher that refuses, yet it was attempted and recorded like the
        // first.
        QCOMPARE(b.lancements.size(), 2u);
        for (const Tlancement& l : b.lancements) {
            // The system's file manager: xdg-open's choice on Linux, explorer.exe on Windows.
            QCOMPARE(l.programme, commande_explorateur("x").programme);
            QCOMPARE(l.programme, std::string(separateur == '/' ? "xdg-open" : "explorer.exe"));
            QCOMPARE(l.arguments, std::vector<std::string>{"/photos/été 2005"_cp});
        }
        QVERIFY(b.boites.messages.empty());
        QVERIFY(b.boites.questions.empty());
    }
};

// The macro writes a main with a QApplication, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(Tpanneau_renommage_test)
#include "test_panneau_renommage.moc"
