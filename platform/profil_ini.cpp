/*
 * Joins the fixed phrase and the file's name, and leaves the code to erreur_es.
 */
#include "platform/profil_ini.h"

#include "platform/cp1252.h"

erreur_ecriture_ini::erreur_ecriture_ini(int code, const std::string& chemin)
    : erreur_es(code, "Impossible d'écrire dans "_cp + chemin)
{
}
