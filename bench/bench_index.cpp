// The image index as a user meets it, for timing as whole commands:
//   bench_index construire RACINE DOSSIER [0|1 [FILS]]   build over RACINE, store in DOSSIER
//   bench_index charger DOSSIER                          read the stored index back
// 0 walks the root alone, 1 (the default) its subfolders too; FILS is the
// number of threads that read the folders (default: one per processor, at most 8).
// Default filters, no event loop (the window's rounds are bounded by time).
// Prints what it did and its own time, from the start of the build to the
// stored marker, on standard error.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "index/fichiers_index.h"
#include "index/filtres.h"
#include "index/scan.h"
#include "platform/cp1252.h"
#include "platform/erreurs.h"
#include "platform/temps.h"

namespace {

double ms_depuis(std::chrono::steady_clock::time_point debut)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

std::string chemin_programme(const char* argument)
{
    if (auto c = utf8_vers_cp1252(argument)) return *c;
    std::fprintf(stderr, "bench_index: %s n'est pas représentable en Windows-1252\n", argument);
    std::exit(2);
}

std::size_t nombre_de_fils(const char* argument)
{
    char* fin = nullptr;
    const unsigned long n = std::strtoul(argument, &fin, 10);
    if (*argument == '\0' || *fin != '\0' || n < 1 || n > 64) {
        std::fprintf(stderr, "bench_index: FILS doit être un nombre de 1 à 64, pas %s\n", argument);
        std::exit(2);
    }
    return n;
}

int construire(const std::string& racine, const std::string& dossier, bool recursif, std::size_t nb_fils)
{
    const Texclusions exclusions;
    const Tselection selection(Tfiltres{}, exclusions);
    Tindex_images index;
    bool arret = false;
    int32_t nb_entrees_vues = 0;
    Ttemps_reel temps;

    const auto debut = std::chrono::steady_clock::now();
    const int64_t ecartes = construire_index({{racine, true}},
                                             {selection, index, recursif, arret, nb_entrees_vues, temps, {}, nb_fils},
                                             dossier);
    enregistrer_index(index, dossier);
    const double ms = ms_depuis(debut);
    std::fprintf(stderr, "construire: %d images, %d dossiers, %d entrées vues, %lld noms écartés, %zu fils, %.1f ms\n",
                 index.toutes_img.nb_img(), index.repertoires.nb(), nb_entrees_vues, static_cast<long long>(ecartes),
                 nb_fils_de_construction(nb_fils), ms);
    return 0;
}

int charger(const std::string& dossier)
{
    Tindex_images index;
    const auto debut = std::chrono::steady_clock::now();
    charger_index(index, dossier);
    const double ms = ms_depuis(debut);
    std::fprintf(stderr, "charger: %d images, %d dossiers, capacité %lld, %.1f ms\n", index.toutes_img.nb_img(),
                 index.repertoires.nb(), static_cast<long long>(index.toutes_img.capacite()), ms);
    // The program ends its process at once, without handing the index back
    // piece by piece: so does its measure.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc >= 4 && argc <= 6 && std::strcmp(argv[1], "construire") == 0)
            return construire(chemin_programme(argv[2]), chemin_programme(argv[3]),
                              argc < 5 || std::strcmp(argv[4], "0") != 0, argc < 6 ? 0 : nombre_de_fils(argv[5]));
        if (argc == 3 && std::strcmp(argv[1], "charger") == 0) return charger(chemin_programme(argv[2]));
    } catch (const erreur_lumen& e) {
        std::fprintf(stderr, "bench_index: %s\n", cp1252_vers_utf8(e.what()).c_str());
        return 1;
    }
    std::fprintf(stderr, "usage: bench_index construire RACINE DOSSIER [0|1 [FILS]]\n       bench_index charger DOSSIER\n");
    return 2;
}
