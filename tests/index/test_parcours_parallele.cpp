// Whatever the number of threads that read the folders, a build gives what
// one thread gives: the same stored files byte for byte, the same count of
// entries seen, the same progress captions, the same names left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commun/banc_construction.h"
#include "commun/dossier_temporaire.h"
#include "index/fichiers_index.h"
#include "platform/fichiers.h"
#include "platform/processeurs.h"

namespace fs = std::filesystem;

namespace {

// What one build left: the stored files (nothing when not written) and what
// the window was told.
struct Tresultat {
    std::optional<std::string> fichier_index;
    std::optional<std::string> liste_repertoires;
    bool marqueur = false;
    int32_t nb_img = 0;
    int32_t nb_entrees_vues = 0;
    std::vector<int32_t> progressions;
    int64_t nb_ecartes = 0;
};

std::optional<std::string> contenu(const std::string& chemin)
{
    if (!fs::exists(chemin)) return std::nullopt;
    return lire_fichier(chemin);
}

// Builds and stores over racines with nb_fils threads, from 150 entries seen
// (the count runs since the window was created), a clean data folder.
Tresultat construire_et_enregistrer(Tbanc_construction& b, const std::vector<Trepertoire_racine>& racines,
                                    bool recursif, std::size_t nb_fils)
{
    const std::string& dossier = b.donnees.chemin();
    for (const auto& chemin : {chemin_fichier_index(dossier), chemin_liste_repertoires(dossier), chemin_marqueur(dossier)})
        fs::remove(chemin);
    b.nb_entrees_vues = 150;
    b.progressions.clear();
    Tresultat r;
    r.nb_ecartes = b.construire(racines, recursif, nb_fils);
    enregistrer_index(b.index, dossier);
    r.fichier_index = contenu(chemin_fichier_index(dossier));
    r.liste_repertoires = contenu(chemin_liste_repertoires(dossier));
    r.marqueur = marqueur_existe(dossier);
    r.nb_img = b.index.toutes_img.nb_img();
    r.nb_entrees_vues = b.nb_entrees_vues;
    r.progressions = b.progressions;
    return r;
}

void comparer(const Tresultat& un_fil, const Tresultat& r, const std::string& quoi)
{
    EXPECT_EQ(r.fichier_index, un_fil.fichier_index) << quoi;
    EXPECT_EQ(r.liste_repertoires, un_fil.liste_repertoires) << quoi;
    EXPECT_EQ(r.marqueur, un_fil.marqueur) << quoi;
    EXPECT_EQ(r.nb_entrees_vues, un_fil.nb_entrees_vues) << quoi;
    EXPECT_EQ(r.progressions, un_fil.progressions) << quoi;
    EXPECT_EQ(r.nb_ecartes, un_fil.nb_ecartes) << quoi;
}

// Folders three deep, six wide, each holding two images and a text, with
// an image in each middle folder: 259 folders, more than a thousand entries.
void nombreux_petits_dossiers(const Tdossier_temporaire& photos, const std::string& racine)
{
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const std::string milieu = racine + "/" + std::to_string(i) + "/" + std::to_string(j);
            photos.fichier(milieu + "/m.jpg");
            for (int k = 0; k < 6; ++k) {
                const std::string feuille = milieu + "/" + std::to_string(k);
                photos.arbre({feuille + "/p.jpg", feuille + "/q.bmp", feuille + "/n.txt"});
            }
        }
}

struct Tcas_arbre {
    const char* nom;
    // Makes the tree (and the filters) and gives the roots to walk.
    std::function<std::vector<Trepertoire_racine>(Tbanc_construction&)> preparer;
    int32_t nb_img;       // what the walk keeps: a tree that keeps nothing by mistake is seen
    int64_t nb_ecartes;
    bool recursif = true;
    // What the tree needs of the system, which not every one has.
    enum { rien, liens, chemin_au_plus_long } besoin = rien;
};

const std::vector<Tcas_arbre>& cas_arbres()
{
    static const std::vector<Tcas_arbre> cas = {
        {"imbrique",
         [](Tbanc_construction& b) {
             b.photos.arbre({"r/a.jpg", "r/b.bmp", "r/notes.txt", "r/2014-05-12 Avignon/c.jpg",
                             "r/2014-05-12 Avignon/Jour 1/d.jpg", "r/2014-05-12 Avignon/Jour 1/e.JPG", "r/s2/f.jpg",
                             "r/s2/u/v/w/g.jpg", "r/z.jpg", "r/.cache.jpg", "r/s2/u/h.jpeg"});
             b.photos.fichier("r/vide.jpg", "");
             return std::vector<Trepertoire_racine>{{b.photos / "r", true}};
         },
         8, 0},
        {"dossiers_vides",
         [](Tbanc_construction& b) {
             b.photos.arbre({"r/vide1/", "r/vide2/sous/", "r/texte/a.txt", "r/x.jpg", "r/vide3/", "vide/"});
             return std::vector<Trepertoire_racine>{{b.photos / "vide", true}, {b.photos / "r", true}};
         },
         1, 0},
        {"dossier_illisible",
         [](Tbanc_construction& b) {
             b.photos.arbre({"r/a.jpg", "r/parti/b.jpg", "r/parti/sous/c.jpg", "r/reste/d.jpg"});
             // Listed by its parent, but no longer to be opened by its name:
             // a folder gone, or closed, since.
             retenir_forme_systeme(b.photos / "r/parti", b.photos / "nulle-part");
             return std::vector<Trepertoire_racine>{{b.photos / "r", true}};
         },
         2, 0},
        {"boucle_de_liens",
         [](Tbanc_construction& b) {
             b.photos.arbre({"r/a.jpg", "r/s/b.jpg", "autre/c.jpg"});
             fs::create_directory_symlink(b.photos / "r", b.photos / "r/s/boucle");
             fs::create_directory_symlink(".", b.photos / "r/s/ici");
             fs::create_directory_symlink(b.photos / "autre", b.photos / "r/s/frere");
             fs::create_directory_symlink(b.photos / "r/s", b.photos / "autre/retour");
             fs::create_symlink(b.photos / "r/a.jpg", b.photos / "r/lien.jpg");
             return std::vector<Trepertoire_racine>{{b.photos / "r", true}};
         },
         4, 0, true, Tcas_arbre::liens},
        {"noms_hors_windows_1252",
         [](Tbanc_construction& b) {
             b.photos.arbre({"r/ok.jpg", "r/Noël.jpg", "r/日本.jpg", "r/日本/f.jpg", "r/sous/g.jpg",
                             "r/sous/Łódź/h.jpg"});
             // Names Windows does not allow at all.
             if (noms_quelconques_possibles) b.photos.arbre({"r/a\nb.jpg", "r/c\rd/e.jpg", "r/\xff.jpg"});
             return std::vector<Trepertoire_racine>{{b.photos / "r", true}};
         },
         3, noms_quelconques_possibles ? 6 : 3},
        {"exclusions_et_filtres",
         [](Tbanc_construction& b) {
             b.photos.arbre({"r/2014-05-12 Avignon/a.jpg", "r/2014-02-02 neige/b.jpg", "r/2013-06-01 ete/a.jpg",
                             "r/2013-06-01 ete/b.jpg", "r/2014-01-01 exclu/c.jpg", "r/2015-01-01 tard/d.jpg",
                             "r/++ prive/2014-03-03 x/e.jpg", "r/2014-04-04 \xC2\xA7/f.jpg", "r/Divers/g.jpg"});
             Tfiltres f;
             f.fic_exclusion = true;
             f.filtre_date = 3;
             f.annee_de = "2013";
             f.annee_a = "2014";
             f.ne_contient_pas = true;
             f.texte_ne_contient_pas = "avignon";
             Texclusions e;
             e.rep_exclu = {b.photos / "r/2014-01-01 exclu"};
             e.rep_nom_fic_exclu = {b.photos / "r/2013-06-01 ete/b.jpg"};
             b.filtrer(f, e);
             return std::vector<Trepertoire_racine>{{b.photos / "r", true}};
         },
         2, 0},
        {"non_recursif",
         [](Tbanc_construction& b) {
             b.photos.arbre({"r/a.jpg", "r/s/b.jpg", "r/c.jpg", "r/s/t/d.jpg"});
             return std::vector<Trepertoire_racine>{{b.photos / "r", true}};
         },
         2, 0, false},
        {"nombreux_petits_dossiers",
         [](Tbanc_construction& b) {
             nombreux_petits_dossiers(b.photos, "r");
             return std::vector<Trepertoire_racine>{{b.photos / "r", true}};
         },
         6 * 6 * (1 + 6 * 2), 0},
        {"plusieurs_racines",
         [](Tbanc_construction& b) {
             b.photos.arbre({"r1/a.jpg", "r1/sous/b.jpg", "r2/c.jpg", "fichier.jpg"});
             return std::vector<Trepertoire_racine>{{b.photos / "absente", true},
                                                    {b.photos / "r2", false},
                                                    {b.photos / "r1", true},
                                                    {"", true},
                                                    {b.photos / "fichier.jpg", true},
                                                    {b.photos / "r1/sous", true},
                                                    {b.photos / "r1", true}};
         },
         5, 0},
        {"chemin_au_plus_long",
         [](Tbanc_construction& b) {
             b.photos.arbre({"r/court.jpg"});
             const Tchemin_long dossier(b.photos / "r", longueur_max_chemin_systeme() - 24);
             dossier.fichier(std::string(20, 'e') + ".jpg");  // one byte too long
             dossier.fichier(std::string(19, 'f') + ".jpg");  // just fits
             dossier.dossier(std::string(24, 'g'));          // one byte too long
             return std::vector<Trepertoire_racine>{{b.photos / "r", true}};
         },
         2, 2, true, Tcas_arbre::chemin_au_plus_long},
    };
    return cas;
}

}  // namespace

// A number asked for is taken as it is; by default one thread per core the
// process may run on, at most 8.
TEST(parcours_parallele, nombre_de_fils)
{
    EXPECT_EQ(nb_fils_de_construction(1), 1u);
    EXPECT_EQ(nb_fils_de_construction(3), 3u);
    EXPECT_EQ(nb_fils_de_construction(0), std::min<std::size_t>(nb_processeurs_disponibles(), 8));
}

namespace {

void comparer_les_fils(const Tcas_arbre& c)
{
    Tbanc_construction b;
    const std::vector<Trepertoire_racine> racines = c.preparer(b);
    const Tresultat un_fil = construire_et_enregistrer(b, racines, c.recursif, 1);
    EXPECT_EQ(un_fil.nb_img, c.nb_img) << c.nom;
    EXPECT_EQ(un_fil.nb_ecartes, c.nb_ecartes) << c.nom;
    EXPECT_TRUE(un_fil.marqueur == (c.nb_img > 0)) << c.nom;
    for (const std::size_t nb_fils : {2u, 8u})
        comparer(un_fil, construire_et_enregistrer(b, racines, c.recursif, nb_fils),
                 std::string(c.nom) + ", " + std::to_string(nb_fils) + " fils");
}

}  // namespace

TEST(parcours_parallele, un_deux_ou_huit_fils_meme_index_meme_compte)
{
    for (const Tcas_arbre& c : cas_arbres())
        if (c.besoin == Tcas_arbre::rien) comparer_les_fils(c);
}

TEST(parcours_parallele, liens_un_deux_ou_huit_fils_meme_index_meme_compte)
{
    if (!liens_symboliques_possibles) GTEST_SKIP() << "no symbolic links to make here";
    for (const Tcas_arbre& c : cas_arbres())
        if (c.besoin == Tcas_arbre::liens) comparer_les_fils(c);
}

TEST(parcours_parallele, chemin_au_plus_long_un_deux_ou_huit_fils_meme_index_meme_compte)
{
    if (!chemins_au_plus_long_possibles())
        GTEST_SKIP() << "no path of the system's longest length can be made here (wine stops at its host's limit)";
    for (const Tcas_arbre& c : cas_arbres())
        if (c.besoin == Tcas_arbre::chemin_au_plus_long) comparer_les_fils(c);
}

// The count goes on from where the window left it; the last caption is the
// last multiple of 200 reached, whatever the number of threads.
TEST(parcours_parallele, derniere_progression_la_meme)
{
    Tbanc_construction b;
    nombreux_petits_dossiers(b.photos, "r");
    const std::vector<Trepertoire_racine> racines{{b.photos / "r", true}};
    for (const std::size_t nb_fils : {1u, 2u, 8u}) {
        const Tresultat r = construire_et_enregistrer(b, racines, true, nb_fils);
        // "." and ".." of 259 folders; 6 in the root, 6 in each of the next 6,
        // 7 in each of the 36 below (an image, 6 folders), 3 in each of the 216 last.
        const int32_t entrees = 259 * 2 + 6 + 6 * 6 + 36 * 7 + 216 * 3;
        EXPECT_EQ(r.nb_entrees_vues, 150 + entrees) << nb_fils;
        ASSERT_FALSE(r.progressions.empty());
        EXPECT_EQ(r.progressions.back(), (150 + entrees) / 200 * 200) << nb_fils;
        EXPECT_EQ(r.progressions.front(), 200) << nb_fils;
    }
}

// A key released when the 600th entry is counted (the caption's turn moves the
// clock): the walk stops there with any number of threads, keeping the
// images met so far, in the order of the whole walk's.
TEST(parcours_parallele, touche_a_la_600e_entree_meme_index_partiel)
{
    Tbanc_construction b;
    nombreux_petits_dossiers(b.photos, "r");
    const std::vector<Trepertoire_racine> racines{{b.photos / "r", true}, {b.photos / "r", true}};
    const Tresultat entier = construire_et_enregistrer(b, racines, true, 1);
    ASSERT_TRUE(entier.fichier_index);

    std::optional<Tresultat> un_fil;
    for (const std::size_t nb_fils : {1u, 2u, 8u}) {
        b.temps.planifier(b.temps.maintenant_ms() + 60, [&] { b.arret = true; });
        b.a_chaque_progression = [&](int32_t) { b.temps.avancer_ms(20); };
        const Tresultat r = construire_et_enregistrer(b, racines, true, nb_fils);
        b.a_chaque_progression = [](int32_t) {};
        EXPECT_TRUE(b.arret);
        EXPECT_EQ(r.nb_entrees_vues, 150 + 450) << nb_fils;
        ASSERT_TRUE(r.fichier_index) << nb_fils;
        EXPECT_TRUE(r.marqueur);
        EXPECT_LT(r.nb_img, entier.nb_img);
        EXPECT_EQ(*r.fichier_index, entier.fichier_index->substr(0, r.fichier_index->size())) << nb_fils;
        if (un_fil) comparer(*un_fil, r, std::to_string(nb_fils) + " fils");
        else un_fil = r;
    }
}

namespace {

// A clock that moves a few milliseconds each time it is read, as a real one
// does during a walk: the window gets its turns between entries and while
// the walk waits for a folder.
class Ttemps_qui_avance : public Ttemps_virtuel {
public:
    int64_t maintenant_ms() override
    {
        avancer_ms(7);
        return Ttemps_virtuel::maintenant_ms();
    }
};

}  // namespace

// A key at any moment: the walk stops, every thread is waited for, and what
// was kept is the beginning of the whole walk's index.
TEST(parcours_parallele, touche_a_tout_moment_index_debut_du_complet)
{
    Tbanc_construction b;
    nombreux_petits_dossiers(b.photos, "r");
    const std::vector<Trepertoire_racine> racines{{b.photos / "r", true}};
    const Tresultat entier = construire_et_enregistrer(b, racines, true, 1);
    const std::vector<std::string> toutes = b.images();
    const std::vector<std::string> tous_dossiers = b.index.repertoires.items();
    ASSERT_EQ(static_cast<int32_t>(toutes.size()), entier.nb_img);

    for (const int64_t a_ms : {0, 7, 50, 300, 1000, 3000}) {
        Ttemps_qui_avance temps;
        temps.planifier(a_ms, [&] { b.arret = true; });
        b.nb_entrees_vues = 0;
        construire_index(racines, {*b.selection, b.index, true, b.arret, b.nb_entrees_vues, temps, {}, 8},
                         b.donnees.chemin());
        EXPECT_TRUE(b.arret) << a_ms;
        EXPECT_LT(b.nb_entrees_vues, entier.nb_entrees_vues - 150) << a_ms;
        EXPECT_TRUE(marqueur_existe(b.donnees.chemin()));
        const std::vector<std::string> gardees = b.images();
        ASSERT_LE(gardees.size(), toutes.size());
        EXPECT_TRUE(std::equal(gardees.begin(), gardees.end(), toutes.begin())) << a_ms;
        const std::vector<std::string>& dossiers = b.index.repertoires.items();
        ASSERT_LE(dossiers.size(), tous_dossiers.size());
        EXPECT_TRUE(std::equal(dossiers.begin(), dossiers.end(), tous_dossiers.begin())) << a_ms;
    }
}
