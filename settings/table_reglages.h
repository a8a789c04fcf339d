#pragma once
// The 38 settings, in the order they are loaded and written: one table that
// the load and the save both walk.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The integer settings the show reads, refreshed from their fields by each save.
struct Tvariables {
    int32_t dt0_a = 0, dt1_a = 0, dt2_a = 0, dt2_b = 0, dt3_a = 0, dt3_b = 0;
    int32_t dt4_a = 0, dt4_b = 0, dt5_a = 0, dt5_b = 0;
    int32_t haut = 0, vmax = 0, zoom_max10 = 0, inc_dx = 0;
    int32_t indice_non_aleatoire = 0, rayon_rnd = 0, nb_fouille = 0;
};

enum class Tgenre_reglage {
    legende,  // a label's caption, text
    texte,    // an edit's text
    entier,   // an edit holding an integer, mirrored in a variable
    radio,    // a radio group's item index
    booleen,  // a check box
};

struct Tligne_reglage {
    std::string_view cle;
    Tgenre_reglage genre;
    std::string defaut;  // Windows-1252
    std::string_view controle;
    int32_t Tvariables::*variable = nullptr;
};

// The rows in table order; defaults that name the data folder follow it.
std::vector<Tligne_reglage> table_reglages();

// How the load and the save reach the controls that hold the settings.
class Tcontroles_reglages {
public:
    virtual ~Tcontroles_reglages() = default;
    virtual std::string texte(std::string_view controle) const = 0;
    virtual void definir_texte(std::string_view controle, const std::string& texte) = 0;
    virtual int index_radio(std::string_view controle) const = 0;
    // The group brings the index into its range.
    virtual void definir_index_radio(std::string_view controle, int index) = 0;
    virtual bool coche(std::string_view controle) const = 0;
    virtual void definir_coche(std::string_view controle, bool coche) = 0;
};
