#pragma once
// The in-memory image index: the retained images in the order they were
// retained, each as its folder's position in the folder list and its file name.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr std::size_t longueur_max_nom_fic = 80;

class Ttoutes_img {
public:
    int32_t nb_img() const { return static_cast<int32_t>(numeros_.size()); }
    // The capacity as the program reports it: grown by 1000 entries whenever
    // nb_img reaches it (the storage itself grows geometrically).
    int64_t capacite() const { return capacite_; }

    int32_t numero_rep(int32_t k) const { return numeros_[static_cast<std::size_t>(k)]; }
    std::string_view nom_fic(int32_t k) const;

    // Appends an image; a name longer than 80 characters keeps its first 80.
    void ajouter(int32_t numero_rep, std::string_view nom_fic);
    void reserver(std::size_t n);
    // Empty, capacity 0.
    void vider();

private:
    // Names live end to end in one buffer: a million images cost a few tens
    // of megabytes and one allocation pattern, not a million strings.
    std::vector<int32_t> numeros_;
    std::vector<uint32_t> debuts_;
    std::string noms_;
    int64_t capacite_ = 0;
};

// The folders that hold retained images (the items of ListBox_rep), each once.
class Trepertoires_index {
public:
    const std::vector<std::string>& items() const { return items_; }
    int32_t nb() const { return static_cast<int32_t>(items_.size()); }
    const std::string& operator[](int32_t p) const { return items_[static_cast<std::size_t>(p)]; }
    // The position of rep, appended first when it is not in the list yet.
    int32_t position(const std::string& rep);
    void remplacer(std::vector<std::string> items);
    void vider();

private:
    std::vector<std::string> items_;
    std::unordered_map<std::string, int32_t> positions_;
};

struct Tindex_images {
    Ttoutes_img toutes_img;
    Trepertoires_index repertoires;

    // The folder, the separator and the file name of image k.
    std::string chemin_image(int32_t k) const;
    void vider()
    {
        toutes_img.vider();
        repertoires.vider();
    }
};
