#pragma once
// A long piece of work (a picture's decode) that another thread may call off:
// the work looks at it now and then and stops when asked. Until the work has
// seen the request, the one who made it may take it back.
#include <atomic>

class Tannulation {
public:
    // The work's look: true once asked to stop, and from then on for good
    // (the work is stopping: the request can no longer be taken back).
    [[nodiscard]] bool demandee() const
    {
        if (etat_.load(std::memory_order_relaxed) == libre) return false;
        int attendu = demande;
        return etat_.compare_exchange_strong(attendu, vue, std::memory_order_relaxed) || attendu == vue;
    }
    void demander()
    {
        int attendu = libre;
        // Already asked or already seen: nothing more to do.
        static_cast<void>(etat_.compare_exchange_strong(attendu, demande, std::memory_order_relaxed));
    }
    // Takes the request back; false when the work has already seen it.
    [[nodiscard]] bool reprendre()
    {
        int attendu = demande;
        return etat_.compare_exchange_strong(attendu, libre, std::memory_order_relaxed) || attendu == libre;
    }
    // Whether the work may still give its result: never asked, or taken back.
    [[nodiscard]] bool sans_demande() const { return etat_.load(std::memory_order_relaxed) == libre; }
    // For the next piece of work.
    void rearmer() { etat_.store(libre, std::memory_order_relaxed); }

private:
    static constexpr int libre = 0, demande = 1, vue = 2;
    mutable std::atomic<int> etat_{libre};
};
