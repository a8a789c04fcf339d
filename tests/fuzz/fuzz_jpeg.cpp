// The JPEG decoder on any bytes, at the scale a small screen asks and at
// full scale: a picture or an empty one, its pixels matching its size.
#include "commun_fuzz.h"
#include "show/decodage_jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille)
{
    const std::string chemin = dossier_fuzz() + "/x.jpg";
    ecrire_fichier(chemin, octets(donnees, taille));
    for (const int echelle : {1, 8}) {
        const Tjpeg_decode d = decoder_jpeg_echelle(chemin, echelle);
        if (d.image.vide()) continue;
        VERIFIER(d.image.largeur > 0 && d.image.hauteur > 0);
        VERIFIER(d.image.pixels.size() == static_cast<std::size_t>(d.image.largeur) * d.image.hauteur);
        VERIFIER(static_cast<int64_t>(d.image.pixels.size()) * 4 <= limite_octets_image);
    }
    return 0;
}
