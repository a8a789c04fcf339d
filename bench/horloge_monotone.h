#pragma once
// The clock the benchmarks stamp with: CLOCK_MONOTONIC, read by every process
// of the machine alike, so that one program's stamps can be set against the
// screen poller's.
#include <cstdint>
#include <ctime>

inline int64_t maintenant_ns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}
