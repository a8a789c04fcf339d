#include "show/annee_mois.h"

#include <cstdio>

#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "platform/temps.h"
#include "util/champs.h"

namespace {

std::string masque(std::string texte)
{
    masque_chiffres(texte, '*', '_');
    return texte;
}

// Two-digit years up to 40 are read as this century.
std::string siecle(const std::string& nom, std::size_t p)
{
    const int annee = (nom[p] - '0') * 10 + (nom[p + 1] - '0');
    return annee <= 40 ? "20" : "19";
}

// The date that the folder's name carries, read by the first rule that applies.
// The separators between the digit groups may be any non-digit.
std::string date_du_nom(const std::string& nom)
{
    const std::string m = masque(nom);
    const std::size_t n = nom.size();
    std::size_t p;
    if (n >= 6 && m.starts_with("******_")) return siecle(nom, 0) + nom.substr(0, 2) + "-" + nom.substr(2, 2);
    if (n >= 8 && (p = m.find("**_**_**_")) != std::string::npos)
        return siecle(nom, p) + nom.substr(p, 2) + "-" + nom.substr(p + 3, 2);
    if (n >= 8 && (p = m.find("********_")) != std::string::npos) return nom.substr(p, 4) + "-" + nom.substr(p + 4, 2);
    if (n >= 10 && (p = m.find("****_**_**")) != std::string::npos) return nom.substr(p, 4) + "-" + nom.substr(p + 5, 2);
    return extraire_champ(nom, 1, '-').substr(0, 4) + "-" + extraire_champ(nom, 2, '-').substr(0, 2);
}

}  // namespace

std::string date_fichier(const std::string& chemin)
{
    const std::optional<int64_t> date = date_modification(chemin);
    if (!date) return "?";
    const std::optional<std::tm> local = heure_locale(*date);
    if (!local) return "?";
    char texte[32];
    std::snprintf(texte, sizeof texte, "%04d-%02d", local->tm_year + 1900, local->tm_mon + 1);
    return texte;
}

std::string annee_mois(const std::string& img_crt, bool titre_vide,
                       const std::function<std::string(const std::string&)>& date_de_fichier)
{
    if (titre_vide) return date_de_fichier(img_crt);

    std::string a = date_du_nom(dernier_composant(repertoire_de(img_crt)));
    sans_lettres(a);

    // Nothing left of the name: a yyyy mm dd anywhere in the path. Every rule
    // writes a hyphen, which sans_lettres keeps, so a is not empty in practice.
    const std::string m2 = masque(img_crt);
    std::size_t p;
    if (a.empty() && m2.size() >= 10 && (p = m2.find("****_**_**")) != std::string::npos)
        a = img_crt.substr(p, 4) + "-" + img_crt.substr(p + 5, 2);

    // No year of this century: a camera's yyyymmddhhmmss in the path, else the file.
    if (a.find("20") == std::string::npos) {
        if ((p = m2.find("**************")) != std::string::npos)
            a = img_crt.substr(p, 4) + "-" + img_crt.substr(p + 4, 2);
        else
            a = date_de_fichier(img_crt);
    }
    return a;
}

std::string resume_options(int filtre_date, bool contient, const std::string& texte_contient, bool ne_contient_pas,
                           const std::string& texte_ne_contient_pas)
{
    std::string resume;
    if (filtre_date > 0) resume += "dates filtr\xE9" "es";
    // One word a line under its heading.
    const auto mots = [](std::string texte) {
        remplacer_car(',', '\n', texte);
        return texte;
    };
    if (contient) resume += "\noui => " + mots(texte_contient);
    if (ne_contient_pas) resume += "\nnon => " + mots(texte_ne_contient_pas);
    return resume;
}
