#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "index/lecteurs_dossiers.h"

namespace {

// A made-up tree: every folder above the given depth has `largeur`
// subfolders, named by their position; reading a folder only names them.
struct Tarbre_invente {
    int profondeur;
    int largeur;
    std::mutex verrou;
    std::map<std::string, int> lectures;  // folder -> times read
    std::map<std::string, bool> sur_l_appelant;

    void lire(Tdossier_lu& d, bool appelant)
    {
        {
            const std::lock_guard<std::mutex> l(verrou);
            ++lectures[d.rep];
            sur_l_appelant[d.rep] = appelant;
        }
        if (static_cast<int>(std::count(d.rep.begin(), d.rep.end(), '/')) >= profondeur) return;
        for (int i = 0; i < largeur; ++i) {
            d.pas.push_back(Tdossier_lu::descente);
            d.sous_dossiers.push_back(std::make_shared<Tdossier_lu>(d.rep + "/" + std::to_string(i), nullptr));
        }
    }
};

// Takes d and everything below it depth first, as the walk does; the order met.
void prendre_tout(Tlecteurs_dossiers& lecteurs, Tdossier_lu& d, std::vector<std::string>& ordre)
{
    ASSERT_TRUE(lecteurs.obtenir(d, [] { return true; }));
    ordre.push_back(d.rep);
    for (auto& s : d.sous_dossiers) {
        const auto sous = std::move(s);
        prendre_tout(lecteurs, *sous, ordre);
    }
}

}  // namespace

TEST(lecteurs_dossiers, chaque_dossier_lu_une_fois_et_pris_en_profondeur)
{
    for (const std::size_t nb_fils : {1u, 2u, 8u}) {
        Tarbre_invente arbre{4, 5, {}, {}, {}};
        std::vector<std::string> ordre;
        {
            Tlecteurs_dossiers lecteurs(nb_fils, [&](Tdossier_lu& d, bool appelant) { arbre.lire(d, appelant); });
            Tdossier_lu racine("r", nullptr);
            prendre_tout(lecteurs, racine, ordre);
        }
        // 1 + 5 + 25 + 125 + 625 folders.
        ASSERT_EQ(ordre.size(), 781u) << nb_fils;
        EXPECT_EQ(arbre.lectures.size(), 781u) << nb_fils;
        for (const auto& [rep, n] : arbre.lectures) EXPECT_EQ(n, 1) << rep << " " << nb_fils;
        EXPECT_EQ(ordre[1], "r/0");
        EXPECT_EQ(ordre[2], "r/0/0");
        EXPECT_EQ(ordre[4], "r/0/0/0/0");
        EXPECT_EQ(ordre[5], "r/0/0/0/1");
        EXPECT_EQ(ordre.back(), "r/4/4/4/4");
        // Alone, the caller reads everything itself.
        if (nb_fils == 1) {
            for (const auto& [rep, appelant] : arbre.sur_l_appelant) EXPECT_TRUE(appelant) << rep;
        }
    }
}

TEST(lecteurs_dossiers, l_erreur_d_une_lecture_revient_a_l_appelant)
{
    for (const std::size_t nb_fils : {1u, 8u}) {
        Tlecteurs_dossiers lecteurs(nb_fils, [](Tdossier_lu& d, bool) {
            if (d.rep == "r/x") throw std::runtime_error("illisible");
            if (d.rep != "r") return;
            for (const char* nom : {"r/a", "r/x", "r/b"}) {
                d.pas.push_back(Tdossier_lu::descente);
                d.sous_dossiers.push_back(std::make_shared<Tdossier_lu>(nom, nullptr));
            }
        });
        Tdossier_lu racine("r", nullptr);
        ASSERT_TRUE(lecteurs.obtenir(racine, [] { return true; }));
        EXPECT_TRUE(lecteurs.obtenir(*racine.sous_dossiers[0], [] { return true; }));
        EXPECT_THROW(static_cast<void>(lecteurs.obtenir(*racine.sous_dossiers[1], [] { return true; })),
                     std::runtime_error)
            << nb_fils;
        EXPECT_TRUE(lecteurs.obtenir(*racine.sous_dossiers[2], [] { return true; }));
    }
}

// A folder a worker is still reading: the caller waits, handing patienter its
// turns, and gives up as soon as it says so; the worker is told to stop at the end.
TEST(lecteurs_dossiers, l_attente_cesse_quand_patienter_dit_non)
{
    std::promise<void> commencee;
    std::atomic<bool> abandon_vu{false};
    int nb_patienter = 0;
    {
        Tlecteurs_dossiers* soi = nullptr;
        Tlecteurs_dossiers lecteurs(2, [&](Tdossier_lu& d, bool appelant) {
            if (d.rep == "r") {
                d.pas.push_back(Tdossier_lu::descente);
                d.sous_dossiers.push_back(std::make_shared<Tdossier_lu>("r/lent", nullptr));
                return;
            }
            ASSERT_FALSE(appelant);
            commencee.set_value();
            // Held until the end is asked.
            while (!soi->abandonne()) std::this_thread::yield();
            abandon_vu = true;
        });
        soi = &lecteurs;
        Tdossier_lu racine("r", nullptr);
        ASSERT_TRUE(lecteurs.obtenir(racine, [] { return true; }));
        commencee.get_future().wait();
        EXPECT_FALSE(lecteurs.obtenir(*racine.sous_dossiers[0], [&] { return ++nb_patienter < 3; }));
        EXPECT_EQ(nb_patienter, 3);
    }
    EXPECT_TRUE(abandon_vu);
}
