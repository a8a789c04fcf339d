#include "platform/processeurs.h"

#include <thread>

#ifdef __linux__
#include <sched.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

std::size_t nb_processeurs_disponibles()
{
#ifdef __linux__
    // hardware_concurrency counts the machine's processors, whatever the
    // affinity: a walk pinned to two cores would start eight threads on them.
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (::sched_getaffinity(0, sizeof permis, &permis) == 0) {
        const int n = CPU_COUNT(&permis);
        if (n > 0) return static_cast<std::size_t>(n);
    }
#endif
#ifdef _WIN32
    // The same on Windows: the processors of the process's own group.
    DWORD_PTR processus = 0;
    DWORD_PTR systeme = 0;
    if (::GetProcessAffinityMask(::GetCurrentProcess(), &processus, &systeme) && processus != 0) {
        std::size_t n = 0;
        for (; processus != 0; processus &= processus - 1) ++n;
        return n;
    }
#endif
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}
