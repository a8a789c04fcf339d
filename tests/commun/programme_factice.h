#pragma once
// A stand-in for an outside program: a script that records its arguments and
// its working folder beside itself, and may wait to be told to end.
#include <QFileInfo>
#include <QString>
#include <optional>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <vector>

#include "commun/dossier_temporaire.h"

using arguments = std::vector<std::string>;

// The file the stand-in named nom is: nom itself, nom.exe on Windows.
inline std::string fichier_programme(const std::string& nom)
{
#ifdef _WIN32
    return nom + ".exe";
#else
    return nom;
#endif
}

// A program that writes its arguments (each ended by a NUL) and its working
// folder into files beside it, then waits for the file "fin" when told to.
#ifdef _WIN32
// Windows runs no script: the build's stand-in program (programme_factice.exe,
// LUMEN_PROGRAMME_FACTICE) is copied in as nom.exe, which Windows starts when
// asked for nom; a file nom.attendre tells it to wait.
inline void script(const Tdossier_temporaire& d, const std::string& nom, bool attendre_fin = false)
{
    std::filesystem::create_directories(d.fs(nom + ".exe").parent_path());
    std::filesystem::copy_file(chemin_fs(LUMEN_PROGRAMME_FACTICE), d.fs(nom + ".exe"),
                               std::filesystem::copy_options::overwrite_existing);
    if (attendre_fin) d.fichier(nom + ".attendre", "");
}
#else
inline void script(const Tdossier_temporaire& d, const std::string& nom, bool attendre_fin = false)
{
    std::string texte = "#!/bin/sh\n"
                        "cd_avant=$(pwd)\n"
                        "ici='" + d.chemin() + "'\n"
                        "printf '%s\\0' \"$@\" > \"$ici/" + nom + ".args.tmp\"\n"
                        "printf '%s' \"$cd_avant\" > \"$ici/" + nom + ".pwd\"\n"
                        "/bin/mv \"$ici/" + nom + ".args.tmp\" \"$ici/" + nom + ".args\"\n";
    // Bounded: a viewer whose end never comes fails the test instead of hanging it.
    if (attendre_fin) texte += "n=0\nwhile [ ! -e \"$ici/fin\" ] && [ $n -lt 2000 ]; do /bin/sleep 0.01; n=$((n+1)); done\n";
    d.fichier(nom, texte);
    ::chmod((d / nom).c_str(), 0755);
}
#endif

inline std::optional<arguments> arguments_de(const Tdossier_temporaire& d, const std::string& nom)
{
    if (!QFileInfo::exists(QString::fromStdString(d / (nom + ".args")))) return std::nullopt;
    const std::string brut = d.lire(nom + ".args");
    arguments a;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < brut.size(); ++i)
        if (brut[i] == '\0') {
            a.push_back(brut.substr(debut, i - debut));
            debut = i + 1;
        }
    return a;
}

