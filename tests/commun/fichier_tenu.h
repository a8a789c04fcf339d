#pragma once
// Windows' form of a file that cannot be read, nor replaced, nor removed (mode
// bits close nothing there): one held open by another program that shares it
// with nobody.
#ifdef _WIN32
#include <windows.h>

#include <filesystem>

class Tfichier_tenu {
public:
    explicit Tfichier_tenu(const std::filesystem::path& chemin)
        : poignee_(::CreateFileW(chemin.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~Tfichier_tenu()
    {
        if (tenu()) ::CloseHandle(poignee_);
    }
    Tfichier_tenu(const Tfichier_tenu&) = delete;
    Tfichier_tenu& operator=(const Tfichier_tenu&) = delete;

    bool tenu() const { return poignee_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE poignee_;
};
#endif
