#pragma once
// The real clock, with the window's pending events handled by Qt and the
// planned calls made by its timers.
#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <algorithm>

#include "platform/temps.h"

class Ttemps_qt : public Ttemps_reel {
public:
    void traiter_messages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
    void attendre_messages() override { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }
    // A single-shot timer; those still planned go with this clock.
    void planifier(int64_t a_ms, std::function<void()> action) override
    {
        const int64_t delai = std::clamp<int64_t>(a_ms - maintenant_ms(), 0, 24 * 3600 * 1000);
        QTimer::singleShot(static_cast<int>(delai), Qt::PreciseTimer, &contexte_, std::move(action));
    }

private:
    QObject contexte_;
};
