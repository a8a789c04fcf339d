#pragma once
// Where the configuration dialog keeps its values: an INI file read and
// written one value at a time, each write going to the file at once. On
// Windows the system's profile functions (GetPrivateProfileStringW,
// WritePrivateProfileStringW), which put a file named without a folder in the
// Windows directory; elsewhere the program's own reading of the file
// (config/ini.h), in a folder it names. Texts are Windows-1252.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/erreurs.h"

// The buffer a value is read into: at most 2047 characters come back.
inline constexpr std::size_t taille_tampon_ini = 2048;

// A write the system refused: "Impossible d'écrire dans %s", %s the file's name.
class erreur_ecriture_ini : public erreur_es {
public:
    erreur_ecriture_ini(int code, const std::string& chemin);
};

class Tprofil_ini {
public:
    virtual ~Tprofil_ini() = default;
    // The file as it was named (and as the messages name it).
    virtual const std::string& chemin() const = 0;
    // A missing or unreadable file gives the default, as a missing key does.
    virtual std::string lire_texte(std::string_view section, std::string_view cle, std::string_view defaut) const = 0;
    // Raises erreur_ecriture_ini when the write is refused. A value is one
    // line: it is cut at its first CR, LF or NUL.
    virtual void ecrire_texte(std::string_view section, std::string_view cle, std::string_view valeur) const = 0;
};

// The system's profile functions on the file nom (with its folder, or without
// one); none where the system has no such functions.
std::unique_ptr<Tprofil_ini> profil_ini_du_systeme(std::string nom);
