// Watches what reaches the screen: polls a few small zones of the X root
// window (every millisecond by default) and stamps what it sees on
// CLOCK_MONOTONIC, the clock every process of the machine reads, so that the
// stamps can be set against those another process prints.
//
//   sonde_ecran [OPTIONS] changements
//   sonde_ecran [OPTIONS] premiere [-- COMMANDE ARGUMENTS...]
//
// Options:
//   -d AFFICHAGE   the X display (default $DISPLAY)
//   -z X,Y,L,H     a zone to sample, in root-window pixels; repeatable. Default:
//                  nine zones of 16 x 16 around the centre, 200 px apart across
//                  and 300 px apart down (all inside a photo fitted to the
//                  screen, portrait or landscape, clear of the captions)
//   -p MICROSEC    the poll period (default 1000; a poll that takes longer is
//                  followed by the next at once)
//   -t SECONDES    gives up after that long (default 60): exit status 1
//   -e ECART       how far, per channel, a pixel may be from black or from the
//                  start-up grey (128,128,128) and still count as it (default 6)
//   -l             premiere with a command: leaves it running at the end
//                  (default: SIGTERM, then its end is waited for)
//   -s             the zones read one by one, other clients served between
//                  them. By default the server is grabbed for the length of a
//                  poll (about 70 us for the nine zones): a picture put while
//                  the zones were being read would otherwise be seen half, and
//                  counted as two changes
//
// Every line on standard output starts with a word, then stamps in seconds
// of CLOCK_MONOTONIC (6 decimals). A zone's class is "noir" or "gris" when
// 90 % of its pixels are within ECART of that colour, "photo" when fewer than
// 10 % are within ECART of either, else "mixte"; a poll's class is that of
// all its zones when they agree, else "mixte". A poll's
// stamp is taken when its last zone has come back: what it saw was on the
// screen by then, and not yet at the previous poll's start.
//
//   pret T                      the first poll is made: the watch is on
//   lancement T                 premiere with a command: just before its fork
//   changement T T_PREC CLASSE SIGNATURE
//                               changements: a poll whose pixels differ from the
//                               previous poll's (T_PREC: the previous poll's
//                               start); SIGNATURE is a hash of the pixels
//   premiere T T_PREC           premiere: the first poll whose zones are all
//                               "photo" (then exits 0); with a command, also
//                               "depuis_lancement MS"
//   fin N_POLLS PERIODE_MEDIANE_US PERIODE_MAX_US DUREE_MEDIANE_US
//                               on standard error at the end: the polls made, the
//                               time between two, the time one takes
//
// changements runs until SIGINT or SIGTERM (exit 0) or its time-out.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

volatile std::sig_atomic_t arreter = 0;

void sur_signal(int)
{
    arreter = 1;
}

int64_t maintenant_ns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

void attendre_jusqu_a(int64_t ns)
{
    const timespec t{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0 && !arreter) {
    }
}

std::string secondes(int64_t ns)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%lld.%06lld", static_cast<long long>(ns / 1'000'000'000),
                  static_cast<long long>(ns % 1'000'000'000 / 1000));
    return texte;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage : sonde_ecran [-d AFFICHAGE] [-z X,Y,L,H]... [-p MICROSEC] [-t SECONDES] [-e ECART] [-l] [-s]\n"
                 "                    changements | premiere [-- COMMANDE ARGUMENTS...]\n");
    std::exit(2);
}

struct Tzone {
    int x, y, largeur, hauteur;
};

enum class Tclasse { noir, gris, photo, mixte };

const char* nom(Tclasse c)
{
    switch (c) {
    case Tclasse::noir: return "noir";
    case Tclasse::gris: return "gris";
    case Tclasse::photo: return "photo";
    case Tclasse::mixte: return "mixte";
    }
    return "?";
}

// One zone read from the root window, through shared memory when the server
// offers it (no copy of the pixels down the socket), else by XGetImage.
class Tlecteur_zone {
public:
    Tlecteur_zone(Display* d, const Tzone& z, bool shm) : d_(d), zone_(z)
    {
        if (!shm) return;
        const int ecran = DefaultScreen(d);
        image_ = XShmCreateImage(d, DefaultVisual(d, ecran), static_cast<unsigned>(DefaultDepth(d, ecran)), ZPixmap,
                                 nullptr, &segment_, static_cast<unsigned>(z.largeur), static_cast<unsigned>(z.hauteur));
        if (!image_) return;
        segment_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height,
                                IPC_CREAT | 0600);
        if (segment_.shmid < 0) {
            XDestroyImage(image_);
            image_ = nullptr;
            return;
        }
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        XShmAttach(d, &segment_);
        XSync(d, False);
        // Gone from the system once both sides have detached, even after a crash.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
    ~Tlecteur_zone()
    {
        if (!image_) return;
        if (segment_.shmaddr) {
            XShmDetach(d_, &segment_);
            shmdt(segment_.shmaddr);
            image_->data = nullptr;
        }
        XDestroyImage(image_);
    }
    Tlecteur_zone(const Tlecteur_zone&) = delete;
    Tlecteur_zone& operator=(const Tlecteur_zone&) = delete;

    // The zone's pixels as 0xRRGGBB, appended.
    bool lire(std::vector<uint32_t>& pixels)
    {
        const Window racine = DefaultRootWindow(d_);
        XImage* image = image_;
        if (image_ && segment_.shmaddr) {
            if (!XShmGetImage(d_, racine, image_, zone_.x, zone_.y, AllPlanes)) return false;
        } else {
            image = XGetImage(d_, racine, zone_.x, zone_.y, static_cast<unsigned>(zone_.largeur),
                              static_cast<unsigned>(zone_.hauteur), AllPlanes, ZPixmap);
            if (!image) return false;
        }
        for (int y = 0; y < zone_.hauteur; ++y)
            for (int x = 0; x < zone_.largeur; ++x)
                pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
        if (image != image_) XDestroyImage(image);
        return true;
    }

private:
    Display* d_;
    Tzone zone_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
};

bool proche(uint32_t p, int gris, int ecart)
{
    const int r = static_cast<int>(p >> 16 & 0xFF), v = static_cast<int>(p >> 8 & 0xFF), b = static_cast<int>(p & 0xFF);
    return std::abs(r - gris) <= ecart && std::abs(v - gris) <= ecart && std::abs(b - gris) <= ecart;
}

Tclasse classe_zone(const uint32_t* p, std::size_t n, int ecart)
{
    std::size_t noirs = 0, gris = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (proche(p[i], 0, ecart)) ++noirs;
        else if (proche(p[i], 128, ecart)) ++gris;
    }
    if (noirs * 10 >= n * 9) return Tclasse::noir;
    if (gris * 10 >= n * 9) return Tclasse::gris;
    if ((noirs + gris) * 10 >= n) return Tclasse::mixte;
    return Tclasse::photo;
}

uint64_t signature(const std::vector<uint32_t>& pixels)
{
    uint64_t h = 0xcbf29ce484222325;  // FNV-1a
    for (uint32_t p : pixels)
        for (int k = 0; k < 3; ++k) {
            h ^= p >> (8 * k) & 0xFF;
            h *= 0x100000001b3;
        }
    return h;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* affichage = nullptr;
    std::vector<Tzone> zones;
    int64_t periode_ns = 1'000'000;
    int64_t delai_ns = 60'000'000'000;
    int ecart = 6;
    bool laisser = false;
    bool saisir = true;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string o = argv[i];
        if (o == "-l") {
            laisser = true;
            continue;
        }
        if (o == "-s") {
            saisir = false;
            continue;
        }
        if (i + 1 >= argc) usage();
        const char* v = argv[++i];
        if (o == "-d") {
            affichage = v;
        } else if (o == "-z") {
            Tzone z{};
            if (std::sscanf(v, "%d,%d,%d,%d", &z.x, &z.y, &z.largeur, &z.hauteur) != 4 || z.largeur <= 0 ||
                z.hauteur <= 0)
                usage();
            zones.push_back(z);
        } else if (o == "-p") {
            periode_ns = std::atoll(v) * 1000;
        } else if (o == "-t") {
            delai_ns = static_cast<int64_t>(std::atof(v) * 1e9);
        } else if (o == "-e") {
            ecart = std::atoi(v);
        } else {
            usage();
        }
    }
    if (i >= argc) usage();
    const std::string mode = argv[i++];
    if (mode != "changements" && mode != "premiere") usage();
    char** commande = nullptr;
    if (i < argc) {
        if (mode != "premiere" || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc) usage();
        commande = argv + i + 1;
    }

    Display* d = XOpenDisplay(affichage);
    if (!d) {
        std::fprintf(stderr, "sonde_ecran : affichage %s introuvable\n", affichage ? affichage : "(DISPLAY)");
        return 2;
    }
    const int L = DisplayWidth(d, DefaultScreen(d)), H = DisplayHeight(d, DefaultScreen(d));
    if (zones.empty())
        for (int dy : {-300, 0, 300})
            for (int dx : {-200, 0, 200}) zones.push_back({L / 2 + dx - 8, H / 2 + dy - 8, 16, 16});
    for (const Tzone& z : zones)
        if (z.x < 0 || z.y < 0 || z.x + z.largeur > L || z.y + z.hauteur > H) {
            std::fprintf(stderr, "sonde_ecran : zone %d,%d,%d,%d hors de l'écran %dx%d\n", z.x, z.y, z.largeur,
                         z.hauteur, L, H);
            return 2;
        }
    const bool shm = XShmQueryExtension(d);
    std::vector<std::unique_ptr<Tlecteur_zone>> lecteurs;
    for (const Tzone& z : zones) lecteurs.push_back(std::make_unique<Tlecteur_zone>(d, z, shm));

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::signal(SIGINT, sur_signal);
    std::signal(SIGTERM, sur_signal);

    std::vector<uint32_t> pixels, precedents;
    std::vector<std::size_t> debut_zone;
    std::vector<int64_t> periodes, durees;
    pid_t enfant = -1;
    int64_t lancement = 0;
    int64_t debut_prec = 0, fin_prec = 0;
    const int64_t debut = maintenant_ns();
    int statut = 1;
    for (int64_t prochain = debut; !arreter; prochain += periode_ns) {
        const int64_t t0 = maintenant_ns();
        if (t0 - debut > delai_ns) break;
        if (prochain < t0) prochain = t0;  // late: the next poll at once, no catching up
        attendre_jusqu_a(prochain);
        const int64_t debut_poll = maintenant_ns();
        pixels.clear();
        debut_zone.clear();
        bool lu = true;
        if (saisir) XGrabServer(d);
        for (const auto& l : lecteurs) {
            debut_zone.push_back(pixels.size());
            lu = lu && l->lire(pixels);
        }
        if (saisir) {
            XUngrabServer(d);
            XFlush(d);
        }
        const int64_t t = maintenant_ns();
        if (!lu) {
            std::fprintf(stderr, "sonde_ecran : lecture de l'écran impossible\n");
            statut = 2;
            break;
        }
        if (fin_prec) periodes.push_back(t - fin_prec);
        durees.push_back(t - debut_poll);
        debut_zone.push_back(pixels.size());
        Tclasse classe = Tclasse::mixte;
        for (std::size_t k = 0; k + 1 < debut_zone.size(); ++k) {
            const Tclasse c = classe_zone(pixels.data() + debut_zone[k], debut_zone[k + 1] - debut_zone[k], ecart);
            classe = k == 0 || c == classe ? c : Tclasse::mixte;
        }
        if (!fin_prec) {
            std::printf("pret %s\n", secondes(t).c_str());
            if (commande) {
                lancement = maintenant_ns();
                std::printf("lancement %s\n", secondes(lancement).c_str());
                std::fflush(stdout);
                enfant = fork();
                if (enfant == 0) {
                    execvp(commande[0], commande);
                    std::perror(commande[0]);
                    _exit(127);
                }
            }
        }
        if (mode == "changements") {
            if (fin_prec && pixels != precedents)
                std::printf("changement %s %s %s %016llx\n", secondes(t).c_str(), secondes(debut_prec).c_str(),
                            nom(classe), static_cast<unsigned long long>(signature(pixels)));
        } else if (classe == Tclasse::photo) {
            std::printf("premiere %s %s", secondes(t).c_str(), secondes(fin_prec ? debut_prec : debut_poll).c_str());
            if (commande) std::printf(" depuis_lancement %.3f", static_cast<double>(t - lancement) / 1e6);
            std::printf("\n");
            statut = 0;
            break;
        }
        precedents.swap(pixels);
        debut_prec = debut_poll;
        fin_prec = t;
    }
    if (mode == "changements" && arreter) statut = 0;

    std::sort(periodes.begin(), periodes.end());
    std::sort(durees.begin(), durees.end());
    const auto us = [](const std::vector<int64_t>& v, std::size_t k) {
        return v.empty() ? 0LL : static_cast<long long>(v[std::min(k, v.size() - 1)] / 1000);
    };
    std::fprintf(stderr, "fin %zu %lld %lld %lld\n", durees.size(), us(periodes, periodes.size() / 2),
                 us(periodes, periodes.size()), us(durees, durees.size() / 2));
    lecteurs.clear();
    XCloseDisplay(d);
    if (enfant > 0 && !laisser) {
        kill(enfant, SIGTERM);
        waitpid(enfant, nullptr, 0);
    }
    return statut;
}
