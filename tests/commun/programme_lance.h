#pragma once
// What the tests that start the built program share: waiting on it, and a
// main that says why it cannot run here.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <functional>

#include "commun/test_saute.h"

// Starts the built program on X with its own data and settings folders,
// on affichage when given, else on the test's display.
inline bool lancer_le_programme(QProcess& programme, const QStringList& arguments, const QString& donnees,
                                const QString& configuration, const QString& affichage = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!affichage.isEmpty()) env.insert("DISPLAY", affichage);
#ifdef _WIN32
    // Qt's own platform there; under wine it is drawn on the X display.
    env.insert("QT_QPA_PLATFORM", "windows");
#else
    env.insert("QT_QPA_PLATFORM", "xcb");
#endif
    env.insert("LUMENREPOSE_DIR", donnees);
    env.insert("XDG_CONFIG_HOME", configuration);
    programme.setProcessEnvironment(env);
    programme.start(LUMEN_EXECUTABLE, arguments);
    return programme.waitForStarted();
}

// Asks condition every 100 ms while the program runs, until it holds; the
// minute is only a net for a program that never gets there (a start under
// the sanitizers on a loaded machine can take many seconds).
inline bool attendre_le_programme(QProcess& programme, const std::function<bool()>& condition)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < 60000 && programme.state() != QProcess::NotRunning) {
        if (condition()) return true;
        QTest::qWait(100);
    }
    return condition();
}

// The test's main: without a display or a tool (manque says which) nothing
// here can run, which is reported as skipped, not passed.
template <class Ttest>
int executer_test_de_programme(const char* manque, int argc, char** argv)
{
    if (manque) return sauter_test(manque);
    QCoreApplication application(argc, argv);
    Ttest test;
    return QTest::qExec(&test, argc, argv);
}
