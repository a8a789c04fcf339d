#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core and window
# tests, then the core tests again under AddressSanitizer and UBSan.
# Without a display the window tests run on Xvfb.
set -euo pipefail
racine="$(cd "$(dirname "$0")" && pwd)"
"$racine/scripts/dependances.sh"
jobs="$(nproc)"

cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build" -j"$jobs"

if [ -n "${DISPLAY:-}" ]; then
  ctest --test-dir "$racine/build" --output-on-failure -j"$jobs"
else
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir "$racine/build" --output-on-failure -j"$jobs"
fi

cmake -S "$racine" -B "$racine/build-asan" -DCMAKE_BUILD_TYPE=Debug -DLUMEN_SANITIZE=ON -DLUMEN_COEUR_SEUL=ON >/dev/null
cmake --build "$racine/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$racine/build-asan" --output-on-failure -j"$jobs" -L unit
