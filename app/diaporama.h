#pragma once
// The show window: black, borderless, covering the screen.
#include <QWidget>
#include <functional>
#include <string>

class Tdiapo : public QWidget {
    Q_OBJECT
public:
    // caractere: the run mode's character, shown on the options panel.
    explicit Tdiapo(const std::string& caractere, QWidget* parent = nullptr);

    // Ends the process with the show's exit code; tests replace it.
    std::function<void(int)> terminer;

    int derniere_touche = 0;
    bool arret = false;
    int largeur_ecran = 0;
    int hauteur_ecran = 0;

    // Every orderly end of a show goes through here.
    void quitter();

protected:
    void keyReleaseEvent(QKeyEvent* evenement) override;

private:
    std::string caractere_;
};
