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
#   bench/index.sh [--million] [--runs N] [--fils "1 2 4 8"] [--rechargement]
#
# --rechargement: only the reload (the index is built once, untimed).
#
# Needs cmake, a C++ compiler, python3, /usr/bin/time (Debian package time),
# and the corpus generator (MAKE_CORPUS, else ../shared/bench beside the
# repository, else make-corpus on the PATH).
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/commun.sh"
tailles=(100000)
runs=10
nb_fils=(1 2 4 8)
rechargement_seul=
while [ $# -gt 0 ]; do
  case "$1" in
    --million) tailles+=(1000000) ;;
    --runs) runs=$2; shift ;;
    --fils) read -r -a nb_fils <<<"$2"; shift ;;
    --rechargement) rechargement_seul=1 ;;
    *) echo "usage: $0 [--million] [--runs N] [--fils \"1 2 4 8\"] [--rechargement]" >&2; exit 2 ;;
  esac
  shift
done
verifier_outils cmake python3 /usr/bin/time

travail=$(mktemp -d "${TMPDIR:-/tmp}/lumen-bench.XXXXXX")
trap 'rm -rf "$travail"' EXIT
build=$travail/build
cmake -S "$ici" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null

# Whole processes run in turn, one untimed round first (alternance.py).
en_alternance() {
  python3 "$ici/alternance.py" "$@"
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

  if [ -n "$rechargement_seul" ]; then
    "$build/bench_index" construire "$corpus" "$donnees" >/dev/null 2>&1
  else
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
  fi

  echo "-- rechargement, processus entier"
  en_alternance "$((runs * 4))" \
    "$build/bench_index charger $donnees" \
    "cat $donnees/toutes_img._nf"
  for _ in 1 2 3; do "$build/bench_index" charger "$donnees" 2>&1 | sed 's/^/  /'; done
  pic_memoire "$build/bench_index" charger "$donnees"

  if [ -x "$build/bench_filtres" ] && [ -z "$rechargement_seul" ]; then
    echo "-- filtres, par candidat"
    "$build/bench_filtres" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      "$manifeste" "$corpus" 2>&1 | grep -E '_median|candidats' | sed 's/^/  /'
  fi

  rm -rf "$corpus" "$donnees" "$manifeste"
done
