#pragma once
// A file read into memory the caller owns, in pieces of the caller's choice:
// each piece can be checked while it is still in cache, several can be read
// at once, and nothing done to the file afterwards reaches what was read.
#include <cstddef>
#include <string>

#include "platform/erreurs.h"

class Tlecture_fichier {
public:
    explicit Tlecture_fichier(const std::string& chemin);  // raises erreur_es
    ~Tlecture_fichier();
    Tlecture_fichier(const Tlecture_fichier&) = delete;
    Tlecture_fichier& operator=(const Tlecture_fichier&) = delete;
    // The size at the opening: another program may shorten or lengthen the
    // file afterwards, so it bounds what is read without promising it.
    std::size_t taille() const { return taille_; }
    // Up to n bytes from position; fewer only at the end of the file, 0 past
    // it. Several threads may read at once. Raises erreur_es.
    [[nodiscard]] std::size_t lire(std::size_t position, void* destination, std::size_t n) const;

private:
    int fd_ = -1;
    std::size_t taille_ = 0;
};
