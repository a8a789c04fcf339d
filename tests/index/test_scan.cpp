#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "commun/banc_construction.h"
#include "commun/dossier_temporaire.h"
#include "commun/liens.h"
#include "index/fichiers_index.h"
#include "index/filtres.h"
#include "index/scan.h"
#include "platform/dossier_donnees.h"
#include "platform/erreurs.h"

namespace fs = std::filesystem;
using chemins = std::vector<std::string>;

namespace {

// The ".jpg" files under rep as a depth-first walk in the system's own
// listing order finds them.
void images_attendues(const fs::path& rep, bool recursif, chemins& sortie)
{
    for (const auto& e : fs::directory_iterator(rep)) {
        if (e.is_directory()) {
            if (recursif) images_attendues(e.path(), recursif, sortie);
        } else if (e.path().extension() == ".jpg") {
            sortie.push_back(utf8_de(e.path()));
        }
    }
}

}  // namespace

TEST(est_image, regle_du_nom_puis_taille_non_nulle)
{
    Tdossier_temporaire d;
    const std::map<std::string, bool> fichiers = {
        {"X.JPG.TXT", true}, {"A.JPGS", true},  {"scan.bmp", true},    {"a.Jpg", true},
        {"b.bMp", true},     {"a..jpg", true},  {"B.JPEG", false},     {"vacances.jpeg", false},
        {".hidden.jpg", false}, {"..jpg", false}, {"JPG", false},      {"x.jp", false},
        {"xjpg.png", false},
    };
    for (const auto& [nom, attendu] : fichiers) d.fichier(nom, "1");
    d.fichier("photo.JPG", "");
    d.fichier("dossier.jpg/dedans.txt", "contenu");
    std::map<std::string, bool> attendus = fichiers;
    attendus.insert({{"photo.JPG", false}, {"dossier.jpg", false}});
    if (liens_symboliques_possibles) {
        fs::create_symlink(d / "scan.bmp", d / "lien.jpg");
        fs::create_symlink(d / "absent", d / "casse.jpg");
        attendus.insert({{"lien.jpg", true}, {"casse.jpg", false}});
    }
    std::map<std::string, bool> vus;
    ASSERT_EQ(0, lister_repertoire(d.chemin(), [&](const Tentree_listee& e) {
        if (e.nom() != "." && e.nom() != "..") vus[e.nom()] = est_image(e);
        return true;
    }));
    EXPECT_EQ(vus, attendus);
}

TEST(construire_index, ordre_de_listage_en_profondeur_recursif_ou_non)
{
    Tbanc_construction b;
    b.photos.arbre({"r/a.jpg", "r/b.jpg", "r/s1/c.jpg", "r/s1/t/d.jpg", "r/s1/f.jpg", "r/s2/e.jpg", "r/notes.txt",
                    "r/s3/", "r/x.jpg", "r/y.jpg", "r/z.jpg", "r/s2/u/v/w/g.jpg"});
    const fs::path racine = b.photos / "r";

    for (const bool recursif : {true, false}) {
        chemins attendues;
        images_attendues(racine, recursif, attendues);
        b.construire_racine(racine.string(), recursif);
        EXPECT_EQ(b.images(), attendues) << recursif;

        // One folder list item per folder, in the order of its first image.
        chemins dossiers;
        for (const auto& c : attendues) {
            const std::string dossier = fs::path(c).parent_path().string();
            if (std::find(dossiers.begin(), dossiers.end(), dossier) == dossiers.end()) dossiers.push_back(dossier);
        }
        EXPECT_EQ(b.index.repertoires.items(), dossiers) << recursif;
    }
    EXPECT_EQ(b.index.toutes_img.nb_img(), 5);  // the root's own images only
}

TEST(construire_index, racines_non_cochees_absentes_ou_vides_passees)
{
    Tbanc_construction b;
    b.photos.arbre({"r1/a.jpg", "r2/b.jpg", "fichier.jpg"});
    b.donnees.fichier(std::string(nom_marqueur_reinit), "");
    std::optional<bool> marqueur_pendant;
    b.temps.planifier(0, [&] { marqueur_pendant = marqueur_existe(b.donnees.chemin()); });
    b.arret = true;  // left over from before: a build starts afresh

    b.construire({{b.photos / "absent", true},
                  {b.photos / "r1", false},
                  {"", true},
                  {b.photos / "fichier.jpg", true},
                  {b.photos / "r2", true}});
    EXPECT_EQ(b.images(), chemins{b.photos / "r2/b.jpg"});
    EXPECT_EQ(marqueur_pendant, false);
    EXPECT_TRUE(marqueur_existe(b.donnees.chemin()));

    // Nothing checked: nothing retained, the marker still created.
    fs::remove(chemin_marqueur(b.donnees.chemin()));
    b.construire({{b.photos / "r1", false}});
    EXPECT_EQ(b.index.toutes_img.nb_img(), 0);
    EXPECT_EQ(b.index.repertoires.nb(), 0);
    EXPECT_TRUE(marqueur_existe(b.donnees.chemin()));
}

TEST(construire_index, progression_tous_les_200_sans_tour_de_messages_par_entree)
{
    Tbanc_construction b;
    for (int i = 0; i < 449; ++i) b.photos.fichier("r/" + std::to_string(i) + ".jpg");
    b.nb_entrees_vues = 150;  // counted since the window was created, not per build

    b.construire_racine(b.photos / "r");
    // 449 files, "." and "..".
    EXPECT_EQ(b.nb_entrees_vues, 150 + 451);
    EXPECT_EQ(b.progressions, (std::vector<int32_t>{200, 400, 600}));
    EXPECT_EQ(b.index.toutes_img.nb_img(), 449);
    // The clock did not move: no event-loop round was due during the walk.
    EXPECT_LT(b.temps.nb_traitements, 5);
}

TEST(construire_index, touche_pendant_le_parcours_garde_l_index_partiel_et_le_marqueur)
{
    Tbanc_construction b;
    for (int i = 0; i < 300; ++i) b.photos.fichier("r1/" + std::to_string(i) + ".jpg");
    b.photos.fichier("r2/dernier.jpg");
    // A key released 20 ms into the build; the walk reaches 200 entries by then.
    b.temps.planifier(20, [&] { b.arret = true; });
    b.a_chaque_progression = [&](int32_t) { b.temps.avancer_ms(20); };

    b.construire({{b.photos / "r1", true}, {b.photos / "r2", true}});

    int images_des_200_premieres = 0, vues = 0;
    ASSERT_EQ(0, lister_repertoire(b.photos / "r1", [&](const Tentree_listee& e) {
        if (est_image(e)) ++images_des_200_premieres;
        return ++vues < 200;
    }));
    EXPECT_TRUE(b.arret);
    EXPECT_EQ(b.nb_entrees_vues, 200);
    EXPECT_EQ(b.index.toutes_img.nb_img(), images_des_200_premieres);
    EXPECT_EQ(b.index.repertoires.items(), chemins{b.photos / "r1"});
    EXPECT_TRUE(marqueur_existe(b.donnees.chemin()));
}

TEST(construire_index, liens_suivis_sans_boucler)
{
    if (!liens_symboliques_possibles) GTEST_SKIP() << "no symbolic links to make here (junctions: the next test)";
    Tbanc_construction b;
    b.photos.arbre({"r/a.jpg", "r/s/b.jpg", "autre/c.jpg"});
    fs::create_directory_symlink(b.photos / "r", b.photos / "r/s/boucle");
    fs::create_directory_symlink(".", b.photos / "r/s/ici");
    fs::create_directory_symlink(b.photos / "autre", b.photos / "r/s/frere");
    fs::create_symlink(b.photos / "r/a.jpg", b.photos / "r/lien.jpg");

    b.construire_racine(b.photos / "r");
    chemins vues = b.images();
    std::sort(vues.begin(), vues.end());
    EXPECT_EQ(vues, (chemins{b.photos / "r/a.jpg", b.photos / "r/lien.jpg", b.photos / "r/s/b.jpg",
                             b.photos / "r/s/frere/c.jpg"}));
}

// The links of folders anyone makes on each system (junctions on Windows):
// followed, and a link back to a folder on the way down not walked again.
TEST(construire_index, liens_de_dossiers_suivis_sans_boucler)
{
    Tbanc_construction b;
    b.photos.arbre({"r/a.jpg", "r/s/b.jpg", "autre/c.jpg"});
    if (!lier_dossier(b.photos / "r", b.photos / "r/s/boucle"))
        GTEST_SKIP() << "no link of a folder can be made here (wine makes no junction)";
    ASSERT_TRUE(lier_dossier(b.photos / "r/s", b.photos / "r/s/ici"));
    ASSERT_TRUE(lier_dossier(b.photos / "autre", b.photos / "r/s/frere"));
    ASSERT_TRUE(lier_dossier(b.photos / "r/s", b.photos / "autre/retour"));

    b.construire_racine(b.photos / "r");
    chemins vues = b.images();
    std::sort(vues.begin(), vues.end());
    EXPECT_EQ(vues, (chemins{b.photos / "r/a.jpg", b.photos / "r/s/b.jpg", b.photos / "r/s/frere/c.jpg"}));
}

TEST(construire_index, noms_non_representables_ou_a_fin_de_ligne_ecartes_avec_leur_sous_arbre)
{
    Tbanc_construction b;
    b.photos.arbre({"r/ok.jpg", "r/Noël.jpg", "r/日本.jpg", "r/日本/f.jpg", "r/sous/g.jpg"});
    // Names Windows does not allow at all.
    if (noms_quelconques_possibles) b.photos.arbre({"r/a\nb.jpg", "r/c\rd/e.jpg", "r/\xff.jpg"});

    EXPECT_EQ(b.construire_racine(b.photos / "r"), noms_quelconques_possibles ? 5 : 2);
    chemins vues = b.images();
    std::sort(vues.begin(), vues.end());
    EXPECT_EQ(vues, (chemins{b.photos / "r/No\xEBl.jpg", b.photos / "r/ok.jpg", b.photos / "r/sous/g.jpg"}));
}

// Folders can be listed through their parents' descriptors, but the loader
// opens a picture by its full name: one longer than the system opens is left
// out and counted, as is a folder that could not be listed by its name.
TEST(construire_index, chemins_plus_longs_que_le_systeme_n_ouvre_ecartes_et_comptes)
{
    Tbanc_construction b;
    b.photos.arbre({"r/court.jpg"});
    // Folders of up to 200 bytes, leaving room for short names.
    const std::size_t longueur_dossier = longueur_max_chemin_systeme() - 24;
    const Tchemin_long dossier(b.photos / "r", longueur_dossier);
    if (dossier.chemin().empty() && !chemins_au_plus_long_possibles())
        GTEST_SKIP() << "no path of " << longueur_dossier << " bytes can be made here (wine stops at its host's limit)";
    const std::string& chemin = dossier.chemin();
    ASSERT_EQ(chemin.size(), longueur_dossier);
    const std::string fin = std::string(20, 'e') + ".jpg";    // one past what the system opens
    const std::string juste = std::string(19, 'f') + ".jpg";  // just opened
    for (const std::string& nom : {fin, juste}) ASSERT_TRUE(dossier.fichier(nom));
    ASSERT_TRUE(dossier.dossier(std::string(24, 'g')));  // a folder too long by a byte

    EXPECT_EQ(b.construire_racine(b.photos / "r"), 2);
    chemins vues = b.images();
    std::sort(vues.begin(), vues.end());
    EXPECT_EQ(vues, (chemins{b.photos / "r/court.jpg", joindre(chemin, juste)}));
}

TEST(construire_index, marqueur_impossible_a_creer)
{
    Tbanc_construction b;
    b.photos.arbre({"r/a.jpg"});
    try {
        construire_index({{b.photos / "r", true}},
                         {*b.selection, b.index, true, b.arret, b.nb_entrees_vues, b.temps}, b.donnees / "absent");
        FAIL() << "pas d'erreur";
    } catch (const erreur_es& e) {
        EXPECT_EQ(e.code(), ENOENT);
        EXPECT_EQ(std::string(e.what()), "Erreur E/S " + std::to_string(ENOENT));
    }
}
