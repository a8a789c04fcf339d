#include "platform/descripteurs.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include "platform/windows_fichiers.h"

int ouvrir_en_lecture(const std::string& chemin, int& fd)
{
    fd = -1;
    // Others may read, write, rename or delete it meanwhile, as on Linux.
    HANDLE h = ::CreateFileW(chemin_large(chemin).c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return derniere_erreur();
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
        if (erreur == ERROR_HANDLE_EOF) return 0;
        code = errno_de_win32(erreur);
        return -1;
    }
    return lus;
}

int64_t lire_suite(int fd, void* destination, std::size_t n, int& code)
{
    const DWORD demande = n > 0x40000000 ? 0x40000000 : static_cast<DWORD>(n);
    DWORD lus = 0;
    if (!::ReadFile(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), destination, demande, &lus, nullptr)) {
        const DWORD erreur = ::GetLastError();
        // The end of a pipe's writing, for a reader that was given one.
        if (erreur == ERROR_HANDLE_EOF || erreur == ERROR_BROKEN_PIPE) return 0;
        code = errno_de_win32(erreur);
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
