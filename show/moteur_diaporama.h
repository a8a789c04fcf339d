#pragma once
// The show engine: the index, the history, the draws, the effects and their
// waits, with the pictures prepared ahead on a worker. It knows no widget: it
// writes to the window through Tvue_diaporama, reads the settings as values,
// and reads the time on Ttemps.
//
// The show is a state machine. Its state says which pass is made, which
// phase of which effect, which zoom step, which replay entry, and which
// pause follows the last step with its deadline; each step moves it on,
// and nothing in it sleeps or handles an event. The window's event loop
// drives it: avancer does every step that is due and tells when the next
// one is, and the window calls it again then (a single-shot timer). The keys
// it is given are taken at the points where the show reads keys (the end of
// a 100 ms slice of a wait, a zoom step, the end of a pass), so a picture is
// always placed in its own frame before the next key acts, and the stack is
// as deep after a million keys as after one.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "index/toutes_img.h"
#include "settings/table_reglages.h"
#include "show/geometrie_effets.h"
#include "show/historique_passees.h"
#include "show/image_preparee.h"
#include "show/prechargeur.h"
#include "show/selection.h"
#include "show/vue_diaporama.h"

class Ttemps;

// 1: the show draws new images; 0: it stays on the history (the panel open).
enum class Tmode_tirage { historique = 0, tirage = 1 };
// An entry just reached with an arrow (the program's -10 in the key code):
// the display sounds a tone and shows it without effect.
enum class Tmarque_fleche { aucune, entree_atteinte };

class Tmoteur_diaporama {
public:
    // fichier_rep_crt: the pending one-folder list it reads and rewrites.
    // prechargeur: one already at work (the first picture asked for before
    // the window was made); none: one is made with preparer.
    Tmoteur_diaporama(Tvue_diaporama& vue, Ttemps& temps, Tpreparation preparer, std::function<uint64_t()> graine,
                      int32_t largeur_ecran, int32_t hauteur_ecran, std::string fichier_rep_crt,
                      std::unique_ptr<Tprechargeur> prechargeur = nullptr);
    ~Tmoteur_diaporama();
    Tmoteur_diaporama(const Tmoteur_diaporama&) = delete;
    Tmoteur_diaporama& operator=(const Tmoteur_diaporama&) = delete;

    // --- commands
    // A key released outside an edit field (its virtual-key code), kept until
    // the show reads keys: at once when it is paused. Escape and Q are the
    // window's exit; given here (an exit its save stopped) they pause.
    void touche(int32_t code);
    // The start-up's Space while the index is still empty: the panel opens
    // and the show will stay on the history.
    void ouvrir_panneau();
    // The start-up is over: the panel hidden, new images drawn.
    void lancer();
    // The history file's entries, oldest first.
    void charger_historique(std::vector<std::string> entrees);
    // The end of the window's creation: the replay flag is cleared once the
    // show first pauses (at once when it is paused).
    void fin_de_creation();
    // The program ends: nothing runs any more.
    void terminer();
    // Does every step that is due now, the keys given taken where the show
    // reads them, and returns when the next step is due: the caller's event
    // loop runs meanwhile (at once for a zoom step or a look at the worker).
    // None: nothing is due until a key (the show paused, a browsing pass that
    // shows nothing) or ever (the end). Called again from inside a step (a
    // box of the view's) it does nothing. An error ends the run that met it,
    // and the run it had interrupted, if any, goes on at the next call; the
    // error is raised to the caller.
    std::optional<int64_t> avancer();

    // --- what the window, the panel and the save read
    // The program is ending.
    bool termine() const { return fin_; }
    // A run goes on (or waits to be taken up again after an error).
    bool actif() const;
    Tmode_tirage mode() const { return mode_; }
    bool panneau_ouvert() const { return panneau_ouvert_; }
    bool rejeu_historique() const { return rejeu_historique_; }
    // The code of the last key taken (0 after Space).
    int32_t derniere_touche() const { return derniere_touche_; }
    Tmarque_fleche marque_fleche() const { return marque_; }
    const Thistorique_passees& historique() const { return historique_; }
    const std::string& image_courante() const { return img_crt_; }
    const std::string& titre() const { return titre_; }
    // The picture on screen (nullptr before the first).
    const std::shared_ptr<const Timage_preparee>& image() const { return image_; }

    // The picture of the first drawing pass, asked for now on the index as it
    // is, before the first run of the show (which then draws with the seed
    // read here). While a walk still fills the index (index_complet false)
    // only a sequential show is foreseen: its pass follows the index as it
    // grows, where a random one would be drawn again at the end.
    void prevoir_premiere_image(bool index_complet);
    // The seed of the first run's first draw, when it was read before the
    // engine was made (a foresight of its picture then).
    void semer_premiere_course(uint64_t graine) { premiere_graine_ = graine; }

    // The data the show is given, not its state: the settings (bound to the
    // panel's controls) and the index (made by the start-up).
    Treglages reglages;
    Tindex_images index;

private:
    // Where a run stands (no run: the show is paused).
    enum class Tetape {
        passe,       // a pass begins (unless the stop request ends the run)
        chargement,  // the pass's picture is being prepared
        affichage,   // the picture is ready: its display begins
        phase,       // the next phase of the effect
        attente,     // inside a phase's wait
        zoom,        // the next width of the slow zoom
        fin_image,   // the display is over: its captions, then the next pass
        rejeu,       // the next entry of the replay
    };
    // What follows a step: the next step at once, or the event loop first,
    // for a while (a 100 ms slice of a wait, 0 ms for a zoom step, a look at
    // the worker or the end of a pass, two seconds of red) or until a key.
    struct Tpas {
        bool boucle = false;     // the event loop runs before the next step
        int32_t ms = 0;          // for that long (below 0: no end)
        bool evenement = false;  // or until a key
        bool lecture = false;    // keys are read after it
    };
    static Tpas delai(int32_t ms, bool lecture) { return {true, ms, false, lecture}; }
    // Nothing to show until a key. (Drawing, a pass that showed nothing, the
    // panel open, is made again at the rate of the window's 200 ms timer, as
    // at any event; browsing, it would find the same entry again.)
    Tpas jusqu_a_une_touche() const { return {true, mode_ == Tmode_tirage::tirage ? 200 : -1, true, true}; }
    // A pause under way: the next step is due at echeance, or at the next key.
    struct Tpause {
        std::optional<int64_t> echeance;
        bool evenement = false;
        bool lecture = false;
    };
    // One image's display steps.
    struct Taffichage {
        std::string chemin;
        bool rejeu = false;  // an entry of the replay
        std::optional<std::string> suivante;  // the image to prepare once this one is ready
        std::vector<Tphase> phases;
        std::size_t phase = 0;
        int32_t largeur = 0;  // W left by the last phase
        std::optional<Tpas_zoom> zoom;
        int32_t duree_zoom_ms = 0;
        int32_t tranches = 0;  // 100 ms slices left in the wait
    };
    // One run of the loop: its offsets table, the position already drawn
    // for its next pass, and where it stands.
    struct Tcourse {
        explicit Tcourse(std::function<uint64_t()> horloge) : tirage(std::move(horloge)) {}
        Ttirage tirage;
        std::optional<int32_t> tire_d_avance;
        Tetape etape = Tetape::passe;
        Taffichage affichage;
        bool oisive = true;  // the pass has shown nothing yet
        bool rejeu = false;  // the replay of the history before a run
        // The replay's next entry and its end, while it runs.
        int32_t rejeu_a = 0;
        int32_t rejeu_nb = 0;
    };

    Tpas pas();
    // Keys that start nothing are all taken at once; one that starts a run
    // leaves the next to that run's first point where keys are read.
    void servir_touches();
    // The year-month caption of the image being shown.
    void afficher_an_mois();
    // Takes a key; true when it started a run (the next key waits for the
    // next point where keys are read).
    bool servir(int32_t code);
    void espace();
    // A new run of the loop, in place of the one going on, kept to be taken
    // up again should the new one meet an error.
    void commencer_course(bool par_une_touche);
    void commencer_rejeu();
    // The run going on is dropped (the panel put back when it was a replay).
    void abandonner_course();

    Tpas pas_passe();
    Tpas passe_tirage();
    Tpas passe_navigation();
    Tpas pas_rejeu();
    // The display steps from the caption to the picture's load.
    Tpas commencer_affichage(const std::string& chemin, bool rejeu, std::optional<std::string> suivante);
    void preparer_suivante();
    Tpas pas_chargement();
    Tpas pas_affichage();
    Tpas pas_phase();
    Tpas pas_attente();
    Tpas pas_zoom();
    Tpas pas_fin_image();

    Tdemande_image demande_pour(const std::string& chemin) const;
    // The seed source of a new run: the first run's first seed is the one
    // the foresight of its picture read.
    std::function<uint64_t()> horloge_de_course();
    // The picture on screen placed in an effect's frame, kept as the frame a
    // picture shown without effect goes into.
    void placer_effet(const Tcadre& cadre);
    // The picture on screen fitted into that frame, in its own proportions.
    void placer_dans_le_dernier_cadre();

    Tvue_diaporama& vue_;
    Ttemps& temps_;
    std::function<uint64_t()> graine_;
    int32_t largeur_ecran_;
    int32_t hauteur_ecran_;
    std::string fichier_rep_crt_;
    std::unique_ptr<Tprechargeur> prechargeur_;

    // The state the show shares between its runs.
    Thistorique_passees historique_;
    Tetat_tirage etat_tirage_;
    std::string img_crt_;  // the image being shown
    std::string img_prec_; // the one shown last
    std::string titre_;    // the title as the last pass wrote it
    std::string resume_options_;
    Tmode_tirage mode_ = Tmode_tirage::tirage;
    Tmarque_fleche marque_ = Tmarque_fleche::aucune;
    bool panneau_ouvert_ = false;
    bool rejeu_historique_ = false;
    bool arret_ = false;           // stop request: every key sets it
    int32_t derniere_touche_ = 0;  // virtual-key code of the last key taken
    std::shared_ptr<const Timage_preparee> image_;
    std::shared_ptr<const Timage_preparee> ancienne_;  // released once the view holds image_
    Tdemande_image demande_image_;     // what image_ was prepared for
    std::optional<Tdemande_image> demande_en_cours_;  // the picture being waited for
    std::optional<Tcadre> cadre_effet_;  // none before the first effect

    std::optional<Tcourse> course_;       // none: paused
    std::optional<Tcourse> interrompue_;  // the run the current one took the place of
    std::optional<Tpause> pause_;         // after the last step, none: the next step is due
    std::deque<int32_t> touches_;         // given, not yet taken
    bool en_cours_ = false;
    bool fin_de_creation_ = false;  // the replay flag is cleared at the next pause
    bool fin_ = false;
    bool course_commencee_ = false;            // a run of the loop has begun
    std::optional<uint64_t> premiere_graine_;  // read by the foresight, for the first run
};
