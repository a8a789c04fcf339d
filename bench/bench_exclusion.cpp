// The read of a hostile exclusion file of 1 MB (long lines of bytes the UTF-8
// repair looks at, a UTF-8 file with LF-only line ends, numbered runs up to the
// bound of items), beside the bare read of its bytes.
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

namespace {

std::string fichier_hostile()
{
    std::string c3_28;
    for (int k = 0; k < 16 * 1024; ++k) c3_28 += "\xC3\x28";
    std::string utf8;
    while (utf8.size() < 27 * 1024) utf8 += "Caf\xC3\xA9 ch\xC3\xA2teau \xC3\x83\xC2\xA9t\xC3\xA9\n";
    std::string series;
    for (int k = 0; k < 300; ++k) series += "+*D" + std::to_string(k) + "\r\nIMG_1.JPG...IMG_100000.JPG\r\n-\r\n";
    std::string contenu;
    while (contenu.size() < (1u << 20)) contenu += "**" + c3_28 + "\r\n**" + utf8 + "\r\n" + series;
    return contenu;
}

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
    return temps[temps.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    char modele[] = "/tmp/bench-exclusion-XXXXXX";
    if (!::mkdtemp(modele)) return 1;
    const std::string chemin = std::string(modele) + "/" + nom_fichier_exclusion;
    ecrire_fichier(chemin, fichier_hostile());
    std::size_t nb = 0;
    const double lecture = mediane_ms(tours, [&] { nb += lire_fichier(chemin).size(); });
    const double exclusion = mediane_ms(tours, [&] { nb += lire_fichier_exclusion(chemin, true).rep_nom_fic_exclu.size(); });
    std::printf("fichier de %zu octets, %d tours\n", static_cast<std::size_t>(taille_fichier(chemin)), tours);
    std::printf("lecture des octets      %8.2f ms\n", lecture);
    std::printf("lire_fichier_exclusion  %8.2f ms (%.0fx la lecture)\n", exclusion, exclusion / lecture);
    static_cast<void>(supprimer_fichier(chemin));
    static_cast<void>(::rmdir(modele));
    return nb == 0;
}
