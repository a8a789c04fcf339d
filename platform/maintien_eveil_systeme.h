#pragma once
// The system's way of keeping the display awake: the desktop's
// org.freedesktop.ScreenSaver service on the session bus when one answers,
// else the X server's idle count reset every 30 s, else nothing (nullptr).
#include <QString>
#include <memory>

#include "platform/maintien_eveil.h"

// nom_application and raison are what the desktop shows of the hold.
std::unique_ptr<Tmaintien_eveil> maintien_eveil_du_systeme(const QString& nom_application, const QString& raison);
