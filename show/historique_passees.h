#pragma once
// The history of the images shown (liste_passee): appended by every drawing
// pass, a ring once it holds its in-memory maximum, stepped through with the
// arrows while the options panel is open.
#include <cstdint>
#include <string>
#include <vector>

// Appends img_crt, or overwrites the slot after pos_anneau once the list holds
// nb_max entries; idx_passee and pos_anneau then name the slot written.
void ajouter_passee(std::vector<std::string>& passees, const std::string& img_crt, int32_t nb_max,
                    int32_t& pos_anneau, int32_t& idx_passee);

// Browsing step: 37 moves back, 39 forward (both turn derniere_touche into the
// marker -10), then idx_passee is kept within the list.
void pas_navigation(int32_t& derniere_touche, int32_t& idx_passee, int32_t nb_passees);

// The entries in age order, oldest first, whatever the ring position: what the
// history file keeps (its last entries are the newest).
std::vector<std::string> passees_par_age(const std::vector<std::string>& passees, int32_t nb_max,
                                          int32_t pos_anneau);
