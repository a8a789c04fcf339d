#pragma once
// The file system as the program sees it: paths and names in Windows-1252,
// converted to the system's encoding here and nowhere else.
//
// Failures of operations that return an int give the system error number
// (0 for success); reading and writing whole files raise erreur_es.
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/erreurs.h"

// One entry of a directory listing. The size is asked of the system only when
// taille() is called, so a walk pays it only for the names it keeps.
class Tentree_listee {
public:
    // Windows-1252; empty when the name cannot be represented in that code page.
    const std::string& nom() const { return nom_; }
    bool representable() const { return representable_; }
    // Symbolic links are followed: a link to a folder is a folder.
    bool repertoire() const;
    // Hidden: a name that begins with "." on Linux, the hidden attribute on Windows.
    bool cache() const { return cache_; }
    // Bytes; 0 for a folder or a broken link.
    int64_t taille() const;
    // The system's name (UTF-8 on Linux; on Windows UTF-8 of its UTF-16),
    // for the rare caller that must go on from it.
    const char* nom_systeme() const { return nom_systeme_; }

private:
    friend int lister_repertoire(const std::string&, const std::function<bool(const Tentree_listee&)>&);
    void connaitre() const;

    const void* lecture_ = nullptr;  // the listing's own state, in the system's form
    const char* nom_systeme_ = "";
    std::string nom_;
    bool representable_ = false;
    bool cache_ = false;
    mutable int type_ = 0;  // 0 unknown, 1 file, 2 folder, 3 broken
    mutable int64_t taille_ = -1;
};

// Calls visiter for every entry of the folder, "." and ".." included, in the
// order the file system gives them; visiter returns false to stop early.
// Returns 0, or the error number when the folder cannot be listed.
[[nodiscard]] int lister_repertoire(const std::string& chemin, const std::function<bool(const Tentree_listee&)>& visiter);

struct Tentree {
    std::string nom;
    int64_t taille = 0;
    bool repertoire = false;
    bool cache = false;
};
// The representable entries of a folder, "." and ".." left out; empty when it
// cannot be listed.
std::vector<Tentree> lister(const std::string& chemin);

bool existe(const std::string& chemin);
bool fichier_existe(const std::string& chemin);
bool repertoire_existe(const std::string& chemin);
// A missing file is no error.
[[nodiscard]] int supprimer_fichier(const std::string& chemin);
[[nodiscard]] int renommer(const std::string& ancien, const std::string& nouveau);
// Like renommer, but whatever stands at nouveau, an empty folder included, is
// never replaced: EEXIST then.
[[nodiscard]] int renommer_sans_remplacer(const std::string& ancien, const std::string& nouveau);
[[nodiscard]] int creer_repertoire(const std::string& chemin);
// The folder and every missing folder above it; one that exists is no error.
[[nodiscard]] int creer_repertoires(const std::string& chemin);
// Creates an empty file unless one of that name exists, in one step: a file
// that appears meanwhile is never replaced. 0 also when it was there already.
[[nodiscard]] int creer_fichier_vide_si_absent(const std::string& chemin);
// -1 when the file does not exist.
int64_t taille_fichier(const std::string& chemin);
// Seconds since 1970 (UTC); nothing when the file does not exist.
std::optional<int64_t> date_modification(const std::string& chemin);

enum class fin_de_ligne {
    // Lists loaded whole: a line ends at CR, LF or CR LF; a last line without
    // its end is kept; an empty file gives no line.
    liste,
    // Files read line by line: a line ends at CR, which may be followed by LF;
    // a lone LF belongs to the line; the byte 1A ends the file.
    texte,
};
std::vector<std::string> decouper_lignes(std::string_view contenu, fin_de_ligne regle);
// Raise erreur_es when an existing file cannot be read.
std::string lire_fichier(const std::string& chemin);
std::vector<std::string> lire_lignes(const std::string& chemin, fin_de_ligne regle);

// Writes a file whole: into a temporary file beside it, then renamed over it,
// so that a crash or a full disk never leaves half a file.
class Tecriture_atomique {
public:
    explicit Tecriture_atomique(const std::string& chemin);  // raises erreur_es
    ~Tecriture_atomique();                                   // discards unless validated
    Tecriture_atomique(const Tecriture_atomique&) = delete;
    Tecriture_atomique& operator=(const Tecriture_atomique&) = delete;
    void ecrire(const void* octets, std::size_t n);  // raises erreur_es
    void ecrire(std::string_view texte) { ecrire(texte.data(), texte.size()); }
    void valider();  // raises erreur_es

private:
    void vider();
    std::string cible_;
    std::string temporaire_;
    int fd_ = -1;
    std::string tampon_;
};
// Deletes in dossier the temporary files that writes of the files named in
// noms left when the program was killed midway (the names Tecriture_atomique
// gives them, regular files only). Returns how many went.
int supprimer_temporaires_abandonnes(const std::string& dossier, const std::vector<std::string>& noms);
void ecrire_fichier(const std::string& chemin, std::string_view contenu);
// Each line followed by CR LF; an empty list gives an empty file.
void ecrire_lignes(const std::string& chemin, const std::vector<std::string>& lignes);

// Opens a file to read, never waiting on it: only a regular file is opened
// (a FIFO, a device or a socket would block or never end). Returns 0 and the
// descriptor in fd, the caller's to close; else the error number, or
// pas_un_fichier_ordinaire, and fd -1.
constexpr int pas_un_fichier_ordinaire = -1;
[[nodiscard]] int ouvrir_fichier_ordinaire(const std::string& chemin, int& fd);

// The standard input and outputs that the starting program left closed
// (an idle timer may start its locker so) are opened on /dev/null: the next
// file or connection opened would take their numbers, and what is written to
// the error output (Qt's warnings) would land in it (the X connection, which
// then stalls). First thing in main, before any other file is opened.
void ouvrir_les_sorties_standard_fermees();
// The same as a stream for reading; nullptr when it cannot be opened.
std::FILE* ouvrir_flux_ordinaire(const std::string& chemin);
// The cause of a failed opening, in French, for messages that name it.
std::string cause_echec_ouverture(int code);

// The longest path, in the system's bytes, that it opens by its full name
// (PATH_MAX less the end of the string; on Windows, what the \\?\ form of a
// path allows, counted in bytes of its UTF-8, never fewer than its UTF-16 units).
std::size_t longueur_max_chemin_systeme();

// The system's form of a Windows-1252 path, in UTF-8 (which on Windows the
// file code turns into UTF-16): a path under a folder retained below goes
// back to that folder's own bytes.
std::string chemin_systeme(const std::string& chemin);
// A folder the program names by chemin (an approximate Windows-1252 form) but
// whose system name is systeme: the data and configuration folders keep the
// bytes they have, whatever their names hold.
void retenir_forme_systeme(const std::string& chemin, const std::string& systeme);
