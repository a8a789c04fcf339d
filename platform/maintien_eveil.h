#pragma once
// Keeping the display awake while a show started by hand runs: the desktop's
// screen saver and the monitor's power saving are held off, as image viewers
// do during their slideshows, and let go when the show pauses or ends.
#include <cstdint>
#include <functional>
#include <memory>

class Tmaintien_eveil {
public:
    virtual ~Tmaintien_eveil() = default;
    // Taking it twice holds it once; letting it go when not held does nothing.
    virtual void tenir() = 0;
    virtual void relacher() = 0;
    // The process ends right after: what relacher sends must be delivered by then.
    virtual void relacher_avant_la_fin() { relacher(); }
};

// Where nothing better answers: the server's idle count is reset at once and
// then every 30 s while held. The resets are planned through planifier
// (a timer; the virtual clock in tests), so no test waits 30 s.
class Tmaintien_eveil_par_relances : public Tmaintien_eveil {
public:
    static constexpr int intervalle_ms = 30000;
    using Tplanifier = std::function<void(int delai_ms, std::function<void()> action)>;

    Tmaintien_eveil_par_relances(Tplanifier planifier, std::function<void()> relancer);
    void tenir() override;
    void relacher() override;
    bool tenu() const { return tenu_; }

private:
    void relancer_puis_planifier();

    Tplanifier planifier_;
    std::function<void()> relancer_;
    bool tenu_ = false;
    // A planned reset belongs to one holding: let go, or this object gone, it does nothing.
    std::shared_ptr<uint64_t> tenue_ = std::make_shared<uint64_t>(0);
};
