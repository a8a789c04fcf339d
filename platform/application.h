#pragma once
// The application object: loads Qt's French texts, routes routines' messages to
// message boxes, and is the one handler of errors raised in event handlers:
// it shows their text and lets the message loop go on.
#include <QApplication>
#include <functional>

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

// The number of the event delivery going on: every call of notify, nested
// ones included, has its own. Qt hands an event nobody accepted up to each
// parent within one delivery, so an event seen again under the same number
// is the same one on its way up. 0 outside any delivery.
uint64_t livraison_en_cours();

// The edge of a slot or an event handler: what operation raises ends there
// and is shown by the one handler; nothing crosses Qt's frames.
void a_l_abri(const std::function<void()>& operation) noexcept;

// A slot that calls objet's gestionnaire with arguments at that edge.
template <class T, class... Parametres, class... Arguments>
auto a_l_abri_de(T* objet, void (T::*gestionnaire)(Parametres...), Arguments... arguments)
{
    return [objet, gestionnaire, arguments...] { a_l_abri([&] { (objet->*gestionnaire)(arguments...); }); };
}
