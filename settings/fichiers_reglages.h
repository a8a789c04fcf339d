#pragma once
// The files of the data folder that keep the settings, the root folders and
// the history from one run to the next.
#include <optional>
#include <string>
#include <vector>

std::string chemin_fichier_prm();      // lumenrepose_var.prm
std::string chemin_fichier_rep();      // lumenrepose.rep
std::string chemin_fichier_repflag();  // lumenrepose.repflag
std::string chemin_historique();       // img_affichees.lst
std::string chemin_fichier_rep_crt();  // image_rep_crt.txt
std::string chemin_racines_absentes(); // racines_absentes.lst

inline constexpr int nb_max_passees = 300;

struct Trepertoire_racine {
    std::string chemin;
    bool coche = true;
};

// The root folders with their ticks: none without the list file; every one
// ticked without the flags file, else ticked where its line reads "true".
std::vector<Trepertoire_racine> lire_repertoires_racine();
// Announces each root that does not exist now: its position among the roots
// that do, two spaces, its path and "  n'existe pas...". They stay in the
// list with their ticks (the walk passes them by): an unplugged drive or an
// unmounted share is back as soon as it is.
void annoncer_repertoires_absents(const std::vector<Trepertoire_racine>& racines);
// The list file, then the flags file.
void ecrire_repertoires_racine(const std::vector<Trepertoire_racine>& racines);

// The stored index is the walk of the ticked roots as they were: it no longer
// is when a ticked root is missing now, or when one that was missing at the
// last walk is back (racines_absentes.lst keeps those).
bool racines_changees_depuis_la_derniere_lecture(const std::vector<Trepertoire_racine>& racines);
// After a walk: the ticked roots it could not read, kept for the next start
// (the file goes when there are none).
void noter_racines_absentes(const std::vector<Trepertoire_racine>& racines);

// The last nb_max_passees lines of the history, or nothing when there is no
// history file or it is empty.
std::optional<std::vector<std::string>> lire_historique();
// The last nb_max_passees entries, oldest first.
void ecrire_historique(const std::vector<std::string>& passees);
