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

// The history as the show keeps it: its entries, the one shown (idx_passee)
// and the slot written last once it is a ring (pos_anneau).
class Thistorique_passees {
public:
    static constexpr int32_t capacite_memoire = 32766;  // nb_max_passees_memoire
    explicit Thistorique_passees(int32_t nb_max = capacite_memoire) : nb_max_(nb_max) {}

    // The entries of the history file, oldest first: the newest is the one shown.
    void charger(std::vector<std::string> entrees);
    // The image of a drawing pass, by the ring rule (ajouter_passee).
    void ajouter(const std::string& chemin);
    // A run of the show begins: once full, the ring starts again at slot 0.
    void nouvelle_course() { pos_anneau_ = -1; }
    // A browsing step: 37 back, 39 forward, kept within the ends; true when
    // the key was an arrow.
    bool pas(int32_t touche);

    int32_t nb() const { return static_cast<int32_t>(entrees_.size()); }
    bool vide() const { return entrees_.empty(); }
    int32_t idx() const { return idx_; }
    int32_t pos_anneau() const { return pos_anneau_; }
    int32_t nb_max() const { return nb_max_; }
    const std::string& entree(int32_t i) const { return entrees_[static_cast<std::size_t>(i)]; }
    // Newer entries than the one shown exist (closing the panel replays them).
    bool plus_recentes() const { return idx_ != nb() - 1; }
    const std::vector<std::string>& entrees() const { return entrees_; }
    // Oldest first whatever the ring did: what the history file keeps.
    std::vector<std::string> par_age() const { return passees_par_age(entrees_, nb_max_, pos_anneau_); }

private:
    std::vector<std::string> entrees_;
    int32_t idx_ = -1;
    int32_t pos_anneau_ = -1;
    int32_t nb_max_;
};
