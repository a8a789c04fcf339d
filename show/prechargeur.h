#pragma once
// Prepares the next picture on a worker thread while the current one is on
// screen. One demand at a time: a prepared picture that is no longer the one
// asked for is dropped, never shown.
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "show/image_preparee.h"

using Tpreparation = std::function<std::shared_ptr<const Timage_preparee>(const Tdemande_image&)>;

class Tprechargeur {
public:
    explicit Tprechargeur(Tpreparation preparer);
    ~Tprechargeur();
    Tprechargeur(const Tprechargeur&) = delete;
    Tprechargeur& operator=(const Tprechargeur&) = delete;

    // Starts preparing demande, in place of whatever was asked before.
    void precharger(const Tdemande_image& demande);
    // The picture for demande: the one prepared ahead when it is that one
    // (waiting for it to finish), else prepared now. An error raised while
    // preparing it is raised here, on the caller's thread.
    std::shared_ptr<const Timage_preparee> obtenir(const Tdemande_image& demande);
    std::shared_ptr<const Timage_preparee> obtenir(const Tdemande_image& demande, const std::function<bool()>&)
    {
        return obtenir(demande);
    }
    // Forgets what was prepared ahead (its memory is given back).
    void oublier();
    // Releases a picture on the worker thread: giving back a hundred
    // megabytes takes milliseconds the screen should not wait for.
    void liberer(std::shared_ptr<const Timage_preparee> image);

private:
    void travailler();

    Tpreparation preparer_;
    std::mutex verrou_;
    std::condition_variable signal_;
    std::optional<Tdemande_image> demande_;  // asked, not yet started
    std::optional<Tdemande_image> en_cours_;
    std::optional<Tdemande_image> prete_;    // what resultat_ / erreur_ hold
    std::shared_ptr<const Timage_preparee> resultat_;
    std::exception_ptr erreur_;
    std::vector<std::shared_ptr<const Timage_preparee>> a_liberer_;
    bool fin_ = false;
    std::thread fil_;
};
