// Showing the loaded picture with its effect: fitted, filling the screen or
// slowly zoomed, each phase followed by its wait, one step at a time.
#include <algorithm>

#include "platform/fichiers.h"
#include "show/format_image.h"
#include "show/moteur_diaporama.h"
#include "util/champs.h"

namespace {

// A wait of d ms is d / 100 slices of 100 ms, none below 100.
int32_t tranches(int32_t duree_ms)
{
    return std::max(duree_ms / 100, int32_t{0});
}

}  // namespace

Tmoteur_diaporama::Tpas Tmoteur_diaporama::pas_affichage()
{
    Tcourse& course = *course_;
    Taffichage& af = course.affichage;
    course.etape = Tetape::fin_image;
    // With the options panel open the picture goes into the frame of the last
    // one shown, in its own proportions (stretched, a portrait would be
    // squeezed into a landscape's frame).
    if (panneau_ouvert_ && !rejeu_historique_) {
        placer_dans_le_dernier_cadre();
        return {};
    }
    course.oisive = false;
    if (!fichier_existe(af.chemin)) {
        vue_.reinitialiser_et_quitter();
        return {};
    }
    // Reached with an arrow: a short tone, no effect, no wait.
    if (marque_ == Tmarque_fleche::entree_atteinte) {
        vue_.tonalite(640, 20, 30);
        marque_ = Tmarque_fleche::aucune;
        placer_dans_le_dernier_cadre();
        return {};
    }
    // A video shows nothing and waits nothing.
    if (extension_minuscule(af.chemin) == ".mp4") return {};
    vue_.couleur(Tcouleur_fenetre::noir);
    vue_.image_montree(af.chemin);
    // No picture (a JPEG that could not be decoded, or no height): red for
    // two seconds, the keys left waiting.
    if (!image_ || image_->largeur <= 0 || image_->hauteur <= 0) {
        vue_.couleur(Tcouleur_fenetre::rouge);
        vue_.image(image_, cadre_effet_.value_or(Tcadre{}));
        vue_.peindre();
        return delai(2000, false);
    }
    const Treglages& r = reglages;
    const Tdurees durees{r.dt0_a, r.dt1_a, r.dt2_a, r.dt2_b, r.dt3_a, r.dt3_b, r.dt4_a, r.dt4_b, r.dt5_a, r.dt5_b};
    af.phases = phases_effet(r.Rdg1, durees);
    af.phase = 0;
    af.largeur = 0;
    course.etape = Tetape::phase;
    return {};
}

Tmoteur_diaporama::Tpas Tmoteur_diaporama::pas_phase()
{
    Tcourse& course = *course_;
    Taffichage& af = course.affichage;
    if (af.phase >= af.phases.size()) {
        course.etape = Tetape::fin_image;
        return {};
    }
    const Tphase phase = af.phases[af.phase++];
    const int32_t L = largeur_ecran_, H = hauteur_ecran_;
    const int32_t w = image_->largeur, h = image_->hauteur;
    switch (phase.genre) {
    case Tgenre_phase::ajuster:
    case Tgenre_phase::remplir: {
        const Tcadre cadre = phase.genre == Tgenre_phase::ajuster ? cadre_ajuste(L, H, w, h)
                                                                  : cadre_remplissage(L, H, w, h, reglages.haut);
        placer_effet(cadre);
        // Drawn now, not after the wait's first 100 ms sleep.
        vue_.peindre();
        af.largeur = cadre.largeur;
        af.tranches = tranches(phase.duree_ms);
        course.etape = Tetape::attente;
        return {};
    }
    // Not while the panel is open, unless the history is being replayed.
    case Tgenre_phase::zoomer:
        if (panneau_ouvert_ && !rejeu_historique_) return {};
        af.zoom.emplace(af.largeur, cible_zoom(L, reglages.zoom_max10), reglages.inc_dx);
        af.duree_zoom_ms = phase.duree_ms;
        course.etape = Tetape::zoom;
        return {};
    }
    return {};
}

Tmoteur_diaporama::Tpas Tmoteur_diaporama::pas_attente()
{
    Taffichage& af = course_->affichage;
    if (af.tranches <= 0) {
        course_->etape = Tetape::phase;
        return {};
    }
    --af.tranches;
    return delai(100, true);
}

Tmoteur_diaporama::Tpas Tmoteur_diaporama::pas_zoom()
{
    Taffichage& af = course_->affichage;
    const int32_t L = largeur_ecran_, H = hauteur_ecran_;
    // A key stops the zoom where it is, and the show goes on after its wait.
    if (af.zoom->reste(cible_zoom(L, reglages.zoom_max10)) && !arret_) {
        placer_effet(cadre_zoom(L, H, image_->largeur, image_->hauteur, af.zoom->largeur(), reglages.haut));
        af.zoom->avancer();
        return delai(0, true);
    }
    arret_ = false;
    af.zoom.reset();
    af.tranches = tranches(af.duree_zoom_ms);
    course_->etape = Tetape::attente;
    return {};
}

Tmoteur_diaporama::Tpas Tmoteur_diaporama::pas_fin_image()
{
    Tcourse& course = *course_;
    const Taffichage& af = course.affichage;
    vue_.image_affichee(repertoire_de(af.chemin), nom_de(af.chemin));
    if (af.rejeu) {
        ++course.rejeu_a;
        course.etape = Tetape::rejeu;
        return {};
    }
    img_prec_ = img_crt_;
    // The end of a pass: the window's events, then the next pass. One that
    // showed nothing (the panel open) must not spin: it waits for a key.
    course.etape = Tetape::passe;
    return course.oisive ? jusqu_a_une_touche() : delai(0, true);
}

void Tmoteur_diaporama::placer_effet(const Tcadre& cadre)
{
    cadre_effet_ = cadre;
    vue_.image(image_, cadre);
    if (ancienne_) prechargeur_->liberer(std::move(ancienne_));
}

void Tmoteur_diaporama::placer_dans_le_dernier_cadre()
{
    if (!image_ || image_->vide()) return;
    // Before any effect: where the fit would put it.
    const Tcadre cadre =
        cadre_effet_.value_or(cadre_ajuste(largeur_ecran_, hauteur_ecran_, image_->largeur, image_->hauteur));
    vue_.image(image_, cadre_ajuste_dans(cadre, image_->largeur, image_->hauteur));
    if (ancienne_) prechargeur_->liberer(std::move(ancienne_));
}
