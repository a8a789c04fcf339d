// Loading and saving the settings, the root folders and the history.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/diaporama.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/dossier_donnees.h"
#include "platform/erreurs.h"
#include "platform/fichiers.h"
#include "platform/texte_qt.h"
#include "options/controles_reglages_qt.h"
#include "settings/fichiers_reglages.h"
#include "settings/reglages.h"
#include "show/historique_passees.h"

void Tdiapo::charger_parametres()
{
    // Root folders, those missing now announced; they stay in the list.
    const auto racines = lire_repertoires_racine();
    annoncer_repertoires_absents(racines);
    panneau->CheckListBox_rep->clear();
    for (const auto& r : racines) panneau->CheckListBox_rep->ajouter(qt_depuis_cp1252(r.chemin), r.coche);
    racines_lues_ = true;
    // The settings, given to their controls: their handlers run as for a user's edit.
    // A load that stops leaves what it did not read to the file (see enregistrer_parametres).
    fichier_prm_lu_ = false;
    charger_fichier_prm(liste_prm, chemin_fichier_prm());
    fichier_prm_lu_ = true;
    Tcontroles_reglages_qt controles(this);
    std::size_t lues = 0;
    try {
        charger_reglages(liste_prm, controles, moteur.reglages, &lues);
    } catch (...) {
        chargement_partiel_ = Tchargement_partiel{lues, valeurs_des_controles(controles), liste_prm};
        throw;
    }
    Label_an->setVisible(moteur.reglages.CheckBox_af_an);
    // The history (none yet has nothing to lose), or the invitation of a first start.
    auto historique = lire_historique();
    historique_lu_ = true;
    if (historique) {
        ListBox_passee->clear();
        for (const auto& p : *historique) ListBox_passee->addItem(qt_depuis_cp1252(p));
        moteur.charger_historique(std::move(*historique));
    } else {
        panneau->Button_avec_sans_optionClick();
        panneau->alerte_reinit();
        Label6->setText(QString::fromUtf8(
            "Il faut choisir un répertoire contenant des images ET quitter l'application pour la relancer\n\n"
            "  en appuyant sur le  bouton ROUGE  [Enregistrer et quitter pour réinitialiser]"));
        Label6->adjustSize();
        Label6->move(panneau->Panel1->x() + 50, panneau->Panel1->y() - 150);
        Label6->show();
        Label6->repaint();
    }
    // The index is still empty here: the panel opens while the start-up goes on.
    if (moteur.index.toutes_img.nb_img() == 0) moteur.ouvrir_panneau();
}

std::string Tdiapo::dossier_donnees_cree()
{
    const std::string dossier = dossier_donnees();
    // An input/output error: the exit's save that meets it ends the program all the same.
    if (const int code = creer_repertoires(dossier)) throw erreur_es(code, "Impossible de cr\xE9" "er " + dossier);
    return dossier;
}

std::vector<Trepertoire_racine> Tdiapo::racines() const
{
    const Tliste_cochee& liste = *panneau->CheckListBox_rep;
    std::vector<Trepertoire_racine> r;
    for (int i = 0; i < liste.count(); ++i) r.push_back({cp1252_depuis_qt(liste.texte(i)), liste.coche(i)});
    return r;
}

void Tdiapo::enregistrer_parametres()
{
    Label1->setText(QString::fromUtf8(" Sauvegarde des paramètres"));
    Label1->adjustSize();
    dossier_donnees_cree();
    // What the start-up could not read stays in its file as it is.
    if (racines_lues_) ecrire_repertoires_racine(racines());
    if (fichier_prm_lu_) {
        // A field that holds no integer stops the save here: nothing after it is written.
        Tcontroles_reglages_qt controles(this);
        liste_prm = lignes_reglages(controles, moteur.reglages, chargement_partiel_ ? &*chargement_partiel_ : nullptr);
        enregistrer_fichier_prm(liste_prm, chemin_fichier_prm());
    }
    if (reinit_a_la_sortie) {
        // Gone already, or left to be consumed as before: nothing to tell.
        (void)supprimer_fichier(chemin_fichier_rep_crt());
    } else if (historique_lu_) {
        ecrire_historique(moteur.historique().par_age());
    }
}
