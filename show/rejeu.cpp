// Closing the options panel shows again, with their effects, the history
// entries from the one on screen to the newest.
#include "show/moteur_diaporama.h"
#include "show/titres.h"
#include "util/champs.h"

void Tmoteur_diaporama::rejouer_historique()
{
    // Nothing newer: the flag stays set.
    rejeu_historique = true;
    const auto nb = static_cast<int32_t>(liste_passee.size());
    if (nb - idx_passee - 1 <= 0) return;
    // The panel goes out of sight while it stays open.
    vue_.panneau_hors_de_vue(true);
    vue_.curseur_visible(false);
    // Whatever ends the replay early, the panel comes back to its place.
    struct Tretour {
        Tvue_diaporama& vue;
        ~Tretour() { vue.panneau_hors_de_vue(false); }
    } retour{vue_};
    // The replay adds nothing to the history and moves none of its positions.
    for (int32_t a = std::max(idx_passee, 0); a < nb; ++a) {
        const std::string e = liste_passee[static_cast<std::size_t>(a)];
        vue_.ecrire(Tlegende_diapo::Label1, titre_rejeu(e));
        charger_image(e);
        if (interrompue()) return;
        if (a + 1 < nb) prechargeur_->precharger(demande_pour(liste_passee[static_cast<std::size_t>(a) + 1]));
        afficher_image(e);
        if (interrompue()) return;
        vue_.ecrire(Tlegende_diapo::Label_repertoire, repertoire_de(e));
        vue_.ecrire(Tlegende_diapo::Label_nom_img, nom_de(e));
    }
    rejeu_historique = false;
}
