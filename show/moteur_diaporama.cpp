#include "show/moteur_diaporama.h"

#include <algorithm>

#include "platform/temps.h"
#include "show/format_image.h"
#include "show/premiere_image.h"

namespace {

constexpr int32_t touche_espace = 32;
constexpr int32_t touche_gauche = 37;
constexpr int32_t touche_droite = 39;
constexpr int32_t touche_f3 = 114;

}  // namespace

Tmoteur_diaporama::Tmoteur_diaporama(Tvue_diaporama& vue, Ttemps& temps, Tpreparation preparer,
                                     std::function<uint64_t()> graine, int32_t largeur_ecran, int32_t hauteur_ecran,
                                     std::string fichier_rep_crt, std::unique_ptr<Tprechargeur> prechargeur)
    : vue_(vue),
      temps_(temps),
      graine_(std::move(graine)),
      largeur_ecran_(largeur_ecran),
      hauteur_ecran_(hauteur_ecran),
      fichier_rep_crt_(std::move(fichier_rep_crt)),
      prechargeur_(prechargeur ? std::move(prechargeur) : std::make_unique<Tprechargeur>(std::move(preparer)))
{
}

Tmoteur_diaporama::~Tmoteur_diaporama()
{
    // The pictures go with the worker's other releases.
    prechargeur_->liberer(std::move(image_));
    prechargeur_->liberer(std::move(ancienne_));
}

void Tmoteur_diaporama::touche(int32_t code)
{
    touches_.push_back(code);
}

void Tmoteur_diaporama::ouvrir_panneau()
{
    derniere_touche_ = 0;
    panneau_ouvert_ = true;
    vue_.panneau_par_espace(true);
    mode_ = Tmode_tirage::historique;
    vue_.curseur_visible(true);
}

void Tmoteur_diaporama::lancer()
{
    panneau_ouvert_ = false;
    vue_.montrer_panneau(false);
    mode_ = Tmode_tirage::tirage;
    vue_.curseur_visible(false);
    commencer_course(true);
}

void Tmoteur_diaporama::charger_historique(std::vector<std::string> entrees)
{
    historique_.charger(std::move(entrees));
}

void Tmoteur_diaporama::terminer()
{
    fin_ = true;
    touches_.clear();
    pause_.reset();
}

bool Tmoteur_diaporama::actif() const
{
    return course_.has_value();
}

void Tmoteur_diaporama::fin_de_creation()
{
    if (course_ || !touches_.empty())
        fin_de_creation_ = true;
    else
        rejeu_historique_ = false;
}

void Tmoteur_diaporama::servir_touches()
{
    while (!touches_.empty() && !fin_) {
        const int32_t code = touches_.front();
        touches_.pop_front();
        if (servir(code)) break;
    }
}

std::optional<int64_t> Tmoteur_diaporama::avancer()
{
    if (en_cours_ || fin_) return std::nullopt;
    en_cours_ = true;
    struct Tgarde {
        bool& en_cours;
        ~Tgarde() { en_cours = false; }
    } garde{en_cours_};
    try {
        while (!fin_) {
            if (!course_) {
                // Paused: a key is taken at once.
                if (touches_.empty()) {
                    if (fin_de_creation_) rejeu_historique_ = false;
                    fin_de_creation_ = false;
                    return std::nullopt;
                }
                servir_touches();
                continue;
            }
            if (pause_) {
                // Not over yet: the event loop comes back at its deadline, or
                // with a key when a key ends it.
                const bool par_une_touche = pause_->evenement && !touches_.empty();
                if (!par_une_touche && (!pause_->echeance || temps_.maintenant_ms() < *pause_->echeance))
                    return pause_->echeance;
                const bool lecture = pause_->lecture;
                pause_.reset();
                if (lecture) servir_touches();
                continue;
            }
            const Tpas p = pas();
            if (fin_) break;
            if (!p.boucle) {
                if (p.lecture) servir_touches();
                continue;
            }
            // The event loop runs before the next step, even one due at once
            // (a zoom step is painted, the worker looked at again).
            const int64_t maintenant = temps_.maintenant_ms();
            pause_ = Tpause{p.ms >= 0 ? std::optional<int64_t>(maintenant + p.ms) : std::nullopt, p.evenement,
                            p.lecture};
            // A key already given ends a wait for a key at once.
            if (p.evenement && !touches_.empty()) return maintenant;
            return pause_->echeance;
        }
    } catch (...) {
        // The run that met the error ends; the one it took the place of goes
        // on, as an outer run of the loop would.
        demande_en_cours_.reset();
        abandonner_course();
        course_ = std::move(interrompue_);
        interrompue_.reset();
        if (course_ && course_->rejeu) vue_.panneau_hors_de_vue(true);
        throw;
    }
    return std::nullopt;
}

bool Tmoteur_diaporama::servir(int32_t code)
{
    // The stop request first: a run that goes on (a zoom, a wait) sees it.
    // The key takes the place of the arrow marker, as its code would.
    arret_ = true;
    derniere_touche_ = code;
    marque_ = Tmarque_fleche::aucune;
    // While the viewer runs the next keys wait, as after a key that starts a run.
    if (code == touche_f3) return vue_.diaporama_du_repertoire();
    if (code == touche_espace) {
        espace();
        return true;
    }
    if (code == touche_gauche || code == touche_droite) {
        // With the panel closed an arrow draws a new image at once, also
        // when it cuts a replay short.
        if (!panneau_ouvert_ && mode_ != Tmode_tirage::tirage) {
            mode_ = Tmode_tirage::tirage;
            vue_.curseur_visible(false);
        }
        commencer_course(true);
        return true;
    }
    return false;
}

void Tmoteur_diaporama::espace()
{
    derniere_touche_ = 0;
    panneau_ouvert_ = !panneau_ouvert_;
    vue_.panneau_par_espace(panneau_ouvert_);
    // Open: the show stays on the history. Closed: the newer entries are
    // replayed, then new images are drawn.
    if (panneau_ouvert_) {
        mode_ = Tmode_tirage::historique;
        vue_.curseur_visible(true);
        commencer_course(true);
    } else {
        commencer_rejeu();
    }
}

void Tmoteur_diaporama::abandonner_course()
{
    if (course_ && course_->rejeu) vue_.panneau_hors_de_vue(false);
    course_.reset();
    pause_.reset();
}

void Tmoteur_diaporama::commencer_course(bool par_une_touche)
{
    // Started by a key, the run takes the place of the one going on, which
    // goes on again should the new one meet an error.
    if (par_une_touche && course_) {
        if (course_->rejeu) vue_.panneau_hors_de_vue(false);
        interrompue_ = std::move(course_);
    }
    course_.reset();
    pause_.reset();
    demande_en_cours_.reset();
    // Each run begins a new search and forgets the ring position.
    etat_tirage_.tirage_courant = 0;
    arret_ = false;
    course_.emplace(horloge_de_course());
    historique_.nouvelle_course();
    // Nothing to show: the panel stays open so that the filters can be changed.
    if (index.toutes_img.nb_img() == 0) {
        course_.reset();
        interrompue_.reset();
        panneau_ouvert_ = true;
        vue_.montrer_panneau(true);
        vue_.curseur_visible(true);
        return;
    }
    vue_.cacher_message();
    course_->etape = Tetape::passe;
}

void Tmoteur_diaporama::commencer_rejeu()
{
    // Nothing newer: the flag stays set.
    rejeu_historique_ = true;
    if (historique_.nb() - historique_.idx() - 1 <= 0) {
        mode_ = Tmode_tirage::tirage;
        vue_.curseur_visible(false);
        commencer_course(true);
        return;
    }
    if (course_) {
        if (course_->rejeu) vue_.panneau_hors_de_vue(false);
        interrompue_ = std::move(course_);
    }
    pause_.reset();
    demande_en_cours_.reset();
    // The replay draws nothing: its run's table is never shuffled.
    course_.emplace([] { return uint64_t{0}; });
    course_->rejeu = true;
    course_->rejeu_a = std::max(historique_.idx(), int32_t{0});
    course_->rejeu_nb = historique_.nb();  // taken once
    course_->etape = Tetape::rejeu;
    // The panel goes out of sight while the history is replayed.
    vue_.panneau_hors_de_vue(true);
    vue_.curseur_visible(false);
}

Tmoteur_diaporama::Tpas Tmoteur_diaporama::pas()
{
    switch (course_->etape) {
    case Tetape::passe: return pas_passe();
    case Tetape::chargement: return pas_chargement();
    case Tetape::affichage: return pas_affichage();
    case Tetape::phase: return pas_phase();
    case Tetape::attente: return pas_attente();
    case Tetape::zoom: return pas_zoom();
    case Tetape::fin_image: return pas_fin_image();
    case Tetape::rejeu: return pas_rejeu();
    }
    return {};
}

Tdemande_image Tmoteur_diaporama::demande_pour(const std::string& chemin) const
{
    return {chemin, reglages.Rdg1, reglages.zoom_max10, largeur_ecran_, hauteur_ecran_};
}

void Tmoteur_diaporama::prevoir_premiere_image(bool index_complet)
{
    if (course_commencee_ || (!index_complet && reglages.CheckBox_rnd)) return;
    if (!premiere_graine_) premiere_graine_ = graine_();
    const std::string chemin = chemin_premier_tirage(index, reglages, *premiere_graine_, fichier_rep_crt_);
    const Tformat_image format = format_image(chemin);
    if (chemin.empty() || format == Tformat_image::aucun || format == Tformat_image::metafichier) return;
    prechargeur_->precharger(demande_pour(chemin));
}

std::function<uint64_t()> Tmoteur_diaporama::horloge_de_course()
{
    course_commencee_ = true;
    if (!premiere_graine_) return graine_;
    const uint64_t premiere = *premiere_graine_;
    premiere_graine_.reset();
    return [this, premiere, lue = false]() mutable {
        if (lue) return graine_();
        lue = true;
        return premiere;
    };
}
