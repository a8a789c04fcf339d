// The exclusion file: any bytes give lists within the bound of items, each
// item at most a folder's 255 characters and a name.
#include "commun_fuzz.h"
#include "index/exclusion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille)
{
    static const bool pret = (taire_messages(), true);
    static_cast<void>(pret);
    const Texclusions ex = lire_exclusions(octets(donnees, taille));
    VERIFIER(ex.rep_exclu.size() + ex.rep_nom_fic_exclu.size() <= nb_max_items_exclusion);
    for (const auto& e : ex.rep_exclu) VERIFIER(e.size() <= 255);
    return 0;
}
