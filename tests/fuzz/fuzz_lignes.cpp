// The line splitters of the lists (.rep, .repflag, the history, the folder
// list) and of the files read line by line: any bytes split; a list written
// back with CR LF splits into the same lines.
#include "commun_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille)
{
    const std::string_view contenu = octets(donnees, taille);

    const std::vector<std::string> liste = decouper_lignes(contenu, fin_de_ligne::liste);
    std::string ecrite;
    for (const auto& ligne : liste) {
        VERIFIER(ligne.find_first_of("\r\n") == std::string::npos);
        ecrite += ligne + "\r\n";
    }
    VERIFIER(decouper_lignes(ecrite, fin_de_ligne::liste) == liste);
    VERIFIER(ecrite.size() <= contenu.size() + liste.size() + 1);

    // Line by line: a CR ends a line (an LF after it with it), a lone LF
    // belongs to the line, 1A ends the file.
    const std::vector<std::string> texte = decouper_lignes(contenu, fin_de_ligne::texte);
    std::string reecrit;
    for (const auto& ligne : texte) {
        VERIFIER(ligne.find('\r') == std::string::npos);
        VERIFIER(ligne.find('\x1A') == std::string::npos);
        reecrit += ligne + "\r\n";
    }
    VERIFIER(decouper_lignes(reecrit, fin_de_ligne::texte) == texte);
    return 0;
}
