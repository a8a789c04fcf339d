// The file code that is the same on every system; the rest is in
// fichiers_posix.cpp and fichiers_windows.cpp.
#include "platform/fichiers.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/cp1252.h"
#include "platform/descripteurs.h"
#include "platform/dossier_donnees.h"

erreur_es::erreur_es(int code) : erreur_lumen("Erreur E/S " + std::to_string(code)), code_(code) {}

namespace {

// The folders whose system names Windows-1252 cannot hold (a home named
// "Łukasz"), each under the program's approximate form of its name. Read by
// the worker threads too.
std::mutex verrou_formes;
std::vector<std::pair<std::string, std::string>> formes_systeme;

}  // namespace

void retenir_forme_systeme(const std::string& chemin, const std::string& systeme)
{
    const std::lock_guard<std::mutex> garde(verrou_formes);
    for (auto& [programme, octets] : formes_systeme)
        if (cle_chemin(programme) == cle_chemin(chemin)) {
            octets = systeme;
            return;
        }
    formes_systeme.emplace_back(chemin, systeme);
}

std::string chemin_systeme(const std::string& chemin)
{
    {
        const std::lock_guard<std::mutex> garde(verrou_formes);
        for (const auto& [programme, octets] : formes_systeme) {
            const std::size_t n = programme.size();
            // Windows tells no "Photos" from "photos": neither does the prefix.
            if (chemin.size() >= n && cle_chemin(chemin.substr(0, n)) == cle_chemin(programme) &&
                (chemin.size() == n || est_separateur(chemin[n])))
                return octets + cp1252_vers_utf8(std::string_view(chemin).substr(n));
        }
    }
    return cp1252_vers_utf8(chemin);
}

std::vector<Tentree> lister(const std::string& chemin)
{
    std::vector<Tentree> entrees;
    // A folder that cannot be listed lists nothing.
    (void)lister_repertoire(chemin, [&](const Tentree_listee& e) {
        if (e.representable() && e.nom() != "." && e.nom() != "..")
            entrees.push_back({e.nom(), e.taille(), e.repertoire(), e.cache()});
        return true;
    });
    return entrees;
}

std::string cause_echec_ouverture(int code)
{
    switch (code) {
    case pas_un_fichier_ordinaire: return "ce n'est pas un fichier ordinaire";
    case EISDIR: return "c'est un r\xE9pertoire";
    case EACCES:
    case EPERM: return "acc\xE8s refus\xE9";
    case ENOENT: return "fichier absent";
    default: return "Erreur E/S " + std::to_string(code);
    }
}

// --- text files ----------------------------------------------------------------

std::vector<std::string> decouper_lignes(std::string_view contenu, fin_de_ligne regle)
{
    if (regle == fin_de_ligne::texte) {
        const auto fin = contenu.find('\x1A');
        if (fin != std::string_view::npos) contenu = contenu.substr(0, fin);
    }
    // Line ends are found with memchr: a folder list of twenty thousand
    // lines, which a reload of the index waits for, is split three times sooner.
    const char* p = contenu.data();
    const std::size_t n = contenu.size();
    std::vector<std::string> lignes;
    lignes.reserve(n / 32 + 1);  // paths are seldom shorter: one allocation, rarely two
    const auto position = [p](const void* trouve) {
        return static_cast<std::size_t>(static_cast<const char*>(trouve) - p);
    };
    std::size_t debut = 0;
    while (debut < n) {
        const void* cr = std::memchr(p + debut, '\r', n - debut);
        std::size_t fin = cr ? position(cr) : n;
        if (regle == fin_de_ligne::liste)
            if (const void* lf = std::memchr(p + debut, '\n', fin - debut)) fin = position(lf);
        lignes.emplace_back(p + debut, fin - debut);
        debut = fin + 1;
        if (fin < n && p[fin] == '\r' && debut < n && p[debut] == '\n') ++debut;
    }
    return lignes;
}

std::string lire_fichier(const std::string& chemin)
{
    int fd = -1;
    if (const int code = ouvrir_en_lecture(chemin, fd)) throw erreur_es(code);
    std::string contenu;
    int code = 0;
    const int64_t taille = taille_descripteur(fd, code);
    if (taille > 0) contenu.reserve(static_cast<std::size_t>(taille));
    char tampon[65536];
    while (true) {
        const int64_t n = lire_suite(fd, tampon, sizeof tampon, code);
        if (n < 0) {
            fermer_lecture(fd);
            throw erreur_es(code);
        }
        if (n == 0) break;
        contenu.append(tampon, static_cast<std::size_t>(n));
    }
    fermer_lecture(fd);
    return contenu;
}

std::vector<std::string> lire_lignes(const std::string& chemin, fin_de_ligne regle)
{
    return decouper_lignes(lire_fichier(chemin), regle);
}

// --- atomic writes -------------------------------------------------------------

void Tecriture_atomique::ecrire(const void* octets, std::size_t n)
{
    tampon_.append(static_cast<const char*>(octets), n);
    if (tampon_.size() >= (1u << 20)) vider();
}

namespace {

// A temporary name of Tecriture_atomique for nom: nom, a dot, then the six
// letters or digits put in place of the X of mkstemp's pattern.
bool temporaire_de(std::string_view entree, std::string_view nom)
{
    constexpr std::size_t n_aleatoire = 6;
    if (entree.size() != nom.size() + 1 + n_aleatoire || cle_chemin(std::string(entree.substr(0, nom.size()))) != cle_chemin(std::string(nom)) ||
        entree[nom.size()] != '.')
        return false;
    for (const char c : entree.substr(nom.size() + 1))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

int supprimer_temporaires_abandonnes(const std::string& dossier, const std::vector<std::string>& noms)
{
    std::vector<std::string> trouves;
    const int code = lister_repertoire(dossier, [&](const Tentree_listee& e) {
        for (const auto& nom : noms)
            if (e.representable() && temporaire_de(e.nom(), nom)) trouves.push_back(e.nom());
        return true;
    });
    if (code != 0) return 0;
    int nb = 0;
    for (const auto& nom : trouves) {
        const std::string chemin = joindre(dossier, nom);
        // Never a folder or a link someone made under such a name.
        if (!fichier_ordinaire_non_lien(chemin)) continue;
        if (supprimer_fichier(chemin) == 0) ++nb;
    }
    return nb;
}

void ecrire_fichier(const std::string& chemin, std::string_view contenu)
{
    Tecriture_atomique ecriture(chemin);
    ecriture.ecrire(contenu);
    ecriture.valider();
}

void ecrire_lignes(const std::string& chemin, const std::vector<std::string>& lignes)
{
    Tecriture_atomique ecriture(chemin);
    for (const auto& ligne : lignes) {
        ecriture.ecrire(ligne);
        ecriture.ecrire("\r\n");
    }
    ecriture.valider();
}

// What a listing did not tell is asked of the system once, by each form of connaitre.
bool Tentree_listee::repertoire() const
{
    if (type_ == 0) connaitre();
    return type_ == 2;
}

int64_t Tentree_listee::taille() const
{
    if (taille_ < 0) connaitre();
    return taille_;
}
