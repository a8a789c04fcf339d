// Loading the picture of an image file: the one prepared ahead when it is
// that one, else prepared now, the window's events handled between two looks
// at the worker (only the keys that end the program act there: the others
// wait for the picture).
#include <chrono>
#include <utility>

#include "platform/fichiers.h"
#include "show/format_image.h"
#include "show/moteur_diaporama.h"

namespace {

// How long a look at the worker waits before the window's events are handled.
constexpr std::chrono::milliseconds tranche_decodage{10};

}  // namespace

Tmoteur_diaporama::Tpas Tmoteur_diaporama::commencer_affichage(const std::string& chemin, bool rejeu,
                                                               std::optional<std::string> suivante)
{
    Tcourse& course = *course_;
    course.affichage = Taffichage{};
    course.affichage.chemin = chemin;
    course.affichage.rejeu = rejeu;
    course.affichage.suivante = std::move(suivante);
    if (!rejeu && reglages.CheckBox_af_an) afficher_an_mois();
    course.etape = Tetape::affichage;
    // A file gone since the index was made: the index is rebuilt at the next start.
    if (!fichier_existe(chemin)) {
        vue_.reinitialiser_et_quitter();
        return {};
    }
    // Kinds this platform cannot read leave the previous picture.
    const Tformat_image format = format_image(chemin);
    const Tdemande_image demande = demande_pour(chemin);
    // The same file for the same effect is already there (the browsing
    // pass loads its entry again on every pass until the next key).
    const bool illisible = format == Tformat_image::aucun || format == Tformat_image::metafichier;
    if (illisible || (image_ && demande_image_ == demande)) {
        preparer_suivante();
        return {};
    }
    demande_en_cours_ = demande;
    course.etape = Tetape::chargement;
    return {};
}

Tmoteur_diaporama::Tpas Tmoteur_diaporama::pas_chargement()
{
    // A run taken up again after an error asks for its picture anew.
    if (!demande_en_cours_) demande_en_cours_ = demande_pour(course_->affichage.chemin);
    // A read that hangs (a dead network mount) must not freeze the window:
    // Escape, Q and the mouse end the program meanwhile.
    auto image = prechargeur_->essayer(*demande_en_cours_, tranche_decodage);
    if (!image) return delai(0, false);
    if (*image) {
        demande_image_ = *demande_en_cours_;
        // Released by the worker once the view holds the new one.
        if (ancienne_) prechargeur_->liberer(std::move(ancienne_));
        ancienne_ = std::exchange(image_, std::move(*image));
    }
    demande_en_cours_.reset();
    // The next picture is decoded while this one is on screen.
    preparer_suivante();
    course_->etape = Tetape::affichage;
    return {};
}

void Tmoteur_diaporama::preparer_suivante()
{
    const auto& suivante = course_->affichage.suivante;
    if (suivante) prechargeur_->precharger(demande_pour(*suivante));
}
