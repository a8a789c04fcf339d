#include "show/prechargeur.h"

Tprechargeur::Tprechargeur(Tpreparation preparer) : preparer_(std::move(preparer)), fil_([this] { travailler(); }) {}

Tprechargeur::~Tprechargeur()
{
    {
        std::lock_guard<std::mutex> l(verrou_);
        fin_ = true;
        demande_.reset();
    }
    signal_.notify_all();
    fil_.join();
}

void Tprechargeur::precharger(const Tdemande_image& demande)
{
    {
        std::lock_guard<std::mutex> l(verrou_);
        // Already made or being made: whatever was asked since is called off,
        // so that the worker keeps it.
        if (prete_ == demande || en_cours_ == demande) {
            demande_.reset();
            return;
        }
        // The old picture goes before the new one is made: never more than
        // the one on screen and the next in memory.
        prete_.reset();
        resultat_.reset();
        erreur_ = nullptr;
        demande_ = demande;
    }
    signal_.notify_all();
}

std::shared_ptr<const Timage_preparee> Tprechargeur::obtenir(const Tdemande_image& demande)
{
    precharger(demande);
    std::unique_lock<std::mutex> l(verrou_);
    signal_.wait(l, [&] { return prete_ == demande; });
    auto resultat = std::move(resultat_);
    const std::exception_ptr erreur = erreur_;
    prete_.reset();
    resultat_.reset();
    erreur_ = nullptr;
    if (erreur) std::rethrow_exception(erreur);
    return resultat;
}

void Tprechargeur::oublier()
{
    std::lock_guard<std::mutex> l(verrou_);
    demande_.reset();
    prete_.reset();
    resultat_.reset();
    erreur_ = nullptr;
}

void Tprechargeur::liberer(std::shared_ptr<const Timage_preparee> image)
{
    if (!image) return;
    {
        std::lock_guard<std::mutex> l(verrou_);
        a_liberer_.push_back(std::move(image));
    }
    signal_.notify_all();
}

void Tprechargeur::travailler()
{
    std::unique_lock<std::mutex> l(verrou_);
    while (true) {
        signal_.wait(l, [&] { return fin_ || demande_.has_value() || !a_liberer_.empty(); });
        if (!a_liberer_.empty()) {
            auto images = std::move(a_liberer_);
            a_liberer_.clear();
            l.unlock();
            images.clear();
            l.lock();
            continue;
        }
        if (fin_) return;
        en_cours_ = std::move(demande_);
        demande_.reset();
        l.unlock();
        std::shared_ptr<const Timage_preparee> resultat;
        std::exception_ptr erreur;
        try {
            resultat = preparer_(*en_cours_);
        } catch (...) {
            erreur = std::current_exception();
        }
        l.lock();
        // Kept only when nothing else has been asked meanwhile.
        if (!demande_) {
            prete_ = std::move(en_cours_);
            resultat_ = std::move(resultat);
            erreur_ = erreur;
        } else {
            resultat.reset();
        }
        en_cours_.reset();
        signal_.notify_all();
    }
}
