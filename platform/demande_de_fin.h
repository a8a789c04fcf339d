#pragma once
// The system asking the program to end: answered from the event loop, so that
// the exit can save in order. On Linux SIGTERM (what a screen-saver framework
// sends its hack, what `kill` sends). On Windows WM_CLOSE to the window of
// contexte (what `taskkill` sends, Alt+F4), the end of the session
// (WM_QUERYENDSESSION, then WM_ENDSESSION, before which the files are
// written) and, when there is a console, its Ctrl+C, Ctrl+Break or closing.
#include <functional>

class QObject;

// From now on, the request runs action in the event loop, once per request,
// while contexte lives. One watch per process.
void surveiller_demande_de_fin(QObject* contexte, std::function<void()> action);
