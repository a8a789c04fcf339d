#pragma once
// The show window as the options panel sees it, reduced to what it records:
// the flags it sets, the saves and exits it asks for, the keys it hands back.
#include <string>
#include <vector>

#include "options/hote_options.h"
#include "platform/temps.h"

class Thote_factice : public Thote_options {
public:
    int largeur_ecran() const override { return 1920; }
    int hauteur_ecran() const override { return 1080; }
    void marquer_param_modifies() override { param_modifies = true; }
    void marquer_reinit_a_la_sortie() override { reinit_a_la_sortie = true; }
    void action_reinit() override { ++actions_reinit; }
    void enregistrer_parametres() override { ++enregistrements; }
    void terminer(int code) override { fins.push_back(code); }
    std::string image_courante() const override { return image; }
    int32_t derniere_touche() const override { return touche; }
    void centrer_souris() override { ++centrages; }
    void relacher_touche(int code) override { touches.push_back(code); }
    Ttemps& temps() override { return horloge; }

    std::string image;     // what image_courante gives
    int32_t touche = 0;    // what derniere_touche gives
    int centrages = 0;
    std::vector<int> touches;
    Ttemps_virtuel horloge;
    bool param_modifies = false;
    bool reinit_a_la_sortie = false;
    int actions_reinit = 0;
    int enregistrements = 0;
    std::vector<int> fins;
};
