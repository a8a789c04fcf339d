#pragma once
// A temporary folder, removed with everything in it when the object dies, and
// a way to fill it from a list of relative paths.
//
// Relative paths are written with "/" in the tests; the folder's paths use the
// system's separator ("\" on Windows), as the program's own paths do. Names
// given to the filling and reading functions are the tests' UTF-8 literals,
// made into the system's names whatever its encoding.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

// What the file systems of Windows do not have: names holding a newline, a CR
// or bytes that are no UTF-8, and symbolic links anyone can make (std::filesystem
// makes none there). Names there are the same whatever the letter case.
#ifdef _WIN32
inline constexpr bool noms_quelconques_possibles = false;
inline constexpr bool liens_symboliques_possibles = false;
inline constexpr bool casse_ignoree = true;
#else
inline constexpr bool noms_quelconques_possibles = true;
inline constexpr bool liens_symboliques_possibles = true;
inline constexpr bool casse_ignoree = false;
#endif

// The path of a UTF-8 name: the system's bytes on Linux, its UTF-16 on Windows.
inline std::filesystem::path chemin_fs(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
// The other way: the UTF-8 of a path the system gave.
inline std::string utf8_de(const std::filesystem::path& p)
{
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
}
// A path written with "/" in the system's form.
inline std::string chemin_natif(std::string_view relatif)
{
    std::string r(relatif);
#ifdef _WIN32
    std::replace(r.begin(), r.end(), '/', '\\');
#endif
    return r;
}

class Tdossier_temporaire {
public:
    Tdossier_temporaire()
    {
#ifdef _WIN32
        // No mkdtemp: a random name, made or tried again.
        std::random_device hasard;
        for (int essai = 0; essai < 100 && chemin_.empty(); ++essai) {
            static constexpr char lettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
            std::string nom = "lumen-";
            for (int k = 0; k < 6; ++k) nom += lettres[hasard() % 36];
            const std::filesystem::path p = std::filesystem::temp_directory_path() / nom;
            std::error_code code;
            if (std::filesystem::create_directory(p, code)) chemin_ = utf8_de(p);
        }
        if (chemin_.empty()) std::abort();
#else
        std::string modele = (std::filesystem::temp_directory_path() / "lumen-XXXXXX").string();
        if (!mkdtemp(modele.data())) std::abort();
        chemin_ = modele;
#endif
    }
    ~Tdossier_temporaire()
    {
        std::error_code ignore;
#ifdef _WIN32
        // The tests make paths past 260 characters, which std::filesystem
        // cannot remove there: by hand, under the \\?\ form.
        supprimer_arbre(L"\\\\?\\" + std::filesystem::absolute(chemin_fs(chemin_), ignore).wstring());
#else
        std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignore);
        std::filesystem::remove_all(chemin_, ignore);
#endif
    }
    Tdossier_temporaire(const Tdossier_temporaire&) = delete;
    Tdossier_temporaire& operator=(const Tdossier_temporaire&) = delete;

    // The folder's path (ASCII, so it is also its Windows-1252 form).
    const std::string& chemin() const { return chemin_; }
    std::string operator/(std::string_view relatif) const
    {
#ifdef _WIN32
        return chemin_ + '\\' + chemin_natif(relatif);
#else
        return chemin_ + "/" + std::string(relatif);
#endif
    }
    // The path of a relative UTF-8 name, for std::filesystem.
    std::filesystem::path fs(std::string_view relatif) const { return chemin_fs(chemin_) / chemin_fs(chemin_natif(relatif)); }

    // Writes a file (creating its folders) with the given bytes.
    void fichier(std::string_view relatif, std::string_view contenu = "x") const
    {
        const std::filesystem::path p = fs(relatif);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << contenu;
    }
    // A folder, or a file when the path does not end with "/".
    void arbre(std::initializer_list<std::string_view> chemins) const
    {
        for (auto c : chemins) {
            if (!c.empty() && c.back() == '/')
                std::filesystem::create_directories(fs(c));
            else
                fichier(c);
        }
    }
    std::string lire(std::string_view relatif) const
    {
        std::ifstream f(fs(relatif), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
#ifdef _WIN32
    // A link (a junction) goes, not what it leads to.
    static void supprimer_arbre(const std::wstring& dossier)
    {
        WIN32_FIND_DATAW d{};
        const HANDLE h = ::FindFirstFileW((dossier + L"\\*").c_str(), &d);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring nom = d.cFileName;
                if (nom == L"." || nom == L"..") continue;
                const std::wstring chemin = dossier + L"\\" + nom;
                ::SetFileAttributesW(chemin.c_str(), d.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
                if ((d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(d.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                    supprimer_arbre(chemin);
                else if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    ::RemoveDirectoryW(chemin.c_str());
                else
                    ::DeleteFileW(chemin.c_str());
            } while (::FindNextFileW(h, &d));
            ::FindClose(h);
        }
        ::RemoveDirectoryW(dossier.c_str());
    }
#endif
    std::string chemin_;
};

// The names in a folder (UTF-8), sorted.
inline std::vector<std::string> noms_du_dossier(const std::string& dossier)
{
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(chemin_fs(dossier))) n.push_back(utf8_de(e.path().filename()));
    std::sort(n.begin(), n.end());
    return n;
}
