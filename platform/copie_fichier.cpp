/*
 * Copies the source in blocks of up to 64 KiB into a Tecriture_atomique, which is validated only
 * once the end of the source has been read.
 */
#include "platform/copie_fichier.h"

#include <optional>

#include "platform/descripteurs.h"
#include "platform/erreurs.h"
#include "platform/fichiers.h"

namespace {

// The source's descriptor, closed on every way out.
struct Tsource {
    int fd = -1;
    ~Tsource()
    {
        if (fd >= 0) fermer_lecture(fd);
    }
};

}  // namespace

int copier_fichier_entier(const std::string& source, const std::string& cible)
{
    Tsource s;
    if (const int code = ouvrir_en_lecture(source, s.fd)) return code;
    // Optional so that it is built inside the try, where a failure becomes a returned code, yet
    // lives on for the loop and valider.
    std::optional<Tecriture_atomique> ecriture;
    try {
        ecriture.emplace(cible);
    } catch (const erreur_es& e) {
        return e.code();
    }
    char tampon[65536];
    while (true) {
        int code = 0;
        const int64_t n = lire_suite(s.fd, tampon, sizeof tampon, code);
        if (n < 0) throw erreur_es(code);
        if (n == 0) break;
        ecriture->ecrire(tampon, static_cast<std::size_t>(n));
    }
    ecriture->valider();
    return 0;
}
