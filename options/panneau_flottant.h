#pragma once
// A panel of the show window that the mouse drags off: pressed on its
// background and moved beyond the drag distance, it leaves the window and
// floats in a frameless tool window of its own under the pointer, which the
// same drag then moves. Put back (rattacher) it goes home, where it was.
// Hidden while floating, it goes home too, so that the show sees it closed.
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

class Tpanneau_flottant : public QObject {
    Q_OBJECT
public:
    // panneau, a child of fenetre, which holds it when it is home.
    Tpanneau_flottant(QWidget* panneau, QWidget* fenetre, QObject* parent = nullptr);
    bool flottant() const;
    // Home again, at the place it had before it floated; nothing when it is home.
    void rattacher();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void detacher(QPoint coin);

    QWidget* panneau_;
    QWidget* fenetre_;
    QWidget* cadre_ = nullptr;  // made at the first drag
    QRect place_chez_soi_;
    bool appui_ = false;
    bool glisse_ = false;
    QPoint appui_global_;
    QPoint prise_;  // where the pointer holds the panel, from its top left corner
};
