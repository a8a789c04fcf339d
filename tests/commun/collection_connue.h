#pragma once
// A data folder for a started program whose collection is known already:
// the show starts on it without any message box.
#include <QDir>
#include <QFile>
#include <QString>

// The root folder donnees/photos, where photo (a file name there, the
// caller's to put) has been shown once. False when a file could not be written.
inline bool connaitre_collection(const QString& donnees, const QString& photo)
{
    const QString photos = donnees + "/photos";
    const auto ecrire = [](const QString& chemin, const QString& ligne) {
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write((ligne + "\r\n").toUtf8()) > 0;
    };
    return QDir().mkpath(photos) && ecrire(donnees + "/lumenrepose.rep", photos) &&
           ecrire(donnees + "/img_affichees.lst", photos + "/" + photo);
}
