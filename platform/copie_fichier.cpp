#include "platform/copie_fichier.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/erreurs.h"
#include "platform/fichiers.h"

namespace {

// The source's descriptor, closed on every way out.
struct Tsource {
    int fd = -1;
    ~Tsource()
    {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

int copier_fichier_entier(const std::string& source, const std::string& cible)
{
    Tsource s;
    s.fd = ::open(chemin_systeme(source).c_str(), O_RDONLY | O_CLOEXEC);
    if (s.fd < 0) return errno;
    std::optional<Tecriture_atomique> ecriture;
    try {
        ecriture.emplace(cible);
    } catch (const erreur_es& e) {
        return e.code();
    }
    char tampon[65536];
    while (true) {
        const ssize_t n = ::read(s.fd, tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw erreur_es(errno);
        }
        if (n == 0) break;
        ecriture->ecrire(tampon, static_cast<std::size_t>(n));
    }
    ecriture->valider();
    return 0;
}
