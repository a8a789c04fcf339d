#pragma once
// The 38 settings, in the order they are loaded and written: one table that
// the load and the save both walk.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The 38 settings as values, each named after its key: what the show and the
// start-up read, so that nothing reads a widget while the show runs. The
// integers change when the settings are saved (they take effect then); the
// choices, ticks and texts follow their controls as the user edits them.
struct Treglages {
    std::string rep_album_A, rep_album_B, xnview_alternative_Label;
    int32_t dt0_a = 0, dt1_a = 0, dt2_a = 0, dt2_b = 0, dt3_a = 0, dt3_b = 0;
    int32_t dt4_a = 0, dt4_b = 0, dt5_a = 0, dt5_b = 0;
    int32_t haut = 0, vmax = 0, zoom_max10 = 0, inc_dx = 0;
    int32_t indice_non_aleatoire = 0, rayon_rnd = 0, nb_fouille = 0;
    int32_t Rdg1 = 0, RadioGroup_titre_ecran = 0, RadioGroup_sous_rep_recursif = 0, RadioGroup_exclusion = 0;
    bool CheckBox_rnd = true;
    int32_t RadioGroup_filtre_date = 0;
    std::string annee_de, annee_a, mois_de, mois_a;
    bool CheckBox_contient = false, CheckBox_ne_contient_pas = false;
    std::string filtre_contient, filtre_ne_contient_pas;
    bool CheckBox_xnview_rep_et_nom = false, CheckBox_af_an = false, CheckBox_fic_exclusion = false;
    bool CheckBox_grand_menu = false;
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
    // The value's field: a number for entier and radio, a text for legende
    // and texte, a tick for booleen.
    std::variant<int32_t Treglages::*, std::string Treglages::*, bool Treglages::*> champ;

    int32_t& nombre(Treglages& r) const { return r.*std::get<int32_t Treglages::*>(champ); }
    std::string& texte(Treglages& r) const { return r.*std::get<std::string Treglages::*>(champ); }
    bool& coche(Treglages& r) const { return r.*std::get<bool Treglages::*>(champ); }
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
