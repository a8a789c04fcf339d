// The floor of a frame reaching the screen: a bare X client that puts
// pictures already in memory, the size of the screen, into a window covering
// it (MIT-SHM, as Qt's own backing store does), with nothing drawn or
// scaled. What sonde_ecran sees of it is what any program pays for a frame.
//
//   plancher_ecran IMAGES PAUSE_MS
//
// IMAGES pictures, PAUSE_MS apart; consecutive pictures always differ (three
// of noise, in turn). At the end, on standard error, in the form
// bench_diaporama uses (seconds of CLOCK_MONOTONIC):
//   fin_attente T   just before each picture is put
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "horloge_monotone.h"

namespace {

struct Timage_shm {
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage : plancher_ecran IMAGES PAUSE_MS\n");
        return 2;
    }
    const int images = std::atoi(argv[1]), pause_ms = std::atoi(argv[2]);
    Display* d = XOpenDisplay(nullptr);
    if (!d || !XShmQueryExtension(d)) {
        std::fprintf(stderr, "plancher_ecran : pas d'affichage avec MIT-SHM\n");
        return 2;
    }
    const int ecran = DefaultScreen(d);
    const auto L = static_cast<unsigned>(DisplayWidth(d, ecran)), H = static_cast<unsigned>(DisplayHeight(d, ecran));
    XSetWindowAttributes a{};
    a.override_redirect = True;
    a.background_pixel = BlackPixel(d, ecran);
    a.event_mask = ExposureMask;
    const Window f = XCreateWindow(d, RootWindow(d, ecran), 0, 0, L, H, 0, CopyFromParent, InputOutput,
                                   CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &a);
    XMapRaised(d, f);
    for (XEvent e; XNextEvent(d, &e), e.type != Expose;) {
    }
    const GC gc = XCreateGC(d, f, 0, nullptr);

    std::vector<Timage_shm> tampons(3);
    std::mt19937 hasard(1);
    for (Timage_shm& t : tampons) {
        t.image = XShmCreateImage(d, DefaultVisual(d, ecran), static_cast<unsigned>(DefaultDepth(d, ecran)), ZPixmap,
                                  nullptr, &t.segment, L, H);
        t.segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(t.image->bytes_per_line) * H, IPC_CREAT | 0600);
        t.segment.shmaddr = t.image->data = static_cast<char*>(shmat(t.segment.shmid, nullptr, 0));
        XShmAttach(d, &t.segment);
        shmctl(t.segment.shmid, IPC_RMID, nullptr);
        // Away from black and from grey, as a photo is.
        for (unsigned y = 0; y < H; ++y)
            for (unsigned x = 0; x < L; ++x)
                XPutPixel(t.image, static_cast<int>(x), static_cast<int>(y),
                          (hasard() % 100 + 150) << 16 | (hasard() % 100 + 20) << 8 | (hasard() % 60 + 150));
    }
    // Each buffer put once untimed: the server's first touch of its pages is
    // no part of a frame.
    for (Timage_shm& t : tampons) XShmPutImage(d, f, gc, t.image, 0, 0, 0, 0, L, H, False);
    XSync(d, False);

    std::vector<int64_t> moments;
    for (int i = 0; i < images; ++i) {
        const timespec p{pause_ms / 1000, pause_ms % 1000 * 1'000'000L};
        nanosleep(&p, nullptr);
        moments.push_back(maintenant_ns());
        XShmPutImage(d, f, gc, tampons[static_cast<std::size_t>(i) % 3].image, 0, 0, 0, 0, L, H, False);
        XSync(d, False);
    }
    // The poller's last look at the last picture.
    const timespec p{0, 100'000'000L};
    nanosleep(&p, nullptr);
    for (int64_t t : moments) std::fprintf(stderr, "fin_attente %.6f\n", t / 1e9);
    for (Timage_shm& t : tampons) {
        XShmDetach(d, &t.segment);
        shmdt(t.segment.shmaddr);
        t.image->data = nullptr;
        XDestroyImage(t.image);
    }
    XCloseDisplay(d);
    return 0;
}
