// The year-month caption in the top right corner and the filters summary under it.
#include "show/annee_mois.h"
#include "show/moteur_diaporama.h"

void Tmoteur_diaporama::afficher_an_mois()
{
    // An empty title (the mode "rien") leaves the file's own date to decide.
    const std::string a = annee_mois(img_crt_, titre_.empty());
    resume_options_ = ::resume_options(reglages.RadioGroup_filtre_date, reglages.CheckBox_contient,
                                       reglages.filtre_contient, reglages.CheckBox_ne_contient_pas,
                                       reglages.filtre_ne_contient_pas);
    vue_.annee_mois(a, resume_options_);
}
