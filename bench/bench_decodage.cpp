// One JPEG decoded as the show decodes it, for timing as a whole command
// beside `djpeg -scale M/8 -outfile /dev/null FICHIER`:
//   bench_decodage [-n N] [-v] FICHIER M
// decodes FICHIER N times (default 1) at the scale M/8 (1, 2, 4 or 8), turned
// upright. With -v, prints each decode's own time and the size on standard error.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp1252.h"
#include "show/decodage_jpeg.h"

namespace {

double ms_depuis(std::chrono::steady_clock::time_point debut)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

int usage()
{
    std::fprintf(stderr, "usage: bench_decodage [-n N] [-v] FICHIER M   (M: 1, 2, 4 ou 8)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int nb = 1;
    bool bavard = false;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (std::strcmp(argv[i], "-v") == 0)
            bavard = true;
        else if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            nb = std::atoi(argv[++i]);
        else
            return usage();
    }
    if (argc - i != 2 || nb < 1) return usage();
    const auto chemin = utf8_vers_cp1252(argv[i]);
    const int m = std::atoi(argv[i + 1]);
    if (!chemin || (m != 1 && m != 2 && m != 4 && m != 8)) return usage();

    Tjpeg_decode d;
    for (int k = 0; k < nb; ++k) {
        const auto debut = std::chrono::steady_clock::now();
        d = decoder_jpeg_echelle(*chemin, m);
        if (bavard) std::fprintf(stderr, "décodage %d : %.2f ms\n", k + 1, ms_depuis(debut));
    }
    if (d.image.vide()) {
        std::fprintf(stderr, "bench_decodage: %s illisible\n", argv[i]);
        return 1;
    }
    if (bavard)
        std::fprintf(stderr, "%d x %d à l'échelle %d/8 (%d x %d en entier)\n", d.image.largeur, d.image.hauteur,
                     d.echelle_huitiemes, d.largeur_pleine, d.hauteur_pleine);
    // The program does not hand the picture back before it ends: nor does its measure.
    std::fflush(nullptr);
    std::_Exit(0);
}
