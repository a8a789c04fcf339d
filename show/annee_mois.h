#pragma once
// The year-month caption of an image, read from its folder's name when that
// name carries a date, else from a date in the path, else from the file.
#include <functional>
#include <string>

// The file's modification month, local time, "yyyy-mm"; "?" without one.
std::string date_fichier(const std::string& chemin);

// titre_vide: Label1 has no caption (then the file date alone decides).
// date_de_fichier: date_fichier, or a test's own.
std::string annee_mois(const std::string& img_crt, bool titre_vide,
                       const std::function<std::string(const std::string&)>& date_de_fichier = date_fichier);

// The active filters in short, one per line ("dates filtrées", "oui => …",
// "non => …", the words one per line); empty when none is active.
std::string resume_options(int filtre_date, bool contient, const std::string& texte_contient, bool ne_contient_pas,
                           const std::string& texte_ne_contient_pas);
