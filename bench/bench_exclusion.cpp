// The read of a hostile exclusion file of 1 MB (tests/commun/exclusion_hostile.h),
// beside the bare read of its bytes.
//   bench_exclusion [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

#include "index/exclusion.h"
#include "platform/fichiers.h"
#include "tests/commun/exclusion_hostile.h"

namespace {

// Compares two reads of one generated file, its bytes alone and its parsing into exclusions, by
// the median time of repeated runs. The file lives in a temporary folder made for the run and
// removed after the measures.
template <class F>
double mediane_ms(int tours, F f)
{
    std::vector<double> temps;
    for (int k = 0; k < tours; ++k) {
        const auto debut = std::chrono::steady_clock::now();
        f();
        temps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    }
    std::sort(temps.begin(), temps.end());
    // Needs at least one run. For 21 runs this is the eleventh time in order; for an even number,
    // the upper of the two middle ones.
    return temps[temps.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    // An argument that is not a number gives 0, raised here to 1.
    const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // A writable array, since mkdtemp puts the folder's real name over the X's.
    char modele[] = "/tmp/bench-exclusion-XXXXXX";
    if (!::mkdtemp(modele)) return 1;
    const std::string chemin = std::string(modele) + "/" + nom_fichier_exclusion;
    ecrire_fichier(chemin, exclusion_hostile().contenu);
    std::size_t nb = 0;
    // Summing the sizes keeps each result in use; a total of 0 makes the exit status 1.
    const double lecture = mediane_ms(tours, [&] { nb += lire_fichier(chemin).size(); });
    const double exclusion = mediane_ms(tours, [&] { nb += lire_fichier_exclusion(chemin, true).rep_nom_fic_exclu.size(); });
    std::printf("fichier de %zu octets, %d tours\n", static_cast<std::size_t>(taille_fichier(chemin)), tours);
    std::printf("lecture des octets      %8.2f ms\n", lecture);
    std::printf("lire_fichier_exclusion  %8.2f ms (%.0fx la lecture)\n", exclusion, exclusion / lecture);
    static_cast<void>(supprimer_fichier(chemin));
    static_cast<void>(::rmdir(modele));
    return nb == 0;
}
