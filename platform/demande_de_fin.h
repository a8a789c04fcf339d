#pragma once
// The system asking the program to end (SIGTERM: what a screen-saver
// framework sends its hack, what `kill` sends): answered from the event loop,
// so that the exit can save in order.
#include <functional>

class QObject;

// From now on, the request runs action in the event loop, once per request,
// while contexte lives. One watch per process.
void surveiller_demande_de_fin(QObject* contexte, std::function<void()> action);
