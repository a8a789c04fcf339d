// Closing the options panel shows again, with their effects, the history
// entries from the one on screen to the newest.
#include <QFrame>
#include <QLabel>

#include "app/diaporama.h"
#include "options/panneau_options.h"
#include "show/legendes.h"
#include "show/prechargeur.h"
#include "show/titres.h"
#include "util/champs.h"

void Tdiapo::rejouer_historique()
{
    // 1, 2. Nothing newer: the flag stays set.
    rejeu_historique = true;
    const auto nb = static_cast<int32_t>(liste_passee.size());
    if (nb - idx_passee - 1 <= 0) return;
    // 3. The panel goes out of sight while it stays open.
    QWidget* p1 = panneau->Panel1;
    const int haut_panneau = p1->y();
    p1->move(p1->x(), height());
    curseur_visible(false);
    // 4.
    for (int32_t a = std::max(idx_passee, 0); a < nb; ++a) {
        const std::string e = liste_passee[static_cast<std::size_t>(a)];
        legende(Label1, titre_rejeu(e));
        charger_image(e);
        if (arret_definitif_) return;
        if (a + 1 < nb) prechargeur_->precharger(demande_pour(liste_passee[static_cast<std::size_t>(a) + 1]));
        afficher_image(e);
        if (arret_definitif_) return;
        legende(panneau->Label_repertoire, repertoire_de(e));
        legende(panneau->Label_nom_img, nom_de(e));
    }
    // 5.
    rejeu_historique = false;
    p1->move(p1->x(), haut_panneau);
}
