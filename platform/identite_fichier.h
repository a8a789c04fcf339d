#pragma once
// Which folder a path reaches on its volume, links followed: a walk that
// follows links uses it to notice a link back to a folder it is inside.
#include <cstdint>
#include <optional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/fichiers.h"

struct Tidentite {
    uint64_t volume = 0;
    uint64_t numero = 0;
    bool operator==(const Tidentite&) const = default;
};

// Nothing when the folder cannot be reached, or where the system gives no
// stable number (the walk then has no guard against link cycles).
inline std::optional<Tidentite> identite_repertoire(const std::string& chemin)
{
#ifdef _WIN32
    (void)chemin;
    return std::nullopt;
#else
    struct stat st {};
    if (::stat(chemin_systeme(chemin).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return Tidentite{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
#endif
}
