#pragma once
// A show started as the screen saver leaves nothing of the desktop in sight:
// every screen but the show's own is covered with a black borderless window.
// The covers go with the show's window; they take no focus, and a key or a
// click on one acts as on the show.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QScreen;
class QWidget;

class Tcaches_ecrans : public QObject {
public:
    // fenetre: the show's window; relacher_touche: what a key released on a
    // cover does (the show's key handler, with the program's key codes).
    Tcaches_ecrans(QWidget& fenetre, std::function<void(int)> relacher_touche);
    ~Tcaches_ecrans() override;
    Tcaches_ecrans(const Tcaches_ecrans&) = delete;
    Tcaches_ecrans& operator=(const Tcaches_ecrans&) = delete;

    // The covers, one a screen.
    std::vector<QWidget*> caches() const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // One cover over each screen that does not hold the show's window.
    void couvrir();
    void enlever();
    // The cover of that screen goes (unplugged, or the show's own now).
    void retirer_ecran(QScreen* ecran);
    // Followed from its first showing: its screen loses its cover.
    void suivre_ecran_du_diaporama();
    // The show's cursor, hidden or not, on the covers too.
    void suivre_curseur();

    QWidget& fenetre_;
    std::function<void(int)> relacher_touche_;
    std::vector<std::unique_ptr<QWidget>> caches_;
    const QObject* fenetre_suivie_ = nullptr;
};
