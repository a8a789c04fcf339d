#pragma once
// A show started by hand keeps the display awake while it shows pictures:
// held from the first picture shown with the options panel closed, let go
// when the panel opens, when the show's window goes and when the program ends.
#include <QObject>
#include <memory>

#include "platform/maintien_eveil.h"

class QWidget;

class Teveil_diapo : public QObject {
public:
    Teveil_diapo(QWidget& fenetre, QWidget& panneau, std::unique_ptr<Tmaintien_eveil> maintien);
    ~Teveil_diapo() override;
    Teveil_diapo(const Teveil_diapo&) = delete;
    Teveil_diapo& operator=(const Teveil_diapo&) = delete;

    // A picture begins to be shown.
    void image_montree();
    // The process ends right after.
    void fin();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget& fenetre_;
    QWidget& panneau_;
    std::unique_ptr<Tmaintien_eveil> maintien_;
};
