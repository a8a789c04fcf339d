// The show's first picture foreseen before the window exists: the image the
// first drawing pass shows, found from the data folder's files alone, asked
// of the worker at the screen's size, and nothing in the folder touched.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "commun/environnement.h"
#include "index/fichiers_index.h"
#include "platform/fichiers.h"
#include "settings/fichiers_reglages.h"
#include "show/prechargeur.h"
#include "show/premiere_image.h"
#include "show/selection.h"

namespace {

// Every demand the worker was given, in order.
struct Tpreparations {
    std::mutex verrou;
    std::vector<Tdemande_image> faites;
    Tpreparation fonction()
    {
        return [this](const Tdemande_image& d, const Tannulation&) {
            std::lock_guard<std::mutex> l(verrou);
            faites.push_back(d);
            auto image = std::make_shared<Timage_preparee>();
            image->largeur = image->hauteur = 1;
            image->niveaux.emplace_back();
            return std::shared_ptr<const Timage_preparee>(std::move(image));
        };
    }
    std::vector<Tdemande_image> lues()
    {
        std::lock_guard<std::mutex> l(verrou);
        return faites;
    }
};

// A data folder whose stored index holds photos/p0.jpg .. p4.jpg, shown in
// sequence after indice_non_aleatoire 1, effect 2, zoom 16.
struct Tdonnees {
    Tdossier_temporaire d;
    Tindex_images index;
    Tdonnees()
    {
        definir_variable("LUMENREPOSE_DIR", d.chemin());
        const int32_t rep = index.repertoires.position(d / "photos");
        for (int k = 0; k < 5; ++k) {
            d.fichier("photos/p" + std::to_string(k) + ".jpg");
            index.toutes_img.ajouter(rep, "p" + std::to_string(k) + ".jpg");
        }
        enregistrer_index(index, d.chemin());
        ecrire_repertoires_racine({{d / "photos", true}});
        ecrire_fichier(chemin_fichier_prm(),
                       "CheckBox_rnd.Checked = false\r\nindice_non_aleatoire = 1\r\nRdg1.ItemIndex = 2\r\n"
                       "zoom_max10 = 16\r\n");
    }
    Tdemande_image attendue(int k, int32_t largeur = 0, int32_t hauteur = 0) const
    {
        return {d / ("photos/p" + std::to_string(k) + ".jpg"), 2, 16, largeur, hauteur};
    }
};

}  // namespace

TEST(premiere_image, la_position_est_le_premier_tirage_d_une_course)
{
    struct Cas {
        bool aleatoire;
        int32_t nb_img, indice;
    };
    const Cas cas[] = {{false, 3, 1}, {false, 3, 2}, {false, 3, 7}, {false, 3, -5}, {false, 1, 0},
                       {true, 1, 0},  {true, 7, 0},  {true, 70000, 3}};
    for (const Cas& c : cas)
        for (uint64_t graine : {uint64_t{1}, uint64_t{42}, uint64_t{0xFEDCBA9876543210}}) {
            Treglages r;
            r.CheckBox_rnd = c.aleatoire;
            r.indice_non_aleatoire = c.indice;
            r.rayon_rnd = 5;
            r.nb_fouille = 3;
            // A run whose seed source gives graine first, then anything.
            uint64_t suivante = graine;
            Ttirage course([&] { return std::exchange(suivante, suivante * 31 + 7); });
            Tetat_tirage etat;
            int32_t indice = c.indice;
            const int32_t attendue = course.choisir_indice(etat, {c.aleatoire, c.nb_img, 5, 3}, indice);
            EXPECT_EQ(premiere_position(c.nb_img, r, graine), attendue) << c.nb_img << " " << c.indice;
        }
}

TEST(premiere_image, des_fichiers_seuls_sans_rien_toucher)
{
    Tdonnees t;
    EXPECT_EQ(demande_premiere_image(99), t.attendue(2));
    // A pending one-folder list comes first, and stays as it is.
    const std::string liste = t.d / "ailleurs\r\na.jpg\r\nb.jpg\r\n";
    ecrire_fichier(chemin_fichier_rep_crt(), liste);
    Tdemande_image ailleurs = t.attendue(0);
    ailleurs.chemin = t.d / "ailleurs/a.jpg";
    EXPECT_EQ(demande_premiere_image(99), ailleurs);
    EXPECT_EQ(lire_fichier(chemin_fichier_rep_crt()), liste);
}

TEST(premiere_image, rien_quand_le_demarrage_parcourra_les_racines)
{
    struct Cas {
        const char* quoi;
        std::function<void(Tdonnees&)> changer;
    };
    const Cas cas[] = {
        {"sans marqueur", [](Tdonnees& t) { supprimer_marqueur(t.d.chemin()); }},
        {"sans enregistrements",
         [](Tdonnees& t) { (void)supprimer_fichier(chemin_fichier_index(t.d.chemin())); }},
        {"racine disparue", [](Tdonnees& t) { std::filesystem::remove_all(t.d / "photos"); }},
        {"index vide", [](Tdonnees& t) { ecrire_fichier(chemin_fichier_index(t.d.chemin()), ""); }},
    };
    for (const Cas& c : cas) {
        Tdonnees t;
        c.changer(t);
        EXPECT_EQ(demande_premiere_image(99), std::nullopt) << c.quoi;
    }
}

TEST(premiere_image, demandee_a_la_taille_de_l_ecran)
{
    struct Cas {
        const char* quoi;
        std::pair<int32_t, int32_t> systeme, fenetre;
        std::vector<std::pair<int32_t, int32_t>> demandees;
    };
    const Cas cas[] = {
        {"le système la donne", {1920, 1080}, {1920, 1080}, {{1920, 1080}}},
        {"seule la fenêtre la donne", {0, 0}, {1280, 1024}, {{1280, 1024}}},
        // The window's wins: the show asks at its size.
        {"les deux diffèrent", {3840, 1080}, {1920, 1080}, {{3840, 1080}, {1920, 1080}}},
    };
    for (const Cas& c : cas) {
        Tdonnees t;
        Tpreparations p;
        Tprechargeur prechargeur(p.fonction());
        {
            Tprevision_premiere_image prevision(prechargeur, 99, [&] { return c.systeme; });
            prevision.ecran(c.fenetre.first, c.fenetre.second);
        }
        const Tdemande_image voulue = t.attendue(2, c.fenetre.first, c.fenetre.second);
        EXPECT_NE(prechargeur.obtenir(voulue, {}), nullptr) << c.quoi;
        // The last one asked is the one given; an earlier one may have been called off before it began.
        const auto faites = p.lues();
        ASSERT_FALSE(faites.empty()) << c.quoi;
        EXPECT_EQ(faites.back(), voulue) << c.quoi;
        EXPECT_LE(faites.size(), c.demandees.size()) << c.quoi;
    }
}

TEST(premiere_image, rien_de_demande_sans_index_ni_pour_un_bitmap)
{
    for (bool bitmap : {false, true}) {
        Tdonnees t;
        if (bitmap) {
            Tindex_images index;
            index.toutes_img.ajouter(index.repertoires.position(t.d / "photos"), "scan.bmp");
            enregistrer_index(index, t.d.chemin());
        } else {
            supprimer_marqueur(t.d.chemin());
        }
        Tpreparations p;
        Tprechargeur prechargeur(p.fonction());
        {
            Tprevision_premiere_image prevision(prechargeur, 99, [] { return std::pair<int32_t, int32_t>{800, 600}; });
            prevision.ecran(800, 600);
        }
        // Anything asked would be made before this.
        EXPECT_NE(prechargeur.obtenir({t.d / "autre.jpg", 0, 10, 800, 600}, {}), nullptr);
        EXPECT_EQ(p.lues().size(), 1u) << bitmap;
    }
}

TEST(premiere_image, une_lecture_qui_ne_revient_pas_ne_retient_pas_la_fenetre)
{
    // A root on a dead network mount, say: the foresight is left behind and,
    // once its read comes back, asks nothing of a worker that is no longer its own.
    struct Tlecture_bloquee {
        std::mutex verrou;
        std::condition_variable signal;
        bool entree = false, liberee = false;
        std::promise<void> fin_du_fil;
        ~Tlecture_bloquee() { fin_du_fil.set_value(); }
    };
    Tdonnees t;
    Tpreparations p;
    Tprechargeur prechargeur(p.fonction());
    auto lecture = std::make_shared<Tlecture_bloquee>();
    Tlecture_bloquee& l = *lecture;
    std::future<void> fin_du_fil = l.fin_du_fil.get_future();
    {
        Tprevision_premiere_image prevision(prechargeur, 99, [lecture] {
            std::unique_lock<std::mutex> v(lecture->verrou);
            lecture->entree = true;
            lecture->signal.notify_all();
            // Bounded only as a safety net.
            lecture->signal.wait_for(v, std::chrono::seconds(20), [&] { return lecture->liberee; });
            return std::pair<int32_t, int32_t>{800, 600};
        });
        std::unique_lock<std::mutex> v(l.verrou);
        ASSERT_TRUE(l.signal.wait_for(v, std::chrono::seconds(20), [&] { return l.entree; }));
        v.unlock();
        prevision.ecran(800, 600);
    }
    {
        std::lock_guard<std::mutex> v(l.verrou);
        l.liberee = true;
    }
    l.signal.notify_all();
    lecture.reset();
    // The thread's last hold on the read goes when it ends.
    ASSERT_EQ(fin_du_fil.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(p.lues().empty());
}
