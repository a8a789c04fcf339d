/*
 * Opens a file once and serves positioned reads on its descriptor until destruction; each read
 * carries its own offset, so callers share no cursor.
 */
#include "platform/lecture_fichier.h"

#include "platform/descripteurs.h"

Tlecture_fichier::Tlecture_fichier(const std::string& chemin)
{
    if (const int code = ouvrir_en_lecture(chemin, fd_)) throw erreur_es(code);
    int code = 0;
    const int64_t taille = taille_descripteur(fd_, code);
    // The destructor does not run when the constructor throws, hence this close by hand.
    if (taille < 0) {
        // The error reported is the size's; the descriptor only has to go.
        fermer_lecture(fd_);
        throw erreur_es(code);
    }
    taille_ = static_cast<std::size_t>(taille);
}

Tlecture_fichier::~Tlecture_fichier()
{
    fermer_lecture(fd_);
}

std::size_t Tlecture_fichier::lire(std::size_t position, void* destination, std::size_t n) const
{
    auto* p = static_cast<char*>(destination);
    std::size_t lus = 0;
    // One call may give less than asked: for n = 100, if 60 bytes come first, the next call asks
    // for 40 at position + 60.
    while (lus < n) {
        int code = 0;
        const int64_t r = lire_a(fd_, position + lus, p + lus, n - lus, code);
        if (r < 0) throw erreur_es(code);
        if (r == 0) break;
        lus += static_cast<std::size_t>(r);
    }
    return lus;
}
