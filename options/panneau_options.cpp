/*
 * Builds the options panels of the show window and joins their controls to what they do. The
 * constructor makes the panels hidden and fills them, and only then connects signals, since every
 * connection needs a control that already exists. Changes to settings end in small lambdas that
 * mark them modified, raise the alert or both, while actions go to the member handlers or straight
 * to the host. The event filter adds what the signals used here do not give: a click on a label,
 * and the reason why a year edit loses the focus.
 */
#include "options/panneau_options.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "options/hote_options.h"
#include "options/panneau_renommage.h"
#include "platform/programmes_qt.h"
#include "platform/application.h"

// The QObject base gets no parent here, so the window does not own this object through Qt. The
// host is held by reference, the lists and the year caption by plain pointer: they must all
// outlive their use here.
Tpanneau_options::Tpanneau_options(QWidget* fenetre, Thote_options& hote, QListWidget* ListBox_passee,
                                   QListWidget* ListBox_rep, QLabel* Label_an)
    : fenetre_(fenetre), hote_(hote), liste_passee_(ListBox_passee), liste_rep_(ListBox_rep), label_an_(Label_an)
{
    // Controls first, with their design values, then the handlers: building
    // the panel marks nothing.
    Panel1 = creer_panneau(fenetre_, "Panel1", {8, 592, 1700, 257});
    // Hidden explicitly: a child that is merely not shown yet would appear together with its
    // window.
    Panel1->hide();
    creer_rangee_haut();
    creer_bloc_repertoires();
    creer_bloc_image();
    creer_bloc_ordre();
    creer_bloc_filtres();

    Panel3 = creer_panneau(fenetre_, "Panel3", {960, 8, 537, 545});
    Panel3->hide();
    creer_panel3();

    Panel2 = creer_panneau(fenetre_, "Panel2", {767, 440, 252, 169});
    Panel2->hide();
    creer_panel2();

    renommage = new Tpanneau_renommage(fenetre_, this);
    // SpeedButton2 is made by creer_panel3, so this line must stay after that call; before it the
    // sender would still be null.
    connect(SpeedButton2, &QToolButton::clicked, renommage, &Tpanneau_renommage::SpeedButton2Click);

    relier_evenements();
}

// To be run once, after all the creer_ methods: a second run would double the connections, and
// each click would then act twice.
void Tpanneau_options::relier_evenements()
{
    auto marquer = [this] { hote_.marquer_param_modifies(); };
    auto marquer_et_alerter = [this] {
        hote_.marquer_param_modifies();
        alerte_reinit();
    };
    auto alerter = [this] { alerte_reinit(); };
    // A handler that may raise (a save, the reinitialise action) catches at its own edge.
    auto reinit = [this] { a_l_abri([&] { hote_.action_reinit(); }); };

    // The settings the show reads: saved at exit once changed.
    connect(RadioGroup_titre_ecran, &Tgroupe_radio::clic, this, marquer);
    // toggled and textChanged also fire when code changes the value, not only the user. Loading
    // saved values into these controls after this point therefore marks the settings modified,
    // unless signals are blocked meanwhile.
    connect(CheckBox_rnd, &QCheckBox::toggled, this, marquer);
    for (QLineEdit* e : {Edit_rayon_rnd, Edit_nb_fouille, Edit_indice_non_aleatoire, Edit_vmax})
        connect(e, &QLineEdit::textChanged, this, marquer);
    // The filters: they take effect only through a rebuilt index.
    for (QLineEdit* e : {Edit_annee_de, Edit_annee_a, Edit_mois_de, Edit_mois_a, Edit_contient, Edit_ne_contient_pas})
        connect(e, &QLineEdit::textChanged, this, marquer_et_alerter);
    for (QCheckBox* c : {CheckBox_contient, CheckBox_ne_contient_pas, CheckBox_fic_exclusion})
        connect(c, &QCheckBox::toggled, this, alerter);
    connect(RadioGroup_exclusion, &Tgroupe_radio::clic, this, alerter);
    // Follows the selected lines; ticking a box in the list does not emit this signal.
    connect(CheckListBox_rep, &QListWidget::itemSelectionChanged, this, &Tpanneau_options::CheckListBox_repClick);

    connect(CheckBox_af_an, &QCheckBox::toggled, this, &Tpanneau_options::CheckBox_af_anClick);
    connect(RadioGroup_filtre_date, &Tgroupe_radio::clic, this, &Tpanneau_options::RadioGroup_filtre_dateClick);
    // An event filter rather than editingFinished, which also fires on Enter and does not tell why
    // the focus left.
    Edit_annee_de->installEventFilter(this);
    Edit_annee_a->installEventFilter(this);

    connect(Button_avec_sans_option, &QPushButton::clicked, this, &Tpanneau_options::Button_avec_sans_optionClick);
    connect(Button_param_avancer, &QPushButton::clicked, this, &Tpanneau_options::Button_param_avancerClick);
    connect(CheckBox_voir_idx, &QCheckBox::toggled, this, &Tpanneau_options::CheckBox_voir_idxClick);
    connect(CheckBox1, &QCheckBox::toggled, this, &Tpanneau_options::CheckBox1Click);
    connect(CheckBox_voir_liste_300, &QCheckBox::toggled, this, &Tpanneau_options::CheckBox_voir_liste_300Click);
    connect(Button4, &QPushButton::clicked, this, &Tpanneau_options::Button4Click);
    // Wrapped because an exception must not travel through Qt's event delivery. A handler
    // connected bare, like those just above, must not let one out.
    connect(Button_enreg_param, &QPushButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::Button_enreg_paramClick));
    connect(Button2, &QPushButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::Button2Click));

    // Every way to the reinitialise action.
    const auto valider = a_l_abri_de(this, &Tpanneau_options::SpeedButton_valider_filtreClick);
    connect(SpeedButton_valider_filtre, &QToolButton::clicked, this, valider);
    connect(Edit_contient, &QLineEdit::returnPressed, this, valider);
    connect(Edit_ne_contient_pas, &QLineEdit::returnPressed, this, valider);
    connect(aPanel_sauve_param_et_BD0_et_quitter, &Tpanneau_bouton::clic, this, reinit);

    connect(ButtonValidationDelai, &QPushButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::ButtonValidationDelaiClick));

    // The tools; the viewer's handler is told which control called it.
    for (Tpanneau_bouton* b : {Panel_ouvrir_rep_img, Panel_ouvrir_repA, Panel_ouvrir_repB})
        connect(b, &Tpanneau_bouton::clic, this,
                a_l_abri_de(this, &Tpanneau_options::Panel_ouvrir_rep_imgClick, static_cast<QObject*>(b)));
    connect(Button_tout_le_rep, &QPushButton::clicked, this,
            a_l_abri_de(this, &Tpanneau_options::Button_tout_le_repClick, static_cast<QObject*>(Button_tout_le_rep)));
    connect(SpeedButton_xnview, &QToolButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::SpeedButton_xnviewClick));
    connect(Button_aide, &QPushButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::Button_aideClick));
    connect(SpeedButton1, &QToolButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::SpeedButton1Click));
    connect(Button1, &QPushButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::Button1Click));
    relier_repertoires_et_albums();
}

// Returning true ends the event here, false lets it go on to the control. Label25 is watched from
// creer_panel2, the two year edits from relier_evenements.
bool Tpanneau_options::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type genre = evenement->type();
    if (objet == Label25 && (genre == QEvent::MouseButtonPress || genre == QEvent::MouseButtonRelease)) {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        // The other buttons keep the label's normal behaviour.
        if (souris->button() != Qt::LeftButton) return false;
        // A click: pressed and released on the label.
        if (genre == QEvent::MouseButtonRelease && Label25->rect().contains(souris->position().toPoint()))
            a_l_abri([&] { hote_.action_reinit(); });
        // The left press is consumed too, so that it does not pass on to the panel beneath. The
        // release still comes to the label when the pointer has left it, hence the test on rect():
        // at (-5, 4) nothing is started.
        return true;
    }
    // Leaving the edit for another control; not the window losing the focus.
    const auto sortie = [evenement] {
        // The cast holds only for a focus event: the test of FocusOut must stay to the left of
        // sortie() below.
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
        return raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason;
    };
    // Tab or a click on another edit completes the year; switching to another window, or opening
    // the edit's context menu, leaves a half-typed one alone.
    if (genre == QEvent::FocusOut && sortie()) {
        if (objet == Edit_annee_de) Edit_annee_deExit();
        else if (objet == Edit_annee_a) Edit_annee_aExit();
    }
    // The edit still receives its own FocusOut, after the handler has run.
    return QObject::eventFilter(objet, evenement);
}
