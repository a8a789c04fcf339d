#pragma once
// The album copy: the name a picture takes in an album folder, and the copy
// itself. Texts are Windows-1252.
#include <string>

// The album folder as given, the separator, the last component of the
// picture's folder, "-", then the picture's file name. The album folder is
// neither created nor tested; a picture at a root has an empty last component.
std::string nom_copie_album(const std::string& rep_album, const std::string& image);

// Copies source over cible, replacing a file of that name without asking;
// true when it succeeded. A copy that cannot begin fails silently; an error
// raised once it has begun shows the error box "Incorrect path". Neither
// leaves anything under cible's name but a whole copy.
[[nodiscard]] bool copier_fichier(const std::string& source, const std::string& cible);

// The box shown after a copy into album lettre ('A' or 'B').
std::string texte_copie_effectuee(const std::string& cible, char lettre);
