#pragma once
// The show engine: the index, the history, the draws, the effects and their
// waits, with the pictures prepared ahead on a worker. It knows no widget: it
// writes to the window through Tvue_diaporama, reads the settings as values,
// and waits and handles events through Ttemps.
//
// A run of the show is started by a request, never from inside another run:
// a key that starts a new run ends the one running at its next event round
// and the engine starts the new one itself, so the stack stays as deep after
// a million keys as after one.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "index/toutes_img.h"
#include "settings/table_reglages.h"
#include "show/image_preparee.h"
#include "show/prechargeur.h"
#include "show/selection.h"
#include "show/vue_diaporama.h"

class Ttemps;

class Tmoteur_diaporama {
public:
    // prechargeur: one already at work (the first picture asked for before
    // the window was made); none: one is made with preparer.
    Tmoteur_diaporama(Tvue_diaporama& vue, Ttemps& temps, Tpreparation preparer, std::function<uint64_t()> graine,
                      int32_t largeur_ecran, int32_t hauteur_ecran, std::unique_ptr<Tprechargeur> prechargeur = nullptr);
    ~Tmoteur_diaporama();
    Tmoteur_diaporama(const Tmoteur_diaporama&) = delete;
    Tmoteur_diaporama& operator=(const Tmoteur_diaporama&) = delete;

    // --- requests (keys, buttons, the start-up)
    // A new run of the loop.
    void demander_boucle();
    // The history replayed from the entry on screen to the newest, then
    // drawing mode and a new run (the panel has just been closed).
    void demander_rejeu_puis_boucle();
    // Runs what is asked, one run after the other, until nothing is; prelude
    // first (the start-up), under the same guard. Called while a run is
    // going on, it returns at once: that run ends and the request is served
    // by the call that started it. An error ends every run, drops what was
    // asked and is raised to the caller.
    void executer(const std::function<void()>& prelude = {});
    // Whether executer is running (a run, or the start-up).
    bool en_cours() const { return en_cours_; }
    // An action for the running executer to take in its turn, between runs:
    // the run going on ends at its next event round. Keys pressed faster than
    // the show handles them each keep their own run, in order.
    void differer(std::function<void()> action) { differees_.push_back(std::move(action)); }
    bool actions_differees() const { return !differees_.empty(); }
    // The program ends: every run winds down, nothing starts any more.
    void terminer() { fin_ = true; }

    // --- the show (each runs inside executer)
    void boucle_diaporama();
    void rejouer_historique();
    void charger_image(const std::string& chemin);
    void afficher_image(const std::string& chemin);
    void afficher_an_mois();
    // duree_ms as whole 100 ms sleeps, events handled after each; ends early
    // only when the run is to end.
    void attendre(int32_t duree_ms);

    // The picture of the first drawing pass, asked for now on the index as it
    // is, before the first run of the show (which then draws with the seed
    // read here). While a walk still fills the index (index_complet false)
    // only a sequential show is foreseen: its pass follows the index as it
    // grows, where a random one would be drawn again at the end.
    void prevoir_premiere_image(bool index_complet);
    // The seed of the first run's first draw, when it was read before the
    // engine was made (a foresight of its picture then).
    void semer_premiere_course(uint64_t graine) { premiere_graine_ = graine; }

    // The picture on screen (nullptr before the first).
    const std::shared_ptr<const Timage_preparee>& image() const { return image_; }

    // --- state, shared with the start-up, the keys and the save
    Treglages reglages;
    Tindex_images index;
    std::vector<std::string> liste_passee;  // oldest first until the ring wraps
    int32_t idx_passee = -1;
    int32_t pos_anneau = -1;  // the history slot written last once the list is full
    static constexpr int32_t nb_max_passees_memoire = 32766;
    std::string img_crt;  // the image being shown
    std::string img_prec; // the one shown last
    std::string titre;    // Label1's caption, as the last pass wrote it
    std::string resume_options;
    Tetat_tirage etat_tirage;
    int mode_tirage = 1;  // 1 drawing new images, 0 browsing the history (panel open)
    bool rejeu_historique = false;
    bool arret = false;            // stop request: every key sets it
    int32_t derniere_touche = 0;   // virtual-key code; -10: an entry reached with an arrow

private:
    enum class Tdemande { boucle, rejeu_puis_boucle };
    struct Tcourse;

    // The run is to end: the program ends, or another run or an action waits.
    bool interrompue() const { return fin_ || demande_.has_value() || !differees_.empty(); }
    void passe_tirage(Tcourse& course);
    void passe_navigation();
    // The display steps shared by the drawing and the browsing pass;
    // suivante names the image that should follow, to prepare it.
    void etapes_affichage(const std::function<std::string()>& suivante);
    Tdemande_image demande_pour(const std::string& chemin) const;
    // The seed source of a new run: the first run's first seed is the one
    // the foresight of its picture read.
    std::function<uint64_t()> horloge_de_course();
    // An effect's frame, kept as the one a picture shown without effect goes into.
    void placer_effet(const Tcadre& cadre);
    // The picture on screen fitted into that frame, in its own proportions.
    void placer_dans_le_dernier_cadre();

    Tvue_diaporama& vue_;
    Ttemps& temps_;
    std::function<uint64_t()> graine_;
    int32_t largeur_ecran_;
    int32_t hauteur_ecran_;
    std::unique_ptr<Tprechargeur> prechargeur_;
    std::shared_ptr<const Timage_preparee> image_;
    Tdemande_image demande_image_;  // what image_ was prepared for
    std::optional<Tcadre> cadre_effet_;  // none before the first effect
    std::optional<Tdemande> demande_;
    std::deque<std::function<void()>> differees_;
    bool en_cours_ = false;
    bool fin_ = false;
    bool passe_oisive_ = false;  // the current pass has shown nothing yet
    bool course_commencee_ = false;           // a run of the loop has begun
    std::optional<uint64_t> premiere_graine_;  // read by the foresight, for the first run
};
