// The file system of Windows, through the wide-character API: Windows-1252
// paths become UTF-16 here, and names found on disk come back from it.
#include "platform/fichiers.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "platform/cp1252.h"
#include "platform/dossier_donnees.h"
#include "platform/identite_fichier.h"
#include "platform/windows_fichiers.h"

namespace {

std::wstring en_wstring(std::u16string_view texte)
{
    return std::wstring(reinterpret_cast<const wchar_t*>(texte.data()), texte.size());
}

// Below this length every call takes a path as it is (CreateDirectoryW
// stops at 248, the others at 260).
constexpr std::size_t longueur_sans_prefixe = 247;
// The \\?\ form's limit, less its prefix and the end of the string.
constexpr std::size_t longueur_max_large = 32767 - 8 - 1;

std::wstring prefixe_long(std::wstring chemin)
{
    if (chemin.size() < longueur_sans_prefixe || chemin.starts_with(L"\\\\?\\") || chemin.starts_with(L"\\\\.\\"))
        return chemin;
    // The \\?\ form is taken as it stands ('/', "." and ".." included):
    // made full and clean first.
    const DWORD n = ::GetFullPathNameW(chemin.c_str(), 0, nullptr, nullptr);
    if (n == 0) return chemin;
    std::wstring complet(n, L'\0');
    const DWORD m = ::GetFullPathNameW(chemin.c_str(), n, complet.data(), nullptr);
    if (m == 0 || m >= n) return chemin;
    complet.resize(m);
    if (complet.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + complet.substr(2);
    return L"\\\\?\\" + complet;
}

// What GetFileAttributesExW tells, links followed as stat does.
struct Tinfos {
    DWORD attributs = 0;
    int64_t taille = 0;
    FILETIME modification{};
};

bool infos_suivies(const std::wstring& chemin, Tinfos& infos)
{
    WIN32_FILE_ATTRIBUTE_DATA a{};
    if (!::GetFileAttributesExW(chemin.c_str(), GetFileExInfoStandard, &a)) return false;
    if ((a.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        infos.attributs = a.dwFileAttributes;
        infos.taille = (static_cast<int64_t>(a.nFileSizeHigh) << 32) | a.nFileSizeLow;
        infos.modification = a.ftLastWriteTime;
        return true;
    }
    // A link or a junction: what it leads to, through a handle that follows it.
    HANDLE h = ::CreateFileW(chemin.c_str(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION i{};
    const bool ok = ::GetFileInformationByHandle(h, &i) != 0;
    ::CloseHandle(h);
    if (!ok) return false;
    infos.attributs = i.dwFileAttributes;
    infos.taille = (static_cast<int64_t>(i.nFileSizeHigh) << 32) | i.nFileSizeLow;
    infos.modification = i.ftLastWriteTime;
    return true;
}

bool infos_chemin(const std::string& chemin, Tinfos& infos)
{
    return infos_suivies(chemin_large(chemin), infos);
}

int code_ou_zero(BOOL reussi)
{
    return reussi ? 0 : derniere_erreur();
}

// The state of one listing, which an entry reaches to learn more of itself.
struct Tlecture {
    std::wstring dossier;  // with its final separator
    const wchar_t* nom = L"";
};

}  // namespace

int errno_de_win32(unsigned long erreur)
{
    switch (erreur) {
    case ERROR_SUCCESS: return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_UNIT:
    case ERROR_NO_MORE_FILES: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_CURRENT_DIRECTORY:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_DELETE_PENDING: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DIR_NOT_EMPTY: return ENOTEMPTY;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
    case ERROR_NEGATIVE_SEEK: return EINVAL;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return EPIPE;
    case ERROR_BUSY:
    case ERROR_PIPE_BUSY: return EBUSY;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION: return ENOSYS;
    default: return EIO;
    }
}

int derniere_erreur()
{
    return errno_de_win32(::GetLastError());
}

int errno_sur(const std::wstring& chemin, unsigned long erreur)
{
    if (erreur == ERROR_ACCESS_DENIED) {
        const DWORD a = ::GetFileAttributesW(chemin.c_str());
        if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
    }
    return errno_de_win32(erreur);
}

std::wstring chemin_large(const std::string& chemin)
{
    return prefixe_long(en_wstring(utf8_vers_utf16(chemin_systeme(chemin))));
}

std::size_t longueur_max_chemin_systeme()
{
    return longueur_max_large;
}

// --- listing -------------------------------------------------------------

void Tentree_listee::connaitre() const
{
    const auto* l = static_cast<const Tlecture*>(lecture_);
    Tinfos infos;
    if (!infos_suivies(prefixe_long(l->dossier + l->nom), infos)) {
        type_ = 3;  // a broken link, or an entry gone since it was listed
        taille_ = 0;
        return;
    }
    const bool dossier = (infos.attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
    type_ = dossier ? 2 : 1;
    taille_ = dossier ? 0 : infos.taille;
}

int lister_repertoire(const std::string& chemin, const std::function<bool(const Tentree_listee&)>& visiter)
{
    // "" would list the current folder; Linux lists nothing by that name.
    if (chemin.empty()) return ENOENT;
    Tlecture lecture;
    lecture.dossier = en_wstring(utf8_vers_utf16(chemin_systeme(chemin)));
    if (!lecture.dossier.empty() && lecture.dossier.back() != L'\\' && lecture.dossier.back() != L'/' &&
        lecture.dossier.back() != L':')
        lecture.dossier += L'\\';
    WIN32_FIND_DATAW d{};
    HANDLE h = ::FindFirstFileExW(prefixe_long(lecture.dossier + L'*').c_str(), FindExInfoBasic, &d,
                                  FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    bool vide = false;
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD erreur = ::GetLastError();
        // Nothing matched: a folder with no entry at all (a drive's empty root).
        Tinfos infos;
        if (erreur != ERROR_FILE_NOT_FOUND || !infos_suivies(prefixe_long(lecture.dossier), infos) ||
            (infos.attributs & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return erreur == ERROR_FILE_NOT_FOUND ? ENOENT : errno_de_win32(erreur);
        vide = true;
    }
    Tentree_listee entree;
    entree.lecture_ = &lecture;
    std::string nom_systeme;
    const auto donner = [&](const wchar_t* nom, DWORD attributs, int64_t taille) {
        lecture.nom = nom;
        const std::u16string_view u(reinterpret_cast<const char16_t*>(nom));
        nom_systeme = utf16_vers_utf8(u);
        entree.nom_systeme_ = nom_systeme.c_str();
        if (auto n = utf16_vers_cp1252(u)) {
            entree.nom_ = std::move(*n);
            entree.representable_ = true;
        } else {
            entree.nom_.clear();
            entree.representable_ = false;
        }
        const bool point = u == u"." || u == u"..";
        entree.cache_ = point || (attributs & FILE_ATTRIBUTE_HIDDEN) != 0;
        // The listing's own attributes save a question per entry; a link or
        // a junction is asked of the system so that it is followed.
        if (attributs & FILE_ATTRIBUTE_REPARSE_POINT) {
            entree.type_ = 0;
            entree.taille_ = -1;
        } else if (attributs & FILE_ATTRIBUTE_DIRECTORY) {
            entree.type_ = 2;
            entree.taille_ = 0;
        } else {
            entree.type_ = 1;
            entree.taille_ = taille;
        }
        return visiter(entree);
    };
    // A drive's root lists no "." nor "..": the walk counts them everywhere,
    // first, as Linux gives them (and Windows too where it gives them).
    const bool donnes_par_le_systeme = !vide && d.cFileName == std::wstring_view(L".");
    bool continuer = true;
    if (!donnes_par_le_systeme)
        continuer = donner(L".", FILE_ATTRIBUTE_DIRECTORY, 0) && donner(L"..", FILE_ATTRIBUTE_DIRECTORY, 0);
    if (!vide) {
        bool premiere = true;
        while (continuer) {
            if (!premiere && !::FindNextFileW(h, &d)) break;
            premiere = false;
            const std::wstring_view nom(d.cFileName);
            if (!donnes_par_le_systeme && (nom == L"." || nom == L"..")) continue;
            const int64_t taille = (static_cast<int64_t>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
            continuer = donner(d.cFileName, d.dwFileAttributes, taille);
        }
        ::FindClose(h);
    }
    return 0;
}

std::optional<Tidentite> identite_repertoire(const std::string& chemin)
{
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder, and follows a junction to it.
    HANDLE h = ::CreateFileW(chemin_large(chemin).c_str(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION i{};
    const bool ok = ::GetFileInformationByHandle(h, &i) != 0;
    ::CloseHandle(h);
    if (!ok || (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return std::nullopt;
    const uint64_t numero = (static_cast<uint64_t>(i.nFileIndexHigh) << 32) | i.nFileIndexLow;
    // A file system without file numbers gives 0 for all: no guard then.
    if (numero == 0) return std::nullopt;
    return Tidentite{i.dwVolumeSerialNumber, numero};
}

// --- single files ------------------------------------------------------------

bool existe(const std::string& chemin)
{
    Tinfos infos;
    return infos_chemin(chemin, infos);
}

bool fichier_existe(const std::string& chemin)
{
    Tinfos infos;
    return infos_chemin(chemin, infos) && (infos.attributs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool repertoire_existe(const std::string& chemin)
{
    Tinfos infos;
    return infos_chemin(chemin, infos) && (infos.attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int supprimer_fichier(const std::string& chemin)
{
    const std::wstring large = chemin_large(chemin);
    if (::DeleteFileW(large.c_str())) return 0;
    const DWORD erreur = ::GetLastError();
    if (erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND) return 0;
    return errno_sur(large, erreur);
}

int renommer(const std::string& ancien, const std::string& nouveau)
{
    return code_ou_zero(
        ::MoveFileExW(chemin_large(ancien).c_str(), chemin_large(nouveau).c_str(), MOVEFILE_REPLACE_EXISTING));
}

int renommer_sans_remplacer(const std::string& ancien, const std::string& nouveau)
{
    const std::wstring de = chemin_large(ancien);
    const std::wstring vers = chemin_large(nouveau);
    // "a.jpg" to "A.JPG" is the same name here: the system would rename it
    // in place, and a caller that asked never to replace gets told so.
    if (cle_chemin(ancien) == cle_chemin(nouveau)) return EEXIST;
    // The same file under another spelling (a short 8.3 name) likewise.
    if (::GetFileAttributesW(vers.c_str()) != INVALID_FILE_ATTRIBUTES) return EEXIST;
    // Without MOVEFILE_REPLACE_EXISTING the system refuses any target itself.
    return code_ou_zero(::MoveFileExW(de.c_str(), vers.c_str(), 0));
}

int creer_repertoire(const std::string& chemin)
{
    return code_ou_zero(::CreateDirectoryW(chemin_large(chemin).c_str(), nullptr));
}

namespace {

// The length of the part that is no folder to make: "C:\", "\\server\share\",
// "\".
std::size_t longueur_racine(const std::wstring& c)
{
    const auto sep = [](wchar_t x) { return x == L'\\' || x == L'/'; };
    if (c.size() >= 2 && c[1] == L':') return c.size() >= 3 && sep(c[2]) ? 3 : 2;
    if (c.size() >= 2 && sep(c[0]) && sep(c[1])) {
        std::size_t n = 2;
        for (int composants = 0; composants < 2 && n < c.size(); ++composants) {
            while (n < c.size() && !sep(c[n])) ++n;
            if (n < c.size()) ++n;
        }
        return n;
    }
    return !c.empty() && sep(c[0]) ? 1 : 0;
}

int creer_repertoires_larges(const std::wstring& chemin)
{
    const auto est_repertoire = [&] {
        const DWORD a = ::GetFileAttributesW(prefixe_long(chemin).c_str());
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
    };
    if (chemin.size() <= longueur_racine(chemin) || est_repertoire()) return 0;
    const std::size_t fin = chemin.find_last_of(L"\\/");
    if (fin != std::wstring::npos && fin >= longueur_racine(chemin))
        if (const int code = creer_repertoires_larges(chemin.substr(0, fin))) return code;
    const int code = code_ou_zero(::CreateDirectoryW(prefixe_long(chemin).c_str(), nullptr));
    // Made meanwhile by someone else: as good.
    return code == EEXIST && est_repertoire() ? 0 : code;
}

}  // namespace

int creer_repertoires(const std::string& chemin)
{
    std::wstring large = en_wstring(utf8_vers_utf16(chemin_systeme(chemin)));
    while (large.size() > longueur_racine(large) && (large.back() == L'\\' || large.back() == L'/')) large.pop_back();
    return creer_repertoires_larges(large);
}

int creer_fichier_vide_si_absent(const std::string& chemin)
{
    // CREATE_NEW: the test and the creation are one step.
    HANDLE h = ::CreateFileW(chemin_large(chemin).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD erreur = ::GetLastError();
        return erreur == ERROR_FILE_EXISTS || erreur == ERROR_ALREADY_EXISTS ? 0 : errno_de_win32(erreur);
    }
    ::CloseHandle(h);
    return 0;
}

int64_t taille_fichier(const std::string& chemin)
{
    Tinfos infos;
    if (!infos_chemin(chemin, infos)) return -1;
    return (infos.attributs & FILE_ATTRIBUTE_DIRECTORY) ? 0 : infos.taille;
}

std::optional<int64_t> date_modification(const std::string& chemin)
{
    Tinfos infos;
    if (!infos_chemin(chemin, infos)) return std::nullopt;
    // Hundreds of nanoseconds since 1601, to seconds since 1970, rounded down.
    const int64_t t = static_cast<int64_t>((static_cast<uint64_t>(infos.modification.dwHighDateTime) << 32) |
                                           infos.modification.dwLowDateTime) -
                      116444736000000000LL;
    return t >= 0 ? t / 10000000 : -((-t + 9999999) / 10000000);
}

int ouvrir_fichier_ordinaire(const std::string& chemin, int& fd)
{
    fd = -1;
    const std::wstring large = chemin_large(chemin);
    // The device namespace (\\.\pipe\x, \\.\COM1) holds no ordinary file.
    if (large.starts_with(L"\\\\.\\") || large.starts_with(L"\\\\?\\GLOBALROOT")) return pas_un_fichier_ordinaire;
    const DWORD attributs = ::GetFileAttributesW(large.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES) {
        const DWORD erreur = ::GetLastError();
        // "CON" or "NUL" answer no attributes on some systems: they are devices anyway.
        if (erreur != ERROR_FILE_NOT_FOUND && erreur != ERROR_PATH_NOT_FOUND && erreur != ERROR_ACCESS_DENIED &&
            erreur != ERROR_SHARING_VIOLATION)
            return pas_un_fichier_ordinaire;
        return errno_de_win32(erreur);
    }
    if (attributs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return pas_un_fichier_ordinaire;
    HANDLE h = ::CreateFileW(large.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return derniere_erreur();
    // A name that reached a console, a pipe or a port after all.
    BY_HANDLE_FILE_INFORMATION i{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &i) ||
        (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(h);
        return pas_un_fichier_ordinaire;
    }
    fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(h);
        return EMFILE;
    }
    return 0;
}

std::FILE* ouvrir_flux_ordinaire(const std::string& chemin)
{
    int fd = -1;
    if (ouvrir_fichier_ordinaire(chemin, fd) != 0) return nullptr;
    std::FILE* flux = ::_fdopen(fd, "rb");
    if (!flux) static_cast<void>(::_close(fd));
    return flux;
}

// --- atomic writes -------------------------------------------------------------

namespace {

// Six letters or digits, as mkstemp puts in place of its X.
std::string six_aleatoires()
{
    static std::atomic<uint64_t> compteur{0};
    static const uint64_t graine = [] {
        std::random_device hasard;
        return (static_cast<uint64_t>(hasard()) << 32) ^ hasard() ^ ::GetTickCount64() ^
               (static_cast<uint64_t>(::GetCurrentProcessId()) << 40);
    }();
    std::mt19937_64 tirage(graine + 0x9E3779B97F4A7C15ULL * ++compteur);
    static constexpr char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string s(6, 'X');
    for (char& c : s) c = lettres[tirage() % 62];
    return s;
}

}  // namespace

namespace {

// FILE_RENAME_INFO with the flags of its extended form (Windows 10 1709).
struct Trenommage_etendu {
    DWORD drapeaux;
    HANDLE racine;
    DWORD longueur;
    WCHAR nom[1];
};
constexpr int classe_renommage_etendu = 22;  // FileRenameInfoEx
constexpr DWORD remplacer_si_existe = 0x1;    // FILE_RENAME_FLAG_REPLACE_IF_EXISTS
constexpr DWORD semantique_posix = 0x2;       // FILE_RENAME_FLAG_POSIX_SEMANTICS

// A target another program holds open (sharing its deletion, as this one's
// readers do) refuses the classic replacement; the POSIX form of the rename
// replaces it as Linux does, the reader keeping what it opened. False where
// the system has no such form.
bool remplacer_cible_ouverte(const std::wstring& temporaire, const std::wstring& cible)
{
    const HANDLE h = ::CreateFileW(temporaire.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const std::size_t octets = offsetof(Trenommage_etendu, nom) + (cible.size() + 1) * sizeof(WCHAR);
    std::vector<unsigned char> tampon(octets, 0);
    auto* r = reinterpret_cast<Trenommage_etendu*>(tampon.data());
    r->drapeaux = remplacer_si_existe | semantique_posix;
    r->longueur = static_cast<DWORD>(cible.size() * sizeof(WCHAR));
    std::memcpy(r->nom, cible.c_str(), (cible.size() + 1) * sizeof(WCHAR));
    const bool fait = ::SetFileInformationByHandle(h, static_cast<FILE_INFO_BY_HANDLE_CLASS>(classe_renommage_etendu),
                                                   r, static_cast<DWORD>(octets)) != 0;
    ::CloseHandle(h);
    return fait;
}

}  // namespace

Tecriture_atomique::Tecriture_atomique(const std::string& chemin) : cible_(chemin_systeme(chemin))
{
    // The same naming as on Linux, so that supprimer_temporaires_abandonnes
    // finds what a killed program left.
    for (int essai = 0; essai < 100; ++essai) {
        temporaire_ = cible_ + "." + six_aleatoires();
        HANDLE h = ::CreateFileW(prefixe_long(en_wstring(utf8_vers_utf16(temporaire_))).c_str(), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD erreur = ::GetLastError();
            if (erreur == ERROR_FILE_EXISTS || erreur == ERROR_ALREADY_EXISTS) continue;
            throw erreur_es(errno_de_win32(erreur));
        }
        fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
        if (fd_ < 0) {
            ::CloseHandle(h);
            ::DeleteFileW(prefixe_long(en_wstring(utf8_vers_utf16(temporaire_))).c_str());
            throw erreur_es(EMFILE);
        }
        return;
    }
    throw erreur_es(EEXIST);
}

Tecriture_atomique::~Tecriture_atomique()
{
    if (fd_ >= 0) {
        ::_close(fd_);
        ::DeleteFileW(prefixe_long(en_wstring(utf8_vers_utf16(temporaire_))).c_str());
    }
}

void Tecriture_atomique::vider()
{
    const HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd_));
    const char* p = tampon_.data();
    std::size_t reste = tampon_.size();
    while (reste > 0) {
        const DWORD demande = reste > 0x40000000 ? 0x40000000 : static_cast<DWORD>(reste);
        DWORD ecrits = 0;
        if (!::WriteFile(h, p, demande, &ecrits, nullptr)) throw erreur_es(derniere_erreur());
        p += ecrits;
        reste -= ecrits;
    }
    tampon_.clear();
}

void Tecriture_atomique::valider()
{
    vider();
    const std::wstring temporaire = prefixe_long(en_wstring(utf8_vers_utf16(temporaire_)));
    if (!::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_)))) throw erreur_es(derniere_erreur());
    const int fd = fd_;
    fd_ = -1;
    if (::_close(fd) != 0) {
        ::DeleteFileW(temporaire.c_str());
        throw erreur_es(EIO);
    }
    const std::wstring cible = prefixe_long(en_wstring(utf8_vers_utf16(cible_)));
    if (!::MoveFileExW(temporaire.c_str(), cible.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD erreur = ::GetLastError();
        const int code = errno_sur(cible, erreur);
        if (code != EACCES || !remplacer_cible_ouverte(temporaire, cible)) {
            ::DeleteFileW(temporaire.c_str());
            throw erreur_es(code);
        }
    }
}

void ouvrir_les_sorties_standard_fermees()
{
    // Nothing to do here: the C runtime keeps descriptors 0 to 2 for the
    // standard streams even when the program was given no standard handles
    // (a GUI program, or a saver started by the system), so no file opened
    // later can take their numbers, and what is written to them is lost.
}
