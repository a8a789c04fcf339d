// Loading the picture of an image file into Image2.
#include "app/diaporama.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/fichiers.h"
#include "show/format_image.h"
#include "show/prechargeur.h"
#include "show/vue_image.h"

Tdemande_image Tdiapo::demande_pour(const std::string& chemin) const
{
    return {chemin, panneau->Rdg1->item_index(), variables.zoom_max10, largeur_ecran_, hauteur_ecran_};
}

void Tdiapo::charger_image(const std::string& chemin)
{
    // 1, 2. Image2 always stretches its picture into its bounds.
    // 3. A file gone since the index was made: the index is rebuilt at the next start.
    if (!fichier_existe(chemin)) {
        aPanel_sauve_param_et_BD0_et_quitterClick();
        return;
    }
    // 8. Kinds this platform cannot read leave the previous picture.
    const Tformat_image format = format_image(chemin);
    if (format == Tformat_image::aucun || format == Tformat_image::metafichier) return;
    // The same file for the same effect is already on screen (the browsing
    // pass loads its entry again on every pass until the next key).
    const Tdemande_image demande = demande_pour(chemin);
    if (Image2->image() && Image2->demande == demande) return;
    // 4-7.
    // Waits without handling events, as it always has.
    auto image = prechargeur_->obtenir(demande, [] { return true; });
    if (!image) return;
    Image2->demande = demande;
    prechargeur_->liberer(Image2->definir_image(std::move(image)));
}
