#pragma once
// Where the program keeps its files, and how paths are joined.
#include <string>
#include <string_view>

// The native separator, used wherever paths are joined or split.
#ifdef _WIN32
inline constexpr char separateur = '\\';
#else
inline constexpr char separateur = '/';
#endif
// A character that ends a path's component: Windows takes '/' as well.
inline constexpr bool est_separateur(char c)
{
    return c == separateur || c == '/';
}

// rep, the separator, then nom; no normalisation (a root that ends with the
// separator gives a doubled one, as users of the program expect).
std::string joindre(std::string_view rep, std::string_view nom);

// The data folder: LUMENREPOSE_DIR when set, else ~/Lumenrepose on Linux and
// C:\Lumenrepose on Windows (Windows-1252).
std::string dossier_donnees();
// A file of the data folder.
std::string dans_donnees(std::string_view nom);
// The per-user configuration folder: $XDG_CONFIG_HOME, else ~/.config on
// Linux; %APPDATA% on Windows.
std::string dossier_configuration();

// The form under which two paths are the same folder: as they are on Linux,
// whose file systems tell "Photos" from "photos"; folded to upper case on Windows.
std::string cle_chemin(const std::string& chemin);
