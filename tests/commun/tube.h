#pragma once
// Something with a name that is no regular file and that would keep a reader
// waiting: a FIFO with no writer on Linux; on Windows a named pipe whose
// server never writes (\\.\pipe\..., the one such name Windows has).
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <random>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

class Ttube_sans_ecrivain {
public:
    // dossier/nom on Linux; on Windows a pipe of a name of its own, ending with nom.
    Ttube_sans_ecrivain(const std::string& dossier, const std::string& nom)
    {
#ifdef _WIN32
        (void)dossier;
        std::random_device hasard;
        // The name ends as nom does: a picture's extension stays its last part.
        chemin_ = "\\\\.\\pipe\\lumen-" + std::to_string(hasard()) + "-" + nom;
        const std::wstring large(chemin_.begin(), chemin_.end());
        serveur_ = ::CreateNamedPipeW(large.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 4, 4096, 4096, 0,
                                      nullptr);
        if (serveur_ == INVALID_HANDLE_VALUE) chemin_.clear();
#else
        chemin_ = dossier + "/" + nom;
        if (::mkfifo(chemin_.c_str(), 0644) != 0) chemin_.clear();
#endif
    }
    ~Ttube_sans_ecrivain()
    {
#ifdef _WIN32
        if (serveur_ != INVALID_HANDLE_VALUE) ::CloseHandle(serveur_);
#endif
    }
    Ttube_sans_ecrivain(const Ttube_sans_ecrivain&) = delete;
    Ttube_sans_ecrivain& operator=(const Ttube_sans_ecrivain&) = delete;

    // Empty when it could not be made.
    const std::string& chemin() const { return chemin_; }

private:
    std::string chemin_;
#ifdef _WIN32
    HANDLE serveur_ = INVALID_HANDLE_VALUE;
#endif
};
