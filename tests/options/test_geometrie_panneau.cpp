// Where the layouts put Panel1, Panel3, Panel2 and the directory list, as pure
// arithmetic on the screen and the sizes the panel was drawn with.
#include <gtest/gtest.h>

#include "options/geometrie_panneau.h"

namespace {

// The design boxes the layouts read.
const Tboite_panneau bouton_retour{311, 6, 49, 27};
const Tboite_panneau label20{12, 233, 22, 13};
constexpr int largeur_close_param = 22;
constexpr Ttaille_panneau panel3{537, 545};
constexpr Ttaille_panneau panel2{252, 169};

struct Tcas_ecran {
    const char* nom;
    Ttaille_panneau ecran;
    Tboite_panneau compacte;
    Tboite_panneau complete;
    Tboite_panneau p3;
    Tboite_panneau p2;
};

const Tcas_ecran cas_ecrans[] = {
    {"1920x1080", {1920, 1080}, {459, 1029, 1001, 39}, {110, 814, 1700, 254}, {1273, 267, 537, 545},
     {1019, 267, 252, 169}},
    // Odd difference: the half is truncated.
    {"1366x768", {1366, 768}, {182, 717, 1001, 39}, {-167, 502, 1700, 254}, {996, -45, 537, 545}, {742, -45, 252, 169}},
    // Narrower than the panel: a negative left, truncated toward zero (-100.5 gives -100).
    {"800x600", {800, 600}, {-100, 549, 1001, 39}, {-450, 334, 1700, 254}, {713, -213, 537, 545}, {459, -213, 252, 169}},
};

}  // namespace

TEST(geometrie_panneau, places_selon_l_ecran)
{
    for (const Tcas_ecran& c : cas_ecrans) {
        SCOPED_TRACE(c.nom);
        const Tdisposition_panneau compacte = disposition_compacte(c.ecran, bouton_retour);
        EXPECT_EQ(compacte.panel1, c.compacte);
        const Tdisposition_panneau complete = disposition_complete(c.ecran, label20, largeur_close_param);
        EXPECT_EQ(complete.panel1, c.complete);
        const Tboite_panneau p3 = boite_panel3(complete.panel1, panel3);
        EXPECT_EQ(p3, c.p3);
        EXPECT_EQ(boite_panel2(p3, panel2), c.p2);
    }
}

TEST(geometrie_panneau, hauteurs_suivent_les_controles)
{
    // The strip keeps the row's margin above and below it; the full panel ends 8 under Label20.
    EXPECT_EQ(disposition_compacte({1920, 1080}, {0, 10, 50, 30}).panel1, (Tboite_panneau{459, 1018, 1001, 50}));
    EXPECT_EQ(disposition_complete({1920, 1080}, {12, 233, 40, 17}, 22).panel1, (Tboite_panneau{110, 810, 1700, 258}));
}

TEST(geometrie_panneau, rangee_du_haut)
{
    EXPECT_EQ(disposition_compacte({1920, 1080}, bouton_retour).rangee,
              (Trangee_haut{.continuer = 123,
                            .retour = 311,
                            .avance = 367,
                            .ouvrir_rep_img = 424,
                            .avec_sans_option = 644,
                            .quit = 744,
                            .close_param = 849,
                            .tout_le_rep = 878}));
    EXPECT_EQ(disposition_complete({1920, 1080}, label20, largeur_close_param).rangee,
              (Trangee_haut{.continuer = 475,
                            .retour = 663,
                            .avance = 719,
                            .ouvrir_rep_img = 769,
                            .avec_sans_option = 1082,
                            .quit = 123,
                            .close_param = 1670,
                            .tout_le_rep = 990}));
    // The close button keeps to the right edge whatever its width.
    EXPECT_EQ(disposition_complete({1920, 1080}, label20, 30).rangee.close_param, 1662);
}

TEST(geometrie_panneau, liste_des_repertoires)
{
    const Ttaille_panneau liste_rep{657, 249};
    // Under the history list (8, 144, 657 x 225).
    EXPECT_EQ(boite_liste_rep_sous_historique({8, 144, 657, 225}, liste_rep), (Tboite_panneau{8, 377, 657, 249}));
    EXPECT_EQ(boite_liste_rep_sous_historique({30, 10, 100, 50}, liste_rep), (Tboite_panneau{8, 68, 657, 249}));
    // Above the full panel on 1920 x 1080, right edges lined up.
    EXPECT_EQ(boite_liste_rep_sur_panel1({110, 814, 1700, 254}, liste_rep), (Tboite_panneau{1153, 557, 657, 249}));
}
