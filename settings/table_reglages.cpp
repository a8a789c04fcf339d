/*
 * Ties each key of the settings file to a control, a field of Treglages, a default text and the
 * kind that selects how it is read and written. The load, the save and the snapshot of control
 * values all walk these rows, so a setting added here passes through them without a change to
 * their loops. Row order is also the order of the saved lines, and the positions recorded by a
 * partial load refer to it.
 */
#include "settings/table_reglages.h"

#include "platform/dossier_donnees.h"
#include "platform/programmes.h"

// Builds a new table on each call, so the defaults that come from dans_donnees and
// visionneuse_par_defaut are worked out at that moment. Keys and control names are views of string
// literals and stay valid after the table is gone; the defaults are owned strings that go with it.
std::vector<Tligne_reglage> table_reglages()
{
    using G = Tgenre_reglage;
    using R = Treglages;
    // Each row gives key, kind, default, control, field. The compiler accepts a field of the wrong
    // type for its kind, and the mismatch shows only when the row is used. Names need not agree:
    // key zoom_max10 goes with control Edit_zoom_s_dix. Keys are matched without regard to letter
    // case and end before the first "=", so they must differ by more than case and contain no "=".
    // Defaults pass through the same readers as stored text: without a dt0_a line, "1000" is
    // converted to 1000, so an integer or radio default must itself be a valid integer.
    return {
        {"rep_album_A.Caption", G::legende, dans_donnees("A"), "rep_album_A", &R::rep_album_A},
        {"rep_album_B.Caption", G::legende, dans_donnees("B"), "rep_album_B", &R::rep_album_B},
        {"xnview_alternative_Label.Caption", G::legende, visionneuse_par_defaut(), "xnview_alternative_Label", &R::xnview_alternative_Label},
        {"dt0_a", G::entier, "1000", "Edit_dt0_a", &R::dt0_a},
        {"dt1_a", G::entier, "2000", "Edit_dt1_a", &R::dt1_a},
        {"dt2_a", G::entier, "4000", "Edit_dt2_a", &R::dt2_a},
        {"dt2_b", G::entier, "4000", "Edit_dt2_b", &R::dt2_b},
        {"dt3_a", G::entier, "2000", "Edit_dt3_a", &R::dt3_a},
        {"dt3_b", G::entier, "2000", "Edit_dt3_b", &R::dt3_b},
        {"dt4_a", G::entier, "2000", "Edit_dt4_a", &R::dt4_a},
        {"dt4_b", G::entier, "2000", "Edit_dt4_b", &R::dt4_b},
        {"dt5_a", G::entier, "2000", "Edit_dt5_a", &R::dt5_a},
        {"dt5_b", G::entier, "2000", "Edit_dt5_b", &R::dt5_b},
        {"_haut", G::entier, "100", "Edit_haut", &R::haut},
        {"vmax", G::entier, "100", "Edit_vmax", &R::vmax},
        {"zoom_max10", G::entier, "32", "Edit_zoom_s_dix", &R::zoom_max10},
        {"inc_dx", G::entier, "500", "Edit_inc_pixel", &R::inc_dx},
        {"indice_non_aleatoire", G::entier, "4", "Edit_indice_non_aleatoire", &R::indice_non_aleatoire},
        {"rayon_rnd", G::entier, "5", "Edit_rayon_rnd", &R::rayon_rnd},
        {"nb_fouille", G::entier, "3", "Edit_nb_fouille", &R::nb_fouille},
        {"Rdg1.ItemIndex", G::radio, "0", "Rdg1", &R::Rdg1},
        {"RadioGroup_titre_ecran.ItemIndex", G::radio, "1", "RadioGroup_titre_ecran", &R::RadioGroup_titre_ecran},
        {"RadioGroup_sous_rep_recursif.ItemIndex", G::radio, "1", "RadioGroup_sous_rep_recursif", &R::RadioGroup_sous_rep_recursif},
        {"RadioGroup_exclusion.ItemIndex", G::radio, "0", "RadioGroup_exclusion", &R::RadioGroup_exclusion},
        {"CheckBox_rnd.Checked", G::booleen, "true", "CheckBox_rnd", &R::CheckBox_rnd},
        {"RadioGroup_filtre_date.ItemIndex", G::radio, "0", "RadioGroup_filtre_date", &R::RadioGroup_filtre_date},
        {"annee_de", G::texte, "", "Edit_annee_de", &R::annee_de},
        {"annee_a", G::texte, "", "Edit_annee_a", &R::annee_a},
        {"mois_de", G::texte, "", "Edit_mois_de", &R::mois_de},
        {"mois_a", G::texte, "", "Edit_mois_a", &R::mois_a},
        {"CheckBox_contient.Checked", G::booleen, "false", "CheckBox_contient", &R::CheckBox_contient},
        {"CheckBox_ne_contient_pas.Checked", G::booleen, "false", "CheckBox_ne_contient_pas", &R::CheckBox_ne_contient_pas},
        {"filtre_contient", G::texte, "", "Edit_contient", &R::filtre_contient},
        {"filtre_ne_contient_pas", G::texte, "", "Edit_ne_contient_pas", &R::filtre_ne_contient_pas},
        {"CheckBox_xnview_rep_et_nom.Checked", G::booleen, "false", "CheckBox_xnview_rep_et_nom", &R::CheckBox_xnview_rep_et_nom},
        {"CheckBox_af_an.Checked", G::booleen, "false", "CheckBox_af_an", &R::CheckBox_af_an},
        {"CheckBox_fic_exclusion.Checked", G::booleen, "false", "CheckBox_fic_exclusion", &R::CheckBox_fic_exclusion},
        {"CheckBox_grand_menu.Checked", G::booleen, "false", "CheckBox_grand_menu", &R::CheckBox_grand_menu},
    };
}
