/*
 * Checks how the show's list of past images grows, wraps, is browsed and is put back in age order.
 * Three free functions are tested first, on lists and positions the caller holds;
 * Thistorique_passees then goes through the same operations while holding that state itself. The
 * slot written last links them: adding advances it, and the age order starts just after it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "show/historique_passees.h"

using Tliste = std::vector<std::string>;

// A ring of four slots filled past its size: each entry written after the
// one written last, slot 0 again after slot 3.
TEST(ajouter_passee, liste_puis_anneau)
{
    struct Pas {
        std::string img;
        Tliste attendu;
        int32_t pos;
    };
    const std::vector<Pas> pas = {
        {"a", {"a"}, 0},
        {"b", {"a", "b"}, 1},
        {"c", {"a", "b", "c"}, 2},
        {"d", {"a", "b", "c", "d"}, 3},
        {"e", {"e", "b", "c", "d"}, 0},
        {"f", {"e", "f", "c", "d"}, 1},
        {"g", {"e", "f", "g", "d"}, 2},
        {"h", {"e", "f", "g", "h"}, 3},
        {"i", {"i", "f", "g", "h"}, 0},
    };
    Tliste passees;
    // -1 stands for no slot written yet. Both positions carry over from one addition to the next,
    // so each row depends on the rows before it.
    int32_t pos_anneau = -1;
    int32_t idx_passee = -1;
    for (const auto& p : pas) {
        ajouter_passee(passees, p.img, 4, pos_anneau, idx_passee);
        EXPECT_EQ(passees, p.attendu) << p.img;
        EXPECT_EQ(pos_anneau, p.pos) << p.img;
        EXPECT_EQ(idx_passee, p.pos) << p.img;
    }
}

TEST(ajouter_passee, anneau_apres_un_nouveau_depart)
{
    // pos_anneau is the slot written last, pos the one expected for x. On a full list that is
    // pos_anneau + 1, or slot 0 when this falls outside the list: 1 gives 2, while 3, 9 and
    // INT32_MIN give 0. With INT32_MAX, a plain + 1 would overflow.
    struct Cas {
        const char* nom;
        Tliste depart;
        int32_t nb_max, pos_anneau;
        Tliste attendu;
        int32_t pos;
    };
    const std::vector<Cas> cas = {
        // Each start of the loop forgets the ring position: slot 0 is written next.
        {"depart de la boucle", {"e", "f", "g", "d"}, 4, -1, {"x", "f", "g", "d"}, 0},
        {"apres le dernier", {"a", "b", "c", "d"}, 4, 3, {"x", "b", "c", "d"}, 0},
        {"au milieu", {"a", "b", "c", "d"}, 4, 1, {"a", "b", "x", "d"}, 2},
        {"position hors anneau", {"a", "b", "c", "d"}, 4, 9, {"x", "b", "c", "d"}, 0},
        {"position tres negative", {"a", "b", "c", "d"}, 4, INT32_MIN, {"x", "b", "c", "d"}, 0},
        {"position a la limite", {"a", "b"}, 2, INT32_MAX, {"x", "b"}, 0},
        {"un seul emplacement", {"a"}, 1, 0, {"x"}, 0},
        {"maximum nul", {}, 0, -1, {"x"}, 0},
        {"maximum nul, liste pleine", {"a"}, 0, 0, {"x"}, 0},
    };
    for (const auto& c : cas) {
        Tliste passees = c.depart;
        int32_t pos_anneau = c.pos_anneau;
        // 77 is no index of these lists, so the check below fails unless the call sets it.
        int32_t idx_passee = 77;
        ajouter_passee(passees, "x", c.nb_max, pos_anneau, idx_passee);
        EXPECT_EQ(passees, c.attendu) << c.nom;
        EXPECT_EQ(pos_anneau, c.pos) << c.nom;
        EXPECT_EQ(idx_passee, c.pos) << c.nom;
    }
}

TEST(pas_navigation, fleches_et_bornes)
{
    // An arrow, 37 back or 39 forward, is replaced by -10 once handled, even when the index cannot
    // move; other keys come back unchanged. The index is brought into 0 .. nb - 1 with or without
    // a key: for 10 entries, 12 becomes 9 and -3 becomes 0. An empty history gives -1.
    struct Cas {
        const char* nom;
        int32_t touche, idx, nb;
        int32_t idx_attendu, touche_attendue;
    };
    const std::vector<Cas> cas = {
        {"recul", 37, 9, 10, 8, -10},
        {"avance", 39, 3, 10, 4, -10},
        {"avance au bout", 39, 9, 10, 9, -10},
        {"recul au debut", 37, 0, 10, 0, -10},
        {"autre touche", 114, 5, 10, 5, 114},
        {"marqueur garde", -10, 4, 10, 4, -10},
        {"sans touche, trop loin", 0, 12, 10, 9, 0},
        {"sans touche, negatif", 32, -3, 10, 0, 32},
        {"historique vide, recul", 37, 0, 0, -1, -10},
        {"historique vide, avance", 39, 0, 0, -1, -10},
        {"historique vide", 0, 5, 0, -1, 0},
        {"recul sans debordement", 37, INT32_MIN, 10, 0, -10},
        {"avance sans debordement", 39, INT32_MAX, 10, 9, -10},
    };
    for (const auto& c : cas) {
        int32_t touche = c.touche;
        int32_t idx = c.idx;
        pas_navigation(touche, idx, c.nb);
        EXPECT_EQ(idx, c.idx_attendu) << c.nom;
        EXPECT_EQ(touche, c.touche_attendue) << c.nom;
    }
}

TEST(pas_navigation, trois_reculs_depuis_la_plus_recente)
{
    int32_t idx = 9;
    std::vector<int32_t> vus;
    for (int k = 0; k < 3; ++k) {
        // Set again on each turn: the call turns 37 into -10, which would not move the index a
        // second time.
        int32_t touche = 37;
        pas_navigation(touche, idx, 10);
        vus.push_back(idx);
    }
    EXPECT_EQ(vus, (std::vector<int32_t>{8, 7, 6}));
}

TEST(passees_par_age, ordre_des_entrees)
{
    // A full ring is read from the slot after pos_anneau: with 2 of 4, slots 3, 0, 1, 2 give d, e,
    // f, g. A list not yet full, or a position outside it, leaves the slot order.
    struct Cas {
        const char* nom;
        Tliste passees;
        int32_t nb_max, pos_anneau;
        Tliste attendu;
    };
    const std::vector<Cas> cas = {
        {"pas pleine", {"a", "b", "c"}, 4, 2, {"a", "b", "c"}},
        {"pleine sans tour", {"a", "b", "c", "d"}, 4, 3, {"a", "b", "c", "d"}},
        {"anneau en 0", {"e", "b", "c", "d"}, 4, 0, {"b", "c", "d", "e"}},
        {"anneau en 2", {"e", "f", "g", "d"}, 4, 2, {"d", "e", "f", "g"}},
        {"position oubliee", {"e", "b", "c", "d"}, 4, -1, {"e", "b", "c", "d"}},
        {"position hors liste", {"a", "b", "c", "d"}, 4, 7, {"a", "b", "c", "d"}},
        {"vide", {}, 0, -1, {}},
    };
    for (const auto& c : cas) EXPECT_EQ(passees_par_age(c.passees, c.nb_max, c.pos_anneau), c.attendu) << c.nom;
}

// Whatever the number of entries added, the age order is the last ones
// added, oldest first: what the history file must keep.
TEST(passees_par_age, suit_les_ajouts)
{
    // Covers a list being filled, just full, then overwritten. After 11 additions the slots hold
    // 8, 9, 10, 7 with position 2, so the age order is 7, 8, 9, 10.
    for (int n = 1; n <= 11; ++n) {
        Tliste passees;
        Tliste ajoutes;
        int32_t pos_anneau = -1;
        int32_t idx_passee = 0;
        for (int k = 0; k < n; ++k) {
            ajoutes.push_back(std::to_string(k));
            ajouter_passee(passees, ajoutes.back(), 4, pos_anneau, idx_passee);
        }
        const Tliste derniers(ajoutes.end() - std::min(n, 4), ajoutes.end());
        EXPECT_EQ(passees_par_age(passees, 4, pos_anneau), derniers) << n;
        EXPECT_EQ(passees[static_cast<std::size_t>(idx_passee)], ajoutes.back()) << n;
    }
}

// The history the show keeps: loaded from its file, appended by the ring
// rule, stepped through with the arrows, written back in age order.
TEST(historique_passees, charge_ajoute_parcourt_et_rend_par_age)
{
    Thistorique_passees h(3);
    EXPECT_EQ(h.idx(), -1);
    EXPECT_TRUE(h.pas(37));  // an arrow, on nothing: it stays nowhere
    EXPECT_EQ(h.idx(), -1);
    h.charger({"a", "b"});
    EXPECT_EQ(h.idx(), 1);
    EXPECT_FALSE(h.plus_recentes());
    EXPECT_TRUE(h.pas(37));
    EXPECT_EQ(h.idx(), 0);
    EXPECT_TRUE(h.plus_recentes());
    EXPECT_TRUE(h.pas(37));  // kept at the oldest
    EXPECT_EQ(h.idx(), 0);
    // The result tells whether the key was an arrow, not whether the index moved.
    EXPECT_FALSE(h.pas(65));
    EXPECT_EQ(h.idx(), 0);
    // Adding moves the index to the new entry, wherever browsing had left it.
    h.ajouter("c");
    EXPECT_EQ(h.idx(), 2);
    h.ajouter("d");  // full: the ring goes on after the slot written last
    EXPECT_EQ(h.entrees(), (Tliste{"d", "b", "c"}));
    h.ajouter("e");
    EXPECT_EQ(h.entrees(), (Tliste{"d", "e", "c"}));
    h.nouvelle_course();  // a new run: slot 0 next
    h.ajouter("f");
    EXPECT_EQ(h.entrees(), (Tliste{"f", "e", "c"}));
    EXPECT_EQ(h.pos_anneau(), 0);
    EXPECT_EQ(h.idx(), 0);
    // Read from the slot after f: 1, 2, then 0.
    EXPECT_EQ(h.par_age(), (Tliste{"e", "c", "f"}));
}
