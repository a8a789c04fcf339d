// The passes of the show loop: one image each, drawn from the index or taken
// from the history, until a key asks the loop to stop.
#include "show/fichier_rep_crt.h"
#include "show/moteur_diaporama.h"
#include "show/nom_tronque.h"
#include "show/titres.h"

Tmoteur_diaporama::Tpas Tmoteur_diaporama::pas_passe()
{
    // The stop request ends the run at the top of a pass; the first pass of
    // a run is always made (the run's start clears it).
    if (arret_) {
        // One key that stops the loop stops every run it had taken the place of.
        course_.reset();
        interrompue_.reset();
        return {};
    }
    course_->oisive = true;
    return mode_ == Tmode_tirage::tirage ? passe_tirage() : passe_navigation();
}

Tmoteur_diaporama::Tpas Tmoteur_diaporama::passe_tirage()
{
    Tcourse& course = *course_;
    const int32_t nb_img = index.toutes_img.nb_img();
    const Tparametres_tirage parametres{reglages.CheckBox_rnd, nb_img, reglages.rayon_rnd, reglages.nb_fouille};
    const auto choisir = [&] {
        const int32_t i = course.tirage.choisir_indice(etat_tirage_, parametres, reglages.indice_non_aleatoire);
        if (!parametres.aleatoire) vue_.position_en_sequence(reglages.indice_non_aleatoire);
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
    img_crt_ = resoudre_nom_tronque(index.chemin_image(i));
    // A pending one-folder list comes first; the position drawn is used up all the same.
    if (auto en_attente = prendre_image_rep_crt(fichier_rep_crt_)) img_crt_ = *en_attente;
    historique_.ajouter(img_crt_);
    vue_.passee(historique_.idx(), img_crt_);
    vue_.position(historique_.idx(), nb_img);
    titre_ = titre_tirage(reglages.RadioGroup_titre_ecran, i, nb_img, img_crt_);
    vue_.titre(titre_);
    // The next image is known now: a random draw is made ahead, the
    // sequence is only foreseen (its edit shows the image on screen).
    int32_t suivant;
    if (parametres.aleatoire) {
        suivant = choisir();
        course.tire_d_avance = suivant;
    } else {
        // The same rule on a copy: the edit and the saved value stay on the image shown.
        int32_t indice = reglages.indice_non_aleatoire;
        Tetat_tirage etat = etat_tirage_;
        suivant = course.tirage.choisir_indice(etat, parametres, indice);
    }
    std::string suivante;
    if (auto en_attente = apercu_image_rep_crt(fichier_rep_crt_))
        suivante = *en_attente;
    else
        suivante = resoudre_nom_tronque(index.chemin_image(suivant));
    return commencer_affichage(img_crt_, false, std::move(suivante));
}

Tmoteur_diaporama::Tpas Tmoteur_diaporama::passe_navigation()
{
    const int32_t nb = historique_.nb();
    const int32_t nb_img = index.toutes_img.nb_img();
    // An arrow steps through the history, kept within its ends.
    if (historique_.pas(derniere_touche_)) {
        marque_ = Tmarque_fleche::entree_atteinte;
        derniere_touche_ = 0;
    }
    vue_.etat_navigation(historique_.idx(), nb_img, index.repertoires.nb(), historique_.plus_recentes());
    // An empty history shows nothing; nor does an entry already on screen.
    const auto rien = [this] {
        course_->etape = Tetape::passe;
        return jusqu_a_une_touche();
    };
    if (nb == 0) return rien();
    img_crt_ = historique_.entree(historique_.idx());
    vue_.position(historique_.idx(), nb_img);
    // A new entry, or the same one reached again with an arrow.
    if (img_crt_ != img_prec_ || marque_ == Tmarque_fleche::entree_atteinte) {
        titre_ = titre_navigation(reglages.RadioGroup_titre_ecran, historique_.idx(), nb_img, img_crt_);
        vue_.titre(titre_);
        return commencer_affichage(img_crt_, false, std::nullopt);
    }
    return rien();
}
