#include "show/selection.h"

#include <algorithm>
#include <utility>

#include "util/champs.h"

namespace {

// The table has 60 slots: a larger radius shuffles only those, a negative one
// is no radius at all.
int32_t rayon_utile(int32_t rayon_rnd)
{
    return std::clamp(rayon_rnd, int32_t{0}, int32_t{Ttirage::nb_ecarts});
}

// A search is the centre plus at most one draw per slot, so tirage_courant
// stays within 0 .. 60 and every slot it reads is one of 1 .. 60.
int32_t fouille_utile(int32_t nb_fouille)
{
    return std::min(nb_fouille, int32_t{Ttirage::nb_ecarts + 1});
}

// centre + ecart brought into 0 .. nb_img - 1, computed wide: the centre comes
// from the shared state and may sit anywhere.
int32_t borner_position(int32_t centre, int32_t ecart, int32_t nb_img)
{
    const int64_t r = int64_t{centre} + ecart;
    const int64_t haut = int64_t{nb_img} - 1;
    int32_t v = static_cast<int32_t>(std::clamp<int64_t>(r, INT32_MIN, INT32_MAX));
    borner(v, 0, static_cast<int32_t>(haut));
    return v;
}

}  // namespace

Ttirage::Ttirage(std::function<uint64_t()> horloge) : horloge_(std::move(horloge))
{
    semer();
}

void Ttirage::semer()
{
    const uint64_t t = horloge_();
    std::seed_seq graine{static_cast<uint32_t>(t), static_cast<uint32_t>(t >> 32)};
    generateur_.seed(graine);
}

int32_t Ttirage::au_hasard(int32_t borne)
{
    if (borne <= 0) return 0;
    return std::uniform_int_distribution<int32_t>(0, borne - 1)(generateur_);
}

void Ttirage::melanger_ecarts(int32_t rayon_rnd)
{
    const int32_t rayon = rayon_utile(rayon_rnd);
    for (int32_t k = 1; k <= rayon; ++k) table_ecarts[k] = k;
    semer();
    for (int32_t k = 0; k < rayon; ++k) {
        const int32_t a = 1 + au_hasard(rayon);
        const int32_t b = 1 + au_hasard(rayon);
        std::swap(table_ecarts[a], table_ecarts[b]);
    }
}

int32_t Ttirage::choisir_indice(Tetat_tirage& etat, const Tparametres_tirage& p, int32_t& indice_non_aleatoire)
{
    if (!p.aleatoire) {
        // A negative value (a hand-edited settings file) starts over like one past the end.
        const int64_t suivant = int64_t{indice_non_aleatoire} + 1;
        indice_non_aleatoire = (suivant >= p.nb_img || suivant < 0) ? 0 : static_cast<int32_t>(suivant);
        return indice_non_aleatoire;
    }

    // A position left outside the table by someone else begins a new search.
    if (etat.tirage_courant < 0 || etat.tirage_courant > nb_ecarts) etat.tirage_courant = 0;

    int32_t r;
    if (etat.tirage_courant == 0) {
        r = au_hasard(p.nb_img);
        melanger_ecarts(p.rayon_rnd);
        etat.centre_tirage = r;
    } else if (p.rayon_rnd > 0) {
        r = borner_position(etat.centre_tirage, table_ecarts[etat.tirage_courant], p.nb_img);
    } else {
        r = borner_position(etat.centre_tirage, 1, p.nb_img);
    }

    ++etat.tirage_courant;
    if (etat.tirage_courant >= fouille_utile(p.nb_fouille)) etat.tirage_courant = 0;
    return r;
}
