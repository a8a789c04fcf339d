#!/usr/bin/env bash
# Times the show's JPEG decode (bench_decodage) against djpeg at the same
# scale, as whole processes run in turn (A B A B ...), pinned to one core,
# warm cache, on the photos of the corpus (make-corpus photos), at 1/8, 1/4,
# 1/2 and 1/1; then the quarter turn of orientation 6, against the same file
# with its orientation value set to 1 (same pixels, not turned).
#
#   bench/decodage.sh [--runs N]
#
# N rounds per comparison (default 40) after 3 untimed ones. Needs cmake, a
# C++ compiler, python3, djpeg and cjpeg (libjpeg-turbo-progs), taskset, and
# the corpus generator (MAKE_CORPUS, else ../shared/bench beside the
# repository, else make-corpus on the PATH).
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/commun.sh"
runs=40
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift ;;
    *) echo "usage: $0 [--runs N]" >&2; exit 2 ;;
  esac
  shift
done
verifier_outils cmake python3 djpeg taskset

travail=$(mktemp -d "${TMPDIR:-/tmp}/lumen-bench.XXXXXX")
trap 'rm -rf "$travail"' EXIT
build=$travail/build
cmake -S "$ici" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMEN_BENCH_FENETRE=OFF >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target bench_decodage >/dev/null
"$make_corpus" photos "$travail/photos" >/dev/null

PYTHONPATH=$ici python3 - "$travail/photos" "$build/bench_decodage" "$runs" <<'EOF'
import os, statistics, sys
from alternance import en_alternance, rapports

photos, bench, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
# One core, the last: both sides meet the same caches and none of the others' moves.
coeur = ["taskset", "-c", str(max(os.sched_getaffinity(0)))]

def programme(fichier, m): return coeur + [bench, fichier, str(m)]
def djpeg(fichier, m): return coeur + ["djpeg", "-scale", f"{m}/8", "-outfile", "/dev/null", fichier]
def etendue(r): return f"{statistics.median(r):.2f} ({min(r):.2f}–{max(r):.2f})"

# The portrait with its orientation value set to 1: the Exif tag 0x0112 of IFD0.
portrait = os.path.join(photos, "portrait-12mp-4000x3000-orientation6.jpg")
droit = os.path.join(photos, "portrait-orientation1.jpg")
octets = bytearray(open(portrait, "rb").read())
tiff = octets.index(b"Exif\0\0") + 6
ordre = "little" if octets[tiff:tiff + 2] == b"II" else "big"
ifd = tiff + int.from_bytes(octets[tiff + 4:tiff + 8], ordre)
for k in range(int.from_bytes(octets[ifd:ifd + 2], ordre)):
    entree = ifd + 2 + 12 * k
    if int.from_bytes(octets[entree:entree + 2], ordre) == 0x0112:
        octets[entree + 8:entree + 10] = (1).to_bytes(2, ordre)
open(droit, "wb").write(octets)

print(f"whole processes in turn, {runs} rounds after 3 untimed, pinned to core {coeur[-1]};"
      " ratio: the program's time over djpeg's, median (min–max)")
print("| file | djpeg at 1/1 | 1/8 | 1/4 | 1/2 | 1/1 |")
print("| --- | --- | --- | --- | --- | --- |")
for nom in ("landscape-24mp-6000x4000", "landscape-12mp-4000x3000", "portrait-12mp-4000x3000-orientation6",
            "landscape-2mp-1920x1080"):
    fichier = os.path.join(photos, nom + ".jpg")
    cases, djpeg_entier = [], 0
    for m in (1, 2, 4, 8):
        p, d = en_alternance(runs, [programme(fichier, m), djpeg(fichier, m)], non_comptes=3)
        cases.append(etendue(rapports(p, d)))
        djpeg_entier = statistics.median(d)
    print(f"| {nom} | {djpeg_entier * 1000:.0f} ms | " + " | ".join(cases) + " |")

print("the quarter turn: the orientation-6 portrait over the same file with orientation 1, median (min–max)")
for m in (1, 2, 4, 8):
    tourne, droit_t = en_alternance(runs, [programme(portrait, m), programme(droit, m)], non_comptes=3)
    r = rapports(tourne, droit_t)
    print(f"  1/{8 // m}: {etendue(r)}, {(statistics.median(tourne) - statistics.median(droit_t)) * 1000:+.1f} ms")
EOF
