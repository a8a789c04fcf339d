// The root folder list, the album folders, the album copies and Panel1
// dragged off, on a plain 1920 x 1080 window; the folder chooser and the
// message boxes are answered by the test.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "commun/messagerie_enregistreuse.h"
#include "options/controles.h"
#include "options/hote_options.h"
#include "options/panneau_options.h"
#include "platform/dialogue_repertoire.h"
#include "platform/dialogue_repertoire_qt.h"
#include "platform/erreurs.h"
#include "platform/temps.h"
#include "platform/texte_qt.h"
#include "commun/hote_factice.h"

namespace fs = std::filesystem;
using Tresultat = Trepertoire_choisi::Tresultat;

namespace {

// The background that alerte() looks for; the match is exact, so another shade of red would read
// as no alert.
const QColor rouge{255, 0, 0};

// The folder chooser as the test answers it, installed while it lives.
class Tchoix_repondu : public Tdialogue_repertoire {
public:
    // The chooser in place before is kept and put back by the destructor. Two of these alive at
    // once must therefore end in the reverse order of their creation.
    Tchoix_repondu() { precedent_ = definir_dialogue_repertoire(this); }
    ~Tchoix_repondu() override { definir_dialogue_repertoire(precedent_); }
    Trepertoire_choisi choisir_repertoire() override
    {
        // Counted before the throw, so an opening that fails is counted as well.
        ++ouvertures;
        // The literal is cut after \xE9 because the "e" that follows is a hexadecimal digit and
        // would be read as part of the escape.
        if (echec_de_creation) throw erreur_lumen("Impossible de cr\xE9" "er le r\xE9pertoire /x");
        return reponse;
    }
    // Left at its default value it stands for a cancelled choice, which choix_d_un_album uses.
    Trepertoire_choisi reponse;
    bool echec_de_creation = false;
    int ouvertures = 0;

private:
    Tdialogue_repertoire* precedent_ = nullptr;
};

// The panel on a bare window with its two lists and its label, which the window owns. The recorder
// of boxes and the chooser come before p, so they are there when the panel is built and outlive
// it.
struct Tbanc {
    Tbanc()
    {
        fenetre.resize(1920, 1080);
        auto* passee = new QListWidget(&fenetre);
        passee->setGeometry(8, 144, 657, 225);
        auto* rep = new QListWidget(&fenetre);
        rep->setGeometry(8, 376, 657, 249);
        p = std::make_unique<Tpanneau_options>(&fenetre, hote, passee, rep, new QLabel(&fenetre));
    }
    // The alert is read from what the user sees, the background of the save panel, and not from a
    // flag.
    bool alerte() const { return p->aPanel_sauve_param_et_BD0_et_quitter->palette().color(QPalette::Window) == rouge; }
    QStringList lignes() const
    {
        QStringList l;
        for (int i = 0; i < p->CheckListBox_rep->count(); ++i) l << p->CheckListBox_rep->texte(i);
        return l;
    }

    Tmessagerie_enregistreuse boites;
    Tchoix_repondu choix;
    Thote_factice hote;
    QWidget fenetre;
    std::unique_ptr<Tpanneau_options> p;
};

// The expected texts are written in UTF-8 here but reach the boxes as code page bytes, so both
// sides are compared in that form.
std::string cp(const char* utf8)
{
    return cp1252_depuis_qt(QString::fromUtf8(utf8));
}

}  // namespace

class Trepertoires_albums_test : public QObject {
    Q_OBJECT

private slots:
    // The last three columns are counts: questions asked, beeps, and messages refusing the name. A
    // row with a question and no new line was either answered no or stopped by the beep.
    void ajout_d_un_repertoire_data()
    {
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("oui");
        QTest::addColumn<QStringList>("attendues");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("bips");
        QTest::addColumn<int>("refus");
        const QStringList avant{"/photos/Vacances"};
        // The result travels through the table as an int and is cast back in the test, so the enum
        // needs no registration with Qt's meta types.
        const int annule = int(Tresultat::annule), choisi = int(Tresultat::choisi), hors = int(Tresultat::non_representable);
        QTest::newRow("annule") << annule << "" << true << avant << 0 << 0 << 0;
        QTest::newRow("non") << choisi << "/photos/2014" << false << avant << 1 << 0 << 0;
        QTest::newRow("oui") << choisi << "/photos/2014" << true << (avant + QStringList{"/photos/2014"}) << 1 << 0 << 0;
        // The duplicate is found only after the yes: one question, then one beep, and the list
        // unchanged.
        QTest::newRow("deja la") << choisi << "/photos/Vacances" << true << avant << 1 << 1 << 0;
        // Linux tells letter cases apart: another folder.
        QTest::newRow("autre casse") << choisi << "/photos/vacances" << true << (avant + QStringList{"/photos/vacances"})
                                     << 1 << 0 << 0;
        QTest::newRow("accents") << choisi << QString::fromUtf8("/photos/Noël à la mer") << true
                                 << (avant + QStringList{QString::fromUtf8("/photos/Noël à la mer")}) << 1 << 0 << 0;
        QTest::newRow("hors du jeu") << hors << "/photos/??" << true << avant << 0 << 0 << 1;
        // The chooser reports this one as properly chosen; it is the panel that refuses a path
        // with a line break, and it does so before asking anything.
        QTest::newRow("saut de ligne") << choisi << "/photos/a\nb" << true << avant << 0 << 0 << 1;
    }

    void ajout_d_un_repertoire()
    {
        QFETCH(int, resultat);
        QFETCH(QString, chemin);
        QFETCH(bool, oui);
        QFETCH(QStringList, attendues);
        QFETCH(int, questions);
        QFETCH(int, bips);
        QFETCH(int, refus);
        Tbanc b;
        // Added without a tick, so that the checks below can tell the new line, which is ticked,
        // from the old one, which must stay as it was.
        b.p->CheckListBox_rep->ajouter(QStringLiteral("/photos/Vacances"), false);
        b.choix.reponse = {Tresultat(resultat), cp1252_depuis_qt(chemin)};
        b.boites.reponse = oui;
        QTest::mouseClick(b.p->Panel_ajout_rep, Qt::LeftButton);
        QCOMPARE(b.choix.ouvertures, 1);
        QCOMPARE(b.lignes(), attendues);
        QCOMPARE(static_cast<int>(b.boites.questions.size()), questions);
        // The rows that cancel or refuse have no question, and front() on an empty vector would be
        // undefined.
        if (questions) QCOMPARE(b.boites.questions.front(), texte_attendu(chemin));
        QCOMPARE(b.boites.bips, bips);
        QCOMPARE(static_cast<int>(b.boites.messages.size()), refus);
        // Only the start of the message is compared; rfind with position 0 looks nowhere else.
        if (refus)
            QVERIFY(b.boites.messages.front().rfind(cp("Ce nom de répertoire ne peut pas être enregistré : "), 0) == 0);
        // A new line is ticked; the old one keeps its tick.
        QVERIFY(!b.p->CheckListBox_rep->coche(0));
        // Two expected lines mean that the folder was added, at the end of the list.
        if (attendues.size() == 2) QVERIFY(b.p->CheckListBox_rep->coche(1));
        // Whatever came of it, the index is to be rebuilt, and nothing is saved for it.
        QVERIFY(b.hote.reinit_a_la_sortie);
        QVERIFY(b.alerte());
        QVERIFY(!b.hote.param_modifies);
    }

    void repertoire_impossible_a_creer()
    {
        Tbanc b;
        // The chooser throws instead of answering. The text of the exception is shown as it is.
        b.choix.echec_de_creation = true;
        QTest::mouseClick(b.p->Panel_ajout_rep, Qt::LeftButton);
        QCOMPARE(b.boites.messages, std::vector<std::string>{cp("Impossible de créer le répertoire /x")});
        QVERIFY(b.boites.questions.empty());
        // Unlike a cancelled choice, a failed one leaves the index alone: the exception comes
        // before the rebuild is requested and before the alert turns red.
        QVERIFY(!b.hote.reinit_a_la_sortie);
        QVERIFY(!b.alerte());
    }

    void suppression_d_un_repertoire()
    {
        Tbanc b;
        Tliste_cochee* l = b.p->CheckListBox_rep;
        l->ajouter(QStringLiteral("/a"), true);
        l->ajouter(QStringLiteral("/b"), true);
        // No line chosen: nothing at all.
        QTest::mouseClick(b.p->Panel_sup_rep, Qt::LeftButton);
        QVERIFY(b.boites.questions.empty());
        QVERIFY(!b.alerte());
        QCOMPARE(b.lignes(), (QStringList{"/a", "/b"}));

        // The removal works on the current line, not on the ticked ones; both lines are ticked
        // here and only "/b" is named in the question.
        l->setCurrentRow(1);
        // Starts with the alert off, so the red seen after the click comes from this click.
        b.p->fin_alerte_reinit();
        b.boites.reponse = false;
        QTest::mouseClick(b.p->Panel_sup_rep, Qt::LeftButton);
        QCOMPARE(b.boites.questions, std::vector<std::string>{cp("Effacer de la liste le répertoire : /b")});
        QCOMPARE(b.lignes(), (QStringList{"/a", "/b"}));
        // The alert turns red even when the answer is no, but the rebuild at exit is requested
        // only by the yes further down.
        QVERIFY(b.alerte());
        QVERIFY(!b.hote.reinit_a_la_sortie);

        b.boites.reponse = true;
        QTest::mouseClick(b.p->Panel_sup_rep, Qt::LeftButton);
        QCOMPARE(b.lignes(), QStringList{"/a"});
        QVERIFY(b.hote.reinit_a_la_sortie);
        QVERIFY(!b.hote.param_modifies);
    }

    void choix_d_un_album_data()
    {
        QTest::addColumn<bool>("album_a");
        QTest::newRow("A") << true;
        QTest::newRow("B") << false;
    }

    void choix_d_un_album()
    {
        QFETCH(bool, album_a);
        Tbanc b;
        // The same steps run for either album; autre is the label that must not receive the path.
        QToolButton* bouton = album_a ? b.p->SpeedButton_album_A : b.p->SpeedButton_album_B;
        QLabel* album = album_a ? b.p->rep_album_A : b.p->rep_album_B;
        QLabel* autre = album_a ? b.p->rep_album_B : b.p->rep_album_A;
        const QString avant = album->text();
        // A default answer is a cancelled choice: the label keeps its text and nothing is marked
        // for saving.
        b.choix.reponse = {};
        bouton->click();
        QCOMPARE(album->text(), avant);
        QVERIFY(!b.hote.param_modifies);

        b.choix.reponse = {Tresultat::non_representable, "/albums/??"};
        bouton->click();
        QCOMPARE(album->text(), avant);
        // A folder the code page cannot write is refused with one message, and the label keeps its
        // former text.
        QCOMPARE(b.boites.messages.size(), 1u);
        QVERIFY(!b.hote.param_modifies);

        b.choix.reponse = {Tresultat::choisi, cp("/albums/été")};
        bouton->click();
        QCOMPARE(album->text(), QString::fromUtf8("/albums/été"));
        // The label is resized to its new text, or a path longer than the former one would be cut.
        QCOMPARE(album->size(), album->sizeHint());
        // The album folders count as modified settings, whereas a change in the list of root
        // folders requests a rebuild and marks no setting.
        QVERIFY(b.hote.param_modifies);
        // No question, no alert, the other album as it was.
        QVERIFY(b.boites.questions.empty());
        QVERIFY(!b.alerte());
        QVERIFY(!b.hote.reinit_a_la_sortie);
        QVERIFY(autre->text() != album->text());
    }

    // Album A can be filled from two controls, the button and Label12; both rows must give the
    // same copy.
    void copie_vers_un_album_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<char>("lettre");
        QTest::newRow("Button_album_a") << "Button_album_a" << 'A';
        QTest::newRow("Label12") << "Label12" << 'A';
        QTest::newRow("Button_album_B") << "Button_album_B" << 'B';
    }

    void copie_vers_un_album()
    {
        QFETCH(QString, bouton);
        QFETCH(char, lettre);
        Tdossier_temporaire d;
        Tbanc b;
        d.fichier("2014-10-12 avignon/IMG_0042.jpg", "image");
        // The album folders must exist beforehand: the copy does not create them, as
        // copie_qui_echoue shows.
        fs::create_directories(d / "A");
        fs::create_directories(d / "B");
        // The copy takes its destination from the label's text, so writing there is enough to
        // choose the album.
        b.p->rep_album_A->setText(QString::fromStdString(d / "A"));
        b.p->rep_album_B->setText(QString::fromStdString(d / "B"));
        auto cliquer = [&] {
            auto* w = b.fenetre.findChild<QWidget*>(bouton);
            // Label12 is no push button and has no click(), so it gets a real mouse click at its
            // centre.
            if (auto* bt = qobject_cast<QPushButton*>(w)) bt->click();
            else QTest::mouseClick(w, Qt::LeftButton);
        };
        // Nothing shown yet: nothing happens.
        cliquer();
        // With no picture in the host, the click stops before the centring as well as before the
        // copy.
        QCOMPARE(b.hote.centrages, 0);
        QVERIFY(b.boites.messages.empty());

        b.hote.image = d / "2014-10-12 avignon/IMG_0042.jpg";
        // The picture's folder and its file name are joined by a hyphen, so "2014-10-12
        // avignon/IMG_0042.jpg" becomes "2014-10-12 avignon-IMG_0042.jpg" directly in the album,
        // without a subfolder.
        const std::string cible = d / (std::string(1, lettre) + "/2014-10-12 avignon-IMG_0042.jpg");
        const std::string succes = cible + "\n\n    copie effectu\xE9" "e dans l'album " + lettre + " ...";
        cliquer();
        QCOMPARE(b.hote.centrages, 1);
        QCOMPARE(b.boites.messages, std::vector<std::string>{succes});
        // Again, over a changed picture: replaced without a question.
        d.fichier("2014-10-12 avignon/IMG_0042.jpg", "image retouchee");
        cliquer();
        QCOMPARE(b.boites.messages, (std::vector<std::string>{succes, succes}));
        QVERIFY(b.boites.questions.empty());
        // The success message is the same both times; only the contents tell that the second copy
        // replaced the first.
        QCOMPARE(d.lire(std::string(1, lettre) + "/2014-10-12 avignon-IMG_0042.jpg"), std::string("image retouchee"));
        QVERIFY(!b.hote.param_modifies && !b.alerte());
    }

    void copie_qui_echoue()
    {
        Tdossier_temporaire d;
        Tbanc b;
        b.p->rep_album_A->setText(QString::fromStdString(d / "A"));
        // No album folder: silent, and not created.
        d.fichier("p/x.jpg", "x");
        b.hote.image = d / "p/x.jpg";
        b.p->Button_album_a->click();
        // The centring is done before the album folder is looked at, so it is counted although
        // nothing gets copied.
        QCOMPARE(b.hote.centrages, 1);
        QVERIFY(b.boites.messages.empty());
        QVERIFY(!fs::exists(d / "A"));
        // A copy that fails once begun: "Incorrect path", nothing left behind.
        fs::create_directories(d / "A");
        // A folder with a picture's name: it exists, so the copy starts, but it cannot be read as
        // a file.
        fs::create_directories(d / "p/dossier.jpg");
        b.hote.image = d / "p/dossier.jpg";
        b.p->Button_album_a->click();
        QCOMPARE(b.boites.messages, std::vector<std::string>{"Incorrect path"});
        QVERIFY(fs::is_empty(d / "A"));
    }

    void panneau_tire_hors_de_la_fenetre()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        b.fenetre.show();
        p.afficher_grand_menu();
        p.Panel1->show();
        // The drag is checked in screen coordinates, which are reliable only once the window is
        // really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&b.fenetre));
        const QRect chez_soi = p.Panel1->geometry();
        // The background between the controls, under the bottom row.
        const QPoint fond(800, p.Panel1->height() - 4);
        // A control at this point would take the press in place of the panel, and the drag would
        // not start.
        QCOMPARE(p.Panel1->childAt(fond), nullptr);

        // A move shorter than the drag distance is no drag.
        QTest::mousePress(p.Panel1, Qt::LeftButton, {}, fond);
        // One pixel each way, a distance of 2 in all.
        QTest::mouseMove(p.Panel1, fond + QPoint(1, -1));
        QTest::mouseRelease(p.Panel1, Qt::LeftButton, {}, fond + QPoint(1, -1));
        QCOMPARE(p.Panel1->parentWidget(), &b.fenetre);

        // The grabbed point on the screen, taken while the panel is still at home; every later
        // position of the frame is computed from it.
        const QPoint depart = p.Panel1->mapToGlobal(fond);
        QTest::mousePress(p.Panel1, Qt::LeftButton, {}, fond);
        QTest::mouseMove(p.Panel1, fond + QPoint(-30, -200));
        QWidget* cadre = p.Panel1->window();
        // The first move that is long enough puts the panel in a window of its own.
        QVERIFY(cadre != &b.fenetre);
        QVERIFY(cadre->windowFlags() & Qt::Tool);
        QVERIFY(cadre->windowFlags() & Qt::FramelessWindowHint);
        // The frame stays a child of the main window, which owns it and deletes it.
        QCOMPARE(cadre->parentWidget(), &b.fenetre);
        QVERIFY(cadre->isVisible());
        QVERIFY(p.Panel1->isVisible());
        // The panel fills the frame exactly: placed at its origin, with the size it had at home.
        QCOMPARE(p.Panel1->pos(), QPoint(0, 0));
        QCOMPARE(cadre->size(), chez_soi.size());
        // Under the pointer, held where it was grabbed.
        QCOMPARE(cadre->geometry().topLeft(), depart + QPoint(-30, -200) - fond);
        // The same drag moves it on.
        QTest::mouseMove(p.Panel1, fond + QPoint(10, 10));
        // The frame has already moved, so fond + (10, 10) is measured from its new place. The two
        // moves add up: (-30, -200) then (10, 10), minus the grab point inside the panel.
        QCOMPARE(cadre->geometry().topLeft(), depart + QPoint(-30, -200) + QPoint(10, 10) - fond);
        QTest::mouseRelease(p.Panel1, Qt::LeftButton, {}, fond + QPoint(10, 10));
        // A mouse grab left behind would keep the other controls from receiving clicks.
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        // Letting go does not bring the panel back; it stays in its frame until a layout or a
        // hide.
        QVERIFY(p.Panel1->window() == cadre);

        // A layout brings it home, at the layout's place.
        p.Button_avec_sans_option->click();
        QCOMPARE(p.Panel1->parentWidget(), &b.fenetre);
        // Centred and close to the bottom: (1920 - 1001) / 2 gives 459, and 1029 + 39 = 1068
        // leaves 12 pixels under it.
        QCOMPARE(p.Panel1->geometry(), QRect(459, 1029, 1001, 39));
        QVERIFY(p.Panel1->isVisible());
        QVERIFY(!cadre->isVisible());

        // Dragged off again and hidden: home, hidden, its frame gone.
        QTest::mousePress(p.Panel1, Qt::LeftButton, {}, QPoint(990, 20));
        // The panel is now only 39 pixels high, so the grab point is (990, 20) and no longer fond,
        // which lay lower.
        QTest::mouseMove(p.Panel1, QPoint(990, -100));
        QTest::mouseRelease(p.Panel1, Qt::LeftButton, {}, QPoint(990, -100));
        // The same frame serves again; it was only hidden when the panel went home, so the pointer
        // kept above is still good.
        QVERIFY(p.Panel1->window() == cadre);
        p.Panel1->hide();
        QCOMPARE(p.Panel1->parentWidget(), &b.fenetre);
        QCOMPARE(p.Panel1->geometry(), QRect(459, 1029, 1001, 39));
        QVERIFY(!cadre->isVisible());
        QVERIFY(!p.Panel1->isVisible());
        p.afficher_grand_menu();
        // Having been dragged and hidden in the small layout does not spoil the large one: the
        // size is that of the beginning.
        QCOMPARE(p.Panel1->geometry().size(), chez_soi.size());
        QVERIFY(!b.hote.param_modifies && !b.alerte());
    }

    void un_bouton_ne_tire_pas_le_panneau()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        b.fenetre.show();
        p.Panel1->show();
        QTest::mousePress(p.Panel_ajout_rep, Qt::LeftButton);
        // Far enough to be a drag had it begun on the background. The release falls outside the
        // control, so it is no click either and the chooser stays closed.
        QTest::mouseMove(p.Panel_ajout_rep, QPoint(5, -100));
        QTest::mouseRelease(p.Panel_ajout_rep, Qt::LeftButton, {}, QPoint(5, -100));
        QCOMPARE(p.Panel1->parentWidget(), &b.fenetre);
        QCOMPARE(b.choix.ouvertures, 0);
    }

    // The window layer's chooser: a folder typed that does not exist.
    void dialogue_qui_cree_le_repertoire_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::newRow("oui") << true;
        QTest::newRow("non") << false;
    }

    void dialogue_qui_cree_le_repertoire()
    {
        QFETCH(bool, oui);
        Tdossier_temporaire d;
        Tmessagerie_enregistreuse boites;
        boites.reponse = oui;
        Tfenetre_choix_repertoire f;
        // Two levels are missing, so the creation has to make the parent as well.
        const QString nouveau = QString::fromStdString(d / "nouveau/sous");
        f.show();
        taper(f, nouveau);
        // Checks that the dialog has taken the typed path before it is accepted; otherwise the
        // rest would test another folder.
        QCOMPARE(f.selectedFiles(), QStringList{nouveau});
        f.accept();
        QCOMPARE(boites.questions.size(), 1u);
        QVERIFY(boites.questions.front().find(d / "nouveau/sous") != std::string::npos);
        QCOMPARE(fs::is_directory(d / "nouveau/sous"), oui);
        // Non goes back to the dialog.
        QCOMPARE(f.isVisible(), !oui);
        // Rejected is also the value of a dialog that has not finished, which is the case after a
        // no.
        QCOMPARE(f.result(), oui ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(!f.erreur());
        if (oui) {
            const Trepertoire_choisi c = repertoire_choisi(f.selectedFiles().first());
            QCOMPARE(int(c.resultat), int(Tresultat::choisi));
            QCOMPARE(c.chemin, d / "nouveau/sous");
        }
    }

    void dialogue_sur_un_repertoire_qui_existe()
    {
        Tdossier_temporaire d;
        Tmessagerie_enregistreuse boites;
        fs::create_directories(d / "la");
        Tfenetre_choix_repertoire f;
        f.show();
        taper(f, QString::fromStdString(d / "la"));
        f.accept();
        // The folder is there, so it is accepted at once and nothing needs creating.
        QVERIFY(boites.questions.empty());
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    void dialogue_qui_ne_peut_creer()
    {
        Tdossier_temporaire d;
        Tmessagerie_enregistreuse boites;
        boites.reponse = true;
        d.fichier("un_fichier", "x");
        Tfenetre_choix_repertoire f;
        f.show();
        // The parent is a plain file, so the creation fails whatever the rights of the account
        // running the test.
        taper(f, QString::fromStdString(d / "un_fichier/sous"));
        f.accept();
        // accept() does not throw: it keeps the exception, and the caller gets it by rethrowing
        // what erreur() returns.
        QVERIFY(f.erreur());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QVERIFY_THROWS_EXCEPTION(erreur_lumen, std::rethrow_exception(f.erreur()));
    }

    void nom_hors_du_jeu()
    {
        const Trepertoire_choisi c = repertoire_choisi(QString::fromUtf8("/photos/日本"));
        QCOMPARE(int(c.resultat), int(Tresultat::non_representable));
        // Each character outside the code page becomes one question mark. The path can still be
        // shown in a message, but it no longer names the folder.
        QCOMPARE(c.chemin, std::string("/photos/??"));
        const Trepertoire_choisi e = repertoire_choisi(QString::fromUtf8("/photos/été"));
        QCOMPARE(int(e.resultat), int(Tresultat::choisi));
        QCOMPARE(e.chemin, std::string("/photos/\xE9t\xE9"));
    }

private:
    // A path typed into the dialog's name field, as the user does.
    static void taper(QFileDialog& f, const QString& chemin)
    {
        // This is the name Qt gives the field in its own file dialog; a native dialog would have
        // no such child.
        auto* champ = f.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // On failure QVERIFY leaves only this helper: the failure is recorded, but the calling
        // test goes on.
        QVERIFY(champ);
        champ->setText(chemin);
    }

    static std::string texte_attendu(const QString& chemin)
    {
        // The whole question is rebuilt, path included, so a changed word or line break in the
        // panel's text fails the test.
        return cp("Rajouter le répertoire suivant à la liste ?\n\n") + cp1252_depuis_qt(chemin) +
               cp("\n\n(attention, dans la fenêtre précedente, il fallait double-cliquer pour valider le choix d'un "
                  "nouveau répertoire) \n\n");
    }
};

QTEST_MAIN(Trepertoires_albums_test)
#include "test_repertoires_albums.moc"
