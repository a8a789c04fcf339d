#pragma once
// The choice of the next image: in sequence, or a random centre followed by
// draws at distinct forward offsets close to it (the index holds its images
// folder by folder, so a search mostly stays in the centre's folder).
#include <array>
#include <cstdint>
#include <functional>
#include <random>

// Shared by every run of the show loop, nested ones included.
struct Tetat_tirage {
    int32_t tirage_courant = 0;  // 0: the next random draw picks a new centre
    int32_t centre_tirage = 0;
};

struct Tparametres_tirage {
    bool aleatoire = true;  // CheckBox_rnd
    int32_t nb_img = 0;
    int32_t rayon_rnd = 5;
    int32_t nb_fouille = 3;
};

// One run's offsets table and generator.
class Ttirage {
public:
    // horloge: the seed source, read at the start of a run and at each new centre.
    explicit Ttirage(std::function<uint64_t()> horloge);

    // Next position in 0 .. nb_img - 1 (nb_img > 0). Sequential mode advances
    // indice_non_aleatoire, wrapping to 0, and returns it. A search holds at most
    // the centre and one draw per slot (nb_fouille counts as 61 at most).
    int32_t choisir_indice(Tetat_tirage& etat, const Tparametres_tirage& p, int32_t& indice_non_aleatoire);
    // Slots 1 .. rayon_rnd become a shuffled permutation of 1 .. rayon_rnd; a
    // radius above the 60 slots shuffles them all, a negative one none.
    void melanger_ecarts(int32_t rayon_rnd);

    // Slot 0 unused; 60 slots, all zero when the run starts.
    static constexpr int nb_ecarts = 60;
    std::array<int32_t, nb_ecarts + 1> table_ecarts{};

private:
    void semer();
    int32_t au_hasard(int32_t borne);  // uniform in 0 .. borne - 1

    std::function<uint64_t()> horloge_;
    std::mt19937 generateur_;
};
