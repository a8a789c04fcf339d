// Closing the options panel shows again, with their effects, the history
// entries from the one on screen to the newest, one entry per step.
#include "show/moteur_diaporama.h"
#include "show/titres.h"

Tmoteur_diaporama::Tpas Tmoteur_diaporama::pas_rejeu()
{
    Tcourse& course = *course_;
    if (course.rejeu_a >= course.rejeu_nb) {
        // Over: the panel back in its place, then new images.
        rejeu_historique_ = false;
        vue_.panneau_hors_de_vue(false);
        course.rejeu = false;
        mode_ = Tmode_tirage::tirage;
        vue_.curseur_visible(false);
        commencer_course(false);
        return {};
    }
    // The replay adds nothing to the history and moves none of its positions.
    const std::string e = historique_.entree(course.rejeu_a);
    vue_.titre(titre_rejeu(e));
    std::optional<std::string> suivante;
    if (course.rejeu_a + 1 < course.rejeu_nb) suivante = historique_.entree(course.rejeu_a + 1);
    return commencer_affichage(e, true, std::move(suivante));
}
