#pragma once
// A link to a folder that anyone may make: a symbolic link on Linux, a
// junction on Windows (its symbolic links need a privilege, and
// std::filesystem makes none there). Junctions take a full path.
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <vector>
#endif

#include "commun/dossier_temporaire.h"

// Makes lien, a link to the folder cible; false when it cannot be made here.
inline bool lier_dossier(const std::string& cible, const std::string& lien)
{
#ifdef _WIN32
    const std::wstring complet = std::filesystem::absolute(chemin_fs(cible)).wstring();
    const std::wstring large = chemin_fs(lien).wstring();
    if (!::CreateDirectoryW(large.c_str(), nullptr)) return false;
    const HANDLE h = ::CreateFileW(large.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    bool fait = false;
    if (h != INVALID_HANDLE_VALUE) {
        // The mount point's reparse data: the NT form of the target, then its
        // printed form, each ended by a NUL.
        const std::wstring substitut = L"\\??\\" + complet;
        const std::size_t n_substitut = substitut.size() * sizeof(WCHAR);
        const std::size_t n_affiche = complet.size() * sizeof(WCHAR);
        const std::size_t n_donnees = 8 + n_substitut + sizeof(WCHAR) + n_affiche + sizeof(WCHAR);
        std::vector<unsigned char> tampon(8 + n_donnees, 0);
        const auto mot = [&](std::size_t position, std::size_t valeur) {
            tampon[position] = static_cast<unsigned char>(valeur);
            tampon[position + 1] = static_cast<unsigned char>(valeur >> 8);
        };
        const DWORD etiquette = IO_REPARSE_TAG_MOUNT_POINT;
        std::memcpy(tampon.data(), &etiquette, 4);
        mot(4, n_donnees);
        mot(8, 0);                               // substitute name offset
        mot(10, n_substitut);                    // its length
        mot(12, n_substitut + sizeof(WCHAR));    // printed name offset
        mot(14, n_affiche);                      // its length
        std::memcpy(tampon.data() + 16, substitut.c_str(), n_substitut);
        std::memcpy(tampon.data() + 16 + n_substitut + sizeof(WCHAR), complet.c_str(), n_affiche);
        DWORD rendu = 0;
        fait = ::DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, tampon.data(), static_cast<DWORD>(tampon.size()), nullptr,
                                 0, &rendu, nullptr) != 0;
        ::CloseHandle(h);
    }
    if (!fait) ::RemoveDirectoryW(large.c_str());
    return fait;
#else
    std::error_code code;
    std::filesystem::create_directory_symlink(chemin_fs(cible), chemin_fs(lien), code);
    return !code;
#endif
}
