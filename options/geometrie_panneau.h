#pragma once
// Where the layouts of the options panel put Panel1, the advanced panels and
// the directory list: integer arithmetic on the screen size and the sizes of
// a few controls, so that it can be checked without a window.

struct Ttaille_panneau {
    int largeur = 0;
    int hauteur = 0;
};

struct Tboite_panneau {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
    friend bool operator==(const Tboite_panneau&, const Tboite_panneau&) = default;
};

// Left positions of the buttons of the top row; each layout orders them its way.
struct Trangee_haut {
    int continuer = 0;
    int retour = 0;
    int avance = 0;
    int ouvrir_rep_img = 0;
    int avec_sans_option = 0;
    int quit = 0;
    int close_param = 0;
    int tout_le_rep = 0;
    friend bool operator==(const Trangee_haut&, const Trangee_haut&) = default;
};

struct Tdisposition_panneau {
    Tboite_panneau panel1;
    Trangee_haut rangee;
};

// The one-row strip: as high as the top row with its margins above and below.
Tdisposition_panneau disposition_compacte(Ttaille_panneau ecran, const Tboite_panneau& bouton_retour);
// Every option: down to just under Label20.
Tdisposition_panneau disposition_complete(Ttaille_panneau ecran, const Tboite_panneau& label20, int largeur_close_param);

// Panel3 sits just above Panel1, right edges lined up.
Tboite_panneau boite_panel3(const Tboite_panneau& panel1, Ttaille_panneau panel3);
// Panel2 sits to the left of Panel3, tops lined up.
Tboite_panneau boite_panel2(const Tboite_panneau& panel3, Ttaille_panneau panel2);

// The index's directory list under the history list...
Tboite_panneau boite_liste_rep_sous_historique(const Tboite_panneau& liste_passee, Ttaille_panneau liste_rep);
// ... or just above Panel1, right edges lined up.
Tboite_panneau boite_liste_rep_sur_panel1(const Tboite_panneau& panel1, Ttaille_panneau liste_rep);
