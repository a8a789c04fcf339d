/*
 * Keeps the index in one of two forms: adopted records read in place, or arrays that grow by
 * appends. Reads by number serve whichever form is present, and the first append after an adoption
 * turns the records into arrays. Images point to folders by list position, so reordering the
 * folders alone would change their paths.
 */
#include "index/toutes_img.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"

std::string_view Ttoutes_img::nom_fic(int32_t k) const
{
    if (!contient(k)) return {};
    if (enregistrements_) return nom_fic_enregistrement(enregistrement(k));
    const std::size_t i = static_cast<std::size_t>(k);
    // A name ends where the next one starts: starts 0 and 5 give name 0 bytes 0 to 4; the last
    // runs to the buffer's end.
    const std::size_t fin = i + 1 < debuts_.size() ? debuts_[i + 1] : noms_.size();
    return std::string_view(noms_).substr(debuts_[i], fin - debuts_[i]);
}

void Ttoutes_img::reserver(std::size_t n, std::size_t octets_noms)
{
    numeros_.reserve(n);
    debuts_.reserve(n);
    noms_.reserve(octets_noms);
}

void Ttoutes_img::adopter(Toctets enregistrements, int32_t nb)
{
    vider();
    if (nb <= 0) return;
    enregistrements_ = std::move(enregistrements);
    nb_enregistrements_ = nb;
    // The value that one-by-one appends would reach: 999 images give 1000, 1000 give 2000.
    capacite_ = (nb / 1000 + 1) * 1000LL;
}

void Ttoutes_img::materialiser()
{
    // Moved out first: while enregistrements_ is set, ajouter below would call materialiser again.
    const auto enregistrements = std::move(enregistrements_);
    const unsigned char* e = enregistrements.get();
    const int32_t nb = nb_enregistrements_;
    nb_enregistrements_ = 0;
    capacite_ = 0;
    reserver(static_cast<std::size_t>(nb), static_cast<std::size_t>(nb) * 16);
    for (int32_t k = 0; k < nb; ++k, e += taille_enregistrement)
        ajouter(numero_rep_enregistrement(e), nom_fic_enregistrement(e));
}

void Ttoutes_img::vider()
{
    enregistrements_.reset();
    nb_enregistrements_ = 0;
    numeros_ = {};
    debuts_ = {};
    noms_ = {};
    capacite_ = 0;
}

int32_t Trepertoires_index::position(const std::string& rep)
{
    if (!positions_a_jour_) {
        positions_.clear();
        for (int32_t p = 0; p < nb(); ++p) positions_.try_emplace(cle_chemin(items_[static_cast<std::size_t>(p)]), p);
        positions_a_jour_ = true;
    }
    // A new key takes nb(), the slot push_back then fills; paths with equal keys share the first
    // one's position and spelling.
    auto [it, nouveau] = positions_.try_emplace(cle_chemin(rep), nb());
    if (nouveau) items_.push_back(rep);
    return it->second;
}

void Trepertoires_index::remplacer(std::vector<std::string> items)
{
    items_ = std::move(items);
    positions_.clear();
    positions_a_jour_ = false;
}

void Trepertoires_index::vider()
{
    items_.clear();
    positions_.clear();
    positions_a_jour_ = true;
}

std::string Tindex_images::chemin_image(int32_t k) const
{
    const int32_t p = toutes_img.numero_rep(k);
    if (!repertoires.contient(p)) return {};
    return joindre(repertoires[p], toutes_img.nom_fic(k));
}
