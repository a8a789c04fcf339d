#pragma once
// One file copied whole over another: the bytes go into a temporary file
// beside the target, which is then renamed over it, so that a copy that fails
// never leaves half a picture under the target's name and an existing target
// is replaced in one step or not at all.
#include <string>

// Returns 0, or the system error number when the copy cannot begin (source
// unreadable, target folder missing or closed, name refused). Raises erreur_es
// when it fails once begun (a read, a write or the rename); the temporary file
// is gone either way and an existing target is left as it was.
[[nodiscard]] int copier_fichier_entier(const std::string& source, const std::string& cible);
