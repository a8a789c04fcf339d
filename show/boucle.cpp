// The show loop: one image per pass, drawn from the index or taken from the
// history, until a key asks it to stop.
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/diaporama.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/temps.h"
#include "platform/texte_qt.h"
#include "settings/fichiers_reglages.h"
#include "show/fichier_rep_crt.h"
#include "show/historique_passees.h"
#include "show/legendes.h"
#include "show/nom_tronque.h"
#include "show/prechargeur.h"
#include "show/titres.h"
#include "util/champs.h"

// What belongs to one run of the loop: its offsets table and the position it
// has already drawn for its next pass (drawn ahead so that the next picture
// is prepared while this one is on screen).
struct Tdiapo::Tcourse {
    explicit Tcourse(std::function<uint64_t()> horloge) : tirage(std::move(horloge)) {}
    Ttirage tirage;
    std::optional<int32_t> tire_d_avance;
};

void Tdiapo::boucle_diaporama()
{
    // 1. A new search; the ring position is forgotten.
    etat_tirage.tirage_courant = 0;
    arret = false;
    Tcourse course(dependances_.graine);
    pos_anneau = -1;
    // 2.
    if (index.toutes_img.nb_img() == 0) {
        panneau->Panel1->show();
        curseur_visible(true);
        return;
    }
    // 3.
    Label6->hide();
    // 4.
    while (!arret) {
        passe_oisive_ = true;
        if (mode_tirage == 1)
            passe_tirage(course);
        else
            passe_navigation();
        // A pass that showed nothing (the panel open) must not spin: it waits
        // for the next event, which the 200 ms timer guarantees.
        if (passe_oisive_ && !arret)
            temps_.attendre_messages();
        else
            temps_.traiter_messages();
    }
}

void Tdiapo::passe_tirage(Tcourse& course)
{
    const Tparametres_tirage parametres{panneau->CheckBox_rnd->isChecked(), index.toutes_img.nb_img(),
                                        variables.rayon_rnd, variables.nb_fouille};
    const auto choisir = [&] {
        const int32_t i = course.tirage.choisir_indice(etat_tirage, parametres, variables.indice_non_aleatoire);
        if (!parametres.aleatoire)
            panneau->Edit_indice_non_aleatoire->setText(QString::number(variables.indice_non_aleatoire));
        return i;
    };
    // 1.
    int32_t i;
    if (course.tire_d_avance) {
        i = *course.tire_d_avance;
        course.tire_d_avance.reset();
    } else {
        i = choisir();
    }
    // 2. A name the index keeps cut to 80 characters is found again in its folder.
    img_crt = resoudre_nom_tronque(index.chemin_image(i));
    // 3.
    if (auto en_attente = prendre_image_rep_crt(chemin_fichier_rep_crt())) img_crt = *en_attente;
    // 4.
    ajouter_passee(liste_passee, img_crt, nb_max_passees_memoire, pos_anneau, idx_passee);
    noter_dans_l_historique();
    // 5.
    legende(panneau->Label5, QString::number(idx_passee));
    legende(panneau->Label13, QString::number(index.toutes_img.nb_img()) + QStringLiteral(" images"));
    // 6.
    legende(Label1, titre_tirage(panneau->RadioGroup_titre_ecran->item_index(), i, index.toutes_img.nb_img(), img_crt));
    // 7. The next image is known now: a random draw is made ahead, the
    // sequence is only foreseen (its edit shows the image on screen).
    etapes_affichage([&]() -> std::string {
        int32_t suivant;
        if (parametres.aleatoire) {
            suivant = choisir();
            course.tire_d_avance = suivant;
        } else {
            // The same rule on a copy: the edit and the saved value stay on the image shown.
            int32_t indice = variables.indice_non_aleatoire;
            Tetat_tirage etat = etat_tirage;
            suivant = course.tirage.choisir_indice(etat, parametres, indice);
        }
        if (auto en_attente = apercu_image_rep_crt(chemin_fichier_rep_crt())) return *en_attente;
        return resoudre_nom_tronque(index.chemin_image(suivant));
    });
}

void Tdiapo::noter_dans_l_historique()
{
    const QString texte = qt_depuis_cp1252(img_crt);
    if (ListBox_passee->count() == static_cast<int>(liste_passee.size()))
        ListBox_passee->item(idx_passee)->setText(texte);
    else
        ListBox_passee->addItem(texte);
}

void Tdiapo::passe_navigation()
{
    const auto nb = static_cast<int32_t>(liste_passee.size());
    // 1, 2.
    pas_navigation(derniere_touche, idx_passee, nb);
    // 3. Bold while newer entries exist: closing the panel will replay them.
    QFont police = panneau->Button_avance->font();
    police.setBold(idx_passee != nb - 1);
    panneau->Button_avance->setFont(police);
    // 4, 5.
    legende(panneau->Label21, QString::number(index.toutes_img.nb_img()) + QStringLiteral(" : ") +
                                  QString::number(idx_passee));
    panneau->CheckBox1->setText(QStringLiteral("voir la liste filtr\u00e9e des ") + QString::number(ListBox_rep->count()) +
                                QStringLiteral(" r\u00e9pertoires (") + QString::number(index.toutes_img.nb_img()) +
                                QStringLiteral(" images)"));
    if (nb == 0) return;  // an empty history shows nothing
    // 6, 7.
    img_crt = liste_passee[static_cast<std::size_t>(idx_passee)];
    legende(panneau->Label5, QString::number(idx_passee));
    legende(panneau->Label13, QString::number(index.toutes_img.nb_img()) + QStringLiteral(" images"));
    // 8.
    if (img_crt != img_prec || derniere_touche == -10) {
        legende(Label1, titre_navigation(panneau->RadioGroup_titre_ecran->item_index(), idx_passee,
                                         index.toutes_img.nb_img(), img_crt));
        etapes_affichage({});
    }
}

void Tdiapo::etapes_affichage(const std::function<std::string()>& preparer_suivante)
{
    // 1.
    if (panneau->CheckBox_af_an->isChecked()) afficher_an_mois();
    // 2.
    charger_image(img_crt);
    if (arret_definitif_) return;
    // The next picture is decoded while this one stays on screen.
    if (preparer_suivante) prechargeur_->precharger(demande_pour(preparer_suivante()));
    // 3.
    afficher_image(img_crt);
    if (arret_definitif_) return;
    // 4, 5.
    img_prec = img_crt;
    legende(panneau->Label_repertoire, repertoire_de(img_crt));
    legende(panneau->Label_nom_img, nom_de(img_crt));
}
