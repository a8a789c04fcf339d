#pragma once
// What the options panel asks of the show window that holds it.
#include <cstdint>
#include <string>

class Ttemps;

class Thote_options {
public:
    virtual ~Thote_options() = default;
    virtual int largeur_ecran() const = 0;
    virtual int hauteur_ecran() const = 0;
    // param_modifies := true.
    virtual void marquer_param_modifies() = 0;
    // reinit_a_la_sortie := true.
    virtual void marquer_reinit_a_la_sortie() = 0;
    // The reinitialise action: saves the settings and ends the program.
    virtual void action_reinit() = 0;
    virtual void enregistrer_parametres() = 0;
    // Ends the process at once, without the orderly exit.
    virtual void terminer(int code) = 0;

    // The image being shown (img_crt), empty before the first.
    virtual std::string image_courante() const = 0;
    // The virtual-key code of the last key released (114: F3).
    virtual int32_t derniere_touche() const = 0;
    // The pointer to the middle of the screen.
    virtual void centrer_souris() = 0;
    // A key released, as the window's own key handler takes it (32: the Space action).
    virtual void relacher_touche(int code) = 0;
    // The clock and the window's events: a wait for an outside program handles them.
    virtual Ttemps& temps() = 0;
};
