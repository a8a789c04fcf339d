/*
 * Draws numbered square pictures one after another into a single reused image and saves each as a
 * BMP, stopping with an exception at the first failure.
 */
#include "options/images_test.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "platform/dossier_donnees.h"
#include "platform/erreurs.h"
#include "platform/fichiers.h"
#include "platform/texte_qt.h"

void ecrire_images_numerotees(const std::string& dossier, int nb)
{
    constexpr int cote = 200;
    QImage image(cote, cote, QImage::Format_RGB32);
    // 96 dpi: the points take the size they had on the screen they were drawn for.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QFont police;
    // Where Arial is missing, its metric twin.
    police.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // At 96 dpi, 48 points make 64 pixels.
    police.setPointSize(48);
    // Measured for the image, not the screen, whose resolution may differ and would put the number
    // off centre.
    const QFontMetrics mesures(police, &image);
    for (int n = 1; n <= nb; ++n) {
        image.fill(Qt::white);
        const QString texte = QString::number(n);
        const int gauche = (cote - mesures.horizontalAdvance(texte)) / 2;
        const int haut = (cote - mesures.height()) / 2;
        {
            // The block ends the painter before the image is saved.
            QPainter peintre(&image);
            peintre.setFont(police);
            peintre.setPen(Qt::black);
            // drawText takes the baseline, hence the ascent added to the top.
            peintre.drawText(gauche, haut + mesures.ascent(), texte);
        }
        char nom[32];
        // At least three digits: 7 gives image_007.bmp, 1000 gives image_1000.bmp.
        std::snprintf(nom, sizeof nom, "image_%.3d.bmp", n);
        const std::string chemin = joindre(dossier, nom);
        if (!image.save(qt_depuis_chemin_systeme(chemin_systeme(chemin)), "BMP"))
            throw erreur_lumen("Impossible de cr\xE9" "er le fichier " + chemin);
    }
}
