#pragma once
// The in-memory image index: the retained images in the order they were
// retained, each as its folder's position in the folder list and its file name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "index/enregistrement_img.h"
#include "platform/memoire.h"


class Ttoutes_img {
public:
    int32_t nb_img() const { return enregistrements_ ? nb_enregistrements_ : static_cast<int32_t>(numeros_.size()); }
    // The capacity as the program reports it: grown by 1000 entries whenever
    // nb_img reaches it (the storage itself grows geometrically).
    int64_t capacite() const { return capacite_; }
    // Whether k numbers an image: 0 <= k < nb_img().
    bool contient(int32_t k) const { return k >= 0 && k < nb_img(); }

    // Every access by number is checked, so that a wrong number reads nothing
    // outside the index: image k's folder position, -1 when k numbers no image.
    int32_t numero_rep(int32_t k) const
    {
        if (!contient(k)) return -1;
        if (enregistrements_) return numero_rep_enregistrement(enregistrement(k));
        return numeros_[static_cast<std::size_t>(k)];
    }
    // Image k's name, at most 80 characters whatever its record's length byte
    // says; empty when k numbers no image.
    std::string_view nom_fic(int32_t k) const;

    // Appends an image; a name longer than 80 characters keeps its first 80.
    // Inline: a build appends a million of them in one loop.
    void ajouter(int32_t numero_rep, std::string_view nom_fic)
    {
        if (enregistrements_) materialiser();
        if (nom_fic.size() > longueur_max_nom_fic) nom_fic = nom_fic.substr(0, longueur_max_nom_fic);
        numeros_.push_back(numero_rep);
        debuts_.push_back(static_cast<uint32_t>(noms_.size()));
        noms_.append(nom_fic);
        if (capacite_ <= nb_img()) capacite_ += 1000;
    }
    // Room for n images whose names total octets_noms bytes.
    void reserver(std::size_t n, std::size_t octets_noms);
    // Takes nb records of 88 bytes, as a stored index holds them, that the
    // caller has read and checked: the index owns them and reads its images
    // from them, so that a reload copies the file once and builds nothing.
    void adopter(Toctets enregistrements, int32_t nb);
    // Empty, capacity 0.
    void vider();

private:
    const unsigned char* enregistrement(int32_t k) const
    {
        return enregistrements_.get() + static_cast<std::size_t>(k) * taille_enregistrement;
    }
    // Copies the adopted records into the arrays an append grows.
    void materialiser();

    Toctets enregistrements_;
    int32_t nb_enregistrements_ = 0;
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
    // Whether p is a position of the list: 0 <= p < nb().
    bool contient(int32_t p) const { return p >= 0 && p < nb(); }
    // Position p's folder; an empty text when p is no position of the list,
    // since a folder number the list does not hold names no folder.
    const std::string& operator[](int32_t p) const
    {
        static const std::string aucun;
        return contient(p) ? items_[static_cast<std::size_t>(p)] : aucun;
    }
    // The position of rep, appended first when it is not in the list yet.
    int32_t position(const std::string& rep);
    void remplacer(std::vector<std::string> items);
    void vider();

private:
    std::vector<std::string> items_;
    // Built on the first lookup: a reload of the stored list needs none.
    std::unordered_map<std::string, int32_t> positions_;
    bool positions_a_jour_ = true;
};

struct Tindex_images {
    Ttoutes_img toutes_img;
    Trepertoires_index repertoires;

    // The folder, the separator and the file name of image k. Empty when k
    // numbers no image or its folder number is no position of the folder
    // list: the show then meets it as a file that does not exist.
    std::string chemin_image(int32_t k) const;
    void vider()
    {
        toutes_img.vider();
        repertoires.vider();
    }
};
