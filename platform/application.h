#pragma once
// The application object: loads Qt's French texts, routes routines' messages to
// message boxes, and is the one handler of errors raised in event handlers:
// it shows their text and lets the message loop go on.
#include <QApplication>

#include <exception>
#include <utility>

#include "platform/boites.h"

class Tapplication : public QApplication {
public:
    Tapplication(int& argc, char** argv);
    ~Tapplication() override;
    bool notify(QObject* destinataire, QEvent* evenement) override;

private:
    Tmessagerie_boites boites_;
    Tmessagerie* precedente_ = nullptr;
};

// Shows an exception's text the way the handler does (for code that catches
// an error itself and must still report it).
void montrer_erreur(const std::exception& e);

// A slot that may raise an error, wrapped so that it shows the error itself:
// an exception unwinding through Qt's own frames skips their clean-up (leaks,
// a button left half-pressed), so it must not reach the handler above that way.
template <class F>
auto montrant_erreurs(F action)
{
    return [action = std::move(action)] {
        try {
            action();
        } catch (const std::exception& e) {
            montrer_erreur(e);
        } catch (...) {
            messagerie().erreur("Erreur inattendue");
        }
    };
}
