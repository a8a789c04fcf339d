#pragma once
// What the options panel asks of the show window that holds it.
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
};
