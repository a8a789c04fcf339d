#include "show/vue_image.h"

#include <QPaintEvent>
#include <QPainter>

Tvue_image::Tvue_image(QWidget* parent) : QWidget(parent) {}

void Tvue_image::definir_image(std::shared_ptr<const Timage_preparee> image)
{
    // The same picture in a new frame (a zoom step): the move repaints it.
    if (image == image_) return;
    image_ = std::move(image);
    // An empty picture draws nothing: the window's colour shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, image_ && !image_->vide());
    update();
}

void Tvue_image::paintEvent(QPaintEvent* evenement)
{
    if (!image_ || image_->vide() || width() <= 0 || height() <= 0) return;
    const QRect visible = evenement->rect() & QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size());
    if (visible.isEmpty()) return;
    const Timage_decodee& niveau = image_->niveau_pour(width());
    // A view of the copy's pixels, not a copy of them.
    const QImage source(reinterpret_cast<const uchar*>(niveau.pixels.data()), niveau.largeur, niveau.hauteur,
                        niveau.largeur * 4, QImage::Format_RGB32);
    const double ex = static_cast<double>(niveau.largeur) / width();
    const double ey = static_cast<double>(niveau.hauteur) / height();
    const QRectF depuis(visible.x() * ex, visible.y() * ey, visible.width() * ex, visible.height() * ey);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(visible), source, depuis);
}
