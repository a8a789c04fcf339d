#pragma once
// INI files read and written the way the Windows profile functions
// (GetPrivateProfileStringA, WritePrivateProfileStringA) treat them, on the
// file's Windows-1252 bytes.
//
// Reading: a line ends at LF, CR LF or a lone CR. "[name]" opens a section
// (the name runs to the last "]", spaces around it dropped); a line that
// begins with "[" without a "]" is broken and belongs to nothing. A line whose
// first non-blank character is ";" is a comment. Any other line holding "="
// is a key line: key before the first "=", value after it, both less their
// outer blanks. Section and key names are compared without regard to ASCII
// letter case. Only the first section of a name is searched, and in it the
// first line of the key wins. Lines before the first section belong to none.
//
// A value found loses one pair of matching outer quotes (" or ', as the
// Windows documentation says), stops at a NUL byte (the system hands it over
// as a C string), and at most taille_tampon_ini - 1 bytes of it come back.
// The default, used when the section or the key is missing (not when the
// value is empty), comes back less its trailing blanks, as Windows gives it.
//
// Writing rewrites the whole file and keeps every other byte as it was: the
// value of the key's line is replaced, else a "key=value" line is added after
// the section's last key line (or its header), else a new section is added at
// the end. New lines end with CR LF. Names and value are cut at their first
// CR, LF or NUL, since a value is one line of the file.
#include <string>
#include <string_view>
#include <utility>

#include "platform/profil_ini.h"

// The value of cle in section within the bytes of an INI file, or defaut.
std::string valeur_ini(std::string_view contenu, std::string_view section, std::string_view cle,
                       std::string_view defaut);
// The bytes of the file once cle of section has been given valeur.
std::string contenu_avec_valeur_ini(std::string_view contenu, std::string_view section, std::string_view cle,
                                    std::string_view valeur);

// One INI file on disk, where the system has no profile functions to keep it.
// It keeps nothing in memory: each read reads the file, each write rewrites it
// at once (atomically: temporary file, then rename).
class Tfichier_ini : public Tprofil_ini {
public:
    explicit Tfichier_ini(std::string chemin) : chemin_(std::move(chemin)) {}
    const std::string& chemin() const override { return chemin_; }

    // A missing or unreadable file gives the default, as a missing key does.
    std::string lire_texte(std::string_view section, std::string_view cle, std::string_view defaut) const override;
    // Raises erreur_ecriture_ini when the file cannot be read back or written;
    // the file is then left as it was.
    void ecrire_texte(std::string_view section, std::string_view cle, std::string_view valeur) const override;

private:
    std::string chemin_;
};
