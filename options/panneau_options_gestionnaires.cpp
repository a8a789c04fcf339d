// The handlers of the panel's own controls.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "options/hote_options.h"
#include "options/panneau_options.h"
#include "platform/ecran_de_veille.h"
#include "platform/texte_qt.h"
#include "settings/fichier_prm.h"

// Only the edits of the chosen date mode are shown; "no item" changes nothing.
void Tpanneau_options::RadioGroup_filtre_dateClick()
{
    const int mode = RadioGroup_filtre_date->item_index();
    if (mode < 0) return;
    const bool depuis = mode >= 1 && mode <= 4;
    const bool jusqua = mode >= 3;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit_annee_de, Edit_mois_de, Label29}) w->setVisible(depuis);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit_annee_a, Edit_mois_a, Label30}) w->setVisible(jusqua);
}

// «14» means 2014. No digit test: two letters get the prefix too.
void Tpanneau_options::completer_annee(QLineEdit* edit)
{
    if (edit->text().size() == 2) edit->setText(QStringLiteral("20") + edit->text());
}

void Tpanneau_options::Edit_annee_deExit()
{
    completer_annee(Edit_annee_de);
}

void Tpanneau_options::Edit_annee_aExit()
{
    completer_annee(Edit_annee_a);
}

void Tpanneau_options::CheckBox_voir_liste_300Click()
{
    liste_passee_->setVisible(CheckBox_voir_liste_300->isChecked());
}

void Tpanneau_options::CheckBox_af_anClick()
{
    // Checking it again waits for the show's next caption.
    if (!CheckBox_af_an->isChecked()) label_an_->setText(QStringLiteral("    "));
}

void Tpanneau_options::CheckListBox_repClick()
{
    const QList<QListWidgetItem*> choisies = CheckListBox_rep->selectedItems();
    if (choisies.isEmpty()) return;
    Label20->setText(choisies.first()->text());
    ajuster_a_la_legende(Label20);
    alerte_reinit();
}

void Tpanneau_options::Button4Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Panel3, Panel2, liste_passee_, liste_rep_}) w->hide();
}

void Tpanneau_options::Button_enreg_paramClick()
{
    hote_.marquer_param_modifies();
    hote_.marquer_reinit_a_la_sortie();
    hote_.enregistrer_parametres();
    Panel3->hide();
    Panel2->hide();
}

void Tpanneau_options::Button2Click()
{
    hote_.enregistrer_parametres();
}

void Tpanneau_options::SpeedButton_valider_filtreClick()
{
    hote_.action_reinit();
}

void Tpanneau_options::ButtonValidationDelaiClick()
{
    // A text that is no number stops here, before anything is changed.
    const int32_t secondes = convertir_entier(cp1252_depuis_qt(Edit1->text()));
    // Without a screen saver to tell, the program ends all the same.
    (void)definir_delai_ecran_de_veille(secondes);
    hote_.terminer(1);
}
