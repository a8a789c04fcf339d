#pragma once
// A file read from its start into memory the caller owns, in pieces of the
// caller's size: each piece can be checked while it is still in cache, and
// nothing done to the file afterwards reaches what was read.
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
    // Up to n bytes following those already read; fewer only at the end of
    // the file, 0 past it. Raises erreur_es.
    std::size_t lire(void* destination, std::size_t n);

private:
    int fd_ = -1;
    std::size_t taille_ = 0;
};
