// The year-month caption in the top right corner and the filters summary under it.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/diaporama.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/texte_qt.h"
#include "show/annee_mois.h"
#include "show/legendes.h"

void Tdiapo::afficher_an_mois()
{
    // 1-6.
    const std::string a = annee_mois(img_crt, Label1->text().isEmpty());
    // 7.
    Label_mois->hide();
    legende(Label_an, a);
    Label_an->move(largeur_ecran_ - Label_an->width(), Label_an->y());
    // 8.
    resume_options = ::resume_options(panneau->RadioGroup_filtre_date->item_index(),
                                      panneau->CheckBox_contient->isChecked(),
                                      cp1252_depuis_qt(panneau->Edit_contient->text()),
                                      panneau->CheckBox_ne_contient_pas->isChecked(),
                                      cp1252_depuis_qt(panneau->Edit_ne_contient_pas->text()));
    // 9.
    if (resume_options.empty()) {
        Label_options->hide();
        return;
    }
    legende(Label_options, resume_options);
    Label_options->move(width() - Label_options->width(), Label_options->y());
    Label_options->show();
}
