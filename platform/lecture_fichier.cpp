#include "platform/lecture_fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fichiers.h"

Tlecture_fichier::Tlecture_fichier(const std::string& chemin)
{
    fd_ = ::open(chemin_systeme(chemin).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw erreur_es(errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int code = errno;
        // The error reported is fstat's; the descriptor only has to go.
        static_cast<void>(::close(fd_));
        throw erreur_es(code);
    }
    taille_ = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
}

Tlecture_fichier::~Tlecture_fichier()
{
    // Nothing was written through it: a failed close loses nothing.
    static_cast<void>(::close(fd_));
}

std::size_t Tlecture_fichier::lire(std::size_t position, void* destination, std::size_t n) const
{
    auto* p = static_cast<char*>(destination);
    std::size_t lus = 0;
    while (lus < n) {
        const ssize_t r = ::pread(fd_, p + lus, n - lus, static_cast<off_t>(position + lus));
        if (r < 0) {
            if (errno == EINTR) continue;
            throw erreur_es(errno);
        }
        if (r == 0) break;
        lus += static_cast<std::size_t>(r);
    }
    return lus;
}
