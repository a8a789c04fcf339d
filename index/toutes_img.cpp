#include "index/toutes_img.h"

#include "platform/dossier_donnees.h"

std::string_view Ttoutes_img::nom_fic(int32_t k) const
{
    const std::size_t i = static_cast<std::size_t>(k);
    const std::size_t fin = i + 1 < debuts_.size() ? debuts_[i + 1] : noms_.size();
    return std::string_view(noms_).substr(debuts_[i], fin - debuts_[i]);
}

void Ttoutes_img::ajouter(int32_t numero_rep, std::string_view nom_fic)
{
    if (nom_fic.size() > longueur_max_nom_fic) nom_fic = nom_fic.substr(0, longueur_max_nom_fic);
    numeros_.push_back(numero_rep);
    debuts_.push_back(static_cast<uint32_t>(noms_.size()));
    noms_.append(nom_fic);
    if (capacite_ <= nb_img()) capacite_ += 1000;
}

void Ttoutes_img::reserver(std::size_t n)
{
    numeros_.reserve(n);
    debuts_.reserve(n);
    noms_.reserve(n * 16);
}

void Ttoutes_img::vider()
{
    numeros_ = {};
    debuts_ = {};
    noms_ = {};
    capacite_ = 0;
}

int32_t Trepertoires_index::position(const std::string& rep)
{
    auto [it, nouveau] = positions_.try_emplace(cle_chemin(rep), nb());
    if (nouveau) items_.push_back(rep);
    return it->second;
}

void Trepertoires_index::remplacer(std::vector<std::string> items)
{
    items_ = std::move(items);
    positions_.clear();
    for (int32_t p = 0; p < nb(); ++p) positions_.try_emplace(cle_chemin(items_[static_cast<std::size_t>(p)]), p);
}

void Trepertoires_index::vider()
{
    items_.clear();
    positions_.clear();
}

std::string Tindex_images::chemin_image(int32_t k) const
{
    return joindre(repertoires[toutes_img.numero_rep(k)], toutes_img.nom_fic(k));
}
