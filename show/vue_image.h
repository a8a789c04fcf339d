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

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    std::shared_ptr<const Timage_preparee> image_;
};
