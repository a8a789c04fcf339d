// The worker that prepares the next picture: the one asked for is given,
// whatever was asked before is dropped or called off, errors reach the
// caller, and neither the window nor the end of the program waits on a
// preparation nobody wants.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "show/prechargeur.h"

namespace {

Tdemande_image demande(const std::string& chemin, int effet = 0) { return {chemin, effet, 10, 1920, 1080}; }

const std::function<bool()> toujours = [] { return true; };

std::shared_ptr<const Timage_preparee> image_de_largeur(int32_t largeur)
{
    auto image = std::make_shared<Timage_preparee>();
    image->largeur = largeur;
    image->hauteur = 1;
    return image;
}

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
        return image_de_largeur(static_cast<int32_t>(d.chemin.size()) + d.effet);
    }
    std::vector<std::string> lues()
    {
        std::lock_guard<std::mutex> l(verrou);
        return faites;
    }
};

// Where a test and a preparation on the worker meet. The waits are bounded
// only as a safety net: a test that would hang fails instead.
struct Trendez_vous {
    std::mutex verrou;
    std::condition_variable signal;
    bool commencee = false;   // the preparation has begun
    bool liberee = false;     // the test lets it go on
    bool vu_annuler = false;  // the preparation saw it was called off
    bool detruite = false;    // the worker's state is gone

    void marquer(bool Trendez_vous::*drapeau)
    {
        std::lock_guard<std::mutex> l(verrou);
        this->*drapeau = true;
        signal.notify_all();
    }
    [[nodiscard]] bool attendre(bool Trendez_vous::*drapeau)
    {
        std::unique_lock<std::mutex> l(verrou);
        return signal.wait_for(l, std::chrono::seconds(5), [&] { return this->*drapeau; });
    }
    bool lire(bool Trendez_vous::*drapeau)
    {
        std::lock_guard<std::mutex> l(verrou);
        return this->*drapeau;
    }
};

// A decode that looks at its request to stop between bands, and never ends
// unless asked to. What it gives then is half a picture (width -1).
std::shared_ptr<const Timage_preparee> sans_fin(Trendez_vous& r, const Tannulation& annulation)
{
    r.marquer(&Trendez_vous::commencee);
    while (!annulation.demandee()) std::this_thread::yield();
    r.marquer(&Trendez_vous::vu_annuler);
    return image_de_largeur(-1);
}

// "longue" the first time never ends unless called off; everything else, and
// "longue" again, is prepared by p.
Tpreparation longue_sans_fin_puis(Trendez_vous& r, Tpreparation_comptee& p)
{
    return [&r, &p](const Tdemande_image& d, const Tannulation& annulation) {
        if (d.chemin == "longue" && !r.lire(&Trendez_vous::commencee)) return sans_fin(r, annulation);
        return p(d);
    };
}

}  // namespace

TEST(annulation, demande_reprise_et_vue)
{
    enum Tgeste { demander, reprendre_reussit, reprendre_echoue, vue, pas_vue, rearmer };
    const std::vector<std::vector<Tgeste>> cas = {
        {pas_vue, pas_vue},
        {demander, vue, vue},
        // Taken back before the work looked: it goes on.
        {demander, reprendre_reussit, pas_vue},
        {demander, demander, reprendre_reussit, pas_vue},
        // Seen: the work is stopping, it cannot be taken back.
        {demander, vue, reprendre_echoue, vue},
        {reprendre_reussit, pas_vue},
        {demander, vue, rearmer, pas_vue, demander, vue},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        Tannulation a;
        for (Tgeste g : cas[i]) switch (g) {
            case demander: a.demander(); break;
            case reprendre_reussit: EXPECT_TRUE(a.reprendre()) << "case " << i; break;
            case reprendre_echoue: EXPECT_FALSE(a.reprendre()) << "case " << i; break;
            case vue: EXPECT_TRUE(a.demandee()) << "case " << i; break;
            case pas_vue: EXPECT_FALSE(a.demandee()) << "case " << i; break;
            case rearmer: a.rearmer(); break;
            }
    }
}

TEST(prechargeur, donne_ce_qui_a_ete_prepare_d_avance_sans_le_refaire)
{
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d, const Tannulation&) { return p(d); });
    prechargeur.precharger(demande("abc"));
    auto image = prechargeur.obtenir(demande("abc"), toujours);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 3);
    EXPECT_EQ(p.lues(), std::vector<std::string>{"abc"});
    // Taken: a second demand prepares it again.
    EXPECT_EQ(prechargeur.obtenir(demande("abc"), toujours)->largeur, 3);
    EXPECT_EQ(p.lues().size(), 2u);
}

TEST(prechargeur, ce_qui_n_est_plus_la_suivante_n_est_jamais_donne)
{
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d, const Tannulation&) { return p(d); });
    prechargeur.precharger(demande("ancienne"));
    // Another file, or the same for another effect: prepared anew.
    EXPECT_EQ(prechargeur.obtenir(demande("ab"), toujours)->largeur, 2);
    prechargeur.precharger(demande("ab", 0));
    EXPECT_EQ(prechargeur.obtenir(demande("ab", 3), toujours)->largeur, 5);
}

TEST(prechargeur, une_erreur_de_preparation_parvient_a_l_appelant)
{
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d, const Tannulation&) { return p(d); });
    prechargeur.precharger(demande("erreur"));
    EXPECT_THROW(static_cast<void>(prechargeur.obtenir(demande("erreur"), toujours)), std::runtime_error);
    // The worker goes on.
    EXPECT_EQ(prechargeur.obtenir(demande("abcd"), toujours)->largeur, 4);
}

TEST(prechargeur, rien_a_charger_donne_un_pointeur_nul)
{
    Tprechargeur prechargeur(
        [](const Tdemande_image&, const Tannulation&) { return std::shared_ptr<const Timage_preparee>(); });
    EXPECT_FALSE(prechargeur.obtenir(demande("film.mp4"), toujours));
}

TEST(prechargeur, beaucoup_de_demandes_croisees_restent_coherentes)
{
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d, const Tannulation&) { return p(d); });
    for (int k = 0; k < 500; ++k) {
        const std::string suivante(static_cast<std::size_t>(k % 7 + 1), 'x');
        prechargeur.precharger(demande(suivante));
        if (k % 3 == 0) prechargeur.precharger(demande("autre"));
        EXPECT_EQ(prechargeur.obtenir(demande(suivante), toujours)->largeur, k % 7 + 1);
    }
}

TEST(prechargeur, redemander_celle_en_cours_annule_la_demande_faite_depuis)
{
    // The worker is held inside the preparation of "en cours" while the
    // show asks for another image and then comes back to the first; the
    // preparation has not looked at its request to stop meanwhile.
    Trendez_vous r;
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d, const Tannulation&) {
        if (d.chemin == "en cours" && !r.lire(&Trendez_vous::commencee)) {
            r.marquer(&Trendez_vous::commencee);
            EXPECT_TRUE(r.attendre(&Trendez_vous::liberee));
        }
        return p(d);
    });
    prechargeur.precharger(demande("en cours"));
    ASSERT_TRUE(r.attendre(&Trendez_vous::commencee));
    prechargeur.precharger(demande("autre"));
    // Let go while the show waits for it.
    const auto image = prechargeur.obtenir(demande("en cours"), [&] {
        r.marquer(&Trendez_vous::liberee);
        return true;
    });
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 8);
    // Made once, and the other never.
    EXPECT_EQ(p.lues(), std::vector<std::string>{"en cours"});
}

TEST(prechargeur, une_autre_demande_arrete_la_preparation_en_cours)
{
    Trendez_vous r;
    Tpreparation_comptee p;
    Tprechargeur prechargeur(longue_sans_fin_puis(r, p));
    prechargeur.precharger(demande("longue"));
    ASSERT_TRUE(r.attendre(&Trendez_vous::commencee));
    // Without the call-off, this waits for ever.
    EXPECT_EQ(prechargeur.obtenir(demande("ab"), toujours)->largeur, 2);
    EXPECT_TRUE(r.lire(&Trendez_vous::vu_annuler));
}

TEST(prechargeur, ce_qui_a_ete_arrete_n_est_jamais_donne)
{
    // Asked again once its preparation has seen it was called off: the half
    // picture it gave is dropped and the picture made again.
    Trendez_vous r;
    Tpreparation_comptee p;
    Tprechargeur prechargeur(longue_sans_fin_puis(r, p));
    prechargeur.precharger(demande("longue"));
    ASSERT_TRUE(r.attendre(&Trendez_vous::commencee));
    prechargeur.precharger(demande("autre"));
    ASSERT_TRUE(r.attendre(&Trendez_vous::vu_annuler));
    const auto image = prechargeur.obtenir(demande("longue"), toujours);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 6);
    const std::vector<std::string> faites = p.lues();
    ASSERT_FALSE(faites.empty());
    EXPECT_EQ(faites.back(), "longue");
}

TEST(prechargeur, la_fenetre_traite_ses_evenements_pendant_l_attente)
{
    // The picture comes only after the window has looked at its events three times.
    Trendez_vous r;
    Tprechargeur prechargeur([&](const Tdemande_image& d, const Tannulation&) {
        EXPECT_TRUE(r.attendre(&Trendez_vous::liberee));
        return image_de_largeur(static_cast<int32_t>(d.chemin.size()));
    });
    int nb_evenements = 0;
    const auto image = prechargeur.obtenir(demande("abc"), [&] {
        if (++nb_evenements == 3) r.marquer(&Trendez_vous::liberee);
        return true;
    });
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 3);
    EXPECT_GE(nb_evenements, 3);
}

TEST(prechargeur, l_attente_abandonnee_rend_vide_et_arrete_la_preparation)
{
    Trendez_vous r;
    Tpreparation_comptee p;
    Tprechargeur prechargeur(longue_sans_fin_puis(r, p));
    // Once it is being made, a key asks for something else: the window no longer wants it.
    EXPECT_FALSE(prechargeur.obtenir(demande("longue"), [&] { return !r.lire(&Trendez_vous::commencee); }));
    EXPECT_TRUE(r.attendre(&Trendez_vous::vu_annuler));
    EXPECT_EQ(prechargeur.obtenir(demande("abcd"), toujours)->largeur, 4);
}

TEST(prechargeur, une_demande_faite_pendant_l_attente_ne_la_perd_pas)
{
    // The events handled while waiting ask for another picture, yet the
    // window still wants the first.
    Tpreparation_comptee p;
    Trendez_vous r;
    Tprechargeur prechargeur([&](const Tdemande_image& d, const Tannulation&) {
        if (d.chemin == "abc" && !r.lire(&Trendez_vous::commencee)) {
            r.marquer(&Trendez_vous::commencee);
            EXPECT_TRUE(r.attendre(&Trendez_vous::liberee));
        }
        return p(d);
    });
    bool demandee = false;
    Tprechargeur* pc = &prechargeur;
    const auto image = prechargeur.obtenir(demande("abc"), [&] {
        if (!demandee) {
            demandee = true;
            pc->precharger(demande("autre"));
            r.marquer(&Trendez_vous::liberee);
        }
        return true;
    });
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 3);
}

TEST(prechargeur, la_fin_arrete_la_preparation_en_cours)
{
    auto r = std::make_shared<Trendez_vous>();
    {
        Tprechargeur prechargeur(
            [r](const Tdemande_image&, const Tannulation& annulation) { return sans_fin(*r, annulation); });
        prechargeur.precharger(demande("longue"));
        ASSERT_TRUE(r->attendre(&Trendez_vous::commencee));
    }
    EXPECT_TRUE(r->attendre(&Trendez_vous::vu_annuler));
}

namespace {

// Tells when the worker's state, which holds the preparation, is gone.
struct Ttemoin {
    explicit Ttemoin(std::shared_ptr<Trendez_vous> rv) : r(std::move(rv)) {}
    Ttemoin(const Ttemoin&) = delete;
    Ttemoin& operator=(const Ttemoin&) = delete;
    std::shared_ptr<Trendez_vous> r;
    ~Ttemoin() { r->marquer(&Trendez_vous::detruite); }
};

}  // namespace

TEST(prechargeur, la_fin_n_attend_pas_une_lecture_bloquee)
{
    // A read that never returns by itself (a pipe named x.jpg, a dead
    // network mount): it ends only once the test lets it, after the end.
    auto r = std::make_shared<Trendez_vous>();
    {
        auto temoin = std::make_shared<Ttemoin>(r);
        Tprechargeur prechargeur([temoin](const Tdemande_image&, const Tannulation& annulation) {
            Trendez_vous& rv = *temoin->r;
            rv.marquer(&Trendez_vous::commencee);
            std::unique_lock<std::mutex> l(rv.verrou);
            rv.signal.wait(l, [&] { return rv.liberee; });
            rv.vu_annuler = annulation.demandee();
            return image_de_largeur(1);
        });
        temoin.reset();
        prechargeur.precharger(demande("fifo.jpg"));
        ASSERT_TRUE(r->attendre(&Trendez_vous::commencee));
        // Leaving the scope must not wait for the read.
    }
    EXPECT_FALSE(r->lire(&Trendez_vous::detruite));
    r->marquer(&Trendez_vous::liberee);
    // The worker left behind ends on its own, its state with it.
    EXPECT_TRUE(r->attendre(&Trendez_vous::detruite));
    EXPECT_TRUE(r->lire(&Trendez_vous::vu_annuler));
}

// The show looks at the worker without waiting on it: nothing until the
// picture is ready, its preparation going on meanwhile; then the picture,
// or the error raised while preparing it.
TEST(prechargeur, essayer_ne_fait_pas_attendre_et_laisse_la_preparation_continuer)
{
    Trendez_vous r;
    Tpreparation_comptee p;
    Tprechargeur prechargeur([&](const Tdemande_image& d, const Tannulation&) {
        if (d.chemin == "abc") {
            EXPECT_TRUE(r.attendre(&Trendez_vous::liberee));
        }
        return p(d);
    });
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(prechargeur.essayer(demande("abc"), std::chrono::milliseconds(1)));
    r.marquer(&Trendez_vous::liberee);
    std::optional<std::shared_ptr<const Timage_preparee>> image;
    while (!image) image = prechargeur.essayer(demande("abc"), std::chrono::milliseconds(10));
    ASSERT_TRUE(*image);
    EXPECT_EQ((*image)->largeur, 3);
    // Prepared once, however often it was looked at.
    EXPECT_EQ(p.lues(), std::vector<std::string>{"abc"});
    std::optional<std::shared_ptr<const Timage_preparee>> erreur;
    EXPECT_THROW(
        while (!erreur) erreur = prechargeur.essayer(demande("erreur"), std::chrono::milliseconds(10)),
        std::runtime_error);
}
