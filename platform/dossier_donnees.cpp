#include "platform/dossier_donnees.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/cp1252.h"
#include "platform/fichiers.h"

namespace {

// The system's bytes of a variable: UTF-8 on Linux, and on Windows the
// UTF-8 of its UTF-16 form (the narrow form would have lost what the ANSI
// code page cannot hold).
std::string variable_systeme(const char* nom)
{
#ifdef _WIN32
    const std::u16string large_nom(nom, nom + std::char_traits<char>::length(nom));
    const auto* n = reinterpret_cast<const wchar_t*>(large_nom.c_str());
    const DWORD taille = ::GetEnvironmentVariableW(n, nullptr, 0);
    if (taille == 0) return {};
    std::u16string valeur(taille, u'\0');
    const DWORD lus = ::GetEnvironmentVariableW(n, reinterpret_cast<wchar_t*>(valeur.data()), taille);
    if (lus == 0 || lus >= taille) return {};
    valeur.resize(lus);
    return utf16_vers_utf8(valeur);
#else
    const char* valeur = std::getenv(nom);
    return valeur ? std::string(valeur) : std::string();
#endif
}

// The program's form of a folder given by the system; when that form loses
// bytes, the file system still reaches the folder by its own name.
std::string dossier_du_programme(const std::string& systeme)
{
    std::string chemin = utf8_vers_cp1252_approche(systeme);
    if (cp1252_vers_utf8(chemin) != systeme) retenir_forme_systeme(chemin, systeme);
    return chemin;
}

#ifndef _WIN32
std::string dossier_personnel_systeme()
{
    return variable_systeme("HOME");
}
#endif

}  // namespace

std::string joindre(std::string_view rep, std::string_view nom)
{
    std::string chemin;
    chemin.reserve(rep.size() + 1 + nom.size());
    chemin.append(rep);
    chemin += separateur;
    chemin.append(nom);
    return chemin;
}

std::string dossier_donnees()
{
    std::string dossier = variable_systeme("LUMENREPOSE_DIR");
#ifdef _WIN32
    if (dossier.empty()) dossier = "C:\\Lumenrepose";
#else
    if (dossier.empty()) dossier = joindre(dossier_personnel_systeme(), "Lumenrepose");
#endif
    return dossier_du_programme(dossier);
}

std::string dans_donnees(std::string_view nom)
{
    return joindre(dossier_donnees(), nom);
}

std::string dossier_configuration()
{
#ifdef _WIN32
    // The user's roaming application data, where Windows programs keep theirs.
    std::string dossier = variable_systeme("APPDATA");
    if (dossier.empty()) dossier = joindre(variable_systeme("USERPROFILE"), "AppData\\Roaming");
#else
    std::string dossier = variable_systeme("XDG_CONFIG_HOME");
    if (dossier.empty()) dossier = joindre(dossier_personnel_systeme(), ".config");
#endif
    return dossier_du_programme(dossier);
}

std::string cle_chemin(const std::string& chemin)
{
#ifdef _WIN32
    // Windows' own upper case of the code page's letters: "é" and "É" are
    // one name there as "a" and "A" are.
    std::string cle = chemin;
    for (char& c : cle) {
        const auto o = static_cast<unsigned char>(c);
        if ((o >= 'a' && o <= 'z') || (o >= 0xE0 && o <= 0xFE && o != 0xF7))
            c = static_cast<char>(o - 0x20);
        else if (o == 0x9A || o == 0x9C || o == 0x9E)  // š œ ž
            c = static_cast<char>(o - 0x10);
        else if (o == 0xFF)  // ÿ
            c = static_cast<char>(0x9F);
    }
    return cle;
#else
    return chemin;
#endif
}
