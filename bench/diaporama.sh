#!/usr/bin/env bash
# Times the show on a 1920 x 1080 display (Xvfb when there is none):
#   the gap between the end of an image's last wait and the first frame of the next;
#   the cost of each step of the slow zoom;
#   the peak memory of a show of 24 MP photos.
# Each photo of the corpus is shown several times under distinct names, fitted
# (effect 0) and fitted then zoomed to 1.6 x the screen width in 100 steps (effect 4).
#
#   bench/diaporama.sh [--images N]
#
# Needs cmake, a C++ compiler, Qt, python3 with cjpeg (libjpeg-turbo-progs) for the
# corpus generator (MAKE_CORPUS, else ../shared/bench beside the repository,
# else make-corpus on the PATH), /usr/bin/time, and xvfb-run without a display.
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
# The generator beside the repository (../shared/bench), else on the PATH.
partage="$ici/../../shared/bench/make-corpus"
[ -x "$partage" ] || partage=make-corpus
make_corpus=${MAKE_CORPUS:-$partage}
images=8
while [ $# -gt 0 ]; do
  case "$1" in
    --images) images=$2; shift ;;
    *) echo "usage: $0 [--images N]" >&2; exit 2 ;;
  esac
  shift
done

# The benchmarks' tools (time, cjpeg, Google Benchmark) beside the build's.
"$ici/../scripts/dependances.sh" --banc
travail=$(mktemp -d "${TMPDIR:-/tmp}/lumen-bench.XXXXXX")
trap 'rm -rf "$travail"' EXIT
build=$travail/build
cmake -S "$ici" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_diaporama >/dev/null
"$make_corpus" photos "$travail/photos" >/dev/null

lancer=()
if [ -z "${DISPLAY:-}" ]; then lancer=(xvfb-run -a -s "-screen 0 1920x1080x24 -noreset"); fi

for photo in landscape-24mp-6000x4000 portrait-12mp-4000x3000-orientation6; do
  dossier=$travail/$photo
  mkdir -p "$dossier"
  for k in $(seq 1 $((images + 1))); do ln -s "$travail/photos/$photo.jpg" "$dossier/p$k.jpg"; done
  for effet in 0 4; do
    echo "$photo, effet $effet :"
    "${lancer[@]}" /usr/bin/time -v "$build/bench_diaporama" "$dossier" "$effet" "$images" 2>"$travail/temps" || true
    sed -n 's/.*Maximum resident set size (kbytes): */  pic mémoire (Kio) : /p' "$travail/temps"
  done
done
