// The start-up sequence: settings, exclusion lists, then the stored index or
// a new walk of the root folders.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <cstdio>

#include "app/diaporama.h"
#include "index/exclusion.h"
#include "index/fichiers_index.h"
#include "index/scan.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "platform/messagerie.h"
#include "platform/texte_qt.h"
#include "settings/fichiers_reglages.h"

void Tdiapo::sequence_demarrage()
{
    // 1.
    curseur_visible(false);
    Label6->setText(QStringLiteral("patientez ...   ou   Esc"));
    Label6->adjustSize();
    couleur_fenetre(QColor(128, 128, 128));
    // 2, 3.
    charger_parametres();
    lire_exclusions();
    // 4, 5. The marker decides between the stored index and a new walk; without
    // it the stored history goes too.
    const std::string dossier = dossier_donnees();
    if (marqueur_existe(dossier)) {
        if (index_enregistre_present(dossier))
            charger_index(index, dossier);
        else
            reconstruire_index();
    } else {
        supprimer_fichier(chemin_historique());
        lire_exclusions();
        reconstruire_index();
    }
    remplir_liste_rep();
    // 6.
    if (index.toutes_img.nb_img() == 0)
        messagerie().informer("    aucune image retenue, dans les Options, changer les filtres          ");
    // 7, 8.
    panneau->Panel1->hide();
    mode_tirage = 1;
    curseur_visible(false);
    boucle_diaporama();
}

void Tdiapo::lire_exclusions()
{
    exclusions = lire_fichier_exclusion(dans_donnees(nom_fichier_exclusion),
                                        panneau->CheckBox_fic_exclusion->isChecked());
    ListBox_rep_exclu->clear();
    ListBox_rep_nom_fic_exclu->clear();
    for (const auto& e : exclusions.rep_exclu) ListBox_rep_exclu->addItem(qt_depuis_cp1252(e));
    for (const auto& e : exclusions.rep_nom_fic_exclu) ListBox_rep_nom_fic_exclu->addItem(qt_depuis_cp1252(e));
}

Tfiltres Tdiapo::filtres_des_controles() const
{
    Tfiltres f;
    f.fic_exclusion = panneau->CheckBox_fic_exclusion->isChecked();
    f.exclusion_marques = panneau->RadioGroup_exclusion->item_index();
    f.filtre_date = panneau->RadioGroup_filtre_date->item_index();
    f.annee_de = cp1252_depuis_qt(panneau->Edit_annee_de->text());
    f.mois_de = cp1252_depuis_qt(panneau->Edit_mois_de->text());
    f.annee_a = cp1252_depuis_qt(panneau->Edit_annee_a->text());
    f.mois_a = cp1252_depuis_qt(panneau->Edit_mois_a->text());
    f.ne_contient_pas = panneau->CheckBox_ne_contient_pas->isChecked();
    f.texte_ne_contient_pas = cp1252_depuis_qt(panneau->Edit_ne_contient_pas->text());
    f.contient = panneau->CheckBox_contient->isChecked();
    f.texte_contient = cp1252_depuis_qt(panneau->Edit_contient->text());
    return f;
}

void Tdiapo::reconstruire_index()
{
    const Tselection selection(filtres_des_controles(), exclusions);
    const bool recursif = panneau->RadioGroup_sous_rep_recursif->item_index() > 0;
    Tcontexte_construction contexte{selection, index, recursif, arret, nb_entrees_vues, temps_, [this](int32_t vues) {
                                        Label1->setText(QString::number(vues));
                                        Label1->adjustSize();
                                    }};
    const int64_t ecartes = construire_index(racines(), contexte, dossier_donnees());
    if (ecartes > 0)
        std::fprintf(stderr, "%lld noms laissés hors de l'index (hors Windows-1252 ou avec un saut de ligne)\n",
                     static_cast<long long>(ecartes));
    enregistrer_index(index, dossier_donnees());
}

void Tdiapo::remplir_liste_rep()
{
    ListBox_rep->clear();
    for (const auto& rep : index.repertoires.items()) ListBox_rep->addItem(qt_depuis_cp1252(rep));
}
