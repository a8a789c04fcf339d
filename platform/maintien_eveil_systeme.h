#pragma once
// The system's way of keeping the display awake. On Linux the desktop's
// org.freedesktop.ScreenSaver service on the session bus when one answers,
// else the X server's idle count reset every 30 s, else nothing (nullptr).
// On Windows the thread's execution state, which holds off the screen saver
// and the monitor's and the system's sleep; held and let go from the thread
// that runs the windows (from any other, nothing is done).
#include <QString>
#include <memory>

#include "platform/maintien_eveil.h"

// nom_application and raison are what the desktop shows of the hold (Linux).
std::unique_ptr<Tmaintien_eveil> maintien_eveil_du_systeme(const QString& nom_application, const QString& raison);
