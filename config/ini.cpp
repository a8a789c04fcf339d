/*
 * Looks up and changes one value in the bytes of an INI file. Both directions share one path:
 * decouper splits the bytes into offsets, analyser classifies a line, and chercher combines them
 * to find where a section and key stand. valeur_ini turns that place into a value or the default,
 * while contenu_avec_valeur_ini edits a copy of the bytes at the offsets found. The Tfichier_ini
 * methods only add disk access and error handling around these two. Nothing is cached between
 * calls.
 */
#include "config/ini.h"

#include <optional>
#include <vector>

#include "platform/fichiers.h"
#include "util/texte.h"

namespace {

constexpr std::string_view fin_ligne = "\r\n";

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view rogner(std::string_view t)
{
    while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
    return t;
}

// What a write may put on a line: the text up to its first line end or NUL.
std::string_view une_ligne(std::string_view t)
{
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it. With no
    // match, find_first_of gives npos and substr returns the whole text.
    return t.substr(0, t.find_first_of(std::string_view("\r\n\0", 3)));
}

// A line of the file as offsets into it, so that a write can keep every
// other byte, line ends included.
struct Tligne {
    std::size_t debut;
    std::size_t fin;       // end of its text
    std::size_t suivante;  // after its line end
};

// Gives "a\r\nb" as {0,1,3} and {3,4,4}. Only a last line without a line end has suivante equal to
// fin, which the writer tests for. Empty contents give no lines, and a final line end adds no
// empty line after it.
std::vector<Tligne> decouper(std::string_view contenu)
{
    std::vector<Tligne> lignes;
    std::size_t debut = 0;
    while (debut < contenu.size()) {
        const std::size_t fin = contenu.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) {
            lignes.push_back({debut, contenu.size(), contenu.size()});
            break;
        }
        std::size_t suivante = fin + 1;
        if (contenu[fin] == '\r' && suivante < contenu.size() && contenu[suivante] == '\n') ++suivante;
        lignes.push_back({debut, fin, suivante});
        debut = suivante;
    }
    return lignes;
}

enum class Tgenre { autre, section, cle };

struct Tanalyse {
    Tgenre genre = Tgenre::autre;
    // Both views point into the bytes analysed, which must outlive this result.
    std::string_view nom;
    std::string_view valeur;
    std::size_t debut_valeur = 0;  // in the line
};

Tanalyse analyser(std::string_view ligne)
{
    const std::string_view texte = rogner(ligne);
    if (texte.empty() || texte.front() == ';') return {};
    if (texte.front() == '[') {
        const std::size_t fermante = texte.rfind(']');
        if (fermante == std::string_view::npos) return {};
        // The "[" at index 0 puts fermante at 1 or more, so the subtraction cannot wrap.
        return {Tgenre::section, rogner(texte.substr(1, fermante - 1)), {}, 0};
    }
    const std::size_t egal = ligne.find('=');
    if (egal == std::string_view::npos) return {};
    // Counted in the untrimmed line, because the writer adds it to the line's offset in the file.
    // For "  Texte =  abc" the "=" is at 8 and the value starts at 11.
    std::size_t debut_valeur = egal + 1;
    while (debut_valeur < ligne.size() && blanc(ligne[debut_valeur])) ++debut_valeur;
    return {Tgenre::cle, rogner(ligne.substr(0, egal)), rogner(ligne.substr(debut_valeur)), debut_valeur};
}

// Where a key of a section stands in the file.
struct Tplace {
    std::vector<Tligne> lignes;
    std::optional<std::size_t> entete;  // the section's header line
    std::optional<std::size_t> cle;     // the key's line
    // Means something only when entete is set.
    std::size_t derniere = 0;           // the section's last key line, else its header
    Tanalyse analyse_cle;
};

Tplace chercher(std::string_view contenu, std::string_view section, std::string_view cle)
{
    Tplace p;
    p.lignes = decouper(contenu);
    bool dedans = false;
    for (std::size_t i = 0; i < p.lignes.size(); ++i) {
        const Tligne& l = p.lignes[i];
        const Tanalyse a = analyser(contenu.substr(l.debut, l.fin - l.debut));
        if (a.genre == Tgenre::section) {
            // Windows searches the first section of the name only.
            if (dedans) break;
            if (egaux_sans_casse_ascii(a.nom, section)) {
                p.entete = p.derniere = i;
                dedans = true;
            }
        } else if (a.genre == Tgenre::cle && dedans) {
            // Blank and comment lines do not move this, so a new key lands right after the last
            // key and before any blank lines that separate the next section.
            p.derniere = i;
            if (!p.cle && egaux_sans_casse_ascii(a.nom, cle)) {
                p.cle = i;
                p.analyse_cle = a;
            }
        }
    }
    return p;
}

std::string borne(std::string_view t)
{
    return std::string(t.substr(0, taille_tampon_ini - 1));
}

}  // namespace

std::string valeur_ini(std::string_view contenu, std::string_view section, std::string_view cle,
                       std::string_view defaut)
{
    const Tplace p = chercher(contenu, rogner(section), rogner(cle));
    if (!p.cle) {
        while (!defaut.empty() && blanc(defaut.back())) defaut.remove_suffix(1);
        return borne(defaut);
    }
    std::string_view v = p.analyse_cle.valeur;
    // Cut before the quotes are examined, so a closing quote beyond the NUL does not count.
    v = v.substr(0, v.find('\0'));
    // The size test leaves a lone quote as it is; two quotes alone give an empty value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return borne(v);
}

std::string contenu_avec_valeur_ini(std::string_view contenu, std::string_view section, std::string_view cle,
                                    std::string_view valeur)
{
    section = une_ligne(rogner(section));
    cle = une_ligne(rogner(cle));
    // Not trimmed here, but valeur_ini drops outer blanks and one matching pair of quotes when it
    // reads the value back.
    valeur = une_ligne(valeur);
    const Tplace p = chercher(contenu, section, cle);
    std::string resultat(contenu);

    if (p.cle) {
        const Tligne& l = p.lignes[*p.cle];
        const std::size_t debut = l.debut + p.analyse_cle.debut_valeur;
        // Stops at l.fin, so the line end stays, as do the blanks after "=": "Texte = abc\r\n"
        // given "xy" becomes "Texte = xy\r\n".
        resultat.replace(debut, l.fin - debut, valeur);
        return resultat;
    }

    std::string ligne_cle;
    ligne_cle.append(cle).append("=").append(valeur).append(fin_ligne);
    if (p.entete) {
        const Tligne& l = p.lignes[p.derniere];
        std::string ajout;
        if (l.suivante == l.fin) ajout = fin_ligne;  // the file's last line had no line end
        ajout += ligne_cle;
        resultat.insert(l.suivante, ajout);
        return resultat;
    }

    if (!p.lignes.empty()) {
        const Tligne& l = p.lignes.back();
        // Ends an unfinished last line first, so that the next append makes a blank line:
        // "[A]\r\nx=1" becomes "[A]\r\nx=1\r\n\r\n[B]\r\n" and then the key line.
        if (l.suivante == l.fin) resultat += fin_ligne;
        // A blank line between sections, as Windows writes them.
        if (!rogner(contenu.substr(l.debut, l.fin - l.debut)).empty()) resultat += fin_ligne;
    }
    resultat.append("[").append(section).append("]").append(fin_ligne).append(ligne_cle);
    return resultat;
}

std::string Tfichier_ini::lire_texte(std::string_view section, std::string_view cle, std::string_view defaut) const
{
    std::string contenu;
    try {
        if (fichier_existe(chemin_)) contenu = lire_fichier(chemin_);
    } catch (const erreur_es&) {
        // The profile functions answer an unreadable file with the default.
        contenu.clear();
    }
    return valeur_ini(contenu, section, cle, defaut);
}

void Tfichier_ini::ecrire_texte(std::string_view section, std::string_view cle, std::string_view valeur) const
{
    try {
        // Unlike in lire_texte, a failed read must not count as empty contents: the write would
        // then replace the whole file with this one key. The exception skips ecrire_fichier.
        const std::string contenu = existe(chemin_) ? lire_fichier(chemin_) : std::string();
        ecrire_fichier(chemin_, contenu_avec_valeur_ini(contenu, section, cle, valeur));
    } catch (const erreur_es& e) {
        throw erreur_ecriture_ini(e.code(), chemin_);
    }
}
