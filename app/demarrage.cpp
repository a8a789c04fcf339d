// The start-up sequence: settings, exclusion lists, then the stored index or
// a new walk of the root folders.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/diaporama.h"
#include "app/legendes.h"
#include "index/exclusion.h"
#include "index/fichiers_index.h"
#include "index/scan.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/dossier_donnees.h"
#include "platform/erreurs.h"
#include "platform/fichiers.h"
#include "platform/messagerie.h"
#include "platform/texte_qt.h"
#include "settings/fichiers_reglages.h"

namespace {

// The files the program writes whole into its data folder.
std::vector<std::string> fichiers_du_dossier_de_donnees(const std::string& dossier)
{
    std::vector<std::string> noms{std::string(nom_fichier_index), std::string(nom_liste_repertoires),
                                  std::string(nom_marqueur_reinit)};
    for (const std::string& chemin : {chemin_fichier_prm(), chemin_fichier_rep(), chemin_fichier_repflag(),
                                      chemin_historique(), chemin_fichier_rep_crt(), chemin_racines_absentes()})
        noms.push_back(chemin.substr(dossier.size() + 1));
    return noms;
}

}  // namespace

void Tdiapo::sequence_demarrage()
{
    // Grey while it works, the cursor hidden.
    curseur_visible(false);
    Label6->setText(QStringLiteral("patientez ...   ou   Esc"));
    Label6->adjustSize();
    couleur_fenetre(QColor(128, 128, 128));
    // A first start on this machine: the data folder comes into being now, so
    // that the start-up finds an empty folder and invites, instead of an error.
    const std::string dossier = dossier_donnees_cree();
    // What a killed save left behind; the files themselves were never touched.
    static_cast<void>(supprimer_temporaires_abandonnes(dossier, fichiers_du_dossier_de_donnees(dossier)));
    charger_parametres();
    lire_exclusions();
    // The marker decides between the stored index and a new walk; without
    // it the stored history goes too. A root unplugged, or plugged back in,
    // since the last walk makes the stored index out of date: walked again,
    // the history kept.
    if (marqueur_existe(dossier)) {
        if (index_a_recharger(dossier, racines())) {
            charger_index(moteur.index, dossier);
            // Decoded while the start-up ends (already asked for, most often, before the window was made).
            moteur.prevoir_premiere_image(true);
        } else
            reconstruire_index();
    } else {
        // A history that cannot go is read again at the next start: harmless.
        (void)supprimer_fichier(chemin_historique());
        lire_exclusions();
        reconstruire_index();
    }
    remplir_liste_rep();
    if (moteur.index.toutes_img.nb_img() == 0)
        messagerie().informer("    aucune image retenue, dans les Options, changer les filtres          ");
    // The show begins, drawing new images, once the window's creation is over (demarrer).
}

void Tdiapo::lire_exclusions()
{
    exclusions = lire_fichier_exclusion(dans_donnees(nom_fichier_exclusion), moteur.reglages.CheckBox_fic_exclusion);
    if (exclusions.limite_atteinte) messagerie().informer(texte_limite_exclusion());
    ListBox_rep_exclu->clear();
    ListBox_rep_nom_fic_exclu->clear();
    for (const auto& e : exclusions.rep_exclu) ListBox_rep_exclu->addItem(qt_depuis_cp1252(e));
    for (const auto& e : exclusions.rep_nom_fic_exclu) ListBox_rep_nom_fic_exclu->addItem(qt_depuis_cp1252(e));
}

Tfiltres Tdiapo::filtres_des_reglages() const
{
    const Treglages& r = moteur.reglages;
    Tfiltres f;
    f.fic_exclusion = r.CheckBox_fic_exclusion;
    f.exclusion_marques = r.RadioGroup_exclusion;
    f.filtre_date = r.RadioGroup_filtre_date;
    f.annee_de = r.annee_de;
    f.mois_de = r.mois_de;
    f.annee_a = r.annee_a;
    f.mois_a = r.mois_a;
    f.ne_contient_pas = r.CheckBox_ne_contient_pas;
    f.texte_ne_contient_pas = r.filtre_ne_contient_pas;
    f.contient = r.CheckBox_contient;
    f.texte_contient = r.filtre_contient;
    return f;
}

void Tdiapo::reconstruire_index()
{
    const Tselection selection(filtres_des_reglages(), exclusions);
    const bool recursif = moteur.reglages.RadioGroup_sous_rep_recursif > 0;
    Tcontexte_construction contexte{selection, moteur.index, recursif, arret_parcours_, nb_entrees_vues, temps_,
                                    [this](int32_t vues) {
                                        Label1->setText(QString::number(vues));
                                        Label1->adjustSize();
                                        // A sequential show's first picture is decoded while the walk goes on.
                                        moteur.prevoir_premiere_image(false);
                                    }};
    nb_noms_ignores = construire_index(racines(), contexte, dossier_donnees());
    // Decoded while the index is stored and the start-up ends.
    moteur.prevoir_premiere_image(true);
    noter_racines_absentes(racines());
    // Names the index cannot keep (outside Windows-1252, or with a line
    // break): the user is told why those photos are missing.
    if (nb_noms_ignores > 0) legende(Label1, texte_noms_ignores(nb_noms_ignores));
    panneau->afficher_noms_ignores(nb_noms_ignores);
    enregistrer_index(moteur.index, dossier_donnees());
}

void Tdiapo::remplir_liste_rep()
{
    ListBox_rep->clear();
    for (const auto& rep : moteur.index.repertoires.items()) ListBox_rep->addItem(qt_depuis_cp1252(rep));
}
