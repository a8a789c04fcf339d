// The two layouts of Panel1, the places of the advanced panels and of the
// directory list, and the look of the reinitialise button.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "options/hote_options.h"
#include "options/panneau_flottant.h"
#include "options/panneau_options.h"

namespace {

// The position is relative to the parent widget, the same frame placer writes in, so a box read
// here can be put back unchanged.
Tboite_panneau boite(const QWidget* w)
{
    return {w->x(), w->y(), w->width(), w->height()};
}

Ttaille_panneau taille(const QWidget* w)
{
    return {w->width(), w->height()};
}

void placer(QWidget* w, const Tboite_panneau& b)
{
    w->setGeometry(b.gauche, b.haut, b.largeur, b.hauteur);
}

// The top stays as it was, so the layout's row gives only left edges.
void deplacer_en_x(QWidget* w, int gauche)
{
    w->move(gauche, w->y());
}

// Neither shown nor hidden by the caller: its own flag, not the window's.
bool visible(const QWidget* w)
{
    return !w->isHidden();
}

}  // namespace

// flottaison_ is made by relier_repertoires_et_albums, which must have run before the first layout
// is applied.
void Tpanneau_options::appliquer(const Tdisposition_panneau& d)
{
    // A layout puts a floating panel back in its place.
    flottaison_->rattacher();
    // Set after the reattachment, so this box has the last word on Panel1's geometry.
    placer(Panel1, d.panel1);
    deplacer_en_x(Panel_continuer, d.rangee.continuer);
    deplacer_en_x(Button_retour, d.rangee.retour);
    deplacer_en_x(Button_avance, d.rangee.avance);
    deplacer_en_x(Panel_ouvrir_rep_img, d.rangee.ouvrir_rep_img);
    deplacer_en_x(Button_avec_sans_option, d.rangee.avec_sans_option);
    deplacer_en_x(Button_quit, d.rangee.quit);
    deplacer_en_x(Button_close_param, d.rangee.close_param);
    deplacer_en_x(Button_tout_le_rep, d.rangee.tout_le_rep);
}

// A checked CheckBox_grand_menu turns this into the full layout, whoever the caller is.
void Tpanneau_options::afficher_petit_menu()
{
    if (CheckBox_grand_menu->isChecked()) {
        afficher_grand_menu();
        return;
    }
    // The caption is also the state: Button_avec_sans_optionClick compares it with this exact
    // word.
    Button_avec_sans_option->setText(QStringLiteral("options"));
    // The button's box is read before appliquer moves it, so its left edge is still that of the
    // layout being left. Its top and size do not change with the layouts.
    appliquer(disposition_compacte({hote_.largeur_ecran(), hote_.hauteur_ecran()}, boite(Button_retour)));
}

void Tpanneau_options::afficher_grand_menu()
{
    Button_avec_sans_option->setText(QString::fromUtf8("moins d'options"));
    appliquer(disposition_complete({hote_.largeur_ecran(), hote_.hauteur_ecran()}, boite(Label20),
                                   Button_close_param->width()));
    // Panel1's box is read back only now: before appliquer it would still be the old layout's.
    // Panel2 is then placed from Panel3's new box. Neither panel is shown or hidden here.
    const Tboite_panneau p3 = boite_panel3(boite(Panel1), taille(Panel3));
    placer(Panel3, p3);
    placer(Panel2, boite_panel2(p3, taille(Panel2)));
}

// With CheckBox_grand_menu checked, a click on "moins d'options" goes through afficher_petit_menu
// and comes back to the full layout.
void Tpanneau_options::Button_avec_sans_optionClick()
{
    if (Button_avec_sans_option->text() == QStringLiteral("options")) afficher_grand_menu();
    else afficher_petit_menu();
}

void Tpanneau_options::alerte_reinit()
{
    // White on red lasts until fin_alerte_reinit; repaint draws it at once instead of waiting for
    // the event loop.
    colorer_fond(aPanel_sauve_param_et_BD0_et_quitter, couleur_rouge);
    colorer_texte(aPanel_sauve_param_et_BD0_et_quitter, couleur_blanc);
    aPanel_sauve_param_et_BD0_et_quitter->repaint();
}

void Tpanneau_options::fin_alerte_reinit()
{
    colorer_fond(aPanel_sauve_param_et_BD0_et_quitter, couleur_face_bouton());
    colorer_texte(aPanel_sauve_param_et_BD0_et_quitter, couleur_rouge);
    aPanel_sauve_param_et_BD0_et_quitter->repaint();
}

void Tpanneau_options::Button_param_avancerClick()
{
    // Panel3's flag decides for all three widgets, so after Button4Click has hidden them the next
    // click opens them again.
    const bool ouvrir = !visible(Panel3);
    Panel3->setVisible(ouvrir);
    Panel2->setVisible(ouvrir);
    // The history list comes along only when asked for.
    liste_passee_->setVisible(ouvrir && CheckBox_voir_liste_300->isChecked());
}

void Tpanneau_options::placer_liste_rep_sous_historique()
{
    // A hidden widget keeps its geometry, so the history list serves as a reference even when it
    // is not shown.
    placer(liste_rep_, boite_liste_rep_sous_historique(boite(liste_passee_), taille(liste_rep_)));
}

void Tpanneau_options::CheckBox_voir_idxClick()
{
    // Placed before being shown, so the list does not jump. CheckBox1Click drives the same list:
    // the last box clicked decides its place and whether it is seen.
    placer_liste_rep_sous_historique();
    liste_rep_->setVisible(CheckBox_voir_idx->isChecked());
}

void Tpanneau_options::CheckBox1Click()
{
    if (visible(Panel3)) placer_liste_rep_sous_historique();
    else placer(liste_rep_, boite_liste_rep_sur_panel1(boite(Panel1), taille(liste_rep_)));
    liste_rep_->setVisible(CheckBox1->isChecked());
}
