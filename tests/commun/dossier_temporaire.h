#pragma once
// A temporary folder, removed with everything in it when the object dies, and
// a way to fill it from a list of relative paths.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Tdossier_temporaire {
public:
    Tdossier_temporaire()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "lumen-XXXXXX").string();
        if (!mkdtemp(modele.data())) std::abort();
        chemin_ = modele;
    }
    ~Tdossier_temporaire()
    {
        std::error_code ignore;
        std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignore);
        std::filesystem::remove_all(chemin_, ignore);
    }
    Tdossier_temporaire(const Tdossier_temporaire&) = delete;
    Tdossier_temporaire& operator=(const Tdossier_temporaire&) = delete;

    // The folder's path (ASCII, so it is also its Windows-1252 form).
    const std::string& chemin() const { return chemin_; }
    std::string operator/(std::string_view relatif) const { return chemin_ + "/" + std::string(relatif); }

    // Writes a file (creating its folders) with the given bytes.
    void fichier(std::string_view relatif, std::string_view contenu = "x") const
    {
        const std::filesystem::path p = std::filesystem::path(chemin_) / std::string(relatif);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << contenu;
    }
    // A folder, or a file when the path does not end with "/".
    void arbre(std::initializer_list<std::string_view> chemins) const
    {
        for (auto c : chemins) {
            if (!c.empty() && c.back() == '/')
                std::filesystem::create_directories(std::filesystem::path(chemin_) / std::string(c));
            else
                fichier(c);
        }
    }
    std::string lire(std::string_view relatif) const
    {
        std::ifstream f(std::filesystem::path(chemin_) / std::string(relatif), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    std::string chemin_;
};

// The names in a folder, sorted.
inline std::vector<std::string> noms_du_dossier(const std::string& dossier)
{
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(dossier)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}
