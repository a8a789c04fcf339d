#pragma once
// An index build with everything it reads under the test's hand: default
// filters (or the test's), a photo tree, a data folder, a virtual clock that
// counts the event-loop rounds, the progress captions recorded.
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
#include "platform/fichiers.h"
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

// A chain of folders below racine whose path is exactly longueur bytes, each
// made from its parent (on Linux through its descriptor: a full path that long
// could not be made by name; on Windows under the \\?\ form), in which files
// and folders can then be made.
class Tchemin_long {
public:
    Tchemin_long(const std::string& racine, std::size_t longueur)
    {
#ifdef _WIN32
        large_ = L"\\\\?\\" + chemin_fs(racine).wstring();
        std::string chemin = racine;
        while (chemin.size() < longueur) {
            const std::string segment(std::min<std::size_t>(200, longueur - chemin.size() - 1), 'd');
            large_ += L'\\' + std::wstring(segment.begin(), segment.end());
            if (!::CreateDirectoryW(large_.c_str(), nullptr)) return;
            chemin += "\\" + segment;
        }
        chemin_ = chemin;
#else
        int fd = ::open(racine.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        std::string chemin = racine;
        while (chemin.size() < longueur) {
            const std::string segment(std::min<std::size_t>(200, longueur - chemin.size() - 1), 'd');
            const bool fait = ::mkdirat(fd, segment.c_str(), 0755) == 0;
            const int sous = fait ? ::openat(fd, segment.c_str(), O_RDONLY | O_DIRECTORY) : -1;
            ::close(fd);
            if (sous < 0) return;
            fd = sous;
            chemin += "/" + segment;
        }
        fd_ = fd;
        chemin_ = chemin;
#endif
    }
    ~Tchemin_long()
    {
#ifndef _WIN32
        if (fd_ >= 0) ::close(fd_);
#endif
    }
    Tchemin_long(const Tchemin_long&) = delete;
    Tchemin_long& operator=(const Tchemin_long&) = delete;

    // Empty when the chain could not be made.
    const std::string& chemin() const { return chemin_; }
    // A file of one byte named nom in the last folder.
    bool fichier(const std::string& nom) const
    {
        if (chemin_.empty()) return false;
#ifdef _WIN32
        HANDLE h = ::CreateFileW((large_ + L'\\' + std::wstring(nom.begin(), nom.end())).c_str(), GENERIC_WRITE, 0,
                                 nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        DWORD ecrits = 0;
        const bool ecrit = ::WriteFile(h, "x", 1, &ecrits, nullptr) && ecrits == 1;
        ::CloseHandle(h);
        return ecrit;
#else
        const int f = ::openat(fd_, nom.c_str(), O_WRONLY | O_CREAT, 0644);
        if (f < 0) return false;
        const bool ecrit = ::write(f, "x", 1) == 1;
        ::close(f);
        return ecrit;
#endif
    }
    // A folder named nom in the last folder.
    bool dossier(const std::string& nom) const
    {
        if (chemin_.empty()) return false;
#ifdef _WIN32
        return ::CreateDirectoryW((large_ + L'\\' + std::wstring(nom.begin(), nom.end())).c_str(), nullptr) != 0;
#else
        return ::mkdirat(fd_, nom.c_str(), 0755) == 0;
#endif
    }

private:
#ifdef _WIN32
    std::wstring large_;
#else
    int fd_ = -1;
#endif
    std::string chemin_;
};

// Whether a path as long as the system opens can be made here at all (wine
// stops at its host's own limit, shorter than Windows').
inline bool chemins_au_plus_long_possibles()
{
    const Tdossier_temporaire essai;
    return !Tchemin_long(essai.chemin(), longueur_max_chemin_systeme() - 24).chemin().empty();
}
