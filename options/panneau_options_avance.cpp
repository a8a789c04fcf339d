// Panel3, the advanced panel "ZOOM param", and Panel2, the screen saver.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "options/panneau_options.h"

// Positions are relative to Panel3, whose size, 537 by 545, is set in the constructor. The width
// is repeated below for the viewer's path: 537 - 317 - 2 leaves it 218 pixels, so a change of the
// panel's width must be made in both places. The signals are connected later, so the starting
// values given here trigger no handler.
void Tpanneau_options::creer_panel3()
{
    QWidget* p = Panel3;
    Label14 = creer_etiquette(p, "Label14", {206, 10}, "ZOOM param", {.couleur = couleur_marron, .taille = 12, .gras = true});
    Button_enreg_param = creer_bouton(p, "Button_enreg_param", {368, 8, 132, 27}, "Enregistrer et continuer");
    Button4 = creer_bouton(p, "Button4", {507, 7, 22, 28}, "X");
    RadioGroup_sous_rep_recursif = creer_groupe_radio(p, "RadioGroup_sous_rep_recursif", {13, 25, 132, 72},
                                                      "Sous-répertoires à lire", textes({"aucun", "tous"}), 1);
    Label10 = creer_etiquette(p, "Label10", {148, 50}, "vitesse max souris => quitter", {},
                              "adaptez la valeur pour éviter les sorties \"accidentelles\"");
    Edit_vmax = creer_champ(p, "Edit_vmax", {289, 49, 33, 15}, "100", false, style_dix_points);
    // Taken from the label, so that the caption and its edit keep one and the same hint; Label10
    // must be made first.
    Edit_vmax->setToolTip(Label10->toolTip());
    RadioGroup_exclusion = creer_groupe_radio(
        p, "RadioGroup_exclusion", {344, 47, 185, 89}, "Exclusion répertoire(s)",
        textes({"++  ou  §  dans le nom = exclus", "indifférent", "que ceux contenant  ++  ou  § "}), 0);

    Label15 = creer_etiquette(p, "Label15", {122, 139}, "zoom max en 1/10ème");
    // Counted in tenths, as the caption says: 16 reads as a zoom of 1.6.
    Edit_zoom_s_dix = creer_champ(p, "Edit_zoom_s_dix", {277, 136, 54, 21}, "16", true);
    CheckBox_grand_menu = creer_case(p, "CheckBox_grand_menu", {349, 141, 133, 17}, "grand menu constant");
    Label16 = creer_etiquette(p, "Label16", {164, 164}, "nb d'itérations");
    Edit_inc_pixel = creer_champ(p, "Edit_inc_pixel", {277, 161, 54, 21}, "250", true);
    // Made here but connected in the constructor, once the renaming panel it opens exists.
    SpeedButton2 = creer_bouton_plat(p, "SpeedButton2", {347, 168, 180, 25}, "renommage par lot",
                                     {.couleur = couleur_rouge, .gras = true}, nullptr);
    const char* decalage = "40 % permet de stabiliser le centre de l'image pendant le zoom";
    Label7 = creer_etiquette(p, "Label7", {107, 190}, "décalage vers le bas (0 à 100%)", {}, decalage);
    Edit_haut = creer_champ(p, "Edit_haut", {277, 186, 54, 21}, "100", true, {}, decalage);

    // Called at this point so that creation follows the panel from top to bottom: Qt's default tab
    // order is the order of creation, and the effects lie between Edit_haut and the viewer's row.
    creer_panel3_effets();

    const char* visionneuse = " autre que XnView, cette info sera  enregistrée pour les prochaines fois ";
    Label12 = creer_etiquette(p, "Label12", {16, 475}, "Programme de visualisation du répertoire image courant",
                              style_serre, visionneuse);
    // Has an icon in place of a caption; it comes from the current Qt style, so no image file is
    // needed.
    SpeedButton_xnview = creer_bouton_plat(p, "SpeedButton_xnview", {288, 472, 23, 22}, nullptr, {},
                                           " choix d'un autre logiciel que XnView", QStyle::SP_DirOpenIcon);
    // A long path of the viewer stops at the panel's right edge.
    xnview_alternative_Label = creer_etiquette_bornee(p, "xnview_alternative_Label", {317, 476}, "exécutable (*.exe)",
                                                      537 - 317 - 2, {}, visionneuse);
    CheckBox_xnview_rep_et_nom =
        creer_case(p, "CheckBox_xnview_rep_et_nom", {16, 496, 252, 17}, "xnview => répertoire ET nom (relance obligatoire)",
                   style_serre, " en plus du répertoire, le nom du fichier sera transféré au visualisateur ");
    Label19 = creer_etiquette(p, "Label19", {343, 497}, "index de la dernière image ");
    Label5 = creer_etiquette(p, "Label5", {478, 497}, "n");
    Label3 = creer_etiquette(p, "Label3", {18, 522}, "ligne de commande", {}, " ligne de commande passée à Lumenrepose ");
    // This row is the lowest one: CheckBox_voir_idx ends at 520 + 17 = 537, leaving 8 pixels of
    // the panel's height.
    CheckBox_voir_liste_300 = creer_case(p, "CheckBox_voir_liste_300", {263, 519, 122, 17}, "voir la liste des 300");
    CheckBox_voir_idx = creer_case(p, "CheckBox_voir_idx", {416, 520, 97, 17}, "voir idx rep");
}

// The effects and, on the row of each, the durations it takes.
void Tpanneau_options::creer_panel3_effets()
{
    QWidget* p = Panel3;
    // The digit in an edit's name is the place of its effect in this list, counted from 0: the
    // third line, "1 puis 1 à SBN", goes with Edit_dt2_a and Edit_dt2_b. Inserting or reordering
    // an effect shifts that match. The group ends at x = 8 + 353 = 361, just before the first
    // column of edits at 370.
    Rdg1 = creer_groupe_radio(p, "Rdg1", {8, 208, 353, 253}, "Effets",
                              textes({"reste à 1  (sans zoom =1 )                        1 durée",
                                      "SBN  (Sans Bandes Noires)                     1 durée",
                                      "1   puis  1 à SBN                                     2 durées",
                                      "1 à SBN  (Sans Bandes Noires)   lent      2 durées + zoom lent",
                                      "1 à zoom lent fixé                                     2 durées + zoom lent",
                                      "SBN à zoom lent fixé                                2 durées + zoom lent"}),
                              0);
    // The first two effects take a single duration and have no second edit. The heights are set by
    // hand to face the radio buttons, so a change to the group's height or to its number of lines
    // means moving the edits too.
    Edit_dt0_a = creer_champ(p, "Edit_dt0_a", {370, 229, 49, 21}, "5000", true);
    Edit_dt1_a = creer_champ(p, "Edit_dt1_a", {370, 265, 49, 21}, "2000", true);
    Edit_dt2_a = creer_champ(p, "Edit_dt2_a", {370, 301, 49, 21}, "2000", true);
    Edit_dt2_b = creer_champ(p, "Edit_dt2_b", {437, 301, 49, 21}, "2000", true);
    Edit_dt3_a = creer_champ(p, "Edit_dt3_a", {370, 341, 49, 21}, "2000", true);
    Edit_dt3_b = creer_champ(p, "Edit_dt3_b", {437, 341, 49, 21}, "2000", true);
    Edit_dt4_a = creer_champ(p, "Edit_dt4_a", {370, 381, 49, 21}, "2000", true);
    Edit_dt4_b = creer_champ(p, "Edit_dt4_b", {437, 381, 49, 21}, "2000", true);
    Edit_dt5_a = creer_champ(p, "Edit_dt5_a", {370, 426, 49, 21}, "2000", true);
    Edit_dt5_b = creer_champ(p, "Edit_dt5_b", {440, 426, 49, 21}, "2000", true);
}

// Panel2 holds a title that acts as a button and, in Panel4, the delay with its validation.
// Positions inside Panel4 count from its own corner: Edit1 at (40, 44) lies at (52, 76) in Panel2.
void Tpanneau_options::creer_panel2()
{
    Label25 = creer_etiquette(Panel2, "Label25", {49, 11}, "écran de veille",
                              {.couleur = couleur_marron, .taille = 12, .gras = true});
    // A QLabel has no clicked signal, so eventFilter makes the click out of a press and a release,
    // and starts the reinitialise action. It recognises the label by its pointer, which must be
    // set before.
    Label25->installEventFilter(this);
    Panel4 = creer_panneau(Panel2, "Panel4", {12, 32, 225, 121});
    Label2 = creer_etiquette(Panel4, "Label2", {8, 8},
                             "Délai avant mise en route (en secondes)      Efffectif au prochain redémarrage");
    // Word-wrapped in its design width; its height follows its lines.
    Label2->setWordWrap(true);
    // Asked after setWordWrap, since the height must count the wrapped lines. Both 199 must stay
    // equal, or the height would belong to another width. From y = 8 the text has 36 pixels before
    // it reaches Edit1 at 44.
    Label2->resize(199, Label2->heightForWidth(199));
    // In seconds, as Label2 says. The text is read only on validation, where anything but a whole
    // number raises erreur_conversion.
    Edit1 = creer_champ(Panel4, "Edit1", {40, 44, 119, 21}, "60", true);
    ButtonValidationDelai = creer_bouton(Panel4, "ButtonValidationDelai", {38, 80, 121, 25}, "Validation délai ", {},
                                         "ça va être validé au prochain démarrage    ");
}
