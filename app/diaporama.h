#pragma once
// The show window: black, borderless, covering the screen; the options panel
// opens over its bottom. It runs the start-up, takes every key, watches the
// mouse and ends the program in order.
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "index/filtres.h"
#include "index/toutes_img.h"
#include "options/hote_options.h"
#include "settings/fichier_prm.h"
#include "settings/fichiers_reglages.h"
#include "settings/table_reglages.h"
#include "show/geometrie_effets.h"
#include "show/image_preparee.h"
#include "show/selection.h"

class QLabel;
class QListWidget;
class QTimer;
class Tprechargeur;
class Tvue_image;
class Tpanneau_options;
class Ttemps;

// What the window takes from the world; tests give their own.
struct Tdependances_diapo {
    Ttemps* temps = nullptr;                   // nullptr: the machine's clock
    std::function<QPoint()> position_souris;   // default: the pointer on the screen
    std::function<void(QPoint)> placer_souris; // default: moves the pointer
    std::function<void(int)> terminer;         // default: ends the process at once
    QSize ecran;                               // empty: the primary screen's size
    std::function<uint64_t()> graine;          // default: the clock, in nanoseconds
    std::function<void(int32_t, int32_t, uint8_t)> tonalite;  // default: jouer_tonalite
    std::function<void(const std::string&)> montree;           // told each image shown with its effect
};

class Tdiapo : public QWidget, public Thote_options {
    Q_OBJECT
public:
    // caractere: the run mode's character, shown on the advanced panel.
    Tdiapo(const std::string& caractere, Tdependances_diapo dependances = {}, QWidget* parent = nullptr);
    ~Tdiapo() override;

    // The start-up sequence, then the first run of the show; an error raised
    // in it is shown and ends it there, the window staying up.
    void demarrer();

    // --- state shared with the rest of the program
    int32_t derniere_touche = 0;
    bool arret = false;
    bool param_modifies = false;
    bool reinit_a_la_sortie = false;
    int largeur_ecran_ = 0;
    int hauteur_ecran_ = 0;
    int32_t nb_max_passees = 300;
    int32_t idx_passee = -1;
    int mode_tirage = 1;
    int32_t nb_max_passees_memoire = 32766;
    int32_t nb_entrees_vues = 0;
    bool rejeu_historique = false;
    struct {
        int32_t nb_tops = 0;
        int64_t t_prec = 0;  // ms on the window's clock
        int32_t x_prec = 0;
    } souris;
    Tvariables variables;
    Tliste_prm liste_prm;
    std::vector<std::string> liste_passee;
    Tindex_images index;
    Texclusions exclusions;
    std::string img_crt;   // the image being shown
    std::string img_prec;  // the one shown last
    Tetat_tirage etat_tirage;
    int32_t pos_anneau = -1;  // the history slot written last once the list is full
    std::string resume_options;

    // --- controls of the window itself
    Tvue_image* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label_an = nullptr;
    QLabel* Label_options = nullptr;
    QLabel* Label_mois = nullptr;
    QListWidget* ListBox_passee = nullptr;
    QListWidget* ListBox_rep = nullptr;
    QListWidget* ListBox_rep_exclu = nullptr;
    QListWidget* ListBox_rep_nom_fic_exclu = nullptr;
    QListWidget* ListBox_fic_rep_crt = nullptr;
    QTimer* Timer1 = nullptr;
    std::unique_ptr<Tpanneau_options> panneau;

    // --- start-up
    void FormActivate();
    void sequence_demarrage();
    void charger_parametres();
    void lire_exclusions();
    void reconstruire_index();

    // --- the show
    void boucle_diaporama();
    void charger_image(const std::string& chemin);
    void afficher_image(const std::string& chemin);
    void attendre(int32_t duree_ms);
    void rejouer_historique();
    void afficher_an_mois();

    // --- keys, mouse and exit
    void FormKeyUp(int touche);
    void action_espace();
    void Timer1Timer();
    void quitter();
    void aPanel_sauve_param_et_BD0_et_quitterClick();
    void Panel_continuer_clik();
    void Button_quitClick();
    void centrer_souris();

    // --- Thote_options
    int largeur_ecran() const override { return largeur_ecran_; }
    int hauteur_ecran() const override { return hauteur_ecran_; }
    void marquer_param_modifies() override { param_modifies = true; }
    void marquer_reinit_a_la_sortie() override { reinit_a_la_sortie = true; }
    void action_reinit() override { aPanel_sauve_param_et_BD0_et_quitterClick(); }
    void enregistrer_parametres() override;
    void terminer(int code) override { dependances_.terminer(code); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct Tcourse;
    void passe_tirage(Tcourse& course);
    void passe_navigation();
    // The display steps shared by the drawing and the browsing pass;
    // preparer_suivante names the image that should follow, to prepare it.
    void etapes_affichage(const std::function<std::string()>& preparer_suivante);
    void placer_image(const Tcadre& cadre);
    void noter_dans_l_historique();
    Tdemande_image demande_pour(const std::string& chemin) const;

    void creer_controles();
    void couleur_fenetre(const QColor& couleur);
    void curseur_visible(bool visible);
    void remplir_liste_rep();
    Tfiltres filtres_des_controles() const;
    // The root folders of CheckListBox_rep with their ticks.
    std::vector<Trepertoire_racine> racines() const;

    Tdependances_diapo dependances_;
    std::unique_ptr<Tprechargeur> prechargeur_;
    // Set once the program has been asked to end: what runs after that
    // (only where terminer returns, as in the tests) does nothing more.
    bool arret_definitif_ = false;
    bool passe_oisive_ = false;  // the current pass has shown nothing yet
    std::unique_ptr<Ttemps> temps_propre_;
    Ttemps& temps_;
    std::string caractere_;
    bool deja_active_ = false;
};
