// The show loop: one image per pass, drawn from the index or taken from the
// history, until a key asks it to stop.
#include "platform/temps.h"
#include "settings/fichiers_reglages.h"
#include "show/fichier_rep_crt.h"
#include "show/historique_passees.h"
#include "show/moteur_diaporama.h"
#include "show/nom_tronque.h"
#include "show/titres.h"
#include "util/champs.h"

// What belongs to one run of the loop: its offsets table and the position it
// has already drawn for its next pass (drawn ahead so that the next picture
// is prepared while this one is on screen).
struct Tmoteur_diaporama::Tcourse {
    explicit Tcourse(std::function<uint64_t()> horloge) : tirage(std::move(horloge)) {}
    Ttirage tirage;
    std::optional<int32_t> tire_d_avance;
};

void Tmoteur_diaporama::boucle_diaporama()
{
    // Each run begins a new search and forgets the ring position.
    etat_tirage.tirage_courant = 0;
    arret = false;
    Tcourse course(horloge_de_course());
    pos_anneau = -1;
    // Nothing to show: the panel stays open so that the filters can be changed.
    if (index.toutes_img.nb_img() == 0) {
        vue_.montrer_panneau();
        vue_.curseur_visible(true);
        return;
    }
    vue_.cacher_message();
    // The first pass is always made: a key taken in its turn behind others
    // still draws its image, or steps through the history, before the next.
    for (bool premiere = true; !fin_ && !arret && (premiere || !interrompue()); premiere = false) {
        passe_oisive_ = true;
        if (mode_tirage == 1)
            passe_tirage(course);
        else
            passe_navigation();
        if (interrompue()) return;
        // A pass that showed nothing (the panel open) must not spin: it waits
        // for the next event, which the window's 200 ms timer guarantees.
        if (passe_oisive_ && !arret)
            temps_.attendre_messages();
        else
            temps_.traiter_messages();
    }
}

void Tmoteur_diaporama::passe_tirage(Tcourse& course)
{
    const int32_t nb_img = index.toutes_img.nb_img();
    const Tparametres_tirage parametres{reglages.CheckBox_rnd, nb_img, reglages.rayon_rnd, reglages.nb_fouille};
    const auto choisir = [&] {
        const int32_t i = course.tirage.choisir_indice(etat_tirage, parametres, reglages.indice_non_aleatoire);
        if (!parametres.aleatoire)
            vue_.ecrire(Tlegende_diapo::Edit_indice_non_aleatoire, std::to_string(reglages.indice_non_aleatoire));
        return i;
    };
    int32_t i;
    if (course.tire_d_avance) {
        i = *course.tire_d_avance;
        course.tire_d_avance.reset();
    } else {
        i = choisir();
    }
    // A name the index keeps cut to 80 characters is found again in its folder.
    img_crt = resoudre_nom_tronque(index.chemin_image(i));
    // A pending one-folder list comes first; the position drawn is used up all the same.
    if (auto en_attente = prendre_image_rep_crt(chemin_fichier_rep_crt())) img_crt = *en_attente;
    ajouter_passee(liste_passee, img_crt, nb_max_passees_memoire, pos_anneau, idx_passee);
    vue_.noter_passee(idx_passee, img_crt);
    vue_.ecrire(Tlegende_diapo::Label5, std::to_string(idx_passee));
    vue_.ecrire(Tlegende_diapo::Label13, std::to_string(nb_img) + " images");
    titre = titre_tirage(reglages.RadioGroup_titre_ecran, i, nb_img, img_crt);
    vue_.ecrire(Tlegende_diapo::Label1, titre);
    // The next image is known now: a random draw is made ahead, the
    // sequence is only foreseen (its edit shows the image on screen).
    etapes_affichage([&]() -> std::string {
        int32_t suivant;
        if (parametres.aleatoire) {
            suivant = choisir();
            course.tire_d_avance = suivant;
        } else {
            // The same rule on a copy: the edit and the saved value stay on the image shown.
            int32_t indice = reglages.indice_non_aleatoire;
            Tetat_tirage etat = etat_tirage;
            suivant = course.tirage.choisir_indice(etat, parametres, indice);
        }
        if (auto en_attente = apercu_image_rep_crt(chemin_fichier_rep_crt())) return *en_attente;
        return resoudre_nom_tronque(index.chemin_image(suivant));
    });
}

void Tmoteur_diaporama::passe_navigation()
{
    const auto nb = static_cast<int32_t>(liste_passee.size());
    const int32_t nb_img = index.toutes_img.nb_img();
    // An arrow steps through the history, kept within its ends.
    pas_navigation(derniere_touche, idx_passee, nb);
    // Bold while newer entries exist: closing the panel will replay them.
    vue_.avance_en_gras(idx_passee != nb - 1);
    vue_.ecrire(Tlegende_diapo::Label21, std::to_string(nb_img) + " : " + std::to_string(idx_passee));
    vue_.ecrire(Tlegende_diapo::CheckBox1, "voir la liste filtr\xE9" "e des " + std::to_string(index.repertoires.nb()) +
                                               " r\xE9pertoires (" + std::to_string(nb_img) + " images)");
    if (nb == 0) return;  // an empty history shows nothing
    img_crt = liste_passee[static_cast<std::size_t>(idx_passee)];
    vue_.ecrire(Tlegende_diapo::Label5, std::to_string(idx_passee));
    vue_.ecrire(Tlegende_diapo::Label13, std::to_string(nb_img) + " images");
    // A new entry, or the same one reached again with an arrow.
    if (img_crt != img_prec || derniere_touche == -10) {
        titre = titre_navigation(reglages.RadioGroup_titre_ecran, idx_passee, nb_img, img_crt);
        vue_.ecrire(Tlegende_diapo::Label1, titre);
        etapes_affichage({});
    }
}

void Tmoteur_diaporama::etapes_affichage(const std::function<std::string()>& suivante)
{
    if (reglages.CheckBox_af_an) afficher_an_mois();
    charger_image(img_crt);
    if (interrompue()) return;
    // The next picture is decoded while this one stays on screen.
    if (suivante) prechargeur_->precharger(demande_pour(suivante()));
    afficher_image(img_crt);
    if (interrompue()) return;
    img_prec = img_crt;
    vue_.ecrire(Tlegende_diapo::Label_repertoire, repertoire_de(img_crt));
    vue_.ecrire(Tlegende_diapo::Label_nom_img, nom_de(img_crt));
}
