#include "show/moteur_diaporama.h"

#include "show/format_image.h"
#include "show/premiere_image.h"

Tmoteur_diaporama::Tmoteur_diaporama(Tvue_diaporama& vue, Ttemps& temps, Tpreparation preparer,
                                     std::function<uint64_t()> graine, int32_t largeur_ecran, int32_t hauteur_ecran,
                                     std::unique_ptr<Tprechargeur> prechargeur)
    : vue_(vue),
      temps_(temps),
      graine_(std::move(graine)),
      largeur_ecran_(largeur_ecran),
      hauteur_ecran_(hauteur_ecran),
      prechargeur_(prechargeur ? std::move(prechargeur) : std::make_unique<Tprechargeur>(std::move(preparer)))
{
}

Tmoteur_diaporama::~Tmoteur_diaporama()
{
    // The picture goes with the worker's other releases.
    prechargeur_->liberer(std::move(image_));
}

void Tmoteur_diaporama::demander_boucle()
{
    demande_ = Tdemande::boucle;
}

void Tmoteur_diaporama::demander_rejeu_puis_boucle()
{
    demande_ = Tdemande::rejeu_puis_boucle;
}

void Tmoteur_diaporama::executer(const std::function<void()>& prelude)
{
    if (en_cours_) return;
    en_cours_ = true;
    struct Tgarde {
        Tmoteur_diaporama& m;
        ~Tgarde()
        {
            m.en_cours_ = false;
            // What was asked before an error is not served after it.
            m.demande_.reset();
            m.differees_.clear();
        }
    } garde{*this};
    if (prelude) prelude();
    while (!fin_) {
        // An action waiting (a key) is taken first; the run it asks for comes
        // before the next action is taken.
        if (!differees_.empty()) {
            const auto action = std::move(differees_.front());
            differees_.pop_front();
            action();
            if (fin_) break;
        }
        if (!demande_) {
            if (differees_.empty()) break;
            continue;
        }
        const Tdemande demande = *demande_;
        demande_.reset();
        if (demande == Tdemande::rejeu_puis_boucle) {
            rejouer_historique();
            // A key during the replay asked for something else: that comes instead.
            if (interrompue()) continue;
            mode_tirage = 1;
            vue_.curseur_visible(false);
        }
        boucle_diaporama();
    }
}

Tdemande_image Tmoteur_diaporama::demande_pour(const std::string& chemin) const
{
    return {chemin, reglages.Rdg1, reglages.zoom_max10, largeur_ecran_, hauteur_ecran_};
}

void Tmoteur_diaporama::prevoir_premiere_image(bool index_complet)
{
    if (course_commencee_ || (!index_complet && reglages.CheckBox_rnd)) return;
    if (!premiere_graine_) premiere_graine_ = graine_();
    const std::string chemin = chemin_premier_tirage(index, reglages, *premiere_graine_);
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
