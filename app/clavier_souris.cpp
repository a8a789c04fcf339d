// The keys of the show window, the mouse-speed watch and the orderly exit.
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "app/diaporama.h"
#include "app/indices.h"
#include "index/fichiers_index.h"
#include "options/panneau_options.h"
#include "platform/application.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "platform/messagerie.h"
#include "platform/temps.h"
#include "platform/touches.h"
#include "settings/fichiers_reglages.h"

bool Tdiapo::eventFilter(QObject* objet, QEvent* evenement)
{
    // The options panel floating in a window of its own is still this window's.
    const auto de_la_fenetre = [this](const QWidget* w) {
        return w && (w->window() == this || w->window() == panneau->Panel1->window());
    };
    if (evenement->type() == QEvent::ToolTip) {
        auto* controle = qobject_cast<QWidget*>(objet);
        if (de_la_fenetre(controle) && montrer_indice_durable(objet, evenement)) return true;
    }
    // Every key released in this window reaches FormKeyUp before its control.
    if (evenement->type() == QEvent::KeyRelease) {
        auto* cible = qobject_cast<QWidget*>(objet);
        auto* touche_relachee = static_cast<QKeyEvent*>(evenement);
        // A key a control leaves to its parents comes through here again for
        // each of them: it is one key all the same.
        // (A delivery's number is never given again; a few are kept, for the
        // keys released while a show runs inside the handling of another.)
        const std::pair<const QEvent*, uint64_t> vue{evenement, livraison_en_cours()};
        const bool deja_vue =
            vue.second != 0 && std::find(touches_vues_.begin(), touches_vues_.end(), vue) != touches_vues_.end();
        if (de_la_fenetre(cible) && !touche_relachee->isAutoRepeat() && !deja_vue) {
            touches_vues_[prochaine_touche_vue_++ % touches_vues_.size()] = vue;
            FormKeyUp(code_touche(touche_relachee->key()));
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void Tdiapo::FormKeyUp(int touche)
{
    a_l_abri([&] { touche_relachee(touche); });
}

void Tdiapo::touche_relachee(int touche)
{
    // Keys typed into a field never act on the show, Escape included.
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) return;
    // Escape and Q end everything at once, whatever runs. An exit that its
    // save stops (shown here) leaves the key to the show, as any other: a pause.
    if (touche == touche::echap || touche == touche::q) {
        a_l_abri([&] { quitter(); });
        if (moteur.termine()) return;
        if (en_demarrage_) {
            arret_parcours_ = true;
            return;
        }
        moteur.touche(touche);
        servir_moteur();
        return;
    }
    // During the start-up any other key stops the walk; the show then starts
    // on the images found.
    if (en_demarrage_) {
        arret_parcours_ = true;
        return;
    }
    // Taken where the show reads keys: at once when it is paused, else at
    // the running show's next wait or step, which its timer brings.
    moteur.touche(touche);
    servir_moteur();
}

void Tdiapo::servir_moteur()
{
    // Never inside itself: a key or the timer while an error box of a step
    // is open (or F3's question) only leaves its key to the engine, which
    // the loop below serves once the step is over.
    if (service_en_cours_) return;
    // Held while F3's viewer runs, as the show was under it; its end's Space
    // serves the show again.
    if (visionneuse_du_diaporama_ && panneau->visionneuse_en_cours()) return;
    visionneuse_du_diaporama_ = false;
    service_en_cours_ = true;
    // Each error ends one run (shown at this edge); the one it had
    // interrupted goes on.
    std::optional<int64_t> echeance;
    for (bool fini = false; !fini;)
        a_l_abri([&] {
            echeance = moteur.avancer();
            fini = true;
        });
    service_en_cours_ = false;
    planifier_moteur(echeance);
}

void Tdiapo::planifier_moteur(std::optional<int64_t> echeance)
{
    // One call planned at a time: the one for the same deadline stands, any
    // other is called off (it finds its number out of date).
    if (echeance == echeance_planifiee_) return;
    echeance_planifiee_ = echeance;
    const uint64_t numero = ++*appel_planifie_;
    if (!echeance) return;
    temps_.planifier(*echeance, [this, numero, jeton = std::weak_ptr<uint64_t>(appel_planifie_)] {
        // A window gone, or a call replaced since.
        const auto courant = jeton.lock();
        if (!courant || *courant != numero) return;
        echeance_planifiee_.reset();
        servir_moteur();
    });
}

void Tdiapo::panneau_par_espace(bool ouvert)
{
    panneau->fin_alerte_reinit();
    QWidget* p1 = panneau->Panel1;
    p1->setVisible(ouvert);
    p1->move(p1->x(), hauteur_ecran_ - p1->height() - 12);
    if (!ouvert) {
        panneau->Panel3->hide();
        panneau->Panel2->hide();
        panneau->afficher_petit_menu();
    }
}

bool Tdiapo::diaporama_du_repertoire()
{
    panneau->Button_tout_le_repClick(this);
    visionneuse_du_diaporama_ = panneau->visionneuse_en_cours();
    return visionneuse_du_diaporama_;
}

void Tdiapo::Timer1Timer()
{
    a_l_abri([&] {
        const QPoint position = dependances_.position_souris();
        souris.nb_tops += 1;
        const int64_t dx = std::abs(static_cast<int64_t>(position.x()) - souris.x_prec);
        const int64_t maintenant = temps_.maintenant_ms();
        // Speed in pixels per day / 1 000 000; ticks stamped alike count as
        // 10000 days apart, which makes any movement negligible.
        long double dt_jours = static_cast<long double>(maintenant - souris.t_prec) / 86400000.0L;
        if (dt_jours == 0) dt_jours = 10000;
        const long double vitesse = static_cast<long double>(dx) / dt_jours / 1000000.0L;
        // Not while a message box is open: the pointer goes to its button. A
        // failed save leaves the last position unrecorded, as the save ends the tick.
        const bool boite_ouverte = QApplication::activeModalWidget() != nullptr;
        // A limit below 1 would end the show at the least movement: the default's holds.
        const int32_t vmax = moteur.reglages.vmax < 1 ? 100 : moteur.reglages.vmax;
        // Drawn into a screen-saver framework's window, the framework watches
        // the input and ends the show itself (its preview lives beside the
        // pointer, and its unlock dialog comes over a running show).
        if (!panneau->Panel1->isVisible() && !boite_ouverte && !incrustee() && souris.nb_tops > 1 &&
            vitesse > vmax)
            quitter();
        souris.x_prec = position.x();
        souris.t_prec = maintenant;
    });
}

void Tdiapo::quitter()
{
    if (reinit_a_la_sortie) {
        // Missing files are no error; a folder that refuses to let them go
        // refuses the save that follows too, which reports it.
        (void)supprimer_fichier(chemin_marqueur(dossier_donnees()));
        (void)supprimer_fichier(chemin_fichier_rep_crt());
    }
    // A field the user can correct stops the exit: the program goes on. A
    // disk that refuses the save is nothing the panel can mend: the error is
    // shown and the show ends all the same, the old files left whole.
    if (param_modifies) {
        try {
            enregistrer_parametres();
        } catch (const erreur_es& e) {
            montrer_erreur(e);
        }
    }
    moteur.index.toutes_img.vider();
    curseur_visible(true);
    // Where terminer returns (tests), a running walk winds down too.
    arret_parcours_ = true;
    terminer(1);
}

void Tdiapo::aPanel_sauve_param_et_BD0_et_quitterClick()
{
    param_modifies = true;
    reinit_a_la_sortie = true;
    // A disk that refuses the save is told once, and the run ends as at Escape.
    try {
        enregistrer_parametres();
    } catch (const erreur_es& e) {
        montrer_erreur(e);
        param_modifies = false;
    }
    quitter();
}

void Tdiapo::Panel_continuer_clik()
{
    a_l_abri([&] {
        enregistrer_parametres();
        ListBox_rep->hide();
        touche_relachee(touche::espace);
    });
}

void Tdiapo::Button_quitClick()
{
    a_l_abri([&] {
        centrer_souris();
        if (messagerie().confirmer("\n     Quitter ?")) quitter();
    });
}

void Tdiapo::centrer_souris()
{
    // The centre of the show's screen, which need not be the desktop's left one.
    dependances_.placer_souris(mapToGlobal(QPoint(largeur_ecran_ / 2, hauteur_ecran_ / 2)));
}
