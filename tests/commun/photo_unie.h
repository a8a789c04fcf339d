#pragma once
// Small real JPEGs of one colour, and a data folder that shows one at once.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <string>

#include "commun/dossier_temporaire.h"

inline void photo_unie(const Tdossier_temporaire& d, const std::string& relatif, QColor couleur,
                       QSize taille = QSize(40, 30))
{
    d.fichier(relatif, "");
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    image.save(QString::fromStdString(d / relatif), "JPEG", 95);
}

// A collection of one photo, photos/a.jpg, already shown once when
// avec_historique (the show then starts without the first start's invitation).
inline void collection_d_une_photo(const Tdossier_temporaire& d, bool avec_historique, QColor couleur,
                                   QSize taille = QSize(40, 30))
{
    photo_unie(d, "photos/a.jpg", couleur, taille);
    d.fichier("lumenrepose.rep", d / "photos" + "\r\n");
    if (avec_historique) d.fichier("img_affichees.lst", d / "photos/a.jpg" + "\r\n");
}
