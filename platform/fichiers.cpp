#include "platform/fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/cp1252.h"

erreur_es::erreur_es(int code) : erreur_lumen("Erreur E/S " + std::to_string(code)), code_(code) {}

namespace {

// The folders whose system names Windows-1252 cannot hold (a home named
// "Łukasz"), each under the program's approximate form of its name. Read by
// the worker threads too.
std::mutex verrou_formes;
std::vector<std::pair<std::string, std::string>> formes_systeme;

}  // namespace

std::size_t longueur_max_chemin_systeme()
{
    return PATH_MAX - 1;
}

void retenir_forme_systeme(const std::string& chemin, const std::string& systeme)
{
    const std::lock_guard<std::mutex> garde(verrou_formes);
    for (auto& [programme, octets] : formes_systeme)
        if (programme == chemin) {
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
            if (chemin.compare(0, n, programme) == 0 && (chemin.size() == n || chemin[n] == '/'))
                return octets + cp1252_vers_utf8(std::string_view(chemin).substr(n));
        }
    }
    return cp1252_vers_utf8(chemin);
}

namespace {

bool stat_chemin(const std::string& chemin, struct stat& st)
{
    return ::stat(chemin_systeme(chemin).c_str(), &st) == 0;
}

int code_ou_zero(int resultat)
{
    return resultat == 0 ? 0 : errno;
}

}  // namespace

// --- listing -------------------------------------------------------------

void Tentree_listee::connaitre() const
{
    struct stat st {};
    if (::fstatat(dossier_fd_, nom_systeme_, &st, 0) != 0) {
        type_ = 3;  // a broken link, or an entry gone since it was listed
        taille_ = 0;
        return;
    }
    type_ = S_ISDIR(st.st_mode) ? 2 : 1;
    taille_ = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
}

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

int lister_repertoire(const std::string& chemin, const std::function<bool(const Tentree_listee&)>& visiter)
{
    DIR* dossier = ::opendir(chemin_systeme(chemin).c_str());
    if (!dossier) return errno;
    const int fd = ::dirfd(dossier);
    Tentree_listee entree;
    entree.dossier_fd_ = fd;
    while (true) {
        errno = 0;
        const dirent* d = ::readdir(dossier);
        if (!d) break;
        entree.nom_systeme_ = d->d_name;
        if (auto nom = utf8_vers_cp1252(d->d_name)) {
            entree.nom_ = std::move(*nom);
            entree.representable_ = true;
        } else {
            entree.nom_.clear();
            entree.representable_ = false;
        }
        entree.cache_ = d->d_name[0] == '.';
        entree.taille_ = -1;
        // The listing's own type saves a stat per entry; links and unknown
        // types are asked of the system so that links are followed.
        switch (d->d_type) {
        case DT_DIR: entree.type_ = 2; entree.taille_ = 0; break;
        case DT_REG: entree.type_ = 1; break;
        default: entree.type_ = 0; break;
        }
        if (!visiter(entree)) break;
    }
    ::closedir(dossier);
    return 0;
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

// --- single files ------------------------------------------------------------

bool existe(const std::string& chemin)
{
    struct stat st {};
    return stat_chemin(chemin, st);
}

bool fichier_existe(const std::string& chemin)
{
    struct stat st {};
    return stat_chemin(chemin, st) && !S_ISDIR(st.st_mode);
}

bool repertoire_existe(const std::string& chemin)
{
    struct stat st {};
    return stat_chemin(chemin, st) && S_ISDIR(st.st_mode);
}

int supprimer_fichier(const std::string& chemin)
{
    if (::unlink(chemin_systeme(chemin).c_str()) == 0 || errno == ENOENT) return 0;
    return errno;
}

int renommer(const std::string& ancien, const std::string& nouveau)
{
    return code_ou_zero(::rename(chemin_systeme(ancien).c_str(), chemin_systeme(nouveau).c_str()));
}

int renommer_sans_remplacer(const std::string& ancien, const std::string& nouveau)
{
    const std::string de = chemin_systeme(ancien);
    const std::string vers = chemin_systeme(nouveau);
    // rename(2) would put a folder in the place of an empty one; the kernel
    // refuses instead, with no moment between a test and the rename.
    if (::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, vers.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot refuse by itself: asked first.
    struct stat st {};
    if (::lstat(vers.c_str(), &st) == 0) return EEXIST;
    return code_ou_zero(::rename(de.c_str(), vers.c_str()));
}

int creer_repertoire(const std::string& chemin)
{
    return code_ou_zero(::mkdir(chemin_systeme(chemin).c_str(), 0777));
}

namespace {

// On the system's bytes: the folders above a retained one have no program form.
int creer_repertoires_systeme(const std::string& chemin)
{
    struct stat st {};
    const auto est_repertoire = [&] { return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode); };
    if (chemin.empty() || est_repertoire()) return 0;
    const std::size_t fin = chemin.find_last_of('/');
    if (fin != std::string::npos && fin > 0)
        if (const int code = creer_repertoires_systeme(chemin.substr(0, fin))) return code;
    const int code = code_ou_zero(::mkdir(chemin.c_str(), 0777));
    // Made meanwhile by someone else: as good.
    return code == EEXIST && est_repertoire() ? 0 : code;
}

}  // namespace

int creer_repertoires(const std::string& chemin)
{
    return creer_repertoires_systeme(chemin_systeme(chemin));
}

int64_t taille_fichier(const std::string& chemin)
{
    struct stat st {};
    if (!stat_chemin(chemin, st)) return -1;
    return static_cast<int64_t>(st.st_size);
}

std::optional<int64_t> date_modification(const std::string& chemin)
{
    struct stat st {};
    if (!stat_chemin(chemin, st)) return std::nullopt;
    return static_cast<int64_t>(st.st_mtime);
}

int ouvrir_fichier_ordinaire(const std::string& chemin, int& fd)
{
    fd = -1;
    // O_NONBLOCK: opening a FIFO with no writer would wait for one.
    const int ouvert = ::open(chemin_systeme(chemin).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (ouvert < 0) return errno;
    struct stat st {};
    if (::fstat(ouvert, &st) != 0) {
        const int code = errno;
        static_cast<void>(::close(ouvert));
        return code;
    }
    if (!S_ISREG(st.st_mode)) {
        static_cast<void>(::close(ouvert));
        return pas_un_fichier_ordinaire;
    }
    // Reads of a regular file never wait anyway; the flag goes back as usual.
    static_cast<void>(::fcntl(ouvert, F_SETFL, ::fcntl(ouvert, F_GETFL) & ~O_NONBLOCK));
    fd = ouvert;
    return 0;
}

std::FILE* ouvrir_flux_ordinaire(const std::string& chemin)
{
    int fd = -1;
    if (ouvrir_fichier_ordinaire(chemin, fd) != 0) return nullptr;
    std::FILE* flux = ::fdopen(fd, "rb");
    if (!flux) static_cast<void>(::close(fd));
    return flux;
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

int creer_fichier_vide_si_absent(const std::string& chemin)
{
    const int fd = ::open(chemin_systeme(chemin).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? 0 : errno;
    ::close(fd);
    return 0;
}

std::string lire_fichier(const std::string& chemin)
{
    const int fd = ::open(chemin_systeme(chemin).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw erreur_es(errno);
    std::string contenu;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) contenu.reserve(static_cast<std::size_t>(st.st_size));
    char tampon[65536];
    while (true) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            throw erreur_es(code);
        }
        if (n == 0) break;
        contenu.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return contenu;
}

std::vector<std::string> lire_lignes(const std::string& chemin, fin_de_ligne regle)
{
    return decouper_lignes(lire_fichier(chemin), regle);
}

// --- atomic writes -------------------------------------------------------------

Tecriture_atomique::Tecriture_atomique(const std::string& chemin) : cible_(chemin_systeme(chemin))
{
    temporaire_ = cible_ + ".XXXXXX";
    fd_ = ::mkstemp(temporaire_.data());
    if (fd_ < 0) throw erreur_es(errno);
    // mkstemp makes the file private; give it the mode a plain creation would.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    ::fchmod(fd_, 0666 & ~masque);
}

Tecriture_atomique::~Tecriture_atomique()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporaire_.c_str());
    }
}

void Tecriture_atomique::vider()
{
    const char* p = tampon_.data();
    std::size_t reste = tampon_.size();
    while (reste > 0) {
        const ssize_t n = ::write(fd_, p, reste);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw erreur_es(errno);
        }
        p += n;
        reste -= static_cast<std::size_t>(n);
    }
    tampon_.clear();
}

void Tecriture_atomique::ecrire(const void* octets, std::size_t n)
{
    tampon_.append(static_cast<const char*>(octets), n);
    if (tampon_.size() >= (1u << 20)) vider();
}

void Tecriture_atomique::valider()
{
    vider();
    if (::fsync(fd_) != 0) throw erreur_es(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporaire_.c_str());
        throw erreur_es(code);
    }
    if (::rename(temporaire_.c_str(), cible_.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporaire_.c_str());
        throw erreur_es(code);
    }
}

namespace {

// A temporary name of Tecriture_atomique for nom: nom, a dot, then the six
// letters or digits mkstemp puts in place of its X.
bool temporaire_de(std::string_view entree, std::string_view nom)
{
    constexpr std::size_t n_aleatoire = 6;
    if (entree.size() != nom.size() + 1 + n_aleatoire || !entree.starts_with(nom) || entree[nom.size()] != '.')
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
        const std::string chemin = dossier + "/" + nom;
        struct stat st {};
        // Never a folder or a link someone made under such a name.
        if (::lstat(chemin_systeme(chemin).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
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

void ouvrir_les_sorties_standard_fermees()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number: fd itself, the ones below being open.
        const int nul = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (nul != -1 && nul != fd) ::close(nul);
    }
}
