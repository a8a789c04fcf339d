#include "platform/demande_de_fin.h"

#include <QObject>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler may only do what is safe inside a signal: one write to a pipe,
// which the event loop watches.
int tube[2] = {-1, -1};

void signal_recu(int)
{
    const int errno_avant = errno;
    const char octet = 1;
    (void)!::write(tube[1], &octet, 1);
    errno = errno_avant;
}

}  // namespace

void surveiller_demande_de_fin(QObject* contexte, std::function<void()> action)
{
    if (tube[0] < 0) {
        if (::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0) return;
        struct sigaction sa {};
        sa.sa_handler = signal_recu;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &sa, nullptr);
    }
    auto* veilleur = new QSocketNotifier(tube[0], QSocketNotifier::Read, contexte);
    QObject::connect(veilleur, &QSocketNotifier::activated, contexte, [action = std::move(action)] {
        char octets[16];
        const ssize_t lus = ::read(tube[0], octets, sizeof octets);
        for (ssize_t i = 0; i < lus; ++i) action();
    });
}
