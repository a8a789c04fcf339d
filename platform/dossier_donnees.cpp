#include "platform/dossier_donnees.h"

#include <cstdlib>

#include "platform/cp1252.h"

namespace {

std::string variable(const char* nom)
{
    const char* valeur = std::getenv(nom);
    return valeur ? utf8_vers_cp1252_approche(valeur) : std::string();
}

std::string dossier_personnel()
{
    return variable("HOME");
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
    std::string dossier = variable("LUMENREPOSE_DIR");
    if (!dossier.empty()) return dossier;
    return joindre(dossier_personnel(), "Lumenrepose");
}

std::string dans_donnees(std::string_view nom)
{
    return joindre(dossier_donnees(), nom);
}

std::string dossier_configuration()
{
    std::string dossier = variable("XDG_CONFIG_HOME");
    if (!dossier.empty()) return dossier;
    return joindre(dossier_personnel(), ".config");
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
