#pragma once
// Which folder a path reaches on its volume, links followed: a walk that
// follows links uses it to notice a link back to a folder it is inside.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/fichiers.h"

struct Tidentite {
    uint64_t volume = 0;
    uint64_t numero = 0;
    bool operator==(const Tidentite&) const = default;
};

// Nothing when the folder cannot be reached, or where the system gives no
// stable number (the walk then has no guard against link cycles). Device and
// inode on Linux; volume serial number and file index on Windows, so that
// junctions are caught too.
std::optional<Tidentite> identite_repertoire(const std::string& chemin);
