#pragma once
// An index build with everything it reads under the test's hand: default
// filters (or the test's), a photo tree, a data folder, a virtual clock that
// counts the event-loop rounds, the progress captions recorded.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "index/fichiers_index.h"
#include "index/filtres.h"
#include "index/scan.h"
#include "platform/temps.h"

// A virtual clock that also counts the event-loop rounds asked of it.
class Ttemps_compte : public Ttemps_virtuel {
public:
    void traiter_messages() override
    {
        ++nb_traitements;
        Ttemps_virtuel::traiter_messages();
    }
    int nb_traitements = 0;
};

struct Tbanc_construction {
    Tdossier_temporaire photos;
    Tdossier_temporaire donnees;
    Texclusions exclusions;
    std::unique_ptr<Tselection> selection = std::make_unique<Tselection>(Tfiltres{}, exclusions);
    Tindex_images index;
    bool arret = false;
    int32_t nb_entrees_vues = 0;
    Ttemps_compte temps;
    std::vector<int32_t> progressions;
    std::function<void(int32_t)> a_chaque_progression = [](int32_t) {};

    // Other filters for the next builds.
    void filtrer(Tfiltres filtres, Texclusions e = {})
    {
        exclusions = std::move(e);
        selection = std::make_unique<Tselection>(std::move(filtres), exclusions);
    }
    int64_t construire(const std::vector<Trepertoire_racine>& racines, bool recursif = true, std::size_t nb_fils = 0)
    {
        auto progression = [this](int32_t n) {
            progressions.push_back(n);
            a_chaque_progression(n);
        };
        return construire_index(
            racines, {*selection, index, recursif, arret, nb_entrees_vues, temps, progression, nb_fils},
            donnees.chemin());
    }
    int64_t construire_racine(const std::string& racine, bool recursif = true, std::size_t nb_fils = 0)
    {
        return construire({{racine, true}}, recursif, nb_fils);
    }
    std::vector<std::string> images() const
    {
        std::vector<std::string> c;
        for (int32_t k = 0; k < index.toutes_img.nb_img(); ++k) c.push_back(index.chemin_image(k));
        return c;
    }
};

// Makes below racine a chain of folders whose path is exactly longueur bytes,
// each made from its parent's descriptor (a full path that long could not be
// made by name), and returns that path; fd_fin receives the last folder's
// descriptor, the caller's to close. -1 in fd_fin when it could not be made.
inline std::string creer_chemin_long(const std::string& racine, std::size_t longueur, int& fd_fin)
{
    fd_fin = -1;
    int fd = ::open(racine.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return {};
    std::string chemin = racine;
    while (chemin.size() < longueur) {
        const std::string segment(std::min<std::size_t>(200, longueur - chemin.size() - 1), 'd');
        const bool fait = ::mkdirat(fd, segment.c_str(), 0755) == 0;
        const int sous = fait ? ::openat(fd, segment.c_str(), O_RDONLY | O_DIRECTORY) : -1;
        ::close(fd);
        if (sous < 0) return {};
        fd = sous;
        chemin += "/" + segment;
    }
    fd_fin = fd;
    return chemin;
}

// A file of one byte named nom in the folder of fd.
inline bool creer_fichier_dans(int fd, const std::string& nom)
{
    const int f = ::openat(fd, nom.c_str(), O_WRONLY | O_CREAT, 0644);
    if (f < 0) return false;
    const bool ecrit = ::write(f, "x", 1) == 1;
    ::close(f);
    return ecrit;
}
