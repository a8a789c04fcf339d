// Loading the picture of an image file: the one prepared ahead when it is
// that one, else prepared now, the window's events handled meanwhile.
#include <utility>

#include "platform/fichiers.h"
#include "platform/temps.h"
#include "show/format_image.h"
#include "show/moteur_diaporama.h"

void Tmoteur_diaporama::charger_image(const std::string& chemin)
{
    // A file gone since the index was made: the index is rebuilt at the next start.
    if (!fichier_existe(chemin)) {
        vue_.reinitialiser_et_quitter();
        return;
    }
    // Kinds this platform cannot read leave the previous picture.
    const Tformat_image format = format_image(chemin);
    if (format == Tformat_image::aucun || format == Tformat_image::metafichier) return;
    // The same file for the same effect is already on screen (the browsing
    // pass loads its entry again on every pass until the next key).
    const Tdemande_image demande = demande_pour(chemin);
    if (image_ && demande_image_ == demande) return;
    // A read that hangs (a dead network mount) must not freeze the keys.
    auto image = prechargeur_->obtenir(demande, [this] {
        temps_.traiter_messages();
        return !interrompue();
    });
    if (!image) return;
    demande_image_ = demande;
    auto ancienne = std::exchange(image_, std::move(image));
    vue_.definir_image(image_);
    prechargeur_->liberer(std::move(ancienne));
}
