#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz (clang, AddressSanitizer and
# UBSan) in build-fuzz/ and runs each for a fixed time, all at once.
#
#   scripts/fuzz.sh                  20 s each (what ./test.sh runs)
#   scripts/fuzz.sh 1800             half an hour each, by hand
#   scripts/fuzz.sh 600 ini jpeg     only those targets
#
# The checked-in seeds (tests/fuzz/corpus/NAME) are copied into a working
# corpus (build-fuzz/corpus/NAME) that grows from run to run; a finding is
# kept in build-fuzz/trouvailles/NAME/ and the script fails. Each run's last
# lines (executions, coverage) are in build-fuzz/journaux/NAME.log.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
duree="${1:-20}"
shift || true
cibles=("$@")
[ ${#cibles[@]} -eq 0 ] && cibles=(fichier_prm lignes ini texte index exclusion jpeg exif)
build="$racine/build-fuzz"

CC=clang CXX=clang++ cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMEN_FUZZ=ON -DLUMEN_COEUR_SEUL=ON -DLUMEN_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' "${cibles[@]}")

mkdir -p "$build/journaux"
pids=()
for nom in "${cibles[@]}"; do
  mkdir -p "$build/corpus/$nom" "$build/trouvailles/$nom"
  cp -n "$racine/tests/fuzz/corpus/$nom/"* "$build/corpus/$nom/"
  # Each target in a temporary folder of its own, cleared afterwards.
  tmp="$(mktemp -d)"
  (
    cd "$build/trouvailles/$nom"
    statut=0
    TMPDIR="$tmp" ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/fuzz_$nom" -max_total_time="$duree" -max_len=65536 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$build/trouvailles/$nom/" "$build/corpus/$nom" \
      >"$build/journaux/$nom.log" 2>&1 || statut=$?
    rm -rf "$tmp"
    exit $statut
  ) &
  pids+=($!)
done

echec=0
for i in "${!cibles[@]}"; do
  nom="${cibles[$i]}"
  if wait "${pids[$i]}"; then resultat="ok"; else resultat="TROUVAILLE"; echec=1; fi
  execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/journaux/$nom.log" | grep -o '[0-9]*$' || echo '?')"
  couverture="$(grep -o 'cov: [0-9]*' "$build/journaux/$nom.log" | tail -1 | grep -o '[0-9]*' || echo '?')"
  printf '%-12s %-10s %10s executions  %6s branches\n' "$nom" "$resultat" "$execs" "$couverture" >&2
  if [ "$resultat" != ok ]; then tail -40 "$build/journaux/$nom.log" >&2; fi
done
exit $echec
