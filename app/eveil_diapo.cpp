/*
 * Watches the events of two widgets to decide when the wake hold is taken and let go. A picture
 * shown takes it, and the panel's Show or the window's Hide drops it until the next picture.
 */
#include "app/eveil_diapo.h"

#include <QEvent>
#include <QWidget>

Teveil_diapo::Teveil_diapo(QWidget& fenetre, QWidget& panneau, std::unique_ptr<Tmaintien_eveil> maintien)
    : fenetre_(fenetre), panneau_(panneau), maintien_(std::move(maintien))
{
    fenetre_.installEventFilter(this);
    panneau_.installEventFilter(this);
}

Teveil_diapo::~Teveil_diapo()
{
    fenetre_.removeEventFilter(this);
    panneau_.removeEventFilter(this);
    fin();
}

void Teveil_diapo::image_montree()
{
    // Behind the open panel the show only browses its history: no show to keep awake for.
    if (maintien_ && fenetre_.isVisible() && !panneau_.isVisible()) maintien_->tenir();
}

void Teveil_diapo::fin()
{
    // Null when none was given or after an earlier call, so the destructor can call this again.
    if (!maintien_) return;
    maintien_->relacher_avant_la_fin();
    maintien_.reset();
}

bool Teveil_diapo::eventFilter(QObject* objet, QEvent* evenement)
{
    const bool panneau_ouvert = objet == &panneau_ && evenement->type() == QEvent::Show;
    const bool fenetre_partie = objet == &fenetre_ && evenement->type() == QEvent::Hide;
    if (maintien_ && (panneau_ouvert || fenetre_partie)) maintien_->relacher();
    // Events are only observed: the base filter returns false, so the widget still receives them.
    return QObject::eventFilter(objet, evenement);
}
