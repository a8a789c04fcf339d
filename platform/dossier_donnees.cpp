#include "platform/dossier_donnees.h"

#include <cstdlib>

#include "platform/cp1252.h"
#include "platform/fichiers.h"

namespace {

std::string variable_systeme(const char* nom)
{
    const char* valeur = std::getenv(nom);
    return valeur ? std::string(valeur) : std::string();
}

// The program's form of a folder given by the system; when that form loses
// bytes, the file system still reaches the folder by its own name.
std::string dossier_du_programme(const std::string& systeme)
{
    std::string chemin = utf8_vers_cp1252_approche(systeme);
    if (cp1252_vers_utf8(chemin) != systeme) retenir_forme_systeme(chemin, systeme);
    return chemin;
}

std::string dossier_personnel_systeme()
{
    return variable_systeme("HOME");
}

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
    if (dossier.empty()) dossier = joindre(dossier_personnel_systeme(), "Lumenrepose");
    return dossier_du_programme(dossier);
}

std::string dans_donnees(std::string_view nom)
{
    return joindre(dossier_donnees(), nom);
}

std::string dossier_configuration()
{
    std::string dossier = variable_systeme("XDG_CONFIG_HOME");
    if (dossier.empty()) dossier = joindre(dossier_personnel_systeme(), ".config");
    return dossier_du_programme(dossier);
}

std::string cle_chemin(const std::string& chemin)
{
#ifdef _WIN32
    std::string cle = chemin;
    for (char& c : cle)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return cle;
#else
    return chemin;
#endif
}
