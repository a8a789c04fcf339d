// Showing the loaded picture with its effect: fitted, filling the screen or
// slowly zoomed, each phase followed by its wait.
#include <QFrame>

#include "app/diaporama.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/fichiers.h"
#include "platform/temps.h"
#include "show/format_image.h"
#include "show/vue_image.h"

void Tdiapo::attendre(int32_t duree_ms)
{
    for (int32_t i = 0; i < duree_ms / 100; ++i) {
        temps_.dormir_ms(100);
        temps_.traiter_messages();
    }
}

void Tdiapo::placer_image(const Tcadre& cadre)
{
    Image2->setGeometry(cadre.gauche, cadre.haut, cadre.largeur, cadre.hauteur);
}

void Tdiapo::afficher_image(const std::string& chemin)
{
    // 1. With the options panel open the picture keeps the frame of the last one.
    if (panneau->Panel1->isVisible() && !rejeu_historique) return;
    passe_oisive_ = false;
    // 2.
    if (!fichier_existe(chemin)) {
        aPanel_sauve_param_et_BD0_et_quitterClick();
        return;
    }
    // 3. Reached with an arrow: a short tone, no effect, no wait.
    if (derniere_touche == -10) {
        dependances_.tonalite(640, 20, 30);
        derniere_touche = 0;
        return;
    }
    // 4.
    if (extension_minuscule(chemin) == ".mp4") return;
    // 5.
    couleur_fenetre(Qt::black);
    if (dependances_.montree) dependances_.montree(chemin);
    // 6. No picture (a JPEG that could not be decoded, or no height): red.
    const int32_t L = largeur_ecran_, H = hauteur_ecran_;
    const int32_t w = Image2->largeur_image(), h = Image2->hauteur_image();
    if (w <= 0 || h <= 0) {
        couleur_fenetre(Qt::red);
        repaint();
        temps_.dormir_ms(2000);
        return;
    }
    const Tdurees durees{variables.dt0_a, variables.dt1_a, variables.dt2_a, variables.dt2_b, variables.dt3_a,
                         variables.dt3_b, variables.dt4_a, variables.dt4_b, variables.dt5_a, variables.dt5_b};
    int32_t W = 0;
    for (const Tphase& phase : phases_effet(panneau->Rdg1->item_index(), durees)) {
        switch (phase.genre) {
        // 7, 8.
        case Tgenre_phase::ajuster:
        case Tgenre_phase::remplir: {
            const Tcadre cadre = phase.genre == Tgenre_phase::ajuster ? cadre_ajuste(L, H, w, h)
                                                                      : cadre_remplissage(L, H, w, h, variables.haut);
            placer_image(cadre);
            // Drawn now, not after the wait's first 100 ms sleep.
            repaint();
            W = cadre.largeur;
            attendre(phase.duree_ms);
            break;
        }
        // 9. Not while the panel is open, unless the history is being replayed.
        case Tgenre_phase::zoomer: {
            if (panneau->Panel1->isVisible() && !rejeu_historique) break;
            const int32_t W0 = W, n = variables.inc_dx, T = cible_zoom(L, variables.zoom_max10);
            int32_t x = W0;
            // No step count, no zoom: the steps would never reach the target.
            for (int32_t k = 0; n > 0 && cible_zoom(L, variables.zoom_max10) > x && !arret; ++k) {
                placer_image(cadre_zoom(L, H, w, h, x, variables.haut));
                x = largeur_zoom(W0, T, n, k);
                temps_.dormir_ms(0);
                temps_.traiter_messages();
            }
            arret = false;
            attendre(phase.duree_ms);
            break;
        }
        }
    }
}
