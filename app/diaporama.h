#pragma once
// The show window: black, borderless, covering the screen; the options panel
// opens over its bottom. It runs the start-up, takes every key, watches the
// mouse and ends the program in order.
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "index/exclusion.h"
#include "index/filtres.h"
#include "options/hote_options.h"
#include "settings/fichier_prm.h"
#include "settings/fichiers_reglages.h"
#include "settings/reglages.h"
#include "show/moteur_diaporama.h"
#include "show/vue_diaporama.h"

class QLabel;
class QListWidget;
class QTimer;
class Tcaches_ecrans;
class Teveil_diapo;
class Tmaintien_eveil;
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
    // What keeps the display awake for a show started by hand; default: the system's.
    std::function<std::unique_ptr<Tmaintien_eveil>()> maintien_eveil;
    // A screen-saver framework's window to draw into, whose size is then
    // `ecran`: the framework covers the screens and ends the show itself.
    std::optional<uint64_t> hote;
    std::unique_ptr<Tprechargeur> prechargeur;  // default: made with the show; given: already at work
};

// The screen the show covers, unless a test gives its own.
QSize taille_ecran_principal();
// The seeds of the draws by default: the clock, in nanoseconds.
uint64_t graine_horloge();

class Tdiapo : public QWidget, public Thote_options, public Tvue_diaporama {
    Q_OBJECT
public:
    // caractere: the run mode's character, shown on the advanced panel.
    Tdiapo(const std::string& caractere, Tdependances_diapo dependances = {}, QWidget* parent = nullptr);
    ~Tdiapo() override;

    // The start-up sequence, then the first run of the show; an error raised
    // in it is shown and ends it there, the window staying up.
    void demarrer();
    // The system asks the program to end (SIGTERM): the orderly exit, and the
    // end even where its save stops it. Nobody is there to answer a box: the
    // save's errors go to the error output.
    void fin_demandee();

    // --- state of the window itself
    bool param_modifies = false;
    bool reinit_a_la_sortie = false;
    int largeur_ecran_ = 0;
    int hauteur_ecran_ = 0;
    int32_t nb_entrees_vues = 0;
    int64_t nb_noms_ignores = 0;  // left out of the last walk
    struct {
        int32_t nb_tops = 0;
        int64_t t_prec = 0;  // ms on the window's clock
        int32_t x_prec = 0;
    } souris;
    Tliste_prm liste_prm;
    Texclusions exclusions;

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
    // The other screens' covers of a show started as the screen saver (else nullptr).
    const Tcaches_ecrans* caches_ecrans() const { return caches_ecrans_.get(); }

private:
    // Made before the engine, which is made with them.
    Tdependances_diapo dependances_;
    std::unique_ptr<Ttemps> temps_propre_;
    Ttemps& temps_;

public:
    // The show: index, history, draws, effects. The window forwards keys and
    // time to it and paints what it is given.
    Tmoteur_diaporama moteur;

    // --- start-up
    void FormActivate();
    void sequence_demarrage();
    void charger_parametres();
    void lire_exclusions();
    void reconstruire_index();

    // --- keys, mouse and exit (each catches its own errors and shows them)
    void FormKeyUp(int touche);
    void Timer1Timer();
    // Raises the save's error, the program then going on.
    void quitter();
    void aPanel_sauve_param_et_BD0_et_quitterClick();
    void Panel_continuer_clik();
    void Button_quitClick();
    void centrer_souris() override;

    // --- Thote_options
    int largeur_ecran() const override { return largeur_ecran_; }
    int hauteur_ecran() const override { return hauteur_ecran_; }
    void marquer_param_modifies() override { param_modifies = true; }
    void marquer_reinit_a_la_sortie() override { reinit_a_la_sortie = true; }
    void action_reinit() override { aPanel_sauve_param_et_BD0_et_quitterClick(); }
    void enregistrer_parametres() override;
    void terminer(int code) override;
    std::string image_courante() const override { return moteur.image_courante(); }
    int32_t derniere_touche() const override { return moteur.derniere_touche(); }
    void relacher_touche(int code) override { FormKeyUp(code); }
    Ttemps& temps() override { return temps_; }

    // --- Tvue_diaporama
    void titre(const std::string& texte) override;
    void position(int32_t idx_passee, int32_t nb_img) override;
    void etat_navigation(int32_t idx_passee, int32_t nb_img, int32_t nb_repertoires, bool plus_recentes) override;
    void image_affichee(const std::string& repertoire, const std::string& nom) override;
    void position_en_sequence(int32_t indice) override;
    void annee_mois(const std::string& annee_mois, const std::string& resume_options) override;
    void passee(int32_t position, const std::string& chemin) override;
    void montrer_panneau(bool ouvert) override;
    void panneau_par_espace(bool ouvert) override;
    void panneau_hors_de_vue(bool hors_de_vue) override;
    void cacher_message() override;
    void curseur_visible(bool visible) override;
    void couleur(Tcouleur_fenetre couleur) override;
    void image(const std::shared_ptr<const Timage_preparee>& image, const Tcadre& cadre) override;
    void peindre() override;
    void image_montree(const std::string& chemin) override;
    void tonalite(int32_t frequence, int32_t duree_ms, uint8_t volume) override;
    void reinitialiser_et_quitter() override { aPanel_sauve_param_et_BD0_et_quitterClick(); }
    bool diaporama_du_repertoire() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // FormKeyUp without its error edge.
    void touche_relachee(int touche);
    // The show's steps that are due are done, and its next one planned on
    // the clock (a single-shot timer); an error it meets is shown, and the
    // run it had interrupted goes on.
    void servir_moteur();
    void planifier_moteur(std::optional<int64_t> echeance);
    bool service_en_cours_ = false;
    // F3's viewer started by the show: the show is held while it runs.
    bool visionneuse_du_diaporama_ = false;
    std::optional<int64_t> echeance_planifiee_;
    // The number of the call planned last; the planned calls hold it weakly,
    // so that one outliving the window does nothing.
    std::shared_ptr<uint64_t> appel_planifie_ = std::make_shared<uint64_t>(0);
    void creer_controles();
    void couleur_fenetre(const QColor& couleur);
    void remplir_liste_rep();
    Tfiltres filtres_des_reglages() const;
    // The data folder, made with its parents when missing (erreur_es when it cannot be).
    std::string dossier_donnees_cree();
    // The root folders of CheckListBox_rep with their ticks.
    std::vector<Trepertoire_racine> racines() const;

    int haut_panneau_avant_rejeu_ = 0;
    // While the start-up runs, a key that does not end the program stops
    // the walk (arret_parcours_), and the show then starts on what was found.
    bool en_demarrage_ = false;
    bool arret_parcours_ = false;
    // The key releases handled last, with their deliveries.
    std::array<std::pair<const QEvent*, uint64_t>, 16> touches_vues_{};
    std::size_t prochaine_touche_vue_ = 0;
    // What the load read: a save writes over only that (and what was edited since).
    bool racines_lues_ = false;
    bool fichier_prm_lu_ = false;
    std::optional<Tchargement_partiel> chargement_partiel_;
    bool historique_lu_ = false;
    std::string caractere_;
    bool deja_active_ = false;
    // The show draws into another program's window instead of a full-screen
    // window of its own.
    void incruster(uint64_t hote);
    bool incrustee() const { return dependances_.hote.has_value(); }
    // Last: they go first, while the window and its panel are whole.
    std::unique_ptr<Tcaches_ecrans> caches_ecrans_;
    std::unique_ptr<Teveil_diapo> eveil_;
};
