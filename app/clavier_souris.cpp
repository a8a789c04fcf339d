// The keys of the show window, the mouse-speed watch and the orderly exit.
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "app/diaporama.h"
#include "app/indices.h"
#include "index/fichiers_index.h"
#include "options/panneau_options.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "platform/messagerie.h"
#include "platform/temps.h"
#include "platform/touches.h"
#include "settings/fichiers_reglages.h"

bool Tdiapo::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::ToolTip) {
        auto* controle = qobject_cast<QWidget*>(objet);
        if (controle && controle->window() == this && montrer_indice_durable(objet, evenement)) return true;
    }
    // Every key released in this window reaches FormKeyUp before its control.
    if (evenement->type() == QEvent::KeyRelease) {
        auto* cible = qobject_cast<QWidget*>(objet);
        auto* touche_relachee = static_cast<QKeyEvent*>(evenement);
        if (cible && cible->window() == this && !touche_relachee->isAutoRepeat()) {
            const int code = code_touche(touche_relachee->key());
            if (code != 0) FormKeyUp(code);
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void Tdiapo::FormKeyUp(int touche)
{
    // Keys typed into a field never act on the show, Escape included.
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) return;
    arret = true;
    derniere_touche = touche;
    if (touche == touche::echap || touche == touche::q) quitter();
    if (touche == touche::f3) return;  // the whole-folder slideshow comes with the viewer
    if (derniere_touche == touche::espace) action_espace();
    if (derniere_touche == touche::gauche || derniere_touche == touche::droite) boucle_diaporama();
}

void Tdiapo::action_espace()
{
    panneau->fin_alerte_reinit();
    derniere_touche = 0;
    QWidget* p1 = panneau->Panel1;
    p1->setVisible(!p1->isVisible());
    p1->move(p1->x(), hauteur_ecran_ - p1->height() - 12);
    if (!p1->isVisible()) {
        panneau->Panel3->hide();
        panneau->Panel2->hide();
        panneau->afficher_petit_menu();
    }
    if (p1->isVisible()) {
        mode_tirage = 0;
        curseur_visible(true);
    } else {
        rejouer_historique();
        if (arret_definitif_) return;
        mode_tirage = 1;
        curseur_visible(false);
    }
    boucle_diaporama();
}

void Tdiapo::Timer1Timer()
{
    const QPoint position = dependances_.position_souris();
    souris.nb_tops += 1;
    const int64_t dx = std::abs(static_cast<int64_t>(position.x()) - souris.x_prec);
    const int64_t maintenant = temps_.maintenant_ms();
    // Speed in pixels per day / 1 000 000; ticks stamped alike count as
    // 10000 days apart, which makes any movement negligible.
    long double dt_jours = static_cast<long double>(maintenant - souris.t_prec) / 86400000.0L;
    if (dt_jours == 0) dt_jours = 10000;
    const long double vitesse = static_cast<long double>(dx) / dt_jours / 1000000.0L;
    if (!panneau->Panel1->isVisible() && souris.nb_tops > 1 && vitesse > variables.vmax) quitter();
    souris.x_prec = position.x();
    souris.t_prec = maintenant;
}

void Tdiapo::quitter()
{
    if (reinit_a_la_sortie) {
        supprimer_fichier(chemin_marqueur(dossier_donnees()));
        supprimer_fichier(chemin_fichier_rep_crt());
    }
    // A failed save shows its message and keeps the program running.
    if (param_modifies) enregistrer_parametres();
    index.toutes_img.vider();
    curseur_visible(true);
    // Where terminer returns (tests), every running loop and wait winds down.
    arret = true;
    arret_definitif_ = true;
    terminer(1);
}

void Tdiapo::aPanel_sauve_param_et_BD0_et_quitterClick()
{
    param_modifies = true;
    reinit_a_la_sortie = true;
    enregistrer_parametres();
    quitter();
}

void Tdiapo::Panel_continuer_clik()
{
    enregistrer_parametres();
    ListBox_rep->hide();
    FormKeyUp(touche::espace);
}

void Tdiapo::Button_quitClick()
{
    centrer_souris();
    if (messagerie().confirmer("\n     Quitter ?")) quitter();
}

void Tdiapo::centrer_souris()
{
    dependances_.placer_souris(QPoint(largeur_ecran_ / 2, hauteur_ecran_ / 2));
}
