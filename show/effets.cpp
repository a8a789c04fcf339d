// Showing the loaded picture with its effect: fitted, filling the screen or
// slowly zoomed, each phase followed by its wait.
#include "platform/fichiers.h"
#include "platform/temps.h"
#include "show/format_image.h"
#include "show/geometrie_effets.h"
#include "show/moteur_diaporama.h"

void Tmoteur_diaporama::attendre(int32_t duree_ms)
{
    for (int32_t i = 0; i < duree_ms / 100 && !interrompue(); ++i) {
        temps_.dormir_ms(100);
        temps_.traiter_messages();
    }
}

void Tmoteur_diaporama::afficher_image(const std::string& chemin)
{
    // With the options panel open the picture goes into the frame of the last
    // one shown, in its own proportions (stretched, a portrait would be
    // squeezed into a landscape's frame).
    if (vue_.panneau_ouvert() && !rejeu_historique) {
        placer_dans_le_dernier_cadre();
        return;
    }
    passe_oisive_ = false;
    if (!fichier_existe(chemin)) {
        vue_.reinitialiser_et_quitter();
        return;
    }
    // Reached with an arrow: a short tone, no effect, no wait.
    if (derniere_touche == -10) {
        vue_.tonalite(640, 20, 30);
        derniere_touche = 0;
        placer_dans_le_dernier_cadre();
        return;
    }
    // A video shows nothing and waits nothing.
    if (extension_minuscule(chemin) == ".mp4") return;
    vue_.couleur(Tcouleur_fenetre::noir);
    vue_.image_montree(chemin);
    // No picture (a JPEG that could not be decoded, or no height): red for
    // two seconds, the events left waiting.
    const int32_t L = largeur_ecran_, H = hauteur_ecran_;
    const int32_t w = image_ ? image_->largeur : 0, h = image_ ? image_->hauteur : 0;
    if (w <= 0 || h <= 0) {
        vue_.couleur(Tcouleur_fenetre::rouge);
        vue_.peindre();
        temps_.dormir_ms(2000);
        return;
    }
    const Treglages& r = reglages;
    const Tdurees durees{r.dt0_a, r.dt1_a, r.dt2_a, r.dt2_b, r.dt3_a, r.dt3_b, r.dt4_a, r.dt4_b, r.dt5_a, r.dt5_b};
    int32_t W = 0;
    for (const Tphase& phase : phases_effet(r.Rdg1, durees)) {
        if (interrompue()) return;
        switch (phase.genre) {
        case Tgenre_phase::ajuster:
        case Tgenre_phase::remplir: {
            const Tcadre cadre = phase.genre == Tgenre_phase::ajuster ? cadre_ajuste(L, H, w, h)
                                                                      : cadre_remplissage(L, H, w, h, r.haut);
            placer_effet(cadre);
            // Drawn now, not after the wait's first 100 ms sleep.
            vue_.peindre();
            W = cadre.largeur;
            attendre(phase.duree_ms);
            break;
        }
        // Not while the panel is open, unless the history is being replayed.
        case Tgenre_phase::zoomer: {
            if (vue_.panneau_ouvert() && !rejeu_historique) break;
            Tpas_zoom zoom(W, cible_zoom(L, r.zoom_max10), r.inc_dx);
            // A key stops the zoom where it is, and the show goes on after its wait.
            while (zoom.reste(cible_zoom(L, r.zoom_max10)) && !arret && !interrompue()) {
                placer_effet(cadre_zoom(L, H, w, h, zoom.largeur(), r.haut));
                zoom.avancer();
                temps_.dormir_ms(0);
                temps_.traiter_messages();
            }
            if (interrompue()) return;
            arret = false;
            attendre(phase.duree_ms);
            break;
        }
        }
    }
}

void Tmoteur_diaporama::placer_effet(const Tcadre& cadre)
{
    cadre_effet_ = cadre;
    vue_.placer_image(cadre);
}

void Tmoteur_diaporama::placer_dans_le_dernier_cadre()
{
    if (!image_ || image_->vide()) return;
    const Tcadre cadre = cadre_effet_.value_or(vue_.cadre_image());
    vue_.placer_image(cadre_ajuste_dans(cadre, image_->largeur, image_->hauteur));
}
