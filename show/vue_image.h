#pragma once
// The image control of the show window (Image2): it stretches its picture
// into its bounds, which the effects move and resize, often beyond the
// screen. Only the visible part is drawn, from the prepared copy closest to
// the size on screen, so a frame costs what the screen costs.
#include <QWidget>
#include <memory>

#include "show/image_preparee.h"

class Tvue_image : public QWidget {
public:
    explicit Tvue_image(QWidget* parent);

    // The show keeps the picture too and releases it where that costs nothing.
    void definir_image(std::shared_ptr<const Timage_preparee> image);
    const std::shared_ptr<const Timage_preparee>& image() const { return image_; }
    // The picture's own size (0 x 0 without one).
    int32_t largeur_image() const { return image_ ? image_->largeur : 0; }
    int32_t hauteur_image() const { return image_ ? image_->hauteur : 0; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    std::shared_ptr<const Timage_preparee> image_;
};
