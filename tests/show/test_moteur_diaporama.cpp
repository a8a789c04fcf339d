// The show engine without any window: a view that records, pictures made up
// by their file's name, the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "commun/dossier_temporaire.h"
#include "commun/environnement.h"
#include "platform/temps.h"
#include "show/moteur_diaporama.h"
#include "util/champs.h"

namespace {

class Tvue_notee : public Tvue_diaporama {
public:
    void ecrire(Tlegende_diapo, const std::string&) override {}
    void ecrire_annee_mois(const std::string&, const std::string&) override {}
    void noter_passee(int32_t, const std::string&) override {}
    void avance_en_gras(bool) override {}
    bool panneau_ouvert() const override { return panneau; }
    void montrer_panneau() override { panneau = true; }
    void panneau_hors_de_vue(bool) override {}
    void cacher_message() override {}
    void curseur_visible(bool) override {}
    void couleur(Tcouleur_fenetre) override {}
    void definir_image(std::shared_ptr<const Timage_preparee>) override {}
    void placer_image(const Tcadre& c) override { cadres.push_back(c); }
    Tcadre cadre_image() const override { return cadres.empty() ? Tcadre{} : cadres.back(); }
    void peindre() override {}
    void image_montree(const std::string& chemin) override { montrees.push_back(chemin); }
    void tonalite(int32_t, int32_t, uint8_t) override {}
    void reinitialiser_et_quitter() override
    {
        ++reinitialisations;
        if (quitter) quitter();
    }

    bool panneau = false;
    std::vector<std::string> montrees;
    std::vector<Tcadre> cadres;
    int reinitialisations = 0;
    std::function<void()> quitter;  // what the window's reinitialise action ends with
};

// A 400 x 300 picture for every file, made without reading it.
std::shared_ptr<const Timage_preparee> image_inventee(const Tdemande_image& d, const Tannulation&)
{
    if (d.chemin.find("abime") != std::string::npos) throw std::runtime_error("abime");
    auto image = std::make_shared<Timage_preparee>();
    image->largeur = 400;
    image->hauteur = 300;
    Timage_decodee pixels;
    pixels.largeur = pixels.hauteur = 1;
    pixels.pixels.resize(1);
    image->niveaux.push_back(std::move(pixels));
    return image;
}

struct Tbanc_moteur {
    Tdossier_temporaire dossier;
    Ttemps_virtuel temps;
    Tvue_notee vue;
    std::mutex verrou;
    std::vector<std::string> preparees;  // on the worker, in order
    uint64_t graines_lues = 0;
    Tmoteur_diaporama moteur{vue, temps,
                             [this](const Tdemande_image& d, const Tannulation& a) {
                                 {
                                     std::lock_guard<std::mutex> l(verrou);
                                     preparees.push_back(d.chemin);
                                 }
                                 return image_inventee(d, a);
                             },
                             // Each read of the seed gives another, even on a clock that stands still.
                             [this] { return uint64_t(temps.maintenant_ms()) + graines_lues++; }, 1920, 1080};

    // Images p0 .. p(n-1) in one folder, shown in sequence, a second each.
    explicit Tbanc_moteur(int n)
    {
        definir_variable("LUMENREPOSE_DIR", dossier.chemin());
        const int32_t rep = moteur.index.repertoires.position(dossier / "photos");
        for (int k = 0; k < n; ++k) {
            const std::string nom = "p" + std::to_string(k) + ".jpg";
            dossier.fichier("photos/" + nom);
            moteur.index.toutes_img.ajouter(rep, nom);
        }
        moteur.reglages.CheckBox_rnd = false;
        moteur.reglages.indice_non_aleatoire = -1;
        moteur.reglages.Rdg1 = 0;
        moteur.reglages.dt0_a = 1000;
    }
    std::string p(int k) const { return dossier / ("photos/p" + std::to_string(k) + ".jpg"); }
    std::vector<std::string> lues()
    {
        std::lock_guard<std::mutex> l(verrou);
        return preparees;
    }
    // A key that starts nothing, at time a_ms: the show pauses there.
    void pause_a(int64_t a_ms)
    {
        temps.planifier(a_ms, [this] { moteur.arret = true; });
    }
};

}  // namespace

TEST(moteur_diaporama, une_demande_pendant_une_attente_finit_la_course_et_la_suivante_commence)
{
    Tbanc_moteur b(5);
    // A key asking for a new run in the middle of the second image's wait:
    // that wait is not served to its end, the new run shows the next image at once.
    int executions_imbriquees = 0;
    b.temps.planifier(1500, [&] {
        b.moteur.demander_boucle();
        b.moteur.executer();  // as the key handler does: the running call serves it
        ++executions_imbriquees;
    });
    b.pause_a(2200);
    b.moteur.demander_boucle();
    b.moteur.executer();
    EXPECT_EQ(executions_imbriquees, 1);
    EXPECT_EQ(b.vue.montrees, (std::vector<std::string>{b.p(0), b.p(1), b.p(2)}));
    // The third image came at 1500 ms, not at 2000: the old wait was dropped.
    EXPECT_EQ(b.temps.maintenant_ms(), 2500);
    EXPECT_EQ(b.moteur.liste_passee.size(), 3u);
}

TEST(moteur_diaporama, une_erreur_abandonne_les_demandes_et_remonte)
{
    Tbanc_moteur b(1);
    b.dossier.fichier("photos/abime.jpg");
    b.moteur.index.toutes_img.ajouter(0, "abime.jpg");
    b.moteur.reglages.indice_non_aleatoire = 0;  // the damaged one comes first
    b.moteur.demander_boucle();
    EXPECT_THROW(b.moteur.executer(), std::runtime_error);
    EXPECT_TRUE(b.vue.montrees.empty());
    // Nothing is left asked, and the engine runs again.
    b.moteur.executer();
    EXPECT_TRUE(b.vue.montrees.empty());
    b.moteur.reglages.indice_non_aleatoire = 1;
    b.pause_a(b.temps.maintenant_ms() + 500);
    b.moteur.demander_boucle();
    b.moteur.executer();
    EXPECT_EQ(b.vue.montrees, std::vector<std::string>{b.p(0)});
}

TEST(moteur_diaporama, la_fin_du_programme_arrete_tout_et_plus_rien_ne_demarre)
{
    Tbanc_moteur b(3);
    b.temps.planifier(1500, [&] { b.moteur.terminer(); });
    b.moteur.demander_boucle();
    b.moteur.executer();
    EXPECT_EQ(b.vue.montrees.size(), 2u);
    EXPECT_EQ(b.temps.maintenant_ms(), 1500);
    b.moteur.demander_boucle();
    b.moteur.executer();
    EXPECT_EQ(b.vue.montrees.size(), 2u);
}

TEST(moteur_diaporama, un_fichier_disparu_fait_reinitialiser)
{
    Tbanc_moteur b(2);
    std::filesystem::remove(b.p(0));
    b.vue.quitter = [&] { b.moteur.terminer(); };
    b.moteur.demander_boucle();
    b.moteur.executer();
    EXPECT_EQ(b.vue.reinitialisations, 1);
}

TEST(moteur_diaporama, le_rejeu_puis_les_images_nouvelles)
{
    Tbanc_moteur b(4);
    b.moteur.liste_passee = {b.p(3), b.p(2), b.p(1)};
    b.moteur.idx_passee = 1;
    b.moteur.mode_tirage = 0;
    b.moteur.reglages.indice_non_aleatoire = 0;
    b.pause_a(2500);
    b.moteur.demander_rejeu_puis_boucle();
    b.moteur.executer();
    // Entries 1 and 2 again, then drawing mode from the sequence.
    EXPECT_EQ(b.vue.montrees, (std::vector<std::string>{b.p(2), b.p(1), b.p(1)}));
    EXPECT_EQ(b.moteur.mode_tirage, 1);
    EXPECT_FALSE(b.moteur.rejeu_historique);
    EXPECT_EQ(b.moteur.liste_passee.size(), 4u);
}

TEST(moteur_diaporama, la_premiere_image_prevue_est_preparee_une_fois_et_la_suite_ne_change_pas)
{
    for (bool aleatoire : {false, true}) {
        // The same show, its first picture foreseen or not.
        Tbanc_moteur prevue(40), tel_quel(40);
        for (Tbanc_moteur* b : {&prevue, &tel_quel}) {
            b->moteur.reglages.CheckBox_rnd = aleatoire;
            b->moteur.reglages.indice_non_aleatoire = 10;
            b->pause_a(3500);
        }
        prevue.moteur.prevoir_premiere_image(true);
        for (Tbanc_moteur* b : {&prevue, &tel_quel}) {
            b->moteur.demander_boucle();
            b->moteur.executer();
        }
        ASSERT_EQ(prevue.vue.montrees.size(), 4u) << aleatoire;
        // Paths differ by folder only: compared as names.
        std::vector<std::string> a, b;
        for (const auto& c : prevue.vue.montrees) a.push_back(nom_de(c));
        for (const auto& c : tel_quel.vue.montrees) b.push_back(nom_de(c));
        EXPECT_EQ(a, b) << aleatoire;
        // Prepared first, and not again for its pass (a random show may draw it again later).
        const auto faites = prevue.lues();
        ASSERT_GE(faites.size(), 2u) << aleatoire;
        EXPECT_EQ(faites[0], prevue.vue.montrees[0]) << aleatoire;
        EXPECT_EQ(faites[1], prevue.vue.montrees[1]) << aleatoire;
    }
}

TEST(moteur_diaporama, pendant_un_parcours_seule_une_suite_est_prevue_et_elle_suit_l_index)
{
    for (bool aleatoire : {false, true}) {
        Tbanc_moteur b(2);
        b.moteur.reglages.CheckBox_rnd = aleatoire;
        b.moteur.reglages.indice_non_aleatoire = 2;
        // Two images: the one after position 2 is position 0.
        b.moteur.prevoir_premiere_image(false);
        for (int k = 2; k < 5; ++k) {
            b.dossier.fichier("photos/p" + std::to_string(k) + ".jpg");
            b.moteur.index.toutes_img.ajouter(0, "p" + std::to_string(k) + ".jpg");
        }
        // Five: position 3 now, for good.
        b.moteur.prevoir_premiere_image(false);
        b.pause_a(500);
        b.moteur.demander_boucle();
        b.moteur.executer();
        ASSERT_EQ(b.vue.montrees.size(), 1u);
        const auto faites = b.lues();
        if (aleatoire) {
            // Nothing foreseen: the first picture asked is the one shown.
            EXPECT_EQ(faites.front(), b.vue.montrees[0]);
        } else {
            EXPECT_EQ(b.vue.montrees[0], b.p(3));
            EXPECT_EQ(std::count(faites.begin(), faites.end(), b.p(3)), 1);
            // The guess of the smaller index may or may not have begun before it was called off.
            EXPECT_TRUE(faites.front() == b.p(0) || faites.front() == b.p(3)) << faites.front();
        }
    }
}
