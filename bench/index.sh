#!/usr/bin/env bash
# Times the image index against what a user would otherwise reach for:
#   build + store (start of the build to the stored marker) vs
#     find DIR -type f -size +0 -iname '*.jp*g'   and a bare readdir walk;
#   reload of the stored index vs cat of the index file;
#   peak memory of the build and of the reload;
#   the filters' cost per candidate, default and loaded (1000 exclusion items, both word lists).
# Warm cache: every command runs once untimed first. Corpora are made, then deleted.
#
#   bench/index.sh [--million] [--runs N]
#
# Needs cmake, a C++ compiler, python3, hyperfine and /usr/bin/time (Debian
# packages hyperfine and time), and the corpus generator (MAKE_CORPUS).
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
make_corpus=${MAKE_CORPUS:-/work/shared/bench/make-corpus}
tailles=(100000)
runs=10
while [ $# -gt 0 ]; do
  case "$1" in
    --million) tailles+=(1000000) ;;
    --runs) runs=$2; shift ;;
    *) echo "usage: $0 [--million] [--runs N]" >&2; exit 2 ;;
  esac
  shift
done
# The benchmarks' tools (hyperfine, time, cjpeg, Google Benchmark) beside the build's.
"$ici/../scripts/dependances.sh" --banc
for outil in cmake python3 hyperfine /usr/bin/time "$make_corpus"; do
  command -v "$outil" >/dev/null || { echo "$0: $outil manque" >&2; exit 1; }
done

travail=$(mktemp -d "${TMPDIR:-/tmp}/lumen-bench.XXXXXX")
trap 'rm -rf "$travail"' EXIT
build=$travail/build
cmake -S "$ici" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

# Median of a hyperfine JSON export's commands, and their ratios to the first.
ratios() {
  python3 - "$1" <<'EOF'
import json, statistics, sys
res = json.load(open(sys.argv[1]))["results"]
base = statistics.median(res[0]["times"])
for r in res:
    m = statistics.median(r["times"])
    print(f"  {m * 1000:9.1f} ms  {base / m:6.2f}x  {r['command']}")
print("  (second column: first command's median / this command's median)")
EOF
}

pic_memoire() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): */  pic mémoire (Kio): /p'
}

for n in "${tailles[@]}"; do
  corpus=$travail/corpus-$n
  donnees=$travail/donnees-$n
  manifeste=$travail/manifeste-$n
  # About 4.5 KiB per file on ext4.
  libre=$(df -Pk "$travail" | awk 'NR == 2 { print $4 }')
  besoin=$((n * 5 + 1048576))
  if [ "$libre" -lt "$besoin" ]; then
    echo "$0: $n fichiers : $((besoin / 1024)) Mio nécessaires, $((libre / 1024)) libres" >&2
    exit 1
  fi
  echo "== $("$make_corpus" tree "$corpus" --files "$n" --manifest "$manifeste")"
  mkdir -p "$donnees"

  echo "-- construction + enregistrement, processus entier"
  hyperfine -N -w 1 -r "$runs" --style none --export-json "$travail/construire.json" \
    "$build/bench_index construire $corpus $donnees" \
    "find $corpus -type f -size +0 -iname '*.jp*g'" \
    "$build/parcours_plancher $corpus" >/dev/null
  ratios "$travail/construire.json"
  echo "-- du début de la construction au marqueur enregistré, dans le processus"
  for _ in 1 2 3; do "$build/bench_index" construire "$corpus" "$donnees" 2>&1 | sed 's/^/  /'; done
  pic_memoire "$build/bench_index" construire "$corpus" "$donnees"

  echo "-- rechargement, processus entier"
  hyperfine -N -w 1 -r "$((runs * 2))" --style none --export-json "$travail/charger.json" \
    "$build/bench_index charger $donnees" \
    "cat $donnees/toutes_img._nf" >/dev/null
  ratios "$travail/charger.json"
  for _ in 1 2 3; do "$build/bench_index" charger "$donnees" 2>&1 | sed 's/^/  /'; done
  pic_memoire "$build/bench_index" charger "$donnees"

  if [ -x "$build/bench_filtres" ]; then
    echo "-- filtres, par candidat"
    "$build/bench_filtres" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      "$manifeste" "$corpus" 2>&1 | grep -E '_median|candidats' | sed 's/^/  /'
  fi

  rm -rf "$corpus" "$donnees" "$manifeste"
done
