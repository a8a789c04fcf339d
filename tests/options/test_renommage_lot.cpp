#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "commun/dossier_temporaire.h"
#include "options/renommage_lot.h"
#include "platform/cp1252.h"

namespace fs = std::filesystem;
using lignes = std::vector<std::string>;

namespace {

// The folder names of d, sorted.
std::set<std::string> noms(const Tdossier_temporaire& d)
{
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(d.chemin())) n.insert(e.path().filename().string());
    return n;
}

// The pairs of a log, first line to second, in their order.
std::vector<std::pair<std::string, std::string>> paires(const lignes& l)
{
    std::vector<std::pair<std::string, std::string>> p;
    for (std::size_t i = 0; i + 1 < l.size(); i += 2) p.emplace_back(l[i], l[i + 1]);
    return p;
}

const std::string probleme = "problème avec       "_cp;
const std::string existe_deja = "     existe dèjà -> "_cp;

}  // namespace

TEST(nouveau_nom_date, les_quatre_regles_et_ce_qu_elles_refusent)
{
    struct Cas {
        std::string nom;
        std::string siecle;
        std::optional<std::string> nouveau;
    };
    const Cas cas[] = {
        {"051231 avg", "20", "2005-12-31 avg"},
        {"05-12-31 noel", "20", "2005-12-31 noel"},
        {"20050828 avg", "20", "2005-08-28 avg"},
        {"2005 08 28 avg", "20", "2005-08-28 avg"},
        {"photos", "20", std::nullopt},
        // Ends of name: the mask's extra character lets a bare date match.
        {"051231", "20", "2005-12-31"},
        {"05-12-31", "20", "2005-12-31"},
        {"20050828", "20", "2005-08-28"},
        {"2005 08 28", "20", "2005-08-28"},
        // Any non-digit separates, an accented letter too.
        {"05\xE9" "12_31x", "20", "2005-12-31x"},
        {"2005.08.28-fin", "20", "2005-08-28-fin"},
        // Already in the target form: rule 4 gives the name back.
        {"2005-08-28 avg", "20", "2005-08-28 avg"},
        // Not checked as a date.
        {"051340 x", "20", "2005-13-40 x"},
        // The century as typed, whatever its length.
        {"051231 avg", "19", "1905-12-31 avg"},
        {"051231 avg", "", "05-12-31 avg"},
        {"051231 avg", "200", "20005-12-31 avg"},
        {"05-12-31 avg", "19", "1905-12-31 avg"},
        {"20050828 avg", "19", "2005-08-28 avg"},
        // No rule.
        {"05-1-31 x", "20", std::nullopt},
        {"0512311 x", "20", std::nullopt},
        {"123456789 x", "20", std::nullopt},
        {"12345", "20", std::nullopt},
        {"a051231", "20", std::nullopt},
        {"", "20", std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(nouveau_nom_date(c.nom, c.siecle), c.nouveau) << c.nom << " / " << c.siecle;
}

// Four candidates and what is not one: a folder without a date, a dated plain
// file, a hidden folder, a name outside the code page, a dated sub-subfolder.
class renommage_lot : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.arbre({"051231 avg/a.jpg", "05-12-31 noel/b.jpg", "20050828 avg/c.jpg", "2005 08 28 avg/d.jpg",
                 "photos/051231 sous/", "051231.jpg", ".051231 cache/", "051231 日本/"});
    }
    Tdossier_temporaire d;
};

TEST_F(renommage_lot, le_comptage_liste_les_quatre_candidats_sans_rien_renommer)
{
    const auto avant = noms(d);
    const Tpasse_renommage passe = renommer_rep_dates(d.chemin(), false, "20");
    EXPECT_TRUE(passe.liste);
    EXPECT_EQ(passe.compteur, 4);
    ASSERT_EQ(passe.lignes.size(), 8u);
    std::map<std::string, std::string> plan;
    int numero = 0;
    for (const auto& [premiere, seconde] : paires(passe.lignes)) {
        const std::string tete = std::to_string(++numero) + " : ";
        ASSERT_TRUE(premiere.starts_with(tete)) << premiere;
        ASSERT_TRUE(seconde.starts_with("  -> ")) << seconde;
        plan[premiere.substr(tete.size())] = seconde.substr(5);
    }
    EXPECT_EQ(plan, (std::map<std::string, std::string>{{"051231 avg", "2005-12-31 avg"},
                                                        {"05-12-31 noel", "2005-12-31 noel"},
                                                        {"20050828 avg", "2005-08-28 avg"},
                                                        {"2005 08 28 avg", "2005-08-28 avg"}}));
    EXPECT_EQ(noms(d), avant);
}

TEST_F(renommage_lot, le_renommage_en_fait_trois_et_signale_le_quatrieme_dont_la_cible_existe_alors)
{
    const Tpasse_renommage passe = renommer_rep_dates(d.chemin(), true, "20");
    EXPECT_TRUE(passe.liste);
    EXPECT_EQ(passe.compteur, 3);
    ASSERT_EQ(passe.lignes.size(), 8u);
    std::vector<std::string> ok;
    std::vector<std::pair<std::string, std::string>> problemes;
    for (const auto& [premiere, seconde] : paires(passe.lignes)) {
        if (premiere.starts_with("ok de   ")) {
            EXPECT_TRUE(seconde.starts_with(" -----> ")) << seconde;
            ok.push_back(premiere.substr(8));
        } else {
            ASSERT_TRUE(premiere.starts_with(probleme)) << premiere;
            ASSERT_TRUE(seconde.starts_with(existe_deja)) << seconde;
            problemes.emplace_back(premiere.substr(probleme.size()), seconde.substr(existe_deja.size()));
        }
    }
    ASSERT_EQ(problemes.size(), 1u);
    // Which of the two 2005-08-28 folders came second depends on the listing.
    const std::string reste = problemes[0].first;
    EXPECT_TRUE(reste == "20050828 avg" || reste == "2005 08 28 avg") << reste;
    EXPECT_EQ(problemes[0].second, "2005-08-28 avg");
    EXPECT_EQ(ok.size(), 3u);

    EXPECT_EQ(noms(d), (std::set<std::string>{"2005-12-31 avg", "2005-12-31 noel", "2005-08-28 avg", reste, "photos",
                                              "051231.jpg", ".051231 cache", "051231 日本"}));
    EXPECT_TRUE(fs::exists(d / "2005-12-31 avg/a.jpg"));
    EXPECT_TRUE(fs::exists(d / "2005-12-31 noel/b.jpg"));
    EXPECT_TRUE(fs::exists(d / reste + (reste == "20050828 avg" ? "/c.jpg" : "/d.jpg")));
    // Subfolders of the subfolders are not visited.
    EXPECT_TRUE(fs::is_directory(d / "photos/051231 sous"));
}

TEST(renommer_rep_dates, ce_qui_occupe_deja_le_nouveau_nom_reste_en_place)
{
    struct Cas {
        const char* nom;
        std::initializer_list<std::string_view> arbre;
        const char* tete;
        const char* queue;
        long dans_cible;  // entries of the folder in the way; -1 for a file
    };
    // rename(2) would have put the folder in the place of the empty one.
    const Cas cas[] = {
        {"dossier vide", {"051231 avg/a.jpg", "2005-12-31 avg/"}, "problème avec       ", "     existe dèjà -> ", 0},
        {"dossier plein", {"051231 avg/a.jpg", "2005-12-31 avg/z.jpg"}, "problème avec       ",
         "     existe dèjà -> ", 1},
        {"fichier", {"051231 avg/a.jpg", "2005-12-31 avg"}, "Erreur de ", "       en ", -1},
    };
    for (const auto& c : cas) {
        Tdossier_temporaire d;
        d.arbre(c.arbre);
        const auto avant = noms(d);
        const Tpasse_renommage passe = renommer_rep_dates(d.chemin(), true, "20");
        EXPECT_EQ(passe.compteur, 0) << c.nom;
        const std::string tete = utf8_vers_cp1252_approche(c.tete);
        const std::string queue = utf8_vers_cp1252_approche(c.queue);
        // A folder in the way is itself in the target form, and reported as such.
        auto attendues = paires(lignes{tete + "051231 avg", queue + "2005-12-31 avg"});
        if (c.dans_cible >= 0) attendues.emplace_back(probleme + "2005-12-31 avg", existe_deja + "2005-12-31 avg");
        auto vues = paires(passe.lignes);
        std::sort(attendues.begin(), attendues.end());
        std::sort(vues.begin(), vues.end());
        EXPECT_EQ(vues, attendues) << c.nom;
        EXPECT_EQ(noms(d), avant) << c.nom;
        EXPECT_TRUE(fs::exists(d / "051231 avg/a.jpg")) << c.nom;
        const std::string cible = d / "2005-12-31 avg";
        const long dans_cible =
            fs::is_directory(cible) ? std::distance(fs::directory_iterator(cible), fs::directory_iterator()) : -1;
        EXPECT_EQ(dans_cible, c.dans_cible) << c.nom;
    }
}

TEST(renommer_rep_dates, un_nom_deja_a_la_forme_cible_est_compte_puis_signale)
{
    Tdossier_temporaire d;
    d.arbre({"2005-08-28 avg/"});
    const Tpasse_renommage compte = renommer_rep_dates(d.chemin(), false, "20");
    EXPECT_EQ(compte.compteur, 1);
    EXPECT_EQ(compte.lignes, (lignes{"1 : 2005-08-28 avg", "  -> 2005-08-28 avg"}));
    const Tpasse_renommage passe = renommer_rep_dates(d.chemin(), true, "20");
    EXPECT_EQ(passe.compteur, 0);
    EXPECT_EQ(passe.lignes, (lignes{probleme + "2005-08-28 avg", existe_deja + "2005-08-28 avg"}));
}

TEST(renommer_rep_dates, un_renommage_refuse_par_le_systeme_donne_la_paire_erreur_et_la_suite_continue)
{
    Tdossier_temporaire d;
    // Two characters longer once renamed: past the 255 bytes a name may have.
    const std::string long_nom = "051231 " + std::string(248, 'x');
    d.arbre({long_nom + "/"});
    const Tpasse_renommage passe = renommer_rep_dates(d.chemin(), true, "20");
    EXPECT_EQ(passe.compteur, 0);
    EXPECT_EQ(passe.lignes, (lignes{"Erreur de " + long_nom, "       en 2005-12-31 " + std::string(248, 'x')}));

    // A century that names a folder: the rename has nowhere to go; the next one is made.
    Tdossier_temporaire e;
    e.arbre({"051231 avg/", "20050828 avg/"});
    const Tpasse_renommage autre = renommer_rep_dates(e.chemin(), true, "2/");
    EXPECT_EQ(autre.compteur, 1);
    const lignes& l = autre.lignes;
    EXPECT_NE(std::find(l.begin(), l.end(), "Erreur de 051231 avg"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "       en 2/05-12-31 avg"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "ok de   20050828 avg"), l.end());
    EXPECT_TRUE(fs::is_directory(e / "2005-08-28 avg"));
}

TEST(renommer_rep_dates, les_noms_sont_lus_avant_le_premier_renommage)
{
    // Enough names for the listing to be read in several parts: a folder
    // renamed while it is read may come again under its new name, which
    // rule 4 maps onto itself.
    Tdossier_temporaire d;
    std::set<std::string> anciens;
    for (int i = 0; i < 2000; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "%02d%02d%02d n", i / 336, i / 28 % 12 + 1, i % 28 + 1);
        anciens.insert(nom);
        fs::create_directory(d / nom);
    }
    const Tpasse_renommage passe = renommer_rep_dates(d.chemin(), true, "20");
    EXPECT_EQ(passe.compteur, 2000);
    ASSERT_EQ(passe.lignes.size(), 4000u);
    std::set<std::string> vus;
    for (const auto& [premiere, seconde] : paires(passe.lignes)) {
        ASSERT_TRUE(premiere.starts_with("ok de   ")) << premiere;
        vus.insert(premiere.substr(8));
    }
    EXPECT_EQ(vus, anciens);
}

TEST(renommer_rep_dates, un_dossier_illisible_ou_vide_de_nom_ne_donne_rien)
{
    Tdossier_temporaire d;
    for (const std::string& chemin : {d / "absent", std::string()})
        for (bool mode : {false, true}) {
            const Tpasse_renommage passe = renommer_rep_dates(chemin, mode, "20");
            EXPECT_FALSE(passe.liste) << chemin;
            EXPECT_EQ(passe.compteur, 0);
            EXPECT_TRUE(passe.lignes.empty());
        }
    // A folder without candidates is listed all the same.
    const Tpasse_renommage vide = renommer_rep_dates(d.chemin(), true, "20");
    EXPECT_TRUE(vide.liste);
    EXPECT_EQ(vide.compteur, 0);
}

TEST(renommer_un_rep, le_compteur_de_seize_bits_repart_de_zero)
{
    Tpasse_renommage passe;
    passe.compteur = 65535;
    renommer_un_rep("051231 avg", "2005-12-31 avg", "/nulle/part", false, passe);
    EXPECT_EQ(passe.compteur, 0);
    EXPECT_EQ(passe.lignes, (lignes{"0 : 051231 avg", "  -> 2005-12-31 avg"}));
}
