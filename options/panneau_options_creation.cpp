// Panel1, left part: the top row, the root directories with the reinitialise
// button, and the current image with the albums.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "options/panneau_options.h"

// Positions are relative to Panel1. The continue, back, forward, quit and close controls get no
// handler from this class: the show window connects them through the public members, so renaming
// or dropping one touches that side too.
void Tpanneau_options::creer_rangee_haut()
{
    QWidget* p = Panel1;
    Label11 = creer_etiquette(p, "Label11", {3, 3}, "Lumenrepose", {.couleur = couleur_vert, .gras = true});
    Label21 = creer_etiquette(p, "Label21", {18, 17}, "n", {.couleur = couleur_bleu},
                              "nombre d'images : indice de l'image affichée (300 au max) ");
    Panel_continuer = creer_panneau_bouton(p, "Panel_continuer", {123, 6, 185, 27}, "continuer [Espace]",
                                           {.couleur = couleur_bleu, .taille = 10, .gras = true},
                                           "----------> pour reprendre le diaporama où il s'était arrêté ", 2);
    colorer_fond(Panel_continuer, couleur_jaune);
    Button_retour = creer_bouton(p, "Button_retour", {311, 6, 49, 27}, "<", style_gras,
                                 "-------> parmis les 300 dernières affichées  [flèche Gauche]");
    Button_avance = creer_bouton(p, "Button_avance", {367, 6, 49, 27}, ">", {},
                                 "-------> parmis les 300 dernières affichées  [flèche Droite]");
    // Shares its handler with Panel_ouvrir_repA and Panel_ouvrir_repB. The handler is passed the
    // button that was clicked, and chooses from it between the image's folder and an album.
    Panel_ouvrir_rep_img =
        creer_panneau_bouton(p, "Panel_ouvrir_rep_img", {424, 6, 217, 27}, "ouvrir le répertoire de l'image",
                             {.couleur = couleur_marron, .gras = true}, "-------> visualise le répertoire dans XnView  ", 2);
    Button_avec_sans_option = creer_bouton(p, "Button_avec_sans_option", {644, 6, 95, 27}, "options", {},
                                           "-------> afficher les options disponibles ");
    Button_quit = creer_bouton(p, "Button_quit", {744, 6, 101, 27}, " quitter (Esc)");
    Button_close_param = creer_bouton(p, "Button_close_param", {849, 6, 22, 27}, "X",
                                      {.couleur = couleur_rouge, .taille = 10, .gras = true},
                                      "-------> comme Continuer (espace)");
    // Ends the row at x = 875 + 93 = 968, well inside the 1700 pixels of the panel.
    Button_tout_le_rep = creer_bouton(p, "Button_tout_le_rep", {875, 6, 93, 27}, "DIAPORAMA - F3 ", {},
                                      "-------> diaporama simple du répertoire de l'image ");
}

// The root folders, with the controls that add and remove them and the one that reinitialises. The
// order of creation counts here, since a later sibling is drawn above an earlier one.
void Tpanneau_options::creer_bloc_repertoires()
{
    QWidget* p = Panel1;
    Panel_ajout_rep = creer_panneau_bouton(p, "Panel_ajout_rep", {10, 56, 107, 23}, "ajouter un répertoire",
                                           {.couleur = couleur_marron}, "-------> à la liste ci-dessous ");
    Panel_sup_rep = creer_panneau_bouton(p, "Panel_sup_rep", {127, 54, 161, 25}, "supprimer la sélection",
                                         {.couleur = couleur_marron},
                                         "-------> supprime les lignes sélectionnées de la liste ci-dessous ");
    // The palette's selection colour links the button to what it deletes, the selected lines. It
    // is read once, at creation.
    colorer_fond(Panel_sup_rep, Panel_sup_rep->palette().color(QPalette::Highlight));
    aPanel_sauve_param_et_BD0_et_quitter = creer_panneau_bouton(
        p, "aPanel_sauve_param_et_BD0_et_quitter", {311, 54, 226, 27}, "Réinitialiser = enregistre + quitter et Relancer",
        {.couleur = couleur_rouge}, "-------> réinitialise l'index des images avec tous les nouveaux répertoires ");
    Label8 = creer_etiquette(p, "Label8", {566, 61}, "Esc = quitter");

    // Made before the list so as to lie beneath it, with an empty rectangle for now because its
    // size is taken from the list further down.
    Bevel1 = creer_biseau(p, "Bevel1", {});
    CheckListBox_rep = new Tliste_cochee(p);
    // The list is built without a creer_ helper, so its name must be given by hand; the settings
    // are bound to controls by object name.
    CheckListBox_rep->setObjectName(QStringLiteral("CheckListBox_rep"));
    CheckListBox_rep->setFrameShape(QFrame::NoFrame);
    colorer_texte(CheckListBox_rep, couleur_marron);
    // Bevel1 copies this rectangle once, one pixel larger on each side: (8, 96, 641, 89) gives (7,
    // 95, 643, 91). Code that moves or resizes the list must do the same for the frame.
    CheckListBox_rep->setGeometry(8, 96, 641, 89);
    // The frame drawn by Bevel1 stands in for the list's missing border.
    Bevel1->setGeometry(CheckListBox_rep->geometry().adjusted(-1, -1, 1, 1));

    // Up to Label18, whose row it shares.
    Label20 = creer_etiquette_bornee(p, "Label20", {12, 233}, "ligne", 991 - 12 - 2);
    // Has 485 - 402 = 83 pixels before it runs into Label_delai on the same row.
    Label_etat = creer_etiquette(p, "Label_etat", {402, 208}, "état", {.couleur = couleur_marron, .gras = true});
    Label_delai = creer_etiquette(p, "Label_delai", {485, 208}, "délai", {.couleur = couleur_marron, .gras = true});
    // Filled after a walk; the title line tells it only until the first image.
    Label_noms_ignores = creer_etiquette(p, "Label_noms_ignores", {12, 191}, "", {.couleur = couleur_rouge, .gras = true});
    // Without this the empty label would count as shown with Panel1; afficher_noms_ignores decides
    // when there is something to tell.
    Label_noms_ignores->hide();

    ListBox_tmp = creer_liste_invisible(p, "ListBox_tmp", {697, 192});
    ListBox_param = creer_liste_invisible(p, "ListBox_param", {665, 192});
    // A second list with check boxes, kept hidden. It has a position but no size of its own, and
    // needs the explicit hide() to stay out of sight when Panel1 is shown.
    CheckListBox_rep_flag = new Tliste_cochee(p);
    CheckListBox_rep_flag->setObjectName(QStringLiteral("CheckListBox_rep_flag"));
    CheckListBox_rep_flag->move(705, 39);
    CheckListBox_rep_flag->hide();
}

// The current image's folder and name, then one row per album: copy, open, choose, and the album's
// path. Row B repeats row A 34 pixels lower, at 162 instead of 128.
void Tpanneau_options::creer_bloc_image()
{
    QWidget* p = Panel1;
    const Tstyle marron_gras{.couleur = couleur_marron, .gras = true};
    // Right-aligned: grows leftwards from the end of its design caption
    // (ajuster_a_la_legende), as far as the panel's left margin.
    Label_repertoire =
        creer_etiquette_bornee(p, "Label_repertoire", {844, 39}, "répertoire image", QWIDGETSIZE_MAX, marron_gras);
    Label_repertoire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The right edge is known only once the caption has been measured, so creation sets no limit
    // and this line does. If the caption were 100 wide, the edge would be 844 + 100 = 944 and the
    // limit 936, which puts the left end of the longest text at 8. Changing the caption or the
    // font beforehand moves that edge.
    Label_repertoire->setMaximumWidth(Label_repertoire->x() + Label_repertoire->width() - 8);
    // The other labels grow rightwards, up to their neighbour: the date filter here.
    Label_nom_img = creer_etiquette_bornee(p, "Label_nom_img", {861, 62}, "nom image", 992 - 861 - 2, marron_gras);
    Button_aide = creer_bouton(p, "Button_aide", {905, 91, 24, 24}, "?",
                               {.couleur = couleur_rouge, .taille = 10, .gras = true}, "Aide");

    Button_album_a = creer_bouton(p, "Button_album_a", {653, 128, 132, 27}, "Copier vers album A", style_gras,
                                  "copie l'image dans le répertoire A");
    Panel_ouvrir_repA = creer_panneau_bouton(p, "Panel_ouvrir_repA", {794, 128, 49, 27}, "ouvrir", marron_gras,
                                             "visualise l'album A", 2);
    SpeedButton_album_A = creer_bouton_plat(p, "SpeedButton_album_A", {853, 128, 27, 27}, nullptr, {},
                                            "choix du répertoire de l'album A", QStyle::SP_DirIcon);
    // The date filter starts at 992, which leaves 992 - 889 - 2 = 101 pixels. The path of album B,
    // on a lower row, goes as far as CheckBox_rnd and gets 1045 - 889 - 2 = 154. These limits are
    // plain numbers: moving a neighbour means changing them here.
    rep_album_A = creer_etiquette_bornee(p, "rep_album_A", {889, 136}, "répertoire album A", 992 - 889 - 2);

    // Its hint is the one of album A by mistake; hints are off for it.
    Button_album_B = creer_bouton(p, "Button_album_B", {654, 162, 131, 27}, "Copier vers album B", style_gras,
                                  "copie l'image dans le répertoire A");
    // A dynamic property, looked up by its text at run time: a misspelt name would compile and
    // simply have no effect.
    Button_album_B->setProperty("indice_masque", true);
    Panel_ouvrir_repB = creer_panneau_bouton(p, "Panel_ouvrir_repB", {794, 162, 49, 27}, "ouvrir", marron_gras,
                                             "visualise l'album B", 2);
    SpeedButton_album_B = creer_bouton_plat(p, "SpeedButton_album_B", {854, 162, 27, 27}, nullptr, {},
                                            "choix du répertoire de l'album B", QStyle::SP_DirIcon);
    // Up to CheckBox_rnd.
    rep_album_B = creer_etiquette_bornee(p, "rep_album_B", {889, 168}, "répertoire album B", 1045 - 889 - 2);

    Label13 = creer_etiquette(p, "Label13", {856, 197}, "ntot");
    Button1 = creer_bouton(p, "Button1", {744, 200, 73, 17}, "320 jpg");
    // Hidden, yet connected like the others in relier_evenements, so showing it is enough to bring
    // it into use.
    Button1->hide();
}
