// Pictures read for the show by the worker: what is no regular file never
// blocks it, and bitmaps have the room JPEGs have.
#include <QImage>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "commun/dossier_temporaire.h"
#include "commun/fichier_tenu.h"
#include "commun/tube.h"
#include "platform/erreurs.h"
#include "show/decodage_jpeg.h"
#include "show/preparation_image.h"

namespace {

Tdemande_image demande(const std::string& chemin)
{
    Tdemande_image d;
    d.chemin = chemin;
    d.largeur_ecran = 1920;
    d.hauteur_ecran = 1080;
    return d;
}

}  // namespace

class Tpreparation_image_test : public QObject {
    Q_OBJECT

private slots:
    // A FIFO with no writer would hold an opening without O_NONBLOCK for ever
    // (on Windows a pipe whose server never writes).
    void un_fifo_est_une_image_vide_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("jpeg") << "x.jpg";
        QTest::newRow("bitmap") << "x.bmp";
        QTest::newRow("icone") << "x.ico";
    }
    void un_fifo_est_une_image_vide()
    {
        QFETCH(QString, nom);
        Tdossier_temporaire dossier;
        const Ttube_sans_ecrivain tube(dossier.chemin(), nom.toStdString());
        const std::string& chemin = tube.chemin();
        QVERIFY(!chemin.empty());
        const Tannulation annulation;
        const auto image = preparer_image(demande(chemin), annulation);
        QVERIFY(image);
        QVERIFY(image->vide());
    }

    void un_peripherique_est_une_image_vide()
    {
        // /dev/zero would give bytes for ever; on Windows a device's name
        // reaches it in any folder (CON the console, which may be none).
        const Tannulation annulation;
        Tdossier_temporaire dossier;
#ifdef _WIN32
        const char* const noms[] = {"nul.jpg", "con.bmp"};
#else
        const char* const noms[] = {"z.jpg", "z.bmp"};
#endif
        for (const char* nom : noms) {
            const std::string lien = dossier / nom;
#ifdef _WIN32
            // A device answers at a name no file has; Windows 11 keeps no such names with an extension.
            if (::GetFileAttributesW(dossier.fs(nom).c_str()) == INVALID_FILE_ATTRIBUTES)
                QSKIP("this Windows keeps no device names with an extension");
#else
            QVERIFY(::symlink("/dev/zero", lien.c_str()) == 0);
#endif
            const auto image = preparer_image(demande(lien), annulation);
            QVERIFY(image);
            QVERIFY2(image->vide(), nom);
        }
    }

    void un_bitmap_et_une_icone_se_lisent_encore_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bitmap") << "a.bmp" << QByteArray("BMP");
        QTest::newRow("icone") << "a.ico" << QByteArray("ICO");
        QTest::newRow("bitmap nomme en majuscules") << "A.BMP" << QByteArray("BMP");
    }
    void un_bitmap_et_une_icone_se_lisent_encore()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, format);
        Tdossier_temporaire dossier;
        const std::string chemin = dossier / nom.toStdString();
        QImage source(32, 24, QImage::Format_RGB32);
        source.fill(Qt::blue);
        QVERIFY(source.save(QString::fromStdString(chemin), format.constData()));
        const Tannulation annulation;
        const auto image = preparer_image(demande(chemin), annulation);
        QVERIFY(image && !image->vide());
        QCOMPARE(image->largeur, 32);
        QCOMPARE(image->hauteur, 24);
    }

    // 6000 x 6000 pixels take 137 MiB, within the JPEGs' budget: shown as they are.
    void un_grand_bitmap_est_lu_comme_un_jpeg_de_sa_taille()
    {
        Tdossier_temporaire dossier;
        const std::string chemin = dossier / "grand.bmp";
        QImage source(6000, 6000, QImage::Format_RGB888);
        source.fill(Qt::green);
        QVERIFY(source.save(QString::fromStdString(chemin), "BMP"));
        QVERIFY(int64_t{6000} * 6000 * 4 <= limite_octets_image);
        const Tannulation annulation;
        const auto image = preparer_image(demande(chemin), annulation);
        QVERIFY(image && !image->vide());
        QCOMPARE(image->largeur, 6000);
        QCOMPARE(image->hauteur, 6000);
        QCOMPARE(image->niveaux.front().pixels[0] & 0xFFFFFFu, 0x00FF00u);
    }

    void un_bitmap_illisible_nomme_la_cause()
    {
        Tdossier_temporaire dossier;
        const std::string chemin = dossier / "ferme.bmp";
        QImage source(4, 4, QImage::Format_RGB32);
        source.fill(Qt::red);
        QVERIFY(source.save(QString::fromStdString(chemin), "BMP"));
#ifdef _WIN32
        const Tfichier_tenu tenu(dossier.fs("ferme.bmp"));
        QVERIFY(tenu.tenu());
#else
        QVERIFY(::chmod(chemin.c_str(), 0) == 0);
        if (::access(chemin.c_str(), R_OK) == 0) QSKIP("le superutilisateur lit un fichier sans droits");
#endif
        const Tannulation annulation;
        try {
            static_cast<void>(preparer_image(demande(chemin), annulation));
            QFAIL("aucune erreur");
        } catch (const erreur_lumen& e) {
            QCOMPARE(std::string(e.what()), "Impossible de lire l'image " + chemin + " : acc\xE8s refus\xE9");
        }
    }
};

QTEST_GUILESS_MAIN(Tpreparation_image_test)
#include "test_preparation_image.moc"
