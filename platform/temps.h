#pragma once
// The one way the program reads the clock, waits, plans a call and lets the
// window handle its pending events, so that tests can run everything on a
// virtual clock.
#include <cstdint>
#include <ctime>
#include <optional>
#include <functional>
#include <map>

class Ttemps {
public:
    virtual ~Ttemps() = default;
    // Milliseconds on a monotonic clock.
    virtual int64_t maintenant_ms() = 0;
    virtual void dormir_ms(int ms) = 0;
    // Handles the window's pending events (keys, timers, repaints).
    virtual void traiter_messages() = 0;
    // Waits for the next event and handles it: a loop with nothing to show
    // then sleeps instead of spinning.
    virtual void attendre_messages() = 0;
    // Calls action from the event loop once the clock reaches a_ms (at the
    // next round when it has already), never from inside this call. A clock
    // with no event loop has none to plan on: std::logic_error.
    virtual void planifier(int64_t a_ms, std::function<void()> action);
};

// The machine's clock; pending events are handled by the window layer's subclass.
class Ttemps_reel : public Ttemps {
public:
    int64_t maintenant_ms() override;
    void dormir_ms(int ms) override;
    void traiter_messages() override {}
    void attendre_messages() override { dormir_ms(10); }
};

// A clock that moves only when slept on. Events planned for a time run, in
// time order, at the first traiter_messages() once that time is reached.
class Ttemps_virtuel : public Ttemps {
public:
    int64_t maintenant_ms() override { return maintenant_; }
    void dormir_ms(int ms) override;
    void traiter_messages() override;
    // Moves the clock to the next planned event and runs what is due; with
    // nothing planned nothing would ever come, which raises std::logic_error.
    void attendre_messages() override;
    void avancer_ms(int64_t ms) { maintenant_ += ms; }
    void planifier(int64_t a_ms, std::function<void()> action) override;
    std::size_t nb_en_attente() const { return planifies_.size(); }

private:
    int64_t maintenant_ = 0;
    std::multimap<int64_t, std::function<void()>> planifies_;
};

// A time stamp (seconds since 1970, UTC) as local date and time; nothing when
// the system cannot convert it.
std::optional<std::tm> heure_locale(int64_t secondes);
