#include "show/preparation_image.h"

#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <unistd.h>
#include <cstring>

#include "platform/erreurs.h"
#include "platform/fichiers.h"
#include "platform/texte_qt.h"
#include "show/decodage_jpeg.h"
#include "show/format_image.h"
#include "show/geometrie_effets.h"

namespace {

// The narrowest the effect shows the picture: no halved copy below it is needed.
int32_t largeur_min_affichee(const Tdemande_image& d, int32_t w, int32_t h)
{
    const Tdurees sans_durees{};
    const auto phases = phases_effet(d.effet, sans_durees);
    const bool remplit_d_abord = !phases.empty() && phases.front().genre == Tgenre_phase::remplir;
    const Tcadre cadre = remplit_d_abord ? cadre_remplissage(d.largeur_ecran, d.hauteur_ecran, w, h, 0)
                                         : cadre_ajuste(d.largeur_ecran, d.hauteur_ecran, w, h);
    return cadre.largeur;
}

std::shared_ptr<Timage_preparee> jpeg(const Tdemande_image& d, const Tannulation& annulation)
{
    auto image = std::make_shared<Timage_preparee>();
    // The widest the effect shows it, and the height in proportion.
    const Tbesoin_jpeg besoin = [&](int32_t w, int32_t h) -> std::pair<int32_t, int32_t> {
        if (w <= 0 || h <= 0) return {0, 0};
        const int32_t largeur = largeur_affichee_max(d.effet, d.largeur_ecran, d.hauteur_ecran, w, h, d.zoom_max10);
        return {largeur, static_cast<int32_t>(static_cast<int64_t>(largeur) * h / w)};
    };
    Tjpeg_decode decode = decoder_jpeg(d.chemin, besoin, &annulation);
    if (decode.image.vide()) return image;
    image->largeur = decode.largeur_pleine;
    image->hauteur = decode.hauteur_pleine;
    image->niveaux.push_back(std::move(decode.image));
    return image;
}

std::shared_ptr<Timage_preparee> par_qt(const Tdemande_image& d)
{
    // Only a regular file: a FIFO or a device named .bmp would block the worker
    // or never end; it is a picture that cannot be decoded.
    int fd = -1;
    const int code = ouvrir_fichier_ordinaire(d.chemin, fd);
    if (code == pas_un_fichier_ordinaire) return std::make_shared<Timage_preparee>();
    if (code != 0) throw erreur_lumen("Impossible de lire l'image " + d.chemin + " : " + cause_echec_ouverture(code));
    QFile fichier;
    if (!fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        static_cast<void>(::close(fd));
        throw erreur_lumen("Impossible de lire l'image " + d.chemin);
    }
    // The extension names the reader to try first, as a reader opened by name does.
    const QByteArray extension = QFileInfo(qt_depuis_cp1252(d.chemin)).suffix().toLower().toLatin1();
    QImageReader lecteur(&fichier, extension);
    // The budget of a JPEG, not Qt's smaller default: a large bitmap is shown too.
    lecteur.setAllocationLimit(static_cast<int>(limite_octets_image >> 20));
    QImage lue = lecteur.read();
    if (lue.isNull())
        throw erreur_lumen("Impossible de lire l'image " + d.chemin + " : " +
                           cp1252_depuis_qt(lecteur.errorString()));
    lue = lue.convertToFormat(QImage::Format_RGB32);
    auto image = std::make_shared<Timage_preparee>();
    Timage_decodee pixels;
    pixels.largeur = lue.width();
    pixels.hauteur = lue.height();
    pixels.pixels.resize(static_cast<std::size_t>(pixels.largeur) * pixels.hauteur);
    for (int y = 0; y < lue.height(); ++y)
        std::memcpy(pixels.pixels.data() + static_cast<std::size_t>(y) * pixels.largeur, lue.constScanLine(y),
                    static_cast<std::size_t>(pixels.largeur) * 4);
    image->largeur = pixels.largeur;
    image->hauteur = pixels.hauteur;
    image->niveaux.push_back(std::move(pixels));
    return image;
}

}  // namespace

std::shared_ptr<const Timage_preparee> preparer_image(const Tdemande_image& demande, const Tannulation& annulation)
{
    if (annulation.demandee()) return nullptr;
    std::shared_ptr<Timage_preparee> image;
    switch (format_image(demande.chemin)) {
    case Tformat_image::jpeg: image = jpeg(demande, annulation); break;
    case Tformat_image::bitmap:
    case Tformat_image::icone: image = par_qt(demande); break;
    case Tformat_image::metafichier:  // no reader for them on this platform
    case Tformat_image::aucun: return nullptr;
    }
    // Qt's readers cannot be stopped half-way: looked at again once they are
    // done, before the halved copies.
    if (annulation.demandee()) return nullptr;
    if (!image->vide()) ajouter_niveaux(*image, largeur_min_affichee(demande, image->largeur, image->hauteur));
    return image;
}
