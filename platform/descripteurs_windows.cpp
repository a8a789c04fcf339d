#include "platform/descripteurs.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include "platform/windows_fichiers.h"

namespace {

bool est_repertoire(HANDLE h)
{
    BY_HANDLE_FILE_INFORMATION i{};
    return ::GetFileInformationByHandle(h, &i) && (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A failed read: on a folder, what Linux says of reading one.
int code_de_lecture(HANDLE h, DWORD erreur)
{
    return est_repertoire(h) ? EISDIR : errno_de_win32(erreur);
}

}  // namespace

int ouvrir_en_lecture(const std::string& chemin, int& fd)
{
    fd = -1;
    const std::wstring large = chemin_large(chemin);
    // Others may read, write, rename or delete it meanwhile, as on Linux.
    const DWORD partage = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE h = ::CreateFileW(large.c_str(), GENERIC_READ, partage, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD erreur = ::GetLastError();
        // A folder opens on Linux and fails at its first read: the same here,
        // so that a copy of one fails as a copy begun, as it does there.
        if (errno_sur(large, erreur) != EISDIR) return errno_de_win32(erreur);
        h = ::CreateFileW(large.c_str(), GENERIC_READ, partage, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                          nullptr);
        if (h == INVALID_HANDLE_VALUE) return EISDIR;
    }
    fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(h);
        return EMFILE;
    }
    return 0;
}

int64_t lire_a(int fd, uint64_t position, void* destination, std::size_t n, int& code)
{
    // The offset travels with the call: no shared file position, so the
    // readers of one file need no lock.
    OVERLAPPED o{};
    o.Offset = static_cast<DWORD>(position);
    o.OffsetHigh = static_cast<DWORD>(position >> 32);
    const DWORD demande = n > 0x40000000 ? 0x40000000 : static_cast<DWORD>(n);
    DWORD lus = 0;
    const auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (!::ReadFile(h, destination, demande, &lus, &o)) {
        const DWORD erreur = ::GetLastError();
        if (erreur == ERROR_HANDLE_EOF && !est_repertoire(h)) return 0;
        code = code_de_lecture(h, erreur);
        return -1;
    }
    // Some systems read a folder as an empty file: it is no file all the same.
    if (lus == 0 && n > 0 && est_repertoire(h)) {
        code = EISDIR;
        return -1;
    }
    return lus;
}

int64_t lire_suite(int fd, void* destination, std::size_t n, int& code)
{
    const DWORD demande = n > 0x40000000 ? 0x40000000 : static_cast<DWORD>(n);
    DWORD lus = 0;
    const auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (!::ReadFile(h, destination, demande, &lus, nullptr)) {
        const DWORD erreur = ::GetLastError();
        // The end of a pipe's writing, for a reader that was given one.
        if ((erreur == ERROR_HANDLE_EOF || erreur == ERROR_BROKEN_PIPE) && !est_repertoire(h)) return 0;
        code = code_de_lecture(h, erreur);
        return -1;
    }
    // Some systems read a folder as an empty file: it is no file all the same.
    if (lus == 0 && n > 0 && est_repertoire(h)) {
        code = EISDIR;
        return -1;
    }
    return lus;
}

int64_t taille_descripteur(int fd, int& code)
{
    LARGE_INTEGER taille{};
    if (!::GetFileSizeEx(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), &taille)) {
        code = derniere_erreur();
        return -1;
    }
    return taille.QuadPart > 0 ? taille.QuadPart : 0;
}

void fermer_lecture(int fd)
{
    static_cast<void>(::_close(fd));
}

bool fichier_ordinaire_non_lien(const std::string& chemin)
{
    WIN32_FILE_ATTRIBUTE_DATA a{};
    if (!::GetFileAttributesExW(chemin_large(chemin).c_str(), GetFileExInfoStandard, &a)) return false;
    return (a.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
}
