#include "show/prechargeur.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {

// How long the window waits between two looks at its events.
constexpr auto tranche_attente = std::chrono::milliseconds(10);
// How long the end of the program waits for the worker before leaving it.
constexpr auto attente_fin = std::chrono::milliseconds(200);

}  // namespace

struct Tprechargeur::Tetat {
    Tpreparation preparer;
    mutable std::mutex verrou;
    std::condition_variable signal;
    std::optional<Tdemande_image> demande;  // asked, not yet started
    std::optional<Tdemande_image> en_cours;
    Tannulation annulation;                 // en_cours's
    std::optional<Tdemande_image> prete;    // what resultat / erreur hold
    std::shared_ptr<const Timage_preparee> resultat;
    std::exception_ptr erreur;
    std::vector<std::shared_ptr<const Timage_preparee>> a_liberer;
    bool fin = false;
    bool sorti = false;  // the worker has left its loop

    // The rest under verrou.
    void demander(const Tdemande_image& d);
    void abandonner(const Tdemande_image& d);
    void jeter_prete();
    bool attendue(const Tdemande_image& d) const;
    void travailler();
};

void Tprechargeur::Tetat::demander(const Tdemande_image& d)
{
    // Already made, or being made and not yet given up: whatever was asked
    // since is called off, so that the worker keeps it.
    if (prete == d || (en_cours == d && annulation.reprendre())) {
        demande.reset();
        return;
    }
    // The old picture goes before the new one is made: never more than the
    // one on screen and the next in memory.
    jeter_prete();
    if (en_cours) annulation.demander();
    demande = d;
}

void Tprechargeur::Tetat::abandonner(const Tdemande_image& d)
{
    if (demande == d) demande.reset();
    if (en_cours == d) annulation.demander();
    if (prete == d) jeter_prete();
}

void Tprechargeur::Tetat::jeter_prete()
{
    prete.reset();
    // Given back by the worker, not by the window.
    if (resultat) a_liberer.push_back(std::move(resultat));
    resultat.reset();
    erreur = nullptr;
}

bool Tprechargeur::Tetat::attendue(const Tdemande_image& d) const
{
    return prete == d || demande == d || (en_cours == d && annulation.sans_demande());
}

void Tprechargeur::Tetat::travailler()
{
    std::unique_lock<std::mutex> l(verrou);
    while (true) {
        signal.wait(l, [&] { return fin || demande.has_value() || !a_liberer.empty(); });
        if (!a_liberer.empty()) {
            auto images = std::move(a_liberer);
            a_liberer.clear();
            l.unlock();
            images.clear();
            l.lock();
            continue;
        }
        if (fin) break;
        en_cours = std::move(demande);
        demande.reset();
        annulation.rearmer();
        const Tdemande_image d = *en_cours;
        l.unlock();
        std::shared_ptr<const Timage_preparee> image;
        std::exception_ptr e;
        try {
            image = preparer(d, annulation);
        } catch (...) {
            e = std::current_exception();
        }
        l.lock();
        // Kept only when it was not called off and nothing else was asked meanwhile.
        if (!demande && annulation.sans_demande() && !fin) {
            prete = std::move(en_cours);
            resultat = std::move(image);
            erreur = e;
        }
        en_cours.reset();
        signal.notify_all();
        if (image) {
            l.unlock();
            image.reset();
            l.lock();
        }
    }
    sorti = true;
    signal.notify_all();
}

Tprechargeur::Tprechargeur(Tpreparation preparer) : etat_(std::make_shared<Tetat>())
{
    etat_->preparer = std::move(preparer);
    fil_ = std::thread([etat = etat_] { etat->travailler(); });
}

Tprechargeur::~Tprechargeur()
{
    Tetat& e = *etat_;
    std::unique_lock<std::mutex> l(e.verrou);
    e.fin = true;
    e.demande.reset();
    if (e.en_cours) e.annulation.demander();
    e.signal.notify_all();
    const bool sorti = e.signal.wait_for(l, attente_fin, [&] { return e.sorti; });
    l.unlock();
    if (sorti)
        fil_.join();
    else
        fil_.detach();
}

void Tprechargeur::precharger(const Tdemande_image& demande)
{
    Tetat& e = *etat_;
    {
        std::lock_guard<std::mutex> l(e.verrou);
        e.demander(demande);
    }
    e.signal.notify_all();
}

std::shared_ptr<const Timage_preparee> Tprechargeur::obtenir(const Tdemande_image& demande,
                                                            const std::function<bool()>& patienter)
{
    Tetat& e = *etat_;
    std::unique_lock<std::mutex> l(e.verrou);
    e.demander(demande);
    e.signal.notify_all();
    while (!e.signal.wait_for(l, tranche_attente, [&] { return e.prete == demande; })) {
        l.unlock();
        // Not under the lock: the events handled there may ask for pictures.
        const bool encore = !patienter || patienter();
        l.lock();
        if (!encore) {
            e.abandonner(demande);
            e.signal.notify_all();
            return nullptr;
        }
        // Something else asked meanwhile while this one is still wanted: asked again.
        if (!e.attendue(demande)) {
            e.demander(demande);
            e.signal.notify_all();
        }
    }
    auto resultat = std::move(e.resultat);
    const std::exception_ptr erreur = e.erreur;
    e.prete.reset();
    e.resultat.reset();
    e.erreur = nullptr;
    l.unlock();
    if (erreur) std::rethrow_exception(erreur);
    return resultat;
}

std::optional<std::shared_ptr<const Timage_preparee>> Tprechargeur::essayer(const Tdemande_image& demande,
                                                                          std::chrono::milliseconds attente)
{
    Tetat& e = *etat_;
    std::unique_lock<std::mutex> l(e.verrou);
    if (!e.attendue(demande)) {
        e.demander(demande);
        e.signal.notify_all();
    }
    if (!e.signal.wait_for(l, attente, [&] { return e.prete == demande; })) return std::nullopt;
    auto resultat = std::move(e.resultat);
    const std::exception_ptr erreur = e.erreur;
    e.prete.reset();
    e.resultat.reset();
    e.erreur = nullptr;
    l.unlock();
    if (erreur) std::rethrow_exception(erreur);
    return resultat;
}

void Tprechargeur::liberer(std::shared_ptr<const Timage_preparee> image)
{
    if (!image) return;
    Tetat& e = *etat_;
    {
        std::lock_guard<std::mutex> l(e.verrou);
        e.a_liberer.push_back(std::move(image));
    }
    e.signal.notify_all();
}
