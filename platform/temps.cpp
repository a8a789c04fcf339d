/*
 * Three ways of keeping time behind one interface: a base that refuses planned calls, the
 * machine's steady clock, and a virtual clock whose time is a plain counter. On the virtual clock
 * planifier only queues an action under its time. traiter_messages runs what is due, and
 * attendre_messages first moves the counter to the earliest entry.
 */
#include "platform/temps.h"

#include <chrono>
#include <stdexcept>
#include <thread>

void Ttemps::planifier(int64_t, std::function<void()>)
{
    throw std::logic_error("Ttemps : pas de boucle d'\xE9v\xE9nements o\xF9 planifier");
}

int64_t Ttemps_reel::maintenant_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Ttemps_reel::dormir_ms(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Ttemps_virtuel::dormir_ms(int ms)
{
    if (ms > 0) maintenant_ += ms;
}

void Ttemps_virtuel::planifier(int64_t a_ms, std::function<void()> action)
{
    planifies_.emplace(a_ms, std::move(action));
}

void Ttemps_virtuel::traiter_messages()
{
    // An action may plan others (or nest another traiter_messages): take one at a time.
    while (!planifies_.empty() && planifies_.begin()->first <= maintenant_) {
        auto action = std::move(planifies_.begin()->second);
        // Erased before the call, so that a nested traiter_messages does not find the same action
        // and run it twice.
        planifies_.erase(planifies_.begin());
        action();
    }
}

void Ttemps_virtuel::attendre_messages()
{
    if (planifies_.empty()) throw std::logic_error("Ttemps_virtuel : plus rien de planifi\xE9");
    // With the clock at 50, an action planned for 80 moves it to 80; one planned for 30 runs at
    // 50, without turning the clock back.
    if (planifies_.begin()->first > maintenant_) maintenant_ = planifies_.begin()->first;
    traiter_messages();
}

std::optional<std::tm> heure_locale(int64_t secondes)
{
    const auto t = static_cast<std::time_t>(secondes);
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &t) != 0) return std::nullopt;
#else
    if (!localtime_r(&t, &local)) return std::nullopt;
#endif
    return local;
}
