// Panel1, right part: the order of the show, the caption on screen, the
// filters and the saving buttons.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "options/panneau_options.h"

// Places are relative to Panel1: left and top for a label, then width and height too for the other
// controls. The smallest left edge is 991, so a Panel1 narrower than that shows nothing of this
// block. No handler is connected here.
void Tpanneau_options::creer_bloc_ordre()
{
    QWidget* p = Panel1;
    const Tstyle fuchsia{.couleur = couleur_fuchsia};
    const Tstyle& dix_points = style_dix_points;
    CheckBox_rnd = creer_case(p, "CheckBox_rnd", {1045, 168, 65, 17}, "aléatoire", fuchsia,
                              "lecture aléatoire ou successive (voir indice non aléatoire de démarrage)", true);
    Label9 = creer_etiquette(p, "Label9", {1131, 169}, "rayon aléatoire", fuchsia, "rayon du 2ème  tirage  aléatoire");
    Edit_rayon_rnd = creer_champ(p, "Edit_rayon_rnd", {1206, 168, 30, 15}, "5", false, dix_points);
    // The hint's limit holds for the starting values: 5 draws against twice a radius of 5, which
    // is 10. It is told to the user, not tested in this block.
    Label17 = creer_etiquette(p, "Label17", {1067, 195}, "nb de tirages dans ce rayon", fuchsia,
                              "ce nombre est  plus petit que 2 fois le rayon!");
    Edit_nb_fouille = creer_champ(p, "Edit_nb_fouille", {1204, 194, 30, 15}, "5", false, dix_points);
    Label18 = creer_etiquette(p, "Label18", {991, 228}, "indice de démarrage  (SI non aléatoire)", style_serre,
                              "d'une fois sur l'autre, on reprend après la dernire image affichée ET cette valeur se "
                              "met à jour automatiquement");
    Edit_indice_non_aleatoire = creer_champ(p, "Edit_indice_non_aleatoire", {1180, 226, 61, 15}, "0", false, dix_points);
    // The edits explain themselves with their labels' hints.
    Edit_rayon_rnd->setToolTip(Label9->toolTip());
    // The hint is copied once, so the labels must exist first, and a later change to a label's
    // hint would not reach its edit.
    Edit_nb_fouille->setToolTip(Label17->toolTip());
    Edit_indice_non_aleatoire->setToolTip(Label18->toolTip());

    RadioGroup_titre_ecran = creer_groupe_radio(p, "RadioGroup_titre_ecran", {1277, 149, 107, 68}, "afficher à l'écran",
                                                textes({"rien", "répertoire", "répertoire + nom"}), 1, style_serre);
    CheckBox_af_an = creer_case(p, "CheckBox_af_an", {1288, 221, 117, 17}, "affiche année mois");
}

// These controls only gather the choices. SpeedButton_valider_filtreClick is what hands over to
// the host's action_reinit.
void Tpanneau_options::creer_bloc_filtres()
{
    QWidget* p = Panel1;
    const Tstyle bleu{.couleur = couleur_bleu};
    const Tstyle bleu_dix{.couleur = couleur_bleu, .taille = 10};
    const Tstyle bleu_serre{.couleur = couleur_bleu, .taille = taille_serree};
    Label31 = creer_etiquette(p, "Label31", {1474, 4}, "Filtres",
                              {.couleur = couleur_bleu, .taille = 12, .gras = true, .souligne = true});
    // The order of the items is their meaning: RadioGroup_filtre_dateClick works on the index,
    // counted from 0. Items 1 to 4 show the start edits, 3 to 5 the end edits; so item 1 shows the
    // start alone, item 3 both, item 5 the end alone and item 0 neither. An item inserted or moved
    // needs the same change in that handler. In the drawn lines, dashes stand for the dates kept
    // and underscores for those left out.
    RadioGroup_filtre_date = creer_groupe_radio(p, "RadioGroup_filtre_date", {992, 38, 185, 127}, "Filtre des dates",
                                                textes({"toutes les dates   -----------------------",
                                                        "à partir de:           ____--------------",
                                                        "que:                    __-_________",
                                                        "de...à...               ____----------__",
                                                        "sauf de...à...       --------_____----",
                                                        "jusqu'à               -------------_____"}),
                                                0, bleu_serre);
    // One label heads both columns of edits below, the years at 1223 and the months at 1279, so
    // its inner spaces do the aligning.
    Label28 = creer_etiquette(p, "Label28", {1225, 26}, "année         mois", bleu);
    // Created before the labels and edits it surrounds, because Qt stacks later siblings on top.
    // It spans 1180 to 1341 across and 43 to 104 down, which takes in both rows of edits.
    Bevel2 = creer_biseau(p, "Bevel2", {1180, 43, 161, 61});
    Label29 = creer_etiquette(p, "Label29", {1206, 51}, "de", bleu);
    Label30 = creer_etiquette(p, "Label30", {1207, 74}, "à", bleu);
    // Each row works as a unit with its label: Label29 with these two edits, Label30 with the two
    // below. RadioGroup_filtre_dateClick shows or hides them together, so a control added to a row
    // must join its list there.
    Edit_annee_de = creer_champ(p, "Edit_annee_de", {1223, 50, 41, 15}, "2014", false, bleu_dix);
    Edit_mois_de = creer_champ(p, "Edit_mois_de", {1279, 50, 41, 15}, "10", false, bleu_dix);
    // The end of the range starts empty, unlike the start.
    Edit_annee_a = creer_champ(p, "Edit_annee_a", {1223, 73, 41, 15}, "", false, bleu_dix);
    Edit_mois_a = creer_champ(p, "Edit_mois_a", {1279, 73, 41, 15}, "", false, bleu_dix);

    CheckBox_contient = creer_case(p, "CheckBox_contient", {1353, 40, 84, 17}, "doit contenir", bleu,
                                   "le répertoire des images doit contenir les mots suivants");
    // The line break inside the hint splits the tooltip over two lines.
    Edit_contient = creer_champ(p, "Edit_contient", {1437, 40, 253, 15}, "divers avignon", false, bleu,
                                "  le répertoire des images doit \n"
                                "  contenir les mots suivants séparés par une virgule  ");
    CheckBox_ne_contient_pas = creer_case(p, "CheckBox_ne_contient_pas", {1353, 66, 118, 17}, "ne doit pas contenir",
                                          bleu, "le répertoire des images doit contenir les mots suivants");
    Edit_ne_contient_pas = creer_champ(p, "Edit_ne_contient_pas", {1472, 66, 217, 15}, "divers avignon", false, bleu,
                                       "  le répertoire des images ne doit pas  \n"
                                       "  contenir les mots suivants séparés par une virgule  ");
    // CheckBox1Click places the directory list before showing it: under the history list when
    // Panel3 is open, otherwise from Panel1's box.
    CheckBox1 = creer_case(p, "CheckBox1", {1353, 90, 338, 17}, "voir la liste filtrée",
                           {.couleur = couleur_bleu, .gras = true});
    CheckBox_fic_exclusion = creer_case(
        p, "CheckBox_fic_exclusion", {1352, 117, 261, 17}, "fichier d'exclusions (Lumenrepose_exclusions.txt)",
        bleu_serre,
        "fichier contenant les répertoires et images à ne pas afficher  (aide dans le fichier)  ");
    // The box before it runs to 1352 + 261 = 1613, while this button starts at 1606. Being created
    // later, the button lies on top and gets the clicks in the shared strip.
    SpeedButton1 = creer_bouton_plat(
        p, "SpeedButton1", {1606, 113, 81, 22}, "l'éditer", bleu,
        "éditer le fichier contenant les répertoires et images à ne pas afficher  (aide dans le fichier)  ");
    SpeedButton_valider_filtre =
        creer_bouton_plat(p, "SpeedButton_valider_filtre", {1510, 139, 179, 30}, "Valider les filtres",
                          {.couleur = couleur_bleu, .taille = 10, .gras = true},
                          "Relance l'application pour valider ces filtres et générer le nouvel index");
    // Works as a toggle: Button_param_avancerClick opens Panel3 and Panel2, or closes them if
    // Panel3 is already open.
    Button_param_avancer = creer_bouton(p, "Button_param_avancer", {1510, 177, 179, 30}, "Paramètres avancés",
                                        {.couleur = couleur_fuchsia, .gras = true});
    // Button2Click saves and nothing more, whereas Button_enreg_paramClick also marks a reinit for
    // the exit and closes the advanced panels.
    Button2 = creer_bouton(p, "Button2", {1510, 214, 178, 30}, "Enregistrer paramètres");
}
