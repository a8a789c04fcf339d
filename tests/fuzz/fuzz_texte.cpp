// The text routines and the Windows-1252 conversions: every byte round-trips
// through UTF-8; a UTF-8 text the code page holds comes back the same; the
// routines take any bytes.
#include <algorithm>
#include <optional>

#include "commun_fuzz.h"
#include "platform/cp1252.h"
#include "util/texte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille)
{
    static const bool pret = (taire_messages(), true);
    static_cast<void>(pret);
    const std::string texte(octets(donnees, taille));

    // Windows-1252 -> UTF-8 -> Windows-1252 is the identity.
    const std::string utf8 = cp1252_vers_utf8(texte);
    const std::optional<std::string> retour = utf8_vers_cp1252(utf8);
    VERIFIER(retour && *retour == texte);
    VERIFIER(utf8_vers_cp1252_approche(utf8) == texte);
    // UTF-8 bytes: converted when the code page holds them, and back the same.
    if (const std::optional<std::string> cp = utf8_vers_cp1252(texte)) VERIFIER(cp1252_vers_utf8(*cp) == texte);
    static_cast<void>(utf8_vers_cp1252_approche(texte));

    VERIFIER(coupe_blancs(texte) == coupe_blancs(coupe_blancs(texte)));
    static_cast<void>(deux_chiffres(texte));
    static_cast<void>(texte_en_entier(texte, 7));
    static_cast<void>(nom_et_numero(texte));
    static_cast<void>(prefixe_date(texte));
    const std::string sans = sans_accents(texte);
    VERIFIER(sans.size() <= texte.size());
    std::string majuscules = texte;
    majuscules_ascii(majuscules);
    VERIFIER(egaux_sans_casse_ascii(majuscules, texte));

    std::string repare = texte;
    reparer_utf8(repare);
    VERIFIER(repare.size() <= texte.size());
    const std::size_t moitie = taille / 2;
    std::string remplace = texte.substr(moitie);
    remplacer_premier(texte.substr(0, std::min<std::size_t>(moitie, 4)), "x", remplace);
    return 0;
}
