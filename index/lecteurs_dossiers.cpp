/*
 * Shares the reading of folders between worker threads and the calling thread: whichever claims a
 * folder first reads it. obtenir reads the folder itself or waits for the worker that has it. When
 * there are workers, a folder read without error puts its subfolders on pile_, from which
 * travailler takes its work. verrou_ guards pile_ and attendu_, while etat_ only moves from a_lire
 * to en_lecture to lu.
 */
#include "index/lecteurs_dossiers.h"

#include <chrono>
#include <system_error>

namespace {

// How often a caller waiting for a folder hands the window a turn.
constexpr auto tranche_attente = std::chrono::milliseconds(5);

}  // namespace

Tlecteurs_dossiers::Tlecteurs_dossiers(std::size_t nb_fils, Tlecture lire) : lire_(std::move(lire))
{
    if (nb_fils < 2) return;
    fils_.reserve(nb_fils);
    try {
        for (std::size_t i = 0; i < nb_fils; ++i) fils_.emplace_back([this] { travailler(); });
    } catch (const std::system_error&) {
        // Fewer threads to be had: those there are do the work, or the caller alone.
    }
    // Workers cannot read this too early: pile_ stays empty until the first obtenir.
    nb_fils_ = fils_.size();
}

Tlecteurs_dossiers::~Tlecteurs_dossiers()
{
    {
        // Without the lock, a worker between its test and its sleep would miss the notification
        // and the join would hang.
        const std::lock_guard<std::mutex> l(verrou_);
        abandon_.store(true, std::memory_order_relaxed);
    }
    travail_.notify_all();
    for (auto& fil : fils_) fil.join();
}

void Tlecteurs_dossiers::travailler()
{
    std::unique_lock<std::mutex> l(verrou_);
    while (true) {
        travail_.wait(l, [this] { return abandonne() || !pile_.empty(); });
        if (abandonne()) return;
        std::shared_ptr<Tdossier_lu> d = std::move(pile_.back());
        pile_.pop_back();
        l.unlock();
        // One the caller took meanwhile is left to it.
        lire_si_libre(*d, false);
        // Dropped before relocking, since the last reference may free a whole subtree.
        d.reset();
        l.lock();
    }
}

bool Tlecteurs_dossiers::lire_si_libre(Tdossier_lu& d, bool sur_l_appelant)
{
    int attendu = Tdossier_lu::a_lire;
    // A folder the caller claimed stays on pile_; the worker popping it later fails here.
    if (!d.etat_.compare_exchange_strong(attendu, Tdossier_lu::en_lecture, std::memory_order_acq_rel)) return false;
    try {
        lire_(d, sur_l_appelant);
    } catch (...) {
        d.erreur = std::current_exception();
    }
    bool a_lire = false;
    bool attendu_par_l_appelant = false;
    {
        const std::lock_guard<std::mutex> l(verrou_);
        if (nb_fils_ > 0 && !d.erreur) {
            // Subfolders A, B, C are pushed C, B, A, so pop_back gives A first.
            for (auto s = d.sous_dossiers.rbegin(); s != d.sous_dossiers.rend(); ++s) pile_.push_back(*s);
            a_lire = !d.sous_dossiers.empty();
        }
        d.etat_.store(Tdossier_lu::lu, std::memory_order_release);
        attendu_par_l_appelant = attendu_ == &d;
    }
    if (a_lire) travail_.notify_all();
    if (attendu_par_l_appelant) lu_.notify_all();
    return true;
}

bool Tlecteurs_dossiers::obtenir(Tdossier_lu& d, const std::function<bool()>& patienter)
{
    // A folder already read also gives false; est_lu then holds at once, without waiting.
    if (!lire_si_libre(d, true)) {
        std::unique_lock<std::mutex> l(verrou_);
        const auto est_lu = [&d] { return d.etat_.load(std::memory_order_acquire) == Tdossier_lu::lu; };
        attendu_ = &d;
        while (!lu_.wait_for(l, tranche_attente, est_lu)) {
            l.unlock();
            // Not under the lock: the events handled there may take long.
            const bool encore = patienter();
            l.lock();
            if (!encore) {
                attendu_ = nullptr;
                return false;
            }
        }
        attendu_ = nullptr;
    }
    if (d.erreur) std::rethrow_exception(d.erreur);
    return true;
}
