// The yardstick of the first photo on screen: the least a Qt program does to
// show one JPEG full screen. The photo is read at the size that fits the
// screen (QImageReader::setScaledSize, which lets libjpeg decode at 1/2, 1/4
// or 1/8 first), then painted centred on black. It runs until it is killed.
//
//   premiere_photo_qt PHOTO
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdio>

namespace {

class Tphoto : public QWidget {
public:
    explicit Tphoto(QImage image) : image_(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage((width() - image_.width()) / 2, (height() - image_.height()) / 2, image_);
    }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage : premiere_photo_qt PHOTO\n");
        return 2;
    }
    QImageReader lecteur(QString::fromLocal8Bit(argv[1]));
    lecteur.setAutoTransform(true);
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    lecteur.setScaledSize(lecteur.size().scaled(ecran, Qt::KeepAspectRatio));
    const QImage image = lecteur.read();
    if (image.isNull()) {
        std::fprintf(stderr, "premiere_photo_qt : %s\n", qPrintable(lecteur.errorString()));
        return 1;
    }
    Tphoto fenetre(image);
    // Sized by hand too: without a window manager, full screen is only a wish.
    fenetre.setGeometry(QGuiApplication::primaryScreen()->geometry());
    fenetre.showFullScreen();
    return application.exec();
}
