// The file system of Linux: names in UTF-8, converted from and to
// Windows-1252 here.
#include "platform/fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/cp1252.h"
#include "platform/identite_fichier.h"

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

std::size_t longueur_max_chemin_systeme()
{
    return PATH_MAX - 1;
}

// --- listing -------------------------------------------------------------

void Tentree_listee::connaitre() const
{
    struct stat st {};
    if (::fstatat(*static_cast<const int*>(lecture_), nom_systeme_, &st, 0) != 0) {
        type_ = 3;  // a broken link, or an entry gone since it was listed
        taille_ = 0;
        return;
    }
    type_ = S_ISDIR(st.st_mode) ? 2 : 1;
    taille_ = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
}

int lister_repertoire(const std::string& chemin, const std::function<bool(const Tentree_listee&)>& visiter)
{
    DIR* dossier = ::opendir(chemin_systeme(chemin).c_str());
    if (!dossier) return errno;
    const int fd = ::dirfd(dossier);
    Tentree_listee entree;
    entree.lecture_ = &fd;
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

std::optional<Tidentite> identite_repertoire(const std::string& chemin)
{
    struct stat st {};
    if (::stat(chemin_systeme(chemin).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return Tidentite{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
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

int creer_fichier_vide_si_absent(const std::string& chemin)
{
    const int fd = ::open(chemin_systeme(chemin).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? 0 : errno;
    ::close(fd);
    return 0;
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

void ouvrir_les_sorties_standard_fermees()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number: fd itself, the ones below being open.
        const int nul = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (nul != -1 && nul != fd) ::close(nul);
    }
}
