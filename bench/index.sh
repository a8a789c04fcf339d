#!/usr/bin/env bash
# Times the image index against what a user would otherwise reach for:
#   build + store (start of the build to the stored marker), with the folders
#     read by 1, 2, 4 and 8 threads (--fils to choose), each vs
#     find DIR -type f -size +0 -iname '*.jp*g'   and a bare readdir walk;
#   reload of the stored index vs cat of the index file;
#   peak memory of the build and of the reload;
#   the filters' cost per candidate, default and loaded (1000 exclusion items, both word lists).
# The commands compared run in turn (A B A B ...), so that a machine whose
# speed drifts during the runs moves them alike; the ratios are taken round by
# round. Warm cache: one untimed round first. Corpora are made, then deleted.
#
#   bench/index.sh [--million] [--runs N] [--fils "1 2 4 8"]
#
# Needs cmake, a C++ compiler, python3, /usr/bin/time (Debian package time),
# and the corpus generator (MAKE_CORPUS, else ../shared/bench beside the
# repository, else make-corpus on the PATH).
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
# The generator beside the repository (../shared/bench), else on the PATH.
partage="$ici/../../shared/bench/make-corpus"
[ -x "$partage" ] || partage=make-corpus
make_corpus=${MAKE_CORPUS:-$partage}
tailles=(100000)
runs=10
nb_fils=(1 2 4 8)
while [ $# -gt 0 ]; do
  case "$1" in
    --million) tailles+=(1000000) ;;
    --runs) runs=$2; shift ;;
    --fils) read -r -a nb_fils <<<"$2"; shift ;;
    *) echo "usage: $0 [--million] [--runs N] [--fils \"1 2 4 8\"]" >&2; exit 2 ;;
  esac
  shift
done
# The benchmarks' tools (time, cjpeg, Google Benchmark) beside the build's.
"$ici/../scripts/dependances.sh" --banc
for outil in cmake python3 /usr/bin/time "$make_corpus"; do
  command -v "$outil" >/dev/null || { echo "$0: $outil manque" >&2; exit 1; }
done

travail=$(mktemp -d "${TMPDIR:-/tmp}/lumen-bench.XXXXXX")
trap 'rm -rf "$travail"' EXIT
build=$travail/build
cmake -S "$ici" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
# Other builds may share the machine: eight jobs at most.
cmake --build "$build" -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" >/dev/null

# Whole processes run in turn, one untimed round first, each command's output
# thrown away: its median and the median of the round-by-round ratios of the
# first command's time over its own (under 1: the first command is faster).
en_alternance() {
  python3 - "$@" <<'EOF'
import shlex, statistics, subprocess, sys, time
runs, commandes = int(sys.argv[1]), sys.argv[2:]
def duree(c):
    debut = time.perf_counter()
    subprocess.run(shlex.split(c), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - debut
for c in commandes:
    duree(c)
temps = [[] for _ in commandes]
for _ in range(runs):
    for i, c in enumerate(commandes):
        temps[i].append(duree(c))
for i, c in enumerate(commandes):
    rapport = statistics.median(a / b for a, b in zip(temps[0], temps[i]))
    print(f"  {statistics.median(temps[i]) * 1000:9.1f} ms  {rapport:6.2f}x  {c}")
print("  (second column: median over the rounds of the first command's time / this command's)")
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

  # Each thread count in a block of its own, against the same two others.
  for fils in "${nb_fils[@]}"; do
    echo "-- construction + enregistrement, processus entier, $fils fils"
    en_alternance "$runs" \
      "$build/bench_index construire $corpus $donnees 1 $fils" \
      "find $corpus -type f -size +0 -iname '*.jp*g'" \
      "$build/parcours_plancher $corpus"
  done
  echo "-- du début de la construction au marqueur enregistré, dans le processus"
  for fils in "${nb_fils[@]}"; do
    for _ in 1 2 3; do "$build/bench_index" construire "$corpus" "$donnees" 1 "$fils" 2>&1 | sed 's/^/  /'; done
  done
  pic_memoire "$build/bench_index" construire "$corpus" "$donnees"

  echo "-- rechargement, processus entier"
  en_alternance "$((runs * 4))" \
    "$build/bench_index charger $donnees" \
    "cat $donnees/toutes_img._nf"
  for _ in 1 2 3; do "$build/bench_index" charger "$donnees" 2>&1 | sed 's/^/  /'; done
  pic_memoire "$build/bench_index" charger "$donnees"

  if [ -x "$build/bench_filtres" ]; then
    echo "-- filtres, par candidat"
    "$build/bench_filtres" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      "$manifeste" "$corpus" 2>&1 | grep -E '_median|candidats' | sed 's/^/  /'
  fi

  rm -rf "$corpus" "$donnees" "$manifeste"
done
