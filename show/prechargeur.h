#pragma once
// Prepares the next picture on a worker thread while the current one is on
// screen. One demand at a time: a prepared picture that is no longer the one
// asked for is dropped, never shown, and one still being prepared is called off.
#include <chrono>
#include <functional>
#include <optional>
#include <memory>
#include <thread>

#include "show/annulation.h"
#include "show/image_preparee.h"

// Prepares the picture of a demand, looking at annulation as it goes: once it
// has seen the request to stop, what it gives is dropped.
using Tpreparation =
    std::function<std::shared_ptr<const Timage_preparee>(const Tdemande_image&, const Tannulation& annulation)>;

class Tprechargeur {
public:
    explicit Tprechargeur(Tpreparation preparer);
    // Calls off what is being prepared and waits a short while for the worker
    // to end; one held in a read that never returns (a dead network mount, a
    // pipe named like a picture) is left to end on its own.
    ~Tprechargeur();
    Tprechargeur(const Tprechargeur&) = delete;
    Tprechargeur& operator=(const Tprechargeur&) = delete;

    // Starts preparing demande, in place of whatever was asked before: a
    // picture being prepared for another demand is called off. Asking again
    // for the one being prepared keeps it, and calls off what was asked since.
    void precharger(const Tdemande_image& demande);
    // The picture for demande: the one prepared ahead when it is that one,
    // else prepared now. While it is not ready, patienter is called every few
    // milliseconds (the window handles its events there; none: just waits);
    // when it says false the picture is no longer wanted: its preparation is
    // called off and nullptr given. An error raised while preparing it is
    // raised here, on the caller's thread.
    [[nodiscard]] std::shared_ptr<const Timage_preparee> obtenir(const Tdemande_image& demande,
                                                                 const std::function<bool()>& patienter);
    // The same without waiting more than attente for it: nullopt while it is
    // not ready (its preparation goes on), else the picture (nullptr when
    // none was made); an error raised while preparing it is raised here.
    [[nodiscard]] std::optional<std::shared_ptr<const Timage_preparee>> essayer(const Tdemande_image& demande,
                                                                                std::chrono::milliseconds attente);
    // Releases a picture on the worker thread: giving back a hundred
    // megabytes takes milliseconds the screen should not wait for.
    void liberer(std::shared_ptr<const Timage_preparee> image);

private:
    struct Tetat;
    // Shared with the worker thread, which keeps it alive when left behind.
    std::shared_ptr<Tetat> etat_;
    std::thread fil_;
};
