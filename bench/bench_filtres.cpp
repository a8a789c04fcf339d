// The filters' cost per candidate image, over the candidates of a corpus
// (the manifest of make-corpus: paths relative to its folder).
//   bench_filtres [--benchmark_...] MANIFEST RACINE
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "index/filtres.h"
#include "index/toutes_img.h"
#include "platform/cp1252.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"

namespace {

// Times the image selection with Google Benchmark over lists held in memory, so that reading the
// manifest is not measured. The candidates are loaded first, the exclusions are then derived from
// them, and the registered benchmarks run last over both. Two of them share one timing loop around
// the selection alone; the third also fills an index.
struct Tcandidat {
    std::string chemin, rep, nom;
};

std::vector<Tcandidat> candidats;
Texclusions exclusions_1000;

void lire_candidats(const std::string& manifeste, const std::string& racine)
{
    for (const auto& ligne : lire_lignes(manifeste, fin_de_ligne::liste)) {
        const auto relatif = utf8_vers_cp1252(ligne);
        // A line with no Windows-1252 form is left out of the candidates.
        if (!relatif) continue;
        const std::string chemin = joindre(racine, *relatif);
        // Cut at the last separator: with /, the path /photos/2014/a.jpg gives the folder
        // /photos/2014 and the name a.jpg.
        const auto sep = chemin.rfind(separateur);
        candidats.push_back({chemin, chemin.substr(0, sep), chemin.substr(sep + 1)});
    }
}

// 1000 items as a user writes them: mostly folders and files of the
// collection that are not there (renamed since), a few that are.
void preparer_exclusions()
{
    // The step spreads the picks over the whole list: 5000 candidates give 5, and the last pick is
    // 4995. Below 1000 the step is 1 and the modulo goes round the list again; it needs a list
    // that is not empty.
    const std::size_t pas = std::max<std::size_t>(1, candidats.size() / 1000);
    for (std::size_t i = 0; i < 1000; ++i) {
        const Tcandidat& c = candidats[(i * pas) % candidats.size()];
        const bool present = i % 100 == 0;
        if (i % 2 == 0)
            exclusions_1000.rep_exclu.push_back(present ? c.rep : c.rep + " (ancien)");
        else
            exclusions_1000.rep_nom_fic_exclu.push_back(present ? c.chemin : joindre(c.rep, "IMG_9" + std::to_string(i) + ".JPG"));
    }
}

void passer(benchmark::State& etat, const Tselection& selection)
{
    std::size_t gardes = 0;
    for (auto _ : etat) {
        // Reset at each pass, so that the counter reports one pass and not their sum.
        gardes = 0;
        for (const auto& c : candidats) gardes += selection.retenir(c.chemin, c.rep, false);
        benchmark::DoNotOptimize(gardes);
    }
    // The rate multiplies the count by the iterations and divides by the time; inverted, it is
    // seconds per candidate. 10000 candidates passed in 5 ms give 500 ns.
    etat.counters["par_candidat"] = benchmark::Counter(static_cast<double>(candidats.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    etat.counters["gardes"] = static_cast<double>(gardes);
}

void filtres_par_defaut(benchmark::State& etat)
{
    const Texclusions aucune;
    passer(etat, Tselection(Tfiltres{}, aucune));
}

void exclusions_1000_et_deux_listes_de_mots(benchmark::State& etat)
{
    Tfiltres f;
    f.fic_exclusion = true;
    f.ne_contient_pas = true;
    f.texte_ne_contient_pas = "mariage, travail, bureau, anniversaire, \"brouillon\", flou, doublon, web";
    f.contient = true;
    f.texte_contient = "vacances, noël, plage, mer, avignon, jour, sélection, divers, trier, 2014";
    passer(etat, Tselection(f, exclusions_1000));
}

// The whole of retenir_image with its append: the folder found or added, the name stored.
void retenir_image_par_defaut(benchmark::State& etat)
{
    const Texclusions aucune;
    const Tselection selection(Tfiltres{}, aucune);
    for (auto _ : etat) {
        Tindex_images index;
        for (const auto& c : candidats) retenir_image(selection, index, c.chemin, c.rep, c.nom, false);
        benchmark::DoNotOptimize(index.toutes_img.nb_img());
    }
    // The index is made and destroyed inside the timed loop, so its share is in this figure too.
    etat.counters["par_candidat"] = benchmark::Counter(static_cast<double>(candidats.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

}  // namespace

// The unit applies to the time columns; par_candidat stays in seconds.
BENCHMARK(filtres_par_defaut)->Unit(benchmark::kMillisecond);
BENCHMARK(exclusions_1000_et_deux_listes_de_mots)->Unit(benchmark::kMillisecond);
BENCHMARK(retenir_image_par_defaut)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Takes its own --benchmark_ options out of argv, so it must come before the arguments are
    // counted.
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_filtres [--benchmark_...] MANIFEST RACINE\n");
        return 2;
    }
    lire_candidats(argv[1], utf8_vers_cp1252_approche(argv[2]));
    // Stops here on an empty list, which would make preparer_exclusions divide by zero.
    if (candidats.empty()) {
        std::fprintf(stderr, "bench_filtres: aucun candidat dans %s\n", argv[1]);
        return 1;
    }
    preparer_exclusions();
    std::fprintf(stderr, "%zu candidats\n", candidats.size());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
