#pragma once
// The real clock, with the window's pending events handled by Qt.
#include <QCoreApplication>

#include "platform/temps.h"

class Ttemps_qt : public Ttemps_reel {
public:
    void traiter_messages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
    void attendre_messages() override { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }
};
