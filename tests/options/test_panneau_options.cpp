// The options panel on a plain 1920 x 1080 window: its controls as designed,
// the two layouts, what each event marks, and the panel's own handlers.
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "options/controles.h"
#include "options/hote_options.h"
#include "options/panneau_options.h"
#include "platform/ecran_de_veille.h"
#include "platform/erreurs.h"
#include "platform/temps.h"
#include "settings/table_reglages.h"
#include "commun/hote_factice.h"

namespace {

// The normal look has this red as its text and the alert look has it as its background, so a check
// has to name the palette role as well as the colour.
const QColor rouge{255, 0, 0};
const QColor blanc{255, 255, 255};

// The show window reduced to what the panel uses: a plain widget of the
// screen's size with the two lists and the year caption.
struct Tbanc {
    // The lists and the caption are created before the panel because their pointers are handed to
    // its constructor. All of them are children of fenetre, which deletes them.
    Tbanc()
    {
        fenetre.resize(1920, 1080);
        ListBox_passee = new QListWidget(&fenetre);
        // The geometry sets up the later placement checks: 144 + 225 + 8 gives 377 for the list
        // below, one more than the 376 it starts at, so a move by the panel can be told from no
        // move at all.
        ListBox_passee->setGeometry(8, 144, 657, 225);
        // An explicit hide keeps the list down when the window is shown, and makes isHidden() true
        // from the start even if the window never appears.
        ListBox_passee->hide();
        ListBox_rep = new QListWidget(&fenetre);
        ListBox_rep->setGeometry(8, 376, 657, 249);
        ListBox_rep->hide();
        Label_an = new QLabel(QStringLiteral("année"), &fenetre);
        p = std::make_unique<Tpanneau_options>(&fenetre, hote, ListBox_passee, ListBox_rep, Label_an);
    }

    // Reads the alert from the button's background alone. The text colour would not do as well,
    // since red text belongs to the normal look.
    bool alerte() const { return p->aPanel_sauve_param_et_BD0_et_quitter->palette().color(QPalette::Window) == rouge; }
    // Clears the two marks an event can leave, the host's flag and the button's colour, so that a
    // test can prepare a field and then watch one step only. The host's counters keep their
    // values.
    void oublier_marques()
    {
        hote.param_modifies = false;
        p->fin_alerte_reinit();
    }
    // Mouse and key events sent by QTest need visible targets. The three panels start explicitly
    // hidden, so showing the window is not enough and each one is shown by name.
    void montrer()
    {
        fenetre.show();
        p->Panel1->show();
        p->Panel2->show();
        p->Panel3->show();
    }

    // Declared, with the window, ahead of p. Members are destroyed in reverse order, so the panel
    // goes first, while the host, the window and the lists it was given still exist.
    Thote_factice hote;
    QWidget fenetre;
    QListWidget* ListBox_passee = nullptr;
    QListWidget* ListBox_rep = nullptr;
    QLabel* Label_an = nullptr;
    std::unique_ptr<Tpanneau_options> p;
};

// Finds the visible text by trying the widget's type: label, then any button (check boxes
// included), then group title, then the content of a line edit. Any other type, or null, gives an
// empty string, which compares equal to "".
QString legende(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return {};
}

// The texts come in the order findChildren returns the buttons, which for siblings is the order
// they were created in. The tests take a position in this list as the item index.
QStringList items(const Tgroupe_radio* g)
{
    QStringList l;
    for (const QRadioButton* r : g->findChildren<QRadioButton*>()) l << r->text();
    return l;
}

// Sends the focus-out event straight to the field and returns once it has been handled, so no
// window has to be shown or hold the real focus. The reason matters: the panel treats losing the
// whole window differently from moving to another control.
void quitter_champ(QLineEdit* e, Qt::FocusReason raison = Qt::TabFocusReason)
{
    QFocusEvent sortie(QEvent::FocusOut, raison);
    QCoreApplication::sendEvent(e, &sortie);
}

// What one event of the panel should mark.
struct Tevenement {
    const char* nom;
    // Runs on a panel just built, so the action has to change something from the design's values.
    // Setting the value already there would raise no event and test nothing.
    std::function<void(Tpanneau_options&)> faire;
    // The two marks are independent, and the table holds all four combinations: a display setting
    // marks only the host's flag, a date or word filter marks both, ticking a filter box raises
    // only the alert, and some controls do neither.
    bool param_modifies;
    bool alerte;
};

// One table serves both marques_data, which makes a row per entry, and marques, which gets only
// the index and looks the action up again. The order of entries is free, since every entry runs on
// its own panel.
const std::vector<Tevenement>& evenements()
{
    using P = Tpanneau_options;
    // Built on the first call and kept until the program ends, so the returned reference and the
    // row names stay valid.
    static const std::vector<Tevenement> table = {
        {"clic utilisateur RadioGroup_titre_ecran",
         [](P& p) { p.RadioGroup_titre_ecran->findChildren<QRadioButton*>()[2]->click(); }, true, false},
        {"RadioGroup_titre_ecran par programme", [](P& p) { p.RadioGroup_titre_ecran->definir_item_index(0); }, true,
         false},
        {"clic CheckBox_rnd", [](P& p) { p.CheckBox_rnd->click(); }, true, false},
        {"Edit_rayon_rnd", [](P& p) { p.Edit_rayon_rnd->setText("7"); }, true, false},
        {"frappe dans Edit_nb_fouille", [](P& p) { QTest::keyClicks(p.Edit_nb_fouille, "3"); }, true, false},
        {"Edit_indice_non_aleatoire", [](P& p) { p.Edit_indice_non_aleatoire->setText("12"); }, true, false},
        {"Edit_vmax", [](P& p) { p.Edit_vmax->setText("150"); }, true, false},
        {"Edit_annee_de", [](P& p) { p.Edit_annee_de->setText("2015"); }, true, true},
        {"Edit_annee_a", [](P& p) { p.Edit_annee_a->setText("2016"); }, true, true},
        {"Edit_mois_de", [](P& p) { p.Edit_mois_de->setText("05"); }, true, true},
        {"Edit_mois_a", [](P& p) { p.Edit_mois_a->setText("06"); }, true, true},
        {"Edit_contient", [](P& p) { p.Edit_contient->setText("noel"); }, true, true},
        {"Edit_ne_contient_pas vide", [](P& p) { p.Edit_ne_contient_pas->clear(); }, true, true},
        {"clic CheckBox_contient", [](P& p) { p.CheckBox_contient->click(); }, false, true},
        {"clic CheckBox_ne_contient_pas", [](P& p) { p.CheckBox_ne_contient_pas->click(); }, false, true},
        {"CheckBox_fic_exclusion", [](P& p) { p.CheckBox_fic_exclusion->setChecked(true); }, false, true},
        {"RadioGroup_exclusion", [](P& p) { p.RadioGroup_exclusion->definir_item_index(2); }, false, true},
        {"ligne de CheckListBox_rep",
         [](P& p) {
             // Adding a line raises no alert by itself, as ligne_choisie checks. The alert
             // expected here comes from the change of current row.
             p.CheckListBox_rep->ajouter("/photos", true);
             p.CheckListBox_rep->setCurrentRow(0);
         },
         false, true},
        {"coche d'une ligne de CheckListBox_rep",
         [](P& p) {
             // Added ticked, so that the next call really changes the tick. The row is never made
             // current, which keeps this case apart from the one before it.
             p.CheckListBox_rep->ajouter("/photos", true);
             p.CheckListBox_rep->definir_coche(0, false);
         },
         false, false},
        {"clic CheckBox_af_an", [](P& p) { p.CheckBox_af_an->click(); }, false, false},
        {"RadioGroup_filtre_date", [](P& p) { p.RadioGroup_filtre_date->definir_item_index(3); }, false, false},
        {"clic Button_enreg_param", [](P& p) { p.Button_enreg_param->click(); }, true, false},
        {"clic Button2", [](P& p) { p.Button2->click(); }, false, false},
        {"champs sans evenement",
         [](P& p) {
             // "1234" differs from the design value of every field listed, so each text does
             // change. One entry covers them all: the marks are read after the last field, and a
             // single connected field would make the row fail.
             for (QLineEdit* e : {p.Edit_zoom_s_dix, p.Edit_inc_pixel, p.Edit_haut, p.Edit_dt0_a, p.Edit_dt1_a,
                                  p.Edit_dt2_a, p.Edit_dt2_b, p.Edit_dt3_a, p.Edit_dt3_b, p.Edit_dt4_a, p.Edit_dt4_b,
                                  p.Edit_dt5_a, p.Edit_dt5_b, p.Edit1})
                 e->setText("1234");
         },
         false, false},
        {"groupes et cases sans evenement",
         [](P& p) {
             // Both indices differ from the design's, 0 for Rdg1 and 1 for
             // RadioGroup_sous_rep_recursif, so the groups do change and the absence of marks
             // means something.
             p.Rdg1->definir_item_index(4);
             p.RadioGroup_sous_rep_recursif->definir_item_index(0);
             p.CheckBox_grand_menu->click();
             p.CheckBox_xnview_rep_et_nom->click();
             p.CheckBox_voir_liste_300->click();
             p.CheckBox_voir_idx->click();
             p.CheckBox1->click();
         },
         false, false},
    };
    return table;
}

}  // namespace

// Every test builds its own Tbanc, so no flag, colour or text passes from one to the next. The
// screen saver's delay is the exception: the platform code holds it outside the bench. Slots
// ending in _data supply the rows of the slot with the same name without that suffix.
class Tpanneau_options_test : public QObject {
    Q_OBJECT

private slots:
    // Ties the settings table to the panel: each row names a control, and a child with that name
    // and the type its genre calls for must exist in the window. Renaming a control or changing
    // its class breaks this test before it breaks loading or saving.
    void controles_des_reglages()
    {
        Tbanc b;
        for (const Tligne_reglage& r : table_reglages()) {
            // The name is passed with its length, so nothing depends on a terminating zero after
            // it.
            const QString nom = QString::fromLatin1(r.controle.data(), static_cast<qsizetype>(r.controle.size()));
            QObject* c = nullptr;
            // There is no default case. A genre not handled here leaves c null, and the check
            // below then fails with the control's name.
            switch (r.genre) {
            case Tgenre_reglage::legende: c = b.fenetre.findChild<QLabel*>(nom); break;
            // Text and whole-number settings both live in a line edit, so they are looked up the
            // same way.
            case Tgenre_reglage::texte:
            case Tgenre_reglage::entier: c = b.fenetre.findChild<QLineEdit*>(nom); break;
            case Tgenre_reglage::radio: c = b.fenetre.findChild<Tgroupe_radio*>(nom); break;
            case Tgenre_reglage::booleen: c = b.fenetre.findChild<QCheckBox*>(nom); break;
            }
            QVERIFY2(c, qPrintable(nom));
        }
    }

    // Checks the starting values before any settings are applied. Other tests count on them: an
    // event fires only when a value differs from these.
    void valeurs_du_dessin()
    {
        Tbanc b;
        const std::pair<const char*, const char*> champs[] = {
            {"Edit_dt0_a", "5000"},     {"Edit_dt1_a", "2000"},     {"Edit_dt2_a", "2000"},
            {"Edit_dt2_b", "2000"},     {"Edit_dt3_a", "2000"},     {"Edit_dt3_b", "2000"},
            {"Edit_dt4_a", "2000"},     {"Edit_dt4_b", "2000"},     {"Edit_dt5_a", "2000"},
            {"Edit_dt5_b", "2000"},     {"Edit_haut", "100"},       {"Edit_vmax", "100"},
            {"Edit_zoom_s_dix", "16"},  {"Edit_inc_pixel", "250"},  {"Edit_indice_non_aleatoire", "0"},
            {"Edit_rayon_rnd", "5"},    {"Edit_nb_fouille", "5"},   {"Edit_annee_de", "2014"},
            {"Edit_annee_a", ""},       {"Edit_mois_de", "10"},     {"Edit_mois_a", ""},
            {"Edit_contient", "divers avignon"}, {"Edit_ne_contient_pas", "divers avignon"}, {"Edit1", "60"},
        };
        // The lookup goes through the whole window by name, so it also reaches Edit1, which sits
        // two levels down in Panel4.
        for (const auto& [nom, valeur] : champs) QCOMPARE(b.fenetre.findChild<QLineEdit*>(nom)->text(), QString(valeur));

        const std::pair<const char*, int> groupes[] = {
            {"Rdg1", 0}, {"RadioGroup_titre_ecran", 1}, {"RadioGroup_sous_rep_recursif", 1},
            {"RadioGroup_exclusion", 0}, {"RadioGroup_filtre_date", 0},
        };
        for (const auto& [nom, index] : groupes) QCOMPARE(b.fenetre.findChild<Tgroupe_radio*>(nom)->item_index(), index);

        // Comparing with the identity test covers both directions at once: CheckBox_rnd must be
        // ticked and every other check box must not be. A check box added later falls under the
        // same rule.
        for (const QCheckBox* c : b.fenetre.findChildren<QCheckBox*>())
            QCOMPARE(c->isChecked(), c == b.p->CheckBox_rnd);

        QCOMPARE(b.p->rep_album_A->text(), QStringLiteral("répertoire album A"));
        QCOMPARE(b.p->rep_album_B->text(), QStringLiteral("répertoire album B"));
        QCOMPARE(b.p->xnview_alternative_Label->text(), QStringLiteral("exécutable (*.exe)"));
    }

    // Compares each control's member, object name and direct parent. The parent matters because a
    // control's position is relative to it and it is hidden along with it.
    void noms_et_parents()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
// The member and the expected object name come from one word, so they cannot drift apart in the
// table: CONTROLE(Label11, Panel1) becomes {p.Label11, "Label11", p.Panel1}. It needs a local
// variable called p.
#define CONTROLE(nom, parent) {p.nom, #nom, p.parent}
        const struct {
            QWidget* controle;
            const char* nom;
            QWidget* parent;
        } controles[] = {
            CONTROLE(Label11, Panel1), CONTROLE(Label21, Panel1), CONTROLE(Panel_continuer, Panel1),
            CONTROLE(Button_retour, Panel1), CONTROLE(Button_avance, Panel1), CONTROLE(Panel_ouvrir_rep_img, Panel1),
            CONTROLE(Button_avec_sans_option, Panel1), CONTROLE(Button_quit, Panel1),
            CONTROLE(Button_close_param, Panel1), CONTROLE(Button_tout_le_rep, Panel1),
            CONTROLE(Panel_ajout_rep, Panel1), CONTROLE(Panel_sup_rep, Panel1),
            CONTROLE(aPanel_sauve_param_et_BD0_et_quitter, Panel1), CONTROLE(Label8, Panel1),
            CONTROLE(Bevel1, Panel1), CONTROLE(CheckListBox_rep, Panel1), CONTROLE(Label20, Panel1),
            CONTROLE(Label_etat, Panel1), CONTROLE(Label_delai, Panel1), CONTROLE(ListBox_tmp, Panel1),
            CONTROLE(ListBox_param, Panel1), CONTROLE(CheckListBox_rep_flag, Panel1),
            CONTROLE(Label_repertoire, Panel1), CONTROLE(Label_nom_img, Panel1), CONTROLE(Button_aide, Panel1),
            CONTROLE(Button_album_a, Panel1), CONTROLE(Panel_ouvrir_repA, Panel1),
            CONTROLE(SpeedButton_album_A, Panel1), CONTROLE(rep_album_A, Panel1), CONTROLE(Button_album_B, Panel1),
            CONTROLE(Panel_ouvrir_repB, Panel1), CONTROLE(SpeedButton_album_B, Panel1),
            CONTROLE(rep_album_B, Panel1), CONTROLE(Label13, Panel1), CONTROLE(Button1, Panel1),
            CONTROLE(CheckBox_rnd, Panel1), CONTROLE(Label9, Panel1), CONTROLE(Edit_rayon_rnd, Panel1),
            CONTROLE(Label17, Panel1), CONTROLE(Edit_nb_fouille, Panel1), CONTROLE(Label18, Panel1),
            CONTROLE(Edit_indice_non_aleatoire, Panel1), CONTROLE(RadioGroup_titre_ecran, Panel1),
            CONTROLE(CheckBox_af_an, Panel1), CONTROLE(Label31, Panel1), CONTROLE(RadioGroup_filtre_date, Panel1),
            CONTROLE(Label28, Panel1), CONTROLE(Bevel2, Panel1), CONTROLE(Label29, Panel1),
            CONTROLE(Label30, Panel1), CONTROLE(Edit_annee_de, Panel1), CONTROLE(Edit_mois_de, Panel1),
            CONTROLE(Edit_annee_a, Panel1), CONTROLE(Edit_mois_a, Panel1), CONTROLE(CheckBox_contient, Panel1),
            CONTROLE(Edit_contient, Panel1), CONTROLE(CheckBox_ne_contient_pas, Panel1),
            CONTROLE(Edit_ne_contient_pas, Panel1), CONTROLE(CheckBox1, Panel1),
            CONTROLE(CheckBox_fic_exclusion, Panel1), CONTROLE(SpeedButton1, Panel1),
            CONTROLE(SpeedButton_valider_filtre, Panel1), CONTROLE(Button_param_avancer, Panel1),
            CONTROLE(Button2, Panel1), CONTROLE(Label14, Panel3), CONTROLE(Button_enreg_param, Panel3),
            CONTROLE(Button4, Panel3), CONTROLE(RadioGroup_sous_rep_recursif, Panel3), CONTROLE(Label10, Panel3),
            CONTROLE(Edit_vmax, Panel3), CONTROLE(RadioGroup_exclusion, Panel3), CONTROLE(Label15, Panel3),
            CONTROLE(Edit_zoom_s_dix, Panel3), CONTROLE(CheckBox_grand_menu, Panel3), CONTROLE(Label16, Panel3),
            CONTROLE(Edit_inc_pixel, Panel3), CONTROLE(SpeedButton2, Panel3), CONTROLE(Label7, Panel3),
            CONTROLE(Edit_haut, Panel3), CONTROLE(Rdg1, Panel3), CONTROLE(Edit_dt0_a, Panel3),
            CONTROLE(Edit_dt1_a, Panel3), CONTROLE(Edit_dt2_a, Panel3), CONTROLE(Edit_dt2_b, Panel3),
            CONTROLE(Edit_dt3_a, Panel3), CONTROLE(Edit_dt3_b, Panel3), CONTROLE(Edit_dt4_a, Panel3),
            CONTROLE(Edit_dt4_b, Panel3), CONTROLE(Edit_dt5_a, Panel3), CONTROLE(Edit_dt5_b, Panel3),
            CONTROLE(Label12, Panel3), CONTROLE(SpeedButton_xnview, Panel3),
            CONTROLE(xnview_alternative_Label, Panel3), CONTROLE(CheckBox_xnview_rep_et_nom, Panel3),
            CONTROLE(Label19, Panel3), CONTROLE(Label5, Panel3), CONTROLE(Label3, Panel3),
            CONTROLE(CheckBox_voir_liste_300, Panel3), CONTROLE(CheckBox_voir_idx, Panel3),
            CONTROLE(Label25, Panel2), CONTROLE(Panel4, Panel2), CONTROLE(Label2, Panel4), CONTROLE(Edit1, Panel4),
            CONTROLE(ButtonValidationDelai, Panel4),
        };
#undef CONTROLE
        for (const auto& c : controles) {
            // Comes before the lines that use the pointer: a failed check leaves the test
            // function, so a null control is reported by name and not dereferenced.
            QVERIFY2(c.controle, c.nom);
            QCOMPARE(c.controle->objectName(), QString(c.nom));
            QVERIFY2(c.controle->parentWidget() == c.parent, c.nom);
            // Names are unique: the settings find their controls by them.
            QCOMPARE(b.fenetre.findChildren<QWidget*>(c.nom).size(), 1);
        }
        // These three hang directly from the window and start hidden. isHidden() reports the
        // widget's own hidden state, so it is meaningful although the window is never shown here.
        for (QWidget* panneau : {p.Panel1, p.Panel2, p.Panel3}) {
            QCOMPARE(panneau->parentWidget(), &b.fenetre);
            QVERIFY(panneau->isHidden());
        }
        // Work lists and the test-image button are never shown.
        for (QWidget* w : {static_cast<QWidget*>(p.ListBox_tmp), static_cast<QWidget*>(p.ListBox_param),
                           static_cast<QWidget*>(p.CheckListBox_rep_flag), static_cast<QWidget*>(p.Button1)})
            QVERIFY(w->isHidden());
    }

    // One row per control, with its caption and its hint. Spaces at the ends, line breaks and
    // spelling are part of the expected text, so tidying a string here or in the panel makes its
    // row fail.
    void legendes_et_indices_data()
    {
        // The column names and types must match the QFETCH calls of legendes_et_indices, and the
        // columns must exist before the first row is added.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QString>("indice");
        // The control's name serves twice, as the row's title in the report and as the key for
        // finding the widget. Caption and hint hold accented letters, hence the UTF-8 conversion.
        auto ligne = [](const char* nom, const char* legende, const char* indice) {
            QTest::newRow(nom) << QString(nom) << QString::fromUtf8(legende) << QString::fromUtf8(indice);
        };
        ligne("Label11", "Lumenrepose", "");
        ligne("Label21", "n", "nombre d'images : indice de l'image affichée (300 au max) ");
        ligne("Panel_continuer", "continuer [Espace]", "----------> pour reprendre le diaporama où il s'était arrêté ");
        ligne("Button_retour", "<", "-------> parmis les 300 dernières affichées  [flèche Gauche]");
        ligne("Button_avance", ">", "-------> parmis les 300 dernières affichées  [flèche Droite]");
        ligne("Panel_ouvrir_rep_img", "ouvrir le répertoire de l'image", "-------> visualise le répertoire dans XnView  ");
        ligne("Button_quit", " quitter (Esc)", "");
        ligne("Button_tout_le_rep", "DIAPORAMA - F3 ", "-------> diaporama simple du répertoire de l'image ");
        ligne("aPanel_sauve_param_et_BD0_et_quitter", "Réinitialiser = enregistre + quitter et Relancer",
              "-------> réinitialise l'index des images avec tous les nouveaux répertoires ");
        ligne("Panel_sup_rep", "supprimer la sélection",
              "-------> supprime les lignes sélectionnées de la liste ci-dessous ");
        ligne("Label_etat", "état", "");
        ligne("Label_delai", "délai", "");
        ligne("Button_album_B", "Copier vers album B", "copie l'image dans le répertoire A");
        ligne("CheckBox_rnd", "aléatoire", "lecture aléatoire ou successive (voir indice non aléatoire de démarrage)");
        // For a line edit the caption column is its content, because legende() returns the text of
        // the field.
        ligne("Edit_rayon_rnd", "5", "rayon du 2ème  tirage  aléatoire");
        ligne("Edit_indice_non_aleatoire", "0",
              "d'une fois sur l'autre, on reprend après la dernire image affichée ET cette valeur se met à jour "
              "automatiquement");
        // A field and the label beside it carry the same hint, so the text must be changed in both
        // places.
        ligne("Label18", "indice de démarrage  (SI non aléatoire)",
              "d'une fois sur l'autre, on reprend après la dernire image affichée ET cette valeur se met à jour "
              "automatiquement");
        ligne("RadioGroup_titre_ecran", "afficher à l'écran", "");
        ligne("Label28", "année         mois", "");
        ligne("Edit_contient", "divers avignon",
              "  le répertoire des images doit \n  contenir les mots suivants séparés par une virgule  ");
        ligne("Edit_ne_contient_pas", "divers avignon",
              "  le répertoire des images ne doit pas  \n  contenir les mots suivants séparés par une virgule  ");
        ligne("CheckBox_fic_exclusion", "fichier d'exclusions (Lumenrepose_exclusions.txt)",
              "fichier contenant les répertoires et images à ne pas afficher  (aide dans le fichier)  ");
        ligne("SpeedButton_valider_filtre", "Valider les filtres",
              "Relance l'application pour valider ces filtres et générer le nouvel index");
        ligne("Button_param_avancer", "Paramètres avancés", "");
        ligne("Edit_vmax", "100", "adaptez la valeur pour éviter les sorties \"accidentelles\"");
        ligne("RadioGroup_exclusion", "Exclusion répertoire(s)", "");
        ligne("Label15", "zoom max en 1/10ème", "");
        ligne("Edit_haut", "100", "40 % permet de stabiliser le centre de l'image pendant le zoom");
        ligne("xnview_alternative_Label", "exécutable (*.exe)",
              " autre que XnView, cette info sera  enregistrée pour les prochaines fois ");
        ligne("CheckBox_xnview_rep_et_nom", "xnview => répertoire ET nom (relance obligatoire)",
              " en plus du répertoire, le nom du fichier sera transféré au visualisateur ");
        ligne("Label19", "index de la dernière image ", "");
        ligne("Label25", "écran de veille", "");
        ligne("Label2", "Délai avant mise en route (en secondes)      Efffectif au prochain redémarrage", "");
        ligne("ButtonValidationDelai", "Validation délai ", "ça va être validé au prochain démarrage    ");
    }

    void legendes_et_indices()
    {
        QFETCH(QString, nom);
        QFETCH(QString, legende);
        QFETCH(QString, indice);
        Tbanc b;
        const QWidget* w = b.fenetre.findChild<QWidget*>(nom);
        QVERIFY(w);
        // The leading :: is needed: QFETCH has declared a local variable called legende, which
        // hides the function of that name.
        QCOMPARE(::legende(w), legende);
        QCOMPARE(w->toolTip(), indice);
    }

    void items_des_groupes()
    {
        Tbanc b;
        const QStringList dates = items(b.p->RadioGroup_filtre_date);
        // The size is checked before the indexing below. A shorter list ends the test here and
        // does not read past its end.
        QCOMPARE(dates.size(), 6);
        // The runs of spaces and dashes draw a small time line next to the words, so they are
        // compared character for character.
        QCOMPARE(dates[1], QStringLiteral("à partir de:           ____--------------"));
        QCOMPARE(dates[5], QStringLiteral("jusqu'à               -------------_____"));
        const QStringList effets = items(b.p->Rdg1);
        QCOMPARE(effets.size(), 6);
        QCOMPARE(effets[0], QStringLiteral("reste à 1  (sans zoom =1 )                        1 durée"));
        QCOMPARE(effets[4], QStringLiteral("1 à zoom lent fixé                                     2 durées + zoom lent"));
        QCOMPARE(items(b.p->RadioGroup_exclusion),
                 QStringList({"++  ou  §  dans le nom = exclus", "indifférent", "que ceux contenant  ++  ou  § "}));
        QCOMPARE(items(b.p->RadioGroup_titre_ecran), QStringList({"rien", "répertoire", "répertoire + nom"}));
        QCOMPARE(items(b.p->RadioGroup_sous_rep_recursif), QStringList({"aucun", "tous"}));
    }

    // Checks the design's boxes before either menu layout has been applied. Coordinates are
    // relative to the parent, so Panel4 at (12, 32) is counted from the corner of Panel2.
    void boites_du_dessin()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        QCOMPARE(p.Panel1->geometry(), QRect(8, 592, 1700, 257));
        QCOMPARE(p.Panel3->geometry(), QRect(960, 8, 537, 545));
        QCOMPARE(p.Panel2->geometry(), QRect(767, 440, 252, 169));
        QCOMPARE(p.Panel4->geometry(), QRect(12, 32, 225, 121));
        QCOMPARE(p.CheckListBox_rep->geometry(), QRect(8, 96, 641, 89));
        // One pixel outside the list on every side.
        QCOMPARE(p.Bevel1->geometry(), QRect(7, 95, 643, 91));
        QCOMPARE(p.RadioGroup_filtre_date->geometry(), QRect(992, 38, 185, 127));
        QCOMPARE(p.Rdg1->geometry(), QRect(8, 208, 353, 253));
        QCOMPARE(p.Edit_dt5_b->geometry(), QRect(440, 426, 49, 21));
        QCOMPARE(p.Edit_contient->geometry(), QRect(1437, 40, 253, 15));
        QCOMPARE(p.ButtonValidationDelai->geometry(), QRect(38, 80, 121, 25));
        // Only the position is fixed. The size of a label follows its caption and the font in use,
        // so it is compared with a size hint or another label and not with a number.
        QCOMPARE(p.Label_repertoire->pos(), QPoint(844, 39));
        // Labels take the size of their caption.
        QCOMPARE(p.Label8->size(), p.Label8->sizeHint());
        QVERIFY(p.Label_nom_img->width() < p.Label_repertoire->width());
        QVERIFY(!p.Edit_contient->hasFrame());
        QVERIFY(p.Edit_zoom_s_dix->hasFrame());
        QCOMPARE(p.Label31->font().pointSize(), 12);
        QVERIFY(p.Label31->font().underline());
        QCOMPARE(p.Label8->font().pointSize(), 8);
        QCOMPARE(p.CheckBox_rnd->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0xFF));
        QCOMPARE(p.Panel_continuer->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
        // The reinitialise button starts in its normal look.
        QCOMPARE(p.aPanel_sauve_param_et_BD0_et_quitter->palette().color(QPalette::WindowText), rouge);
    }

    // Goes small, full, small again. The button's caption tells which layout is on, and the return
    // trip shows that the small layout restores what the full one moved.
    void deux_clics_sur_options()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        p.afficher_petit_menu();
        QCOMPARE(p.Button_avec_sans_option->text(), QStringLiteral("options"));
        // Centred, with 12 pixels left below: (1920 - 1001) / 2 gives 459 and 1080 - 39 - 12 gives
        // 1029.
        QCOMPARE(p.Panel1->geometry(), QRect(459, 1029, 1001, 39));
        QCOMPARE(p.Button_quit->pos(), QPoint(744, 6));
        QCOMPARE(p.Button_tout_le_rep->pos(), QPoint(878, 6));

        p.Button_avec_sans_option->click();
        QCOMPARE(p.Button_avec_sans_option->text(), QStringLiteral("moins d'options"));
        // The full panel ends 8 pixels under Label20 (254 with the design's 13-pixel label).
        const int hauteur = p.Label20->y() + p.Label20->height() + 8;
        // Same rule at full width: (1920 - 1700) / 2 gives 110. With a height of 254 the top is
        // 1080 - 254 - 12 = 814. The height is computed from Label20 because the label's own
        // height depends on the font.
        QCOMPARE(p.Panel1->geometry(), QRect(110, 1080 - hauteur - 12, 1700, hauteur));
        QCOMPARE(p.Button_quit->pos(), QPoint(123, 6));
        QCOMPARE(p.Button_avec_sans_option->pos(), QPoint(1082, 6));
        QCOMPARE(p.Button_close_param->pos(), QPoint(1670, 6));
        // Right edges line up, 110 + 1700 - 537 = 1273, and a gap of 2 pixels is left above
        // Panel1. With Panel1 at 814 the top is 814 - 545 - 2 = 267.
        QCOMPARE(p.Panel3->pos(), QPoint(1273, p.Panel1->y() - 545 - 2));
        // To the left of Panel3 with the same 2-pixel gap: 1273 - 252 - 2 = 1019, tops level.
        QCOMPARE(p.Panel2->pos(), QPoint(1019, p.Panel3->y()));
        // Placed, not shown.
        QVERIFY(p.Panel3->isHidden());

        p.Button_avec_sans_option->click();
        QCOMPARE(p.Button_avec_sans_option->text(), QStringLiteral("options"));
        QCOMPARE(p.Panel1->geometry(), QRect(459, 1029, 1001, 39));
        QCOMPARE(p.Button_close_param->pos(), QPoint(849, 6));
    }

    // With CheckBox_grand_menu ticked, both ways to the small layout, the direct call and the
    // button, end in the full one: the width stays at 1700 and never becomes 1001.
    void grand_menu_constant()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        p.CheckBox_grand_menu->setChecked(true);
        p.afficher_petit_menu();
        QCOMPARE(p.Button_avec_sans_option->text(), QStringLiteral("moins d'options"));
        QCOMPARE(p.Panel1->width(), 1700);
        p.Button_avec_sans_option->click();
        QCOMPARE(p.Button_avec_sans_option->text(), QStringLiteral("moins d'options"));
        QCOMPARE(p.Panel1->width(), 1700);
    }

    void marques_data()
    {
        QTest::addColumn<int>("ligne");
        // The row carries the index into the table and takes its title from the entry, so adding
        // an entry to evenements() is enough to have it tested.
        for (int i = 0; i < static_cast<int>(evenements().size()); ++i) QTest::newRow(evenements()[i].nom) << i;
    }

    void marques()
    {
        QFETCH(int, ligne);
        const Tevenement& e = evenements()[static_cast<std::size_t>(ligne)];
        Tbanc b;
        // Building the panel must leave no mark. Otherwise an expected "true" below could come
        // from the constructor and not from the event.
        QVERIFY(!b.hote.param_modifies && !b.alerte());
        e.faire(*b.p);
        QCOMPARE(b.hote.param_modifies, e.param_modifies);
        QCOMPARE(b.alerte(), e.alerte);
        // Whatever an event marks, it only announces that a reinitialisation is wanted. None of
        // the entries may start one.
        QCOMPARE(b.hote.actions_reinit, 0);
    }

    // Putting back the value already there must count as no change. If it did count, loading
    // settings equal to the current ones would mark them as modified.
    void meme_valeur_ne_declenche_rien()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        for (QLineEdit* e : b.fenetre.findChildren<QLineEdit*>()) e->setText(e->text());
        for (QCheckBox* c : b.fenetre.findChildren<QCheckBox*>()) c->setChecked(c->isChecked());
        for (Tgroupe_radio* g : b.fenetre.findChildren<Tgroupe_radio*>()) g->definir_item_index(g->item_index());
        // Out of range is brought back to the item already chosen.
        p.RadioGroup_titre_ecran->definir_item_index(2);
        // Choosing item 2 has just set the flag, as any change of this group does, so it is
        // cleared before the step under test.
        b.hote.param_modifies = false;
        // The group has three items, so 9 is brought back to 2. That is the current item, and
        // therefore no event follows.
        p.RadioGroup_titre_ecran->definir_item_index(9);
        QCOMPARE(p.RadioGroup_titre_ecran->item_index(), 2);
        QVERIFY(!b.hote.param_modifies);
        QVERIFY(!b.alerte());
    }

    // Indices above the last item fall to the last one, and negative ones to -1, meaning no item.
    // The signal clic is counted throughout, because it must follow a change of index and not each
    // call.
    void groupe_radio_borne()
    {
        Tbanc b;
        Tgroupe_radio* g = b.p->Rdg1;
        QSignalSpy clics(g, &Tgroupe_radio::clic);
        g->definir_item_index(9);
        QCOMPARE(g->item_index(), 5);
        g->definir_item_index(-7);
        QCOMPARE(g->item_index(), -1);
        // Checked on the buttons as well as on the index: Qt does not let the chosen button of an
        // exclusive group simply be unticked, so the empty state needs care.
        for (const QRadioButton* r : g->findChildren<QRadioButton*>()) QVERIFY(!r->isChecked());
        g->definir_item_index(-1);
        // Two changes so far, 0 to 5 and 5 to -1. Setting -1 again added none.
        QCOMPARE(clics.count(), 2);
        // A user's click on a chosen item changes nothing.
        g->findChildren<QRadioButton*>()[3]->click();
        // The second click finds item 3 already chosen. The count below therefore goes from 2 to 3
        // and not to 4.
        g->findChildren<QRadioButton*>()[3]->click();
        QCOMPARE(g->item_index(), 3);
        QCOMPARE(clics.count(), 3);
    }

    // A year of exactly two characters gets "20" in front when the field is left, so "99" becomes
    // "2099". Any other length, the empty field included, is kept as typed.
    void completion_annee_data()
    {
        QTest::addColumn<bool>("depuis");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("apres");
        QTest::newRow("de 14") << true << "14" << "2014";
        QTest::newRow("de 1") << true << "1" << "1";
        QTest::newRow("de 123") << true << "123" << "123";
        // Only the length is looked at, not the content: two letters are completed just like two
        // digits.
        QTest::newRow("de ab") << true << "ab" << "20ab";
        QTest::newRow("de vide") << true << "" << "";
        QTest::newRow("a 99") << false << "99" << "2099";
        QTest::newRow("a 2014") << false << "2014" << "2014";
    }

    void completion_annee()
    {
        QFETCH(bool, depuis);
        QFETCH(QString, avant);
        QFETCH(QString, apres);
        Tbanc b;
        QLineEdit* e = depuis ? b.p->Edit_annee_de : b.p->Edit_annee_a;
        e->setText(avant);
        // Typing the year has already set both marks. They are cleared here so that what is
        // checked after the focus leaves comes from the completion alone.
        b.oublier_marques();
        quitter_champ(e);
        QCOMPARE(e->text(), apres);
        // The completed year is a change like any other.
        QCOMPARE(b.hote.param_modifies, avant != apres);
        QCOMPARE(b.alerte(), avant != apres);
    }

    void annee_gardee_quand_la_fenetre_perd_le_focus()
    {
        Tbanc b;
        b.p->Edit_annee_de->setText(QStringLiteral("14"));
        // Switching to another window does not mean the user has finished typing, so "14" must
        // survive it. Moving to another control with the mouse then completes it.
        quitter_champ(b.p->Edit_annee_de, Qt::ActiveWindowFocusReason);
        QCOMPARE(b.p->Edit_annee_de->text(), QStringLiteral("14"));
        quitter_champ(b.p->Edit_annee_de, Qt::MouseFocusReason);
        QCOMPARE(b.p->Edit_annee_de->text(), QStringLiteral("2014"));
    }

    // For each filter mode, whether the start fields and the end fields are shown. Mode 2 takes a
    // single date and uses the start pair, and mode 5 uses only the end pair.
    void mode_de_date_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("depuis");
        QTest::addColumn<bool>("jusqua");
        QTest::newRow("toutes") << 0 << false << false;
        QTest::newRow("a partir de") << 1 << true << false;
        QTest::newRow("que") << 2 << true << false;
        QTest::newRow("de a") << 3 << true << true;
        QTest::newRow("sauf de a") << 4 << true << true;
        QTest::newRow("jusqu'a") << 5 << false << true;
    }

    void mode_de_date()
    {
        QFETCH(int, mode);
        QFETCH(bool, depuis);
        QFETCH(bool, jusqua);
        Tbanc b;
        Tpanneau_options& p = *b.p;
        // Goes through a neighbouring mode first, so that choosing the wanted one is a real
        // change. Mode 0 is the design's choice and setting it directly would raise no event. The
        // remainder turns 5 + 1 into 0.
        p.RadioGroup_filtre_date->definir_item_index((mode + 1) % 6);
        p.RadioGroup_filtre_date->definir_item_index(mode);
        // The label between the fields follows them, so each group of three is shown or hidden
        // together. The list's type is spelled out because the pointers have different types.
        for (QWidget* w : std::initializer_list<QWidget*>{p.Edit_annee_de, p.Edit_mois_de, p.Label29})
            QCOMPARE(!w->isHidden(), depuis);
        for (QWidget* w : std::initializer_list<QWidget*>{p.Edit_annee_a, p.Edit_mois_a, p.Label30})
            QCOMPARE(!w->isHidden(), jusqua);
        // No item chosen: the edits stay as they are.
        p.RadioGroup_filtre_date->definir_item_index(-1);
        QCOMPARE(!p.Edit_annee_de->isHidden(), depuis);
        QCOMPARE(!p.Edit_annee_a->isHidden(), jusqua);
        QVERIFY(!b.hote.param_modifies && !b.alerte());
    }

    // Follows each route to the reinitialisation: Return or Enter in the two word filters, the
    // validation button, a click on Label25 and a click on the reinitialise panel. The host's
    // running count shows that each one asks exactly once.
    void chemins_de_la_reinitialisation()
    {
        Tbanc b;
        b.montrer();
        Tpanneau_options& p = *b.p;
        QTest::keyClick(p.Edit_contient, Qt::Key_Return);
        QCOMPARE(b.hote.actions_reinit, 1);
        // Enter on the numeric keypad is a separate key code from Return, and both have to be
        // accepted.
        QTest::keyClick(p.Edit_ne_contient_pas, Qt::Key_Enter);
        QCOMPARE(b.hote.actions_reinit, 2);
        // Any other key edits the text.
        QTest::keyClick(p.Edit_contient, Qt::Key_X);
        QCOMPARE(p.Edit_contient->text(), QStringLiteral("divers avignonx"));
        QCOMPARE(b.hote.actions_reinit, 2);
        p.SpeedButton_valider_filtre->click();
        QCOMPARE(b.hote.actions_reinit, 3);
        QTest::mouseClick(p.Label25, Qt::LeftButton);
        QCOMPARE(b.hote.actions_reinit, 4);
        QTest::mouseClick(p.aPanel_sauve_param_et_BD0_et_quitter, Qt::LeftButton);
        QCOMPARE(b.hote.actions_reinit, 5);
        // A press released off the panel is no click.
        QTest::mousePress(p.aPanel_sauve_param_et_BD0_et_quitter, Qt::LeftButton);
        // The point is relative to the widget, so (-5, -5) lies outside its top left corner.
        QTest::mouseRelease(p.aPanel_sauve_param_et_BD0_et_quitter, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(b.hote.actions_reinit, 5);
    }

    // One button opens and closes Panel3 and Panel2 together. The history list goes with them, but
    // comes up only if CheckBox_voir_liste_300 is ticked.
    void parametres_avances()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        p.Button_param_avancer->click();
        QVERIFY(!p.Panel3->isHidden());
        QVERIFY(!p.Panel2->isHidden());
        QVERIFY(b.ListBox_passee->isHidden());
        p.Button_param_avancer->click();
        QVERIFY(p.Panel3->isHidden());
        QVERIFY(p.Panel2->isHidden());

        p.CheckBox_voir_liste_300->setChecked(true);
        QVERIFY(!b.ListBox_passee->isHidden());
        // Hidden by hand, so that its return below can only be the work of the opening click,
        // which consults the ticked box.
        b.ListBox_passee->hide();
        p.Button_param_avancer->click();
        QVERIFY(!p.Panel3->isHidden());
        QVERIFY(!b.ListBox_passee->isHidden());
        p.Button_param_avancer->click();
        QVERIFY(p.Panel3->isHidden());
        QVERIFY(b.ListBox_passee->isHidden());
        p.CheckBox_voir_liste_300->setChecked(false);
        QVERIFY(b.ListBox_passee->isHidden());
        QVERIFY(!b.hote.param_modifies && !b.alerte());
    }

    void place_de_la_liste_des_repertoires()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        // The full layout is applied first because the list's place is worked out from Panel1's
        // geometry.
        p.afficher_grand_menu();
        p.CheckBox_voir_idx->setChecked(true);
        QCOMPARE(b.ListBox_rep->geometry(), QRect(8, 144 + 225 + 8, 657, 249));
        QVERIFY(!b.ListBox_rep->isHidden());
        p.CheckBox_voir_idx->setChecked(false);
        QVERIFY(b.ListBox_rep->isHidden());

        // Panel3 closed: just above Panel1, right edges lined up.
        p.CheckBox1->setChecked(true);
        const QRect p1 = p.Panel1->geometry();
        // Right edge against right edge, 110 + 1700 - 657 = 1153, with 8 pixels of air above
        // Panel1. If Panel1 starts at 814, the top is 814 - 249 - 8 = 557.
        QCOMPARE(b.ListBox_rep->geometry(), QRect(p1.x() + p1.width() - 657, p1.y() - 249 - 8, 657, 249));
        QVERIFY(!b.ListBox_rep->isHidden());
        // Panel3 open: under the history list.
        p.Panel3->show();
        // Unticking still places the list before hiding it, so the new position can be read
        // although the list is no longer shown.
        p.CheckBox1->setChecked(false);
        QCOMPARE(b.ListBox_rep->pos(), QPoint(8, 377));
        QVERIFY(b.ListBox_rep->isHidden());
    }

    void enregistrer_et_continuer()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        // Opens the advanced panels first, since they start hidden and the checks that they were
        // closed would otherwise prove nothing.
        p.Button_param_avancer->click();
        p.Button_enreg_param->click();
        QVERIFY(b.hote.param_modifies);
        QVERIFY(b.hote.reinit_a_la_sortie);
        QCOMPARE(b.hote.enregistrements, 1);
        QVERIFY(p.Panel3->isHidden());
        QVERIFY(p.Panel2->isHidden());

        Tbanc c;
        // Button2 saves too, but neither marks the settings as modified nor asks for a
        // reinitialisation on exit. The second bench keeps its count apart from the first.
        c.p->Button2->click();
        QCOMPARE(c.hote.enregistrements, 1);
        QVERIFY(!c.hote.param_modifies && !c.hote.reinit_a_la_sortie);
    }

    void fermer_le_panneau_avance()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        // Shown by hand, although the boxes that govern the lists are unticked: closing must hide
        // all four whatever brought them up.
        for (QWidget* w : std::initializer_list<QWidget*>{p.Panel3, p.Panel2, b.ListBox_passee, b.ListBox_rep}) w->show();
        p.Button4->click();
        for (QWidget* w : std::initializer_list<QWidget*>{p.Panel3, p.Panel2, b.ListBox_passee, b.ListBox_rep})
            QVERIFY(w->isHidden());
    }

    void annee_mois_decoche()
    {
        Tbanc b;
        b.Label_an->setText(QStringLiteral("2014 10"));
        b.p->CheckBox_af_an->setChecked(true);
        QCOMPARE(b.Label_an->text(), QStringLiteral("2014 10"));
        // Unticking blanks the caption with four spaces and does not empty it. Ticking leaves the
        // text as it was, so the panel does not fill it in itself.
        b.p->CheckBox_af_an->setChecked(false);
        QCOMPARE(b.Label_an->text(), QStringLiteral("    "));
    }

    // Choosing a line copies its path to Label20, fits the label to it and raises the alert,
    // without touching the ticks. Adding lines, ticked or not, raises nothing.
    void ligne_choisie()
    {
        Tbanc b;
        Tliste_cochee* l = b.p->CheckListBox_rep;
        l->ajouter(QStringLiteral("/photos/été"), true);
        l->ajouter(QStringLiteral("/photos/hiver"), false);
        QVERIFY(!b.alerte());
        l->setCurrentRow(1);
        QCOMPARE(b.p->Label20->text(), QStringLiteral("/photos/hiver"));
        // The label's size counts beyond its looks: the full layout takes its height from the
        // bottom of Label20.
        QCOMPARE(b.p->Label20->size(), b.p->Label20->sizeHint());
        QVERIFY(b.alerte());
        QVERIFY(l->coche(0));
        QVERIFY(!l->coche(1));
        QCOMPARE(l->texte(0), QStringLiteral("/photos/été"));
    }

    void alerte_et_fin_d_alerte()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        QWidget* bouton = p.aPanel_sauve_param_et_BD0_et_quitter;
        // The normal background is the application's button colour, which varies with the style,
        // so it is asked for and not written as a constant.
        const QColor face = QApplication::palette().color(QPalette::Button);
        p.alerte_reinit();
        QCOMPARE(bouton->palette().color(QPalette::Window), rouge);
        QCOMPARE(bouton->palette().color(QPalette::WindowText), blanc);
        // The two looks swap both roles: white on red during the alert, red on the button colour
        // afterwards. Restoring only one of them would leave the text hard to read.
        p.fin_alerte_reinit();
        QCOMPARE(bouton->palette().color(QPalette::Window), face);
        QCOMPARE(bouton->palette().color(QPalette::WindowText), rouge);
    }

    void indice_muet_de_l_album_b()
    {
        // The text stays (it is album A's by mistake); the window's hint
        // handling leaves a control so marked without a hint.
        Tbanc b;
        QCOMPARE(b.p->Button_album_B->toolTip(), QString::fromUtf8("copie l'image dans le répertoire A"));
        QVERIFY(b.p->Button_album_B->property("indice_masque").toBool());
        // A property never set reads as an invalid variant, and toBool() turns that into false, so
        // album A needs no explicit value.
        QVERIFY(!b.p->Button_album_a->property("indice_masque").toBool());
    }

    void delai_de_l_ecran_de_veille()
    {
        Tbanc b;
        Tpanneau_options& p = *b.p;
        p.Edit1->setText(QStringLiteral("six"));
        // The handler is called directly, not through a click, because an exception must not
        // travel through Qt's signal and event code.
        QVERIFY_THROWS_EXCEPTION(erreur_conversion, p.ButtonValidationDelaiClick());
        // The conversion has to fail before anything else happens: the host has recorded no end at
        // this point.
        QVERIFY(b.hote.fins.empty());
        // 600 is not the design's 60, so the value read back below must have come through the
        // field.
        p.Edit1->setText(QStringLiteral("600"));
        p.ButtonValidationDelai->click();
        QCOMPARE(b.hote.fins, std::vector<int>{1});
        // Offscreen there is no X server: the platform keeps the last value set.
        QCOMPARE(lire_ecran_de_veille().delai_secondes, 600);
        QVERIFY(!b.hote.param_modifies);
    }
};

// Supplies main() with the QApplication that widgets and the palette query need. The .moc file is
// included after the class because a Q_OBJECT class defined in a source file needs its generated
// code in the same unit.
QTEST_MAIN(Tpanneau_options_test)
#include "test_panneau_options.moc"
