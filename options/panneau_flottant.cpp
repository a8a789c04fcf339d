/*
 * Lets the user drag a panel out of the show window and carry it about. An event filter on the
 * panel follows the left button; past the drag threshold, detacher moves the panel into a
 * frameless window, created at the first need and then reused. rattacher puts it back at the place
 * noted on leaving. Whether it floats is read from its parent, so there is no separate flag to
 * keep in step.
 */
#include "options/panneau_flottant.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

Tpanneau_flottant::Tpanneau_flottant(QWidget* panneau, QWidget* fenetre, QObject* parent)
    : QObject(parent), panneau_(panneau), fenetre_(fenetre)
{
    panneau_->installEventFilter(this);
}

bool Tpanneau_flottant::flottant() const
{
    return cadre_ && panneau_->parentWidget() == cadre_;
}

void Tpanneau_flottant::detacher(QPoint coin)
{
    if (!cadre_) {
        // Owned by the show window, so it stays above it and goes with it.
        cadre_ = new QWidget(fenetre_, Qt::Tool | Qt::FramelessWindowHint);
        cadre_->setObjectName(panneau_->objectName() + QStringLiteral("_flottant"));
        cadre_->setAttribute(Qt::WA_WindowPropagation);  // the show window's font and colours
    }
    // Noted before the change of parent, while it is still the place in the show window.
    place_chez_soi_ = panneau_->geometry();
    const QSize taille = panneau_->size();
    panneau_->setParent(cadre_);
    panneau_->move(0, 0);
    cadre_->setGeometry(QRect(coin, taille));
    cadre_->show();
    // setParent hides the widget it moves, so it must be shown again.
    panneau_->show();
    // The rest of the drag comes here, whichever window lies under the pointer.
    panneau_->grabMouse();
}

void Tpanneau_flottant::rattacher()
{
    if (!flottant()) return;
    if (QWidget::mouseGrabber() == panneau_) panneau_->releaseMouse();
    appui_ = glisse_ = false;
    // Read before setParent, which hides the panel.
    const bool visible = !panneau_->isHidden();
    panneau_->setParent(fenetre_);
    panneau_->setGeometry(place_chez_soi_);
    panneau_->setVisible(visible);
    cadre_->hide();
}

bool Tpanneau_flottant::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet != panneau_) return QObject::eventFilter(objet, evenement);
    switch (evenement->type()) {
    case QEvent::MouseButtonPress: {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        if (souris->button() != Qt::LeftButton) break;
        appui_ = true;
        glisse_ = false;
        appui_global_ = souris->globalPosition().toPoint();
        // The grip is the pointer's offset from the panel's corner. Pressed at (500, 300) with the
        // corner at (480, 290), it is (20, 10); a move to (530, 320) puts the corner at (510,
        // 310), so the panel does not jump under the pointer.
        prise_ = appui_global_ - panneau_->mapToGlobal(QPoint(0, 0));
        return true;
    }
    case QEvent::MouseMove: {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        // The button is checked as well as appui_, so a release that never arrived here does not
        // leave the panel following the pointer.
        if (!appui_ || !(souris->buttons() & Qt::LeftButton)) break;
        const QPoint ici = souris->globalPosition().toPoint();
        // A press that hardly moves is no drag.
        if (!glisse_ && (ici - appui_global_).manhattanLength() < QApplication::startDragDistance()) return true;
        // From here on the threshold no longer counts, even if the pointer comes back near its
        // starting point.
        glisse_ = true;
        if (flottant()) cadre_->move(ici - prise_);
        else detacher(ici - prise_);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        if (souris->button() != Qt::LeftButton || !appui_) break;
        appui_ = glisse_ = false;
        // Ends the grab begun by detacher; a plain click has none to release.
        if (QWidget::mouseGrabber() == panneau_) panneau_->releaseMouse();
        return true;
    }
    case QEvent::Resize:
        // The frame has no layout, so it is kept to the panel's size by hand.
        if (flottant()) cadre_->resize(panneau_->size());
        break;
    case QEvent::HideToParent:
        // Closed while floating: home, hidden, as the show expects it.
        if (flottant()) rattacher();
        break;
    default: break;
    }
    return QObject::eventFilter(objet, evenement);
}
