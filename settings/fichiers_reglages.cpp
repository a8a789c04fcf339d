/*
 * Keeps the root folders with their ticks, the image history and the ticked roots found missing in
 * line-based files of the data folder. Roots and ticks are in two files paired by line position:
 * one function writes both from a single list, another joins them again. noter_racines_absentes
 * replaces the record that racines_changees_depuis_la_derniere_lecture compares with the disk, so
 * the comparison has to come before the new record. Nothing is kept in memory between calls.
 */
#include "settings/fichiers_reglages.h"

#include <algorithm>

#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "platform/messagerie.h"
#include "settings/fichier_prm.h"

std::string chemin_fichier_prm() { return dans_donnees("lumenrepose_var.prm"); }
std::string chemin_fichier_rep() { return dans_donnees("lumenrepose.rep"); }
std::string chemin_fichier_repflag() { return dans_donnees("lumenrepose.repflag"); }
std::string chemin_historique() { return dans_donnees("img_affichees.lst"); }
std::string chemin_fichier_rep_crt() { return dans_donnees("image_rep_crt.txt"); }
std::string chemin_racines_absentes() { return dans_donnees("racines_absentes.lst"); }

std::vector<Trepertoire_racine> lire_repertoires_racine()
{
    std::vector<Trepertoire_racine> racines;
    if (!fichier_existe(chemin_fichier_rep())) return racines;
    for (auto& ligne : lire_lignes(chemin_fichier_rep(), fin_de_ligne::liste)) racines.push_back({std::move(ligne), false});
    if (!fichier_existe(chemin_fichier_repflag())) {
        for (auto& r : racines) r.coche = true;
        return racines;
    }
    const auto drapeaux = lire_lignes(chemin_fichier_repflag(), fin_de_ligne::liste);
    // Bounded by both lists: with three roots and two flag lines the third root stays unticked,
    // and surplus flag lines are ignored.
    for (std::size_t i = 0; i < drapeaux.size() && i < racines.size(); ++i) racines[i].coche = drapeaux[i] == "true";
    return racines;
}

void annoncer_repertoires_absents(const std::vector<Trepertoire_racine>& racines)
{
    // Counts only the roots found so far, so with one present root followed by two missing ones,
    // both messages start with 1.
    std::size_t presentes = 0;
    for (const auto& r : racines) {
        if (repertoire_existe(r.chemin))
            ++presentes;
        else
            messagerie().informer(std::to_string(presentes) + "  " + r.chemin + "  n'existe pas...");
    }
}

void ecrire_repertoires_racine(const std::vector<Trepertoire_racine>& racines)
{
    std::vector<std::string> chemins, drapeaux;
    for (const auto& r : racines) {
        chemins.push_back(r.chemin);
        drapeaux.push_back(r.coche ? "true" : "false");
    }
    ecrire_lignes(chemin_fichier_rep(), chemins);
    ecrire_lignes(chemin_fichier_repflag(), drapeaux);
}

std::optional<std::vector<std::string>> lire_historique()
{
    if (!fichier_existe(chemin_historique()) || taille_fichier(chemin_historique()) <= 0) return std::nullopt;
    auto lignes = lire_lignes(chemin_historique(), fin_de_ligne::liste);
    // The iterator arithmetic is valid only because the size was tested first: 320 lines lose
    // their first 20.
    if (lignes.size() > static_cast<std::size_t>(nb_max_passees))
        lignes.erase(lignes.begin(), lignes.end() - nb_max_passees);
    return lignes;
}

void ecrire_historique(const std::vector<std::string>& passees)
{
    // The subtraction is unsigned and would wrap on a short history, hence the test: 320 entries
    // start at 20, 300 or fewer at 0.
    const std::size_t debut = passees.size() > static_cast<std::size_t>(nb_max_passees) ? passees.size() - nb_max_passees : 0;
    ecrire_lignes(chemin_historique(), std::vector<std::string>(passees.begin() + static_cast<std::ptrdiff_t>(debut), passees.end()));
}

bool racines_changees_depuis_la_derniere_lecture(const std::vector<Trepertoire_racine>& racines)
{
    std::vector<std::string> absentes;
    if (fichier_existe(chemin_racines_absentes()))
        absentes = lire_lignes(chemin_racines_absentes(), fin_de_ligne::liste);
    for (const auto& r : racines) {
        if (!r.coche) continue;
        const bool presente = repertoire_existe(r.chemin);
        const bool absente_avant = std::find(absentes.begin(), absentes.end(), r.chemin) != absentes.end();
        // Equal means changed: present and listed is a root come back, absent and unlisted is one
        // newly gone. The two unequal cases match the last walk. Paths are compared exactly as
        // written.
        if (presente == absente_avant) return true;
    }
    return false;
}

void noter_racines_absentes(const std::vector<Trepertoire_racine>& racines)
{
    std::vector<std::string> absentes;
    // Unticked roots are left out here because the comparison skips them too.
    for (const auto& r : racines)
        if (r.coche && !repertoire_existe(r.chemin)) absentes.push_back(r.chemin);
    if (absentes.empty()) {
        // None, or none any more: nothing to keep. One that cannot go only
        // brings a walk more at the next start.
        (void)supprimer_fichier(chemin_racines_absentes());
        return;
    }
    ecrire_lignes(chemin_racines_absentes(), absentes);
}
