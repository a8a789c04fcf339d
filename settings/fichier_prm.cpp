/*
 * Settings are held as a list of "key = value" lines, loaded and saved whole. Readers search the
 * list by key and fall back on a default when the key is absent or its value blank; writers append
 * a line at the end. Integers pass through convertir_entier in both directions, so a text that is
 * not a number raises erreur_conversion before anything is stored.
 */
#include "settings/fichier_prm.h"

#include "platform/fichiers.h"
#include "util/texte.h"

namespace {

int valeur_chiffre(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

std::string valeur_ou_defaut(const Tliste_prm& liste, std::string_view cle, const std::string& defaut)
{
    std::string valeur = lire_valeur(liste, cle, "");
    return valeur.empty() ? defaut : valeur;
}

// The single space before "=" is part of what lire_valeur compares, so changing this spacing would
// make the lines unreadable. An existing line for the key is not replaced, and the first one wins
// on reading: a list being rewritten must not already hold the key.
void ajouter(Tliste_prm& liste, std::string_view cle, std::string_view valeur)
{
    std::string ligne;
    ligne.reserve(cle.size() + 3 + valeur.size());
    ligne.append(cle).append(" = ").append(valeur);
    liste.push_back(std::move(ligne));
}

}  // namespace

int32_t convertir_entier(const std::string& texte)
{
    std::size_t i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
    int base = 10;
    if (i < texte.size() && texte[i] == '$') base = 16, ++i;
    // Hexadecimal may spell the whole 32 bits ("$FFFFFFFF" is -1); decimal
    // must stay within the signed range.
    const int64_t limite = base == 16 ? 0xFFFFFFFFLL : (negatif ? 2147483648LL : 2147483647LL);
    // Catches an empty text, and a sign or "$" with no digit after it.
    if (i == texte.size()) throw erreur_conversion(message_pas_entier(texte));
    int64_t v = 0;
    for (; i < texte.size(); ++i) {
        const int chiffre = valeur_chiffre(texte[i], base);
        if (chiffre < 0) throw erreur_conversion(message_pas_entier(texte));
        v = v * base + chiffre;
        // Checked after each digit, so v stays far below the 64-bit limit however long the text
        // is. In decimal "-2147483648" passes and "2147483648" is refused.
        if (v > limite) throw erreur_conversion(message_pas_entier(texte));
    }
    // The sign applies after this wrap: "$FFFFFFFF" becomes -1, so "-$FFFFFFFF" gives 1.
    if (base == 16) v = static_cast<int32_t>(static_cast<uint32_t>(v));
    return static_cast<int32_t>(negatif ? -v : v);
}

void charger_fichier_prm(Tliste_prm& liste, const std::string& chemin)
{
    liste.clear();
    if (fichier_existe(chemin)) liste = lire_lignes(chemin, fin_de_ligne::liste);
}

void enregistrer_fichier_prm(const Tliste_prm& liste, const std::string& chemin)
{
    ecrire_lignes(chemin, liste);
}

std::string lire_valeur(const Tliste_prm& liste, std::string_view cle, const std::string& defaut)
{
    std::string cherche(cle);
    cherche += ' ';
    for (const auto& ligne : liste) {
        const auto egal = ligne.find('=');
        if (egal == std::string::npos) continue;
        // The text before "=" must be the whole key and one space, in either case: "Key = 5"
        // matches key, while "key=5" and "key2 = 5" do not.
        if (!egaux_sans_casse_ascii(std::string_view(ligne).substr(0, egal), cherche)) continue;
        std::string valeur = coupe_blancs_droite(coupe_blancs_gauche(ligne.substr(egal + 1)));
        return valeur.empty() ? defaut : valeur;
    }
    return defaut;
}

int32_t lire_entier(const Tliste_prm& liste, std::string_view cle, const std::string& defaut)
{
    // The default is converted too, so it must itself be a valid integer.
    return convertir_entier(valeur_ou_defaut(liste, cle, defaut));
}

int32_t lire_entier_edit(const Tliste_prm& liste, std::string_view cle, const std::string& defaut, std::string& champ)
{
    std::string texte = valeur_ou_defaut(liste, cle, defaut);
    const int32_t v = convertir_entier(texte);
    // Set only once the conversion has succeeded, so champ keeps its old text on an error. It
    // receives the text as written: "$10" stays "$10" while 16 is returned.
    champ = std::move(texte);
    return v;
}

bool lire_booleen(const Tliste_prm& liste, std::string_view cle, const std::string& defaut)
{
    // The comparison is exact: "True" or "1" reads as false.
    return valeur_ou_defaut(liste, cle, defaut) == "true";
}

void ecrire_texte(Tliste_prm& liste, std::string_view cle, std::string_view texte)
{
    ajouter(liste, cle, texte);
}

void ecrire_label(Tliste_prm& liste, std::string_view cle, std::string_view legende)
{
    ajouter(liste, cle, legende);
}

void ecrire_entier_edit(Tliste_prm& liste, std::string_view cle, const std::string& champ, int32_t& variable)
{
    // Converted first: on an error neither variable nor the list changes. The line is then written
    // from the number, so "$10" is saved as "16".
    variable = convertir_entier(champ);
    ajouter(liste, cle, std::to_string(variable));
}

void ecrire_radio(Tliste_prm& liste, std::string_view cle, int index)
{
    ajouter(liste, cle, std::to_string(index));
}

void ecrire_case(Tliste_prm& liste, std::string_view cle, bool cochee)
{
    ajouter(liste, cle, cochee ? "true" : "false");
}
