/*
 * Works out the rectangles of the panels by plain arithmetic, with no state kept between calls.
 * One of the two layout functions comes first and gives Panel1's box with the button positions of
 * its top row. That box then places Panel3, and Panel3's box places Panel2. The directory list
 * hangs either under the history list or above Panel1.
 */
#include "options/geometrie_panneau.h"

namespace {

constexpr int largeur_compacte = 1001;
constexpr int largeur_complete = 1700;
constexpr int marge_bas = 12;  // between Panel1 and the bottom of the screen

// Centred horizontally (C++ division truncates toward zero, as the layout
// wants: a screen narrower than the panel gives a negative left), bottom edge
// a little above the bottom of the screen.
Tboite_panneau placer_panel1(Ttaille_panneau ecran, int largeur, int hauteur)
{
    // On a screen 800 wide the compact strip gets (800 - 1001) / 2 = -100, so it overhangs both
    // sides almost equally.
    return {(ecran.largeur - largeur) / 2, ecran.hauteur - hauteur - marge_bas, largeur, hauteur};
}

}  // namespace

Tdisposition_panneau disposition_compacte(Ttaille_panneau ecran, const Tboite_panneau& bouton_retour)
{
    Tdisposition_panneau d;
    // The button's top margin is counted twice, once above and once below: top 8 and height 25
    // give 41.
    d.panel1 = placer_panel1(ecran, largeur_compacte, 2 * bouton_retour.haut + bouton_retour.hauteur);
    d.rangee = {.continuer = 123,
                .retour = 311,
                .avance = 367,
                .ouvrir_rep_img = 424,
                .avec_sans_option = 644,
                .quit = 744,
                .close_param = 849,
                .tout_le_rep = 878};
    return d;
}

Tdisposition_panneau disposition_complete(Ttaille_panneau ecran, const Tboite_panneau& label20, int largeur_close_param)
{
    Tdisposition_panneau d;
    d.panel1 = placer_panel1(ecran, largeur_complete, label20.haut + label20.hauteur + 8);
    // Only close_param is computed, from the right edge: a button 25 wide lands at 1700 - 25 - 8 =
    // 1667.
    d.rangee = {.continuer = 475,
                .retour = 663,
                .avance = 719,
                .ouvrir_rep_img = 769,
                .avec_sans_option = 1082,
                .quit = 123,
                .close_param = largeur_complete - largeur_close_param - 8,
                .tout_le_rep = 990};
    return d;
}

Tboite_panneau boite_panel3(const Tboite_panneau& panel1, Ttaille_panneau panel3)
{
    // With Panel1 at left 459 and 1001 wide, a Panel3 of 300 starts at 1160; both end at 1460. The
    // gap between them is 2 pixels.
    return {panel1.gauche + panel1.largeur - panel3.largeur, panel1.haut - panel3.hauteur - 2, panel3.largeur, panel3.hauteur};
}

Tboite_panneau boite_panel2(const Tboite_panneau& panel3, Ttaille_panneau panel2)
{
    return {panel3.gauche - panel2.largeur - 2, panel3.haut, panel2.largeur, panel2.hauteur};
}

Tboite_panneau boite_liste_rep_sous_historique(const Tboite_panneau& liste_passee, Ttaille_panneau liste_rep)
{
    // The left is fixed at 8, whatever the left of the history list.
    return {8, liste_passee.haut + liste_passee.hauteur + 8, liste_rep.largeur, liste_rep.hauteur};
}

Tboite_panneau boite_liste_rep_sur_panel1(const Tboite_panneau& panel1, Ttaille_panneau liste_rep)
{
    return {panel1.gauche + panel1.largeur - liste_rep.largeur, panel1.haut - liste_rep.hauteur - 8, liste_rep.largeur,
            liste_rep.hauteur};
}
