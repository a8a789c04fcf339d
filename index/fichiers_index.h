#pragma once
// The stored index: the folder list file, the file of 88-byte records and the
// reset marker whose existence says that both files may be read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "index/enregistrement_img.h"
#include "index/toutes_img.h"
#include "settings/fichiers_reglages.h"

inline constexpr std::string_view nom_fichier_index = "toutes_img._nf";
inline constexpr std::string_view nom_liste_repertoires = "toutes_img_ListBox_rep.dat";
inline constexpr std::string_view nom_marqueur_reinit = "effacez_moi_pour_reinitialiser.___";

// The three files inside the data folder dossier.
std::string chemin_fichier_index(const std::string& dossier);
std::string chemin_liste_repertoires(const std::string& dossier);
std::string chemin_marqueur(const std::string& dossier);

bool marqueur_existe(const std::string& dossier);
// The marker and both index files: the stored index may be read back.
bool index_enregistre_present(const std::string& dossier);
// The start-up's choice: the stored index is read back when it is there and no
// root has been unplugged or plugged back in since the last walk; else the
// roots are walked again.
bool index_a_recharger(const std::string& dossier, const std::vector<Trepertoire_racine>& racines);
// An empty file; raises erreur_es (a missing data folder gives the system's error).
void creer_marqueur(const std::string& dossier);
// A missing marker is no error; any other failure raises erreur_es.
void supprimer_marqueur(const std::string& dossier);


// Writes the folder list and the records, then creates the marker. With no
// image it only deletes the marker and leaves older files as they are.
void enregistrer_index(const Tindex_images& index, const std::string& dossier);
// Replaces index with the stored one, copied into memory the index owns:
// what another program does to the files afterwards changes nothing in it.
// A file that cannot be read or that is damaged (one changed while it is
// read included) leaves index empty, deletes the marker (so that the next
// start builds again) and raises erreur_es.
void charger_index(Tindex_images& index, const std::string& dossier);
// One image of the stored index, without reading it whole (a look ahead):
// the number of records the file holds, and the path of record k (empty when
// it names no folder of the list, or is past the end). Raise erreur_es.
int32_t nb_img_enregistrees(const std::string& dossier);
std::string chemin_image_enregistree(const std::string& dossier, int32_t k);
// The same read without the marker's deletion: a look ahead at the index
// must leave the start-up to find the failure and act on it. On erreur_es
// index holds nothing usable.
void lire_index(Tindex_images& index, const std::string& dossier);
