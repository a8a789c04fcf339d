#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, in three builds:
#   build/       every test (core, window, scripts);
#   build-asan/  the core and window tests under AddressSanitizer and UBSan;
#   build-tsan/  the tests of what runs on threads (the preparation worker, the
#                show engine, the index walk and reload) under ThreadSanitizer;
#   build-fuzz/  the libFuzzer targets (clang, AddressSanitizer and UBSan),
#                20 s each, all at once (scripts/fuzz.sh runs them longer).
# Without a display the window tests run on Xvfb.
set -euo pipefail
racine="$(cd "$(dirname "$0")" && pwd)"
"$racine/scripts/dependances.sh"
jobs="$(nproc)"

# ctest on the display, or on a virtual one when there is none. -noreset: an
# Xvfb whose last client leaves resets itself, and a program that connects
# meanwhile is refused (the launch test starts one program after another).
ctest_ecran() {
  if [ -n "${DISPLAY:-}" ]; then
    ctest "$@"
  else
    xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest "$@"
  fi
}

echo "== build/: every test" >&2
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build" -j"$jobs"
ctest_ecran --test-dir "$racine/build" --output-on-failure -j"$jobs"

echo "== build-asan/: core and window tests under AddressSanitizer and UBSan" >&2
cmake -S "$racine" -B "$racine/build-asan" -DCMAKE_BUILD_TYPE=Debug -DLUMEN_SANITIZE=ON -DLUMEN_COEUR_SEUL=OFF >/dev/null
cmake --build "$racine/build-asan" -j"$jobs"
# A sanitizer report exits 86, so that one in a started program is told apart
# from the program's own exit codes (a show ends with 1). Qt is built without
# frame pointers, so stacks through it come out short; the slow unwinder would
# give them whole (fast_unwind_on_malloc=0) but makes every allocation some
# ten times dearer: use it by hand when a report needs Qt's frames.
# tests/lsan.supp: leaks of the system libraries under Qt, never ours.
ASAN_OPTIONS=detect_leaks=1:exitcode=86:fast_unwind_on_malloc=1 \
LSAN_OPTIONS="suppressions=$racine/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest_ecran --test-dir "$racine/build-asan" --output-on-failure -j"$jobs" -L 'unit|fenetre'

echo "== build-tsan/: the threads' tests under ThreadSanitizer" >&2
cmake -S "$racine" -B "$racine/build-tsan" -DCMAKE_BUILD_TYPE=Debug -DLUMEN_TSAN=ON -DLUMEN_COEUR_SEUL=ON >/dev/null
cmake --build "$racine/build-tsan" -j"$jobs"
# gcc 12's ThreadSanitizer refuses the memory layout of kernels with more address
# randomisation; setarch -R turns it off for these tests only, where it is allowed.
sans_alea=()
if setarch "$(uname -m)" -R true 2>/dev/null; then sans_alea=(setarch "$(uname -m)" -R); fi
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  "${sans_alea[@]}" ctest --test-dir "$racine/build-tsan" --output-on-failure -j"$jobs" --no-tests=error \
  -L unit -R '^(prechargeur|annulation|moteur_diaporama|charger_index|construire_index|parcours_parallele|lecteurs_dossiers|premiere_image)\.|^decoder_jpeg/annulation\.'

echo "== build-fuzz/: the fuzz targets, 20 s each" >&2
"$racine/scripts/fuzz.sh" 20
