/*
 * Implements the descriptor primitives on POSIX calls, handing errno values back to the caller and
 * restarting a read that a signal interrupted.
 */
#include "platform/descripteurs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fichiers.h"

int ouvrir_en_lecture(const std::string& chemin, int& fd)
{
    fd = ::open(chemin_systeme(chemin).c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int64_t lire_a(int fd, uint64_t position, void* destination, std::size_t n, int& code)
{
    while (true) {
        const ssize_t r = ::pread(fd, destination, n, static_cast<off_t>(position));
        // A count shorter than n is passed on as it is: only 0 means the end.
        if (r >= 0) return r;
        if (errno != EINTR) {
            code = errno;
            return -1;
        }
    }
}

int64_t lire_suite(int fd, void* destination, std::size_t n, int& code)
{
    while (true) {
        const ssize_t r = ::read(fd, destination, n);
        if (r >= 0) return r;
        if (errno != EINTR) {
            code = errno;
            return -1;
        }
    }
}

int64_t taille_descripteur(int fd, int& code)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        code = errno;
        return -1;
    }
    // The result is never negative here, so that -1 remains the mark of an error.
    return st.st_size > 0 ? static_cast<int64_t>(st.st_size) : 0;
}

void fermer_lecture(int fd)
{
    static_cast<void>(::close(fd));
}

bool fichier_ordinaire_non_lien(const std::string& chemin)
{
    struct stat st {};
    // lstat describes a link itself, where stat would follow it to its target. A path that cannot
    // be examined gives false too.
    return ::lstat(chemin_systeme(chemin).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
