// The worker that prepares the next picture: the one asked for is given,
// whatever was asked before is dropped, errors reach the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "show/prechargeur.h"

namespace {

Tdemande_image demande(const std::string& chemin, int effet = 0) { return {chemin, effet, 10, 1920, 1080}; }

// Prepares a picture whose width tells which demand it answers.
struct Tpreparation_comptee {
    std::mutex verrou;
    std::vector<std::string> faites;
    std::shared_ptr<const Timage_preparee> operator()(const Tdemande_image& d)
    {
        if (d.chemin == "erreur") throw std::runtime_error("illisible");
        {
            std::lock_guard<std::mutex> l(verrou);
            faites.push_back(d.chemin);
        }
        auto image = std::make_shared<Timage_preparee>();
        image->largeur = static_cast<int32_t>(d.chemin.size()) + d.effet;
        image->hauteur = 1;
        return image;
    }
};

}  // namespace

TEST(prechargeur, donne_ce_qui_a_ete_prepare_d_avance_sans_le_refaire)
{
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d) { return p(d); });
    prechargeur.precharger(demande("abc"));
    auto image = prechargeur.obtenir(demande("abc"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 3);
    EXPECT_EQ(p.faites, std::vector<std::string>{"abc"});
    // Taken: a second demand prepares it again.
    EXPECT_EQ(prechargeur.obtenir(demande("abc"))->largeur, 3);
    EXPECT_EQ(p.faites.size(), 2u);
}

TEST(prechargeur, ce_qui_n_est_plus_la_suivante_n_est_jamais_donne)
{
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d) { return p(d); });
    prechargeur.precharger(demande("ancienne"));
    // Another file, or the same for another effect: prepared anew.
    EXPECT_EQ(prechargeur.obtenir(demande("ab"))->largeur, 2);
    prechargeur.precharger(demande("ab", 0));
    EXPECT_EQ(prechargeur.obtenir(demande("ab", 3))->largeur, 5);
}

TEST(prechargeur, une_erreur_de_preparation_parvient_a_l_appelant)
{
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d) { return p(d); });
    prechargeur.precharger(demande("erreur"));
    EXPECT_THROW(prechargeur.obtenir(demande("erreur")), std::runtime_error);
    // The worker goes on.
    EXPECT_EQ(prechargeur.obtenir(demande("abcd"))->largeur, 4);
}

TEST(prechargeur, rien_a_charger_donne_un_pointeur_nul)
{
    Tprechargeur prechargeur([](const Tdemande_image&) { return std::shared_ptr<const Timage_preparee>(); });
    EXPECT_FALSE(prechargeur.obtenir(demande("film.mp4")));
}

TEST(prechargeur, beaucoup_de_demandes_croisees_restent_coherentes)
{
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d) { return p(d); });
    for (int k = 0; k < 500; ++k) {
        const std::string suivante(static_cast<std::size_t>(k % 7 + 1), 'x');
        prechargeur.precharger(demande(suivante));
        if (k % 3 == 0) prechargeur.precharger(demande("autre"));
        EXPECT_EQ(prechargeur.obtenir(demande(suivante))->largeur, k % 7 + 1);
    }
}

TEST(prechargeur, redemander_celle_en_cours_annule_la_demande_faite_depuis)
{
    // The worker is held inside the preparation of "en cours" while the
    // show asks for another image and then comes back to the first.
    std::mutex verrou;
    std::condition_variable signal;
    bool commencee = false, liberee = false;
    Tprechargeur prechargeur([&](const Tdemande_image& d) {
        std::unique_lock<std::mutex> l(verrou);
        if (d.chemin == "en cours" && !commencee) {
            commencee = true;
            signal.notify_all();
            signal.wait(l, [&] { return liberee; });
        }
        auto image = std::make_shared<Timage_preparee>();
        image->largeur = static_cast<int32_t>(d.chemin.size());
        return std::shared_ptr<const Timage_preparee>(image);
    });
    prechargeur.precharger(demande("en cours"));
    {
        std::unique_lock<std::mutex> l(verrou);
        signal.wait(l, [&] { return commencee; });
    }
    prechargeur.precharger(demande("autre"));
    // Released once the show is most likely waiting for it (released
    // earlier, the first is dropped and made again: the result is the same).
    std::thread liberer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::lock_guard<std::mutex> l(verrou);
        liberee = true;
        signal.notify_all();
    });
    EXPECT_EQ(prechargeur.obtenir(demande("en cours"))->largeur, 8);
    liberer.join();
}
