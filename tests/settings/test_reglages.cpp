#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "commun/dossier_temporaire.h"
#include "commun/environnement.h"
#include "commun/messagerie_enregistreuse.h"
#include "platform/fichiers.h"
#include "settings/fichiers_reglages.h"
#include "settings/reglages.h"

namespace {

// Controls as plain values; the radio groups clamp like the real ones (six
// items for every group here, which is enough for the rows under test).
class Tcontroles_faux : public Tcontroles_reglages {
public:
    std::string texte(std::string_view c) const override
    {
        // A text that was never set reads as empty, while radios and ticks go through at() and
        // throw std::out_of_range. A save therefore needs a complete load first, to fill those two
        // maps.
        auto it = textes.find(std::string(c));
        return it == textes.end() ? std::string() : it->second;
    }
    void definir_texte(std::string_view c, const std::string& t) override { textes[std::string(c)] = t; }
    int index_radio(std::string_view c) const override { return radios.at(std::string(c)); }
    // An index of 9 is kept as 5 and -4 as -1, so the value read back may differ from the one set.
    void definir_index_radio(std::string_view c, int i) override { radios[std::string(c)] = std::clamp(i, -1, 5); }
    bool coche(std::string_view c) const override { return cases.at(std::string(c)); }
    void definir_coche(std::string_view c, bool v) override { cases[std::string(c)] = v; }

    // Reading with [] inserts an empty entry for a missing name; use count() to learn whether a
    // control was ever written.
    std::map<std::string, std::string> textes;
    std::map<std::string, int> radios;
    std::map<std::string, bool> cases;
};

}  // namespace

TEST(table_reglages, trente_huit_cles_uniques_dans_l_ordre_d_ecriture)
{
    const auto table = table_reglages();
    // An ASSERT, because the fixed positions below would read past the end of a shorter table. The
    // other tests index saved lines by these same positions: row 20 here is lignes[20] there.
    ASSERT_EQ(table.size(), 38u);
    EXPECT_EQ(table.front().cle, "rep_album_A.Caption");
    EXPECT_EQ(table[13].cle, "_haut");
    EXPECT_EQ(table[20].cle, "Rdg1.ItemIndex");
    EXPECT_EQ(table.back().cle, "CheckBox_grand_menu.Checked");
    std::set<std::string_view> cles;
    for (const auto& l : table) {
        // The insertion reports false on a key's second occurrence, and the message then names the
        // duplicate.
        EXPECT_TRUE(cles.insert(l.cle).second) << l.cle;
        // Each row's value has the type of its kind.
        const bool nombre = l.genre == Tgenre_reglage::entier || l.genre == Tgenre_reglage::radio;
        const bool texte = l.genre == Tgenre_reglage::legende || l.genre == Tgenre_reglage::texte;
        // Equality tests both directions: a number row must point to an int32_t, and any other row
        // must not. A row that is neither number nor text must hold neither of the two types.
        EXPECT_EQ(nombre, std::holds_alternative<int32_t Treglages::*>(l.champ)) << l.cle;
        EXPECT_EQ(texte, std::holds_alternative<std::string Treglages::*>(l.champ)) << l.cle;
    }
}

TEST(reglages, sans_fichier_les_defauts_puis_l_ecriture_complete)
{
    Tdossier_temporaire d;
    // Set before the load, because the default album path is built from this folder: rep_album_A
    // becomes its subfolder A.
    definir_variable("LUMENREPOSE_DIR", d.chemin());
    Tcontroles_faux c;
    Treglages v;
    charger_reglages({}, c, v);
    EXPECT_EQ(c.textes["rep_album_A"], d / "A");
    EXPECT_EQ(c.textes["Edit_dt2_a"], "4000");
    EXPECT_EQ(c.textes["Edit_annee_de"], "");
    EXPECT_EQ(c.radios["RadioGroup_titre_ecran"], 1);
    EXPECT_TRUE(c.cases["CheckBox_rnd"]);
    // The load fills the struct as well as the controls, so the defaults are checked on both
    // sides.
    EXPECT_EQ(v.nb_fouille, 3);
    EXPECT_EQ(v.indice_non_aleatoire, 4);
    EXPECT_EQ(v.zoom_max10, 32);
    EXPECT_EQ(v.haut, 100);
    EXPECT_EQ(v.rep_album_A, d / "A");
    EXPECT_EQ(v.RadioGroup_titre_ecran, 1);
    EXPECT_TRUE(v.CheckBox_rnd);
    EXPECT_FALSE(v.CheckBox_af_an);

    // With nothing stored, the save still writes one line for each row. Keys and control names can
    // differ: the row dt0_a belongs to the control Edit_dt0_a.
    const Tliste_prm lignes = lignes_reglages(c, v);
    ASSERT_EQ(lignes.size(), 38u);
    EXPECT_EQ(lignes[0], "rep_album_A.Caption = " + d / "A");
    EXPECT_EQ(lignes[3], "dt0_a = 1000");
    EXPECT_EQ(lignes[24], "CheckBox_rnd.Checked = true");
    // An empty value keeps its key and the space after the equals sign.
    EXPECT_EQ(lignes[26], "annee_de = ");
}

TEST(reglages, valeurs_stockees_bornees_et_reecrites)
{
    Tcontroles_faux c;
    Treglages v;
    charger_reglages({"Rdg1.ItemIndex = 9", "rayon_rnd =    7   ", "RadioGroup_exclusion.ItemIndex = -4",
                      "filtre_contient = No\xEBl, mer", "_haut = 40"},
                     c, v);
    EXPECT_EQ(c.radios["Rdg1"], 5);
    EXPECT_EQ(c.radios["RadioGroup_exclusion"], -1);
    // The padding around the number is gone from the control's text too, not just from the parsed
    // value.
    EXPECT_EQ(c.textes["Edit_rayon_rnd"], "7");
    EXPECT_EQ(v.rayon_rnd, 7);
    EXPECT_EQ(v.haut, 40);
    // The values are the controls' own: a radio index as its group brought it into range.
    EXPECT_EQ(v.Rdg1, 5);
    EXPECT_EQ(v.RadioGroup_exclusion, -1);
    EXPECT_EQ(v.filtre_contient, "No\xEBl, mer");
    // A save takes every value from its control.
    c.cases["CheckBox_af_an"] = true;
    c.textes["Edit_annee_de"] = "2014";
    c.textes["Edit_dt0_a"] = "1500";
    // Building the lines also updates v: the text "1500" typed in Edit_dt0_a comes back as the
    // integer 1500 in v.dt0_a.
    const Tliste_prm lignes = lignes_reglages(c, v);
    EXPECT_TRUE(v.CheckBox_af_an);
    EXPECT_EQ(v.annee_de, "2014");
    EXPECT_EQ(v.dt0_a, 1500);
    // The file had 9; the save writes the 5 its group settled on.
    EXPECT_EQ(lignes[20], "Rdg1.ItemIndex = 5");
    EXPECT_EQ(lignes[18], "rayon_rnd = 7");
    EXPECT_EQ(lignes[32], "filtre_contient = No\xEBl, mer");
}

TEST(reglages, du_fichier_seul_les_valeurs_que_le_chargement_donne)
{
    // Before the window exists: the same values as a load into controls,
    // every row's kind included, but for a radio index out of its range.
    Tdossier_temporaire d;
    definir_variable("LUMENREPOSE_DIR", d.chemin());
    // The lines are deliberately out of table order, as rows are found by key and not by position.
    const Tliste_prm lignes{"CheckBox_rnd.Checked = false", "indice_non_aleatoire = 41", "Rdg1.ItemIndex = 3",
                            "zoom_max10 = 16",           "rep_album_B.Caption = /albums/b", "filtre_contient = mer",
                            "dt0_a = $10"};
    Tcontroles_faux c;
    Treglages attendus;
    charger_reglages(lignes, c, attendus);
    const Treglages r = reglages_du_fichier(lignes);
    EXPECT_EQ(r.CheckBox_rnd, attendus.CheckBox_rnd);
    EXPECT_FALSE(r.CheckBox_rnd);
    EXPECT_EQ(r.indice_non_aleatoire, 41);
    EXPECT_EQ(r.Rdg1, attendus.Rdg1);
    EXPECT_EQ(r.zoom_max10, 16);
    // The dollar sign marks hexadecimal: $10 is 1 * 16 + 0 = 16.
    EXPECT_EQ(r.dt0_a, 16);
    EXPECT_EQ(r.rep_album_B, "/albums/b");
    EXPECT_EQ(r.rep_album_A, attendus.rep_album_A);
    EXPECT_EQ(r.filtre_contient, "mer");
    EXPECT_EQ(r.nb_fouille, attendus.nb_fouille);
    EXPECT_EQ(r.RadioGroup_titre_ecran, attendus.RadioGroup_titre_ecran);
    // No radio group takes part here, so 9 stays 9, where the load into controls gives 5.
    EXPECT_EQ(reglages_du_fichier({"Rdg1.ItemIndex = 9"}).Rdg1, 9);
    EXPECT_THROW(reglages_du_fichier({"zoom_max10 = douze"}), erreur_conversion);
}

TEST(reglages, un_entier_illisible_arrete_le_chargement_et_l_ecriture_a_sa_ligne)
{
    Tcontroles_faux c;
    Treglages v;
    // Seeded so that a control left alone can be told from one overwritten or emptied by the
    // failed row.
    c.textes["Edit_dt1_a"] = "2000";
    EXPECT_THROW(charger_reglages({"dt1_a = deux", "vmax = 7"}, c, v), erreur_conversion);
    EXPECT_EQ(c.textes["Edit_dt1_a"], "2000");  // left as it was
    EXPECT_EQ(c.textes.count("Edit_vmax"), 0u);  // the rows after it are not read

    // A full load first, so that the save finds every radio and tick and can fail only on the text
    // set next.
    charger_reglages({}, c, v);
    c.textes["Edit_vmax"] = "rapide";
    v.vmax = 100;
    EXPECT_THROW(lignes_reglages(c, v), erreur_conversion);
    // The conversion throws before the field is assigned, so the earlier 100 survives.
    EXPECT_EQ(v.vmax, 100);
}

TEST(reglages, apres_un_chargement_arrete_la_sauvegarde_garde_ce_qui_n_a_pas_ete_lu)
{
    Tcontroles_faux c;
    Treglages v;
    charger_reglages({}, c, v);  // every control holds a value, as the panel's design ones
    const Tliste_prm fichier = {"dt0_a = 1500", "rayon_rnd = abc", "nb_fouille = 7", "filtre_contient = divers avignon",
                                "annee_de = 2014", "CheckBox_contient.Checked = true"};
    std::size_t lues = 0;
    // The count comes back through the pointer even though the call ends in an exception.
    EXPECT_THROW(charger_reglages(fichier, c, v, &lues), erreur_conversion);
    // Rows 0 to 17 were completed, so the count is also the index of the row that failed.
    EXPECT_EQ(lues, 18u);  // rayon_rnd is row 18
    // The controls are captured before the edit below. That snapshot is what lets the save tell a
    // row the user changed from one that merely still shows its old value.
    const Tchargement_partiel partiel{lues, valeurs_des_controles(c), fichier};
    // The user edits one row that was never read; the others keep the file's words.
    c.textes["Edit_annee_de"] = "2015";
    const Tliste_prm lignes = lignes_reglages(c, v, &partiel);
    ASSERT_EQ(lignes.size(), 38u);
    EXPECT_EQ(lignes[3], "dt0_a = 1500");                       // read
    EXPECT_EQ(lignes[18], "rayon_rnd = abc");                   // the bad value, as stored
    EXPECT_EQ(lignes[19], "nb_fouille = 7");                    // never read
    EXPECT_EQ(lignes[26], "annee_de = 2015");                   // edited
    EXPECT_EQ(lignes[30], "CheckBox_contient.Checked = true");  // never read
    EXPECT_EQ(lignes[32], "filtre_contient = divers avignon");
    EXPECT_EQ(lignes[33], "filtre_ne_contient_pas = ");         // not in the file: its default
}

TEST(fichiers_reglages, racines_et_leurs_coches)
{
    Tdossier_temporaire d;
    definir_variable("LUMENREPOSE_DIR", d.chemin());
    EXPECT_TRUE(lire_repertoires_racine().empty());

    struct Cas {
        const char* drapeaux;  // nullptr: no flags file
        std::vector<bool> coches;
    };
    const Cas cas[] = {
        {nullptr, {true, true, true}},
        {"true\r\nfalse\r\ntrue\r\n", {true, false, true}},
        {"true\r\n", {true, false, false}},                        // fewer lines: the rest unticked
        {"false\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\n", {false, true, true}},  // surplus ignored
        {"True\r\nvrai\r\n true\r\n", {false, false, false}},     // exactly "true"
        {"", {false, false, false}},
    };
    for (const auto& c : cas) {
        d.fichier("lumenrepose.rep", "/a\r\n/b\r\n/c\r\n");
        // The cases share one folder. The one without flags comes first, and the deletion must
        // return 0 although no case has written that file yet.
        if (c.drapeaux)
            d.fichier("lumenrepose.repflag", c.drapeaux);
        else
            ASSERT_EQ(supprimer_fichier(d / "lumenrepose.repflag"), 0);
        std::vector<bool> coches;
        for (const auto& r : lire_repertoires_racine()) coches.push_back(r.coche);
        // Streaming a null char pointer is undefined, hence the replacement text.
        EXPECT_EQ(coches, c.coches) << (c.drapeaux ? c.drapeaux : "(absent)");
    }

    // The two files are matched line by line: the second flag belongs to the second root. The
    // accented bytes are written unchanged.
    ecrire_repertoires_racine({{"/x", true}, {"/y \xE9t\xE9", false}});
    EXPECT_EQ(d.lire("lumenrepose.rep"), "/x\r\n/y \xE9t\xE9\r\n");
    EXPECT_EQ(d.lire("lumenrepose.repflag"), "true\r\nfalse\r\n");
}

TEST(fichiers_reglages, racines_disparues_annoncees_a_leur_position)
{
    Tdossier_temporaire d;
    d.arbre({"reste/"});
    Tmessagerie_enregistreuse boites;
    const std::vector<Trepertoire_racine> racines = {{d / "perdu1"}, {d / "perdu2"}, {d / "reste"}, {d / "perdu3"}};
    annoncer_repertoires_absents(racines);
    // The number counts the roots still present before the missing one. perdu1 and perdu2 both get
    // 0, as nothing before them exists; perdu3 gets 1, because reste is kept.
    EXPECT_EQ(boites.messages, (std::vector<std::string>{"0  " + d / "perdu1" + "  n'existe pas...",
                                                         "0  " + d / "perdu2" + "  n'existe pas...",
                                                         "1  " + d / "perdu3" + "  n'existe pas..."}));
}

TEST(fichiers_reglages, historique_garde_les_300_derniers)
{
    Tdossier_temporaire d;
    definir_variable("LUMENREPOSE_DIR", d.chemin());
    EXPECT_FALSE(lire_historique().has_value());
    d.fichier("img_affichees.lst", "");
    EXPECT_FALSE(lire_historique().has_value());  // 0 bytes: no history

    std::string contenu;
    for (int i = 0; i < 450; ++i) contenu += "/p/" + std::to_string(i) + ".jpg\r\n";
    d.fichier("img_affichees.lst", contenu);
    const auto h = lire_historique();
    ASSERT_TRUE(h.has_value());
    ASSERT_EQ(h->size(), 300u);
    // 450 entries less the 300 kept drops the first 150, numbered 0 to 149.
    EXPECT_EQ(h->front(), "/p/150.jpg");
    EXPECT_EQ(h->back(), "/p/449.jpg");

    std::vector<std::string> passees;
    for (int i = 0; i < 1000; ++i) passees.push_back(std::to_string(i));
    ecrire_historique(passees);
    // Read as plain lines, not through lire_historique, whose own limit of 300 would hide a file
    // written too long. Of 1000 entries the first one kept is 1000 - 300 = 700.
    const auto relu = lire_lignes(d / "img_affichees.lst", fin_de_ligne::liste);
    ASSERT_EQ(relu.size(), 300u);
    EXPECT_EQ(relu.front(), "700");
    // A shorter list replaces the whole file; nothing of the previous 300 lines remains.
    ecrire_historique({"a", "b"});
    EXPECT_EQ(d.lire("img_affichees.lst"), "a\r\nb\r\n");
}
