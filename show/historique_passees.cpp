#include "show/historique_passees.h"

#include <algorithm>

#include "util/champs.h"

void ajouter_passee(std::vector<std::string>& passees, const std::string& img_crt, int32_t nb_max,
                    int32_t& pos_anneau, int32_t& idx_passee)
{
    // A maximum below one would leave no slot to write.
    const int64_t maximum = std::max(nb_max, int32_t{1});
    if (static_cast<int64_t>(passees.size()) < maximum) {
        passees.push_back(img_crt);
        pos_anneau = static_cast<int32_t>(passees.size() - 1);
        idx_passee = pos_anneau;
        return;
    }
    // pos_anneau is -1 after each start of the show loop: the ring then
    // restarts at slot 0, whatever it last wrote.
    int64_t pos = int64_t{pos_anneau} + 1;
    if (pos >= maximum || pos < 0) pos = 0;
    pos_anneau = static_cast<int32_t>(pos);
    passees[static_cast<std::size_t>(pos)] = img_crt;
    idx_passee = pos_anneau;
}

void pas_navigation(int32_t& derniere_touche, int32_t& idx_passee, int32_t nb_passees)
{
    constexpr int32_t fleche_gauche = 37;
    constexpr int32_t fleche_droite = 39;
    constexpr int32_t atteinte_par_fleche = -10;

    int64_t idx = idx_passee;
    if (derniere_touche == fleche_gauche) {
        --idx;
        derniere_touche = atteinte_par_fleche;
    } else if (derniere_touche == fleche_droite) {
        ++idx;
        derniere_touche = atteinte_par_fleche;
    }
    // Only the one step can leave the int32 range; borner then settles it, an
    // empty history giving -1 (its upper bound wins).
    int32_t v = static_cast<int32_t>(std::clamp<int64_t>(idx, INT32_MIN, INT32_MAX));
    borner(v, 0, nb_passees - 1);
    idx_passee = v;
}

std::vector<std::string> passees_par_age(const std::vector<std::string>& passees, int32_t nb_max,
                                          int32_t pos_anneau)
{
    const auto n = static_cast<int64_t>(passees.size());
    if (n == 0 || n != nb_max || pos_anneau < 0 || pos_anneau >= n) return passees;
    // A full ring: the slot after the one written last holds the oldest entry.
    std::vector<std::string> par_age;
    par_age.reserve(passees.size());
    const auto debut = passees.begin() + (pos_anneau + 1);
    par_age.insert(par_age.end(), debut, passees.end());
    par_age.insert(par_age.end(), passees.begin(), debut);
    return par_age;
}

void Thistorique_passees::charger(std::vector<std::string> entrees)
{
    entrees_ = std::move(entrees);
    idx_ = nb() - 1;
}

void Thistorique_passees::ajouter(const std::string& chemin)
{
    ajouter_passee(entrees_, chemin, nb_max_, pos_anneau_, idx_);
}

bool Thistorique_passees::pas(int32_t touche)
{
    int32_t marque = touche;
    pas_navigation(marque, idx_, nb());
    return marque != touche;
}
