#include "index/filtres.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "index/toutes_img.h"
#include "platform/dossier_donnees.h"
#include "util/texte.h"

namespace {

bool blanc(char c)
{
    return c >= 1 && c <= 32;
}

// The comma-separated words of a list control's text: blanks end a word and
// are skipped, a word in double quotes may hold commas ("" stands for one "),
// and a comma at the very end adds nothing.
std::vector<std::string> decouper_virgules(std::string_view t)
{
    t = t.substr(0, t.find('\0'));
    std::vector<std::string> mots;
    std::size_t i = 0;
    while (i < t.size() && blanc(t[i])) ++i;
    while (i < t.size()) {
        std::string mot;
        if (t[i] == '"') {
            for (++i; i < t.size(); ++i) {
                if (t[i] != '"') mot += t[i];
                else if (i + 1 < t.size() && t[i + 1] == '"') mot += t[++i];
                else {
                    ++i;
                    break;
                }
            }
        } else {
            while (i < t.size() && !blanc(t[i]) && t[i] != ',') mot += t[i++];
        }
        mots.push_back(std::move(mot));
        while (i < t.size() && blanc(t[i])) ++i;
        if (i < t.size() && t[i] == ',') {
            ++i;
            while (i < t.size() && blanc(t[i])) ++i;
        }
    }
    return mots;
}

// Byte order on unsigned codes, the shorter first when one begins the other:
// «Noël-20» sorts after every date, and é after every ASCII letter.
int comparer_octets(std::string_view x, std::string_view y)
{
    const std::size_t n = std::min(x.size(), y.size());
    if (n > 0) {
        if (const int r = std::memcmp(x.data(), y.data(), n)) return r;
    }
    return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

bool entre(std::string_view bas, std::string_view cle, std::string_view haut)
{
    return comparer_octets(bas, cle) <= 0 && comparer_octets(cle, haut) <= 0;
}

// The folder's own name only: a dated parent does not date its subfolders.
std::string_view cle_date(std::string_view rep)
{
    const auto sep = rep.rfind(separateur);
    const std::string_view nom = sep == std::string_view::npos ? rep : rep.substr(sep + 1);
    // The first 7 characters of prefixe_date, without building it.
    return nom.size() >= 7 && nom[4] == '-' ? nom.substr(0, 7) : std::string_view();
}

}  // namespace

std::vector<std::string> preparer_mots(const std::string& texte)
{
    // Spaces and hyphens are gone before the split: «divers avignon» is one word.
    std::string t = sans_accents(coupe_blancs(texte));
    majuscules_ascii(t);
    return decouper_virgules(t);
}

Tselection::Tselection(Tfiltres filtres, const Texclusions& exclusions)
    : filtres_(std::move(filtres)),
      liste_contient_(preparer_mots(filtres_.texte_contient)),
      liste_ne_contient_pas_(preparer_mots(filtres_.texte_ne_contient_pas))
{
    std::vector<std::string> items = exclusions.rep_exclu;
    items.insert(items.end(), exclusions.rep_nom_fic_exclu.begin(), exclusions.rep_nom_fic_exclu.end());
    exclusions_ = Tsous_chaines(std::move(items));

    const std::string mois_de = deux_chiffres(filtres_.mois_de);
    const std::string mois_a = deux_chiffres(filtres_.mois_a);
    borne_de_ = filtres_.annee_de + "-" + (mois_de.empty() ? "01" : mois_de);
    borne_a_ = filtres_.annee_a + "-" + (mois_a.empty() ? "12" : mois_a);
    borne_que_haut_ = filtres_.annee_de + "-" + (mois_de.empty() ? "12" : mois_de);
}

bool Tselection::retenir(const std::string& chemin, const std::string& rep, bool est_repertoire) const
{
    if (est_repertoire) return false;
    if (filtres_.fic_exclusion && exclusions_.trouve_dans(chemin)) return false;

    // The marks count anywhere: root, folders on the way, file name.
    const bool marque = chemin.find("++") != std::string::npos || chemin.find('\xA7') != std::string::npos;
    if (filtres_.exclusion_marques == 0 && marque) return false;
    if (filtres_.exclusion_marques == 2 && !marque) return false;

    return date_retenue(rep) && mots_retenus(rep);
}

bool Tselection::date_retenue(const std::string& rep) const
{
    const int m = filtres_.filtre_date;
    // The radio group has no item past 5.
    if (m <= 0 || m > 5) return true;
    // Empty years are no error: the modes that need them keep nothing.
    if (m <= 4 && filtres_.annee_de.empty()) return false;
    if (m >= 3 && filtres_.annee_a.empty()) return false;

    const std::string_view cle = cle_date(rep);
    switch (m) {
    case 1: return comparer_octets(cle, borne_de_) >= 0;
    case 2: return entre(borne_de_, cle, borne_que_haut_);
    case 3: return entre(borne_de_, cle, borne_a_);
    case 4: return !entre(borne_de_, cle, borne_a_);
    default: return comparer_octets(cle, borne_a_) <= 0;
    }
}

bool Tselection::mots_retenus(const std::string& rep) const
{
    const bool exclure = filtres_.ne_contient_pas && !filtres_.texte_ne_contient_pas.empty();
    const bool exiger = filtres_.contient && !filtres_.texte_contient.empty();
    if (!exclure && !exiger) return true;

    // Folding keeps every separator where it is, so the last name can be cut
    // before folding: the same text, for a fraction of the work.
    const auto sep = rep.rfind(separateur);
    std::string nom = sans_accents(sep == std::string::npos ? rep : rep.substr(sep + 1));
    majuscules_ascii(nom);

    const auto dans_nom = [&nom](const std::string& mot) {
        return !mot.empty() && nom.find(mot) != std::string::npos;
    };
    if (exclure && std::any_of(liste_ne_contient_pas_.begin(), liste_ne_contient_pas_.end(), dans_nom))
        return false;
    // An empty list, or one of empty words only, keeps nothing.
    if (exiger && std::none_of(liste_contient_.begin(), liste_contient_.end(), dans_nom)) return false;
    return true;
}

void retenir_image(const Tselection& selection, Tindex_images& index, const std::string& chemin,
                   const std::string& rep, const std::string& nom, bool est_repertoire)
{
    if (!selection.retenir(chemin, rep, est_repertoire)) return;
    // Ttoutes_img keeps the first 80 characters and grows by 1000 entries.
    index.toutes_img.ajouter(index.repertoires.position(rep), nom);
}
