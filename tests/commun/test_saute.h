#pragma once
// A test program that cannot run here (no display, a tool missing) exits with
// this code, which CTest reports as skipped (SKIP_RETURN_CODE in
// tests/CMakeLists.txt) rather than passed.
#include <cstdio>

inline constexpr int code_test_saute = 77;

// Says why on the output and gives the exit code to return from main.
[[nodiscard]] inline int sauter_test(const char* raison)
{
    std::printf("SKIPPED: %s\n", raison);
    std::fflush(stdout);
    return code_test_saute;
}
