#!/usr/bin/env bash
# Times what the show puts on the screen, as a poller of the screen sees it
# (sonde_ecran, every millisecond), on an Xvfb of 1920 x 1080 of its own:
#   for each image, the first included, the time from the end of the
#     previous wait (for the first, from the start of the show loop) to the
#     first poll that sees the new picture;
#   each frame of the slow zoom: its time from the previous frame seen, and
#     how many of the zoom's steps changed the screen;
#   the peak memory of the show.
# The photos are distinct files of distinct pictures (the corpus made with
# as many seeds), each decoded for real; the page cache is warm. Photos of
# 24 MP, 12 MP with orientation 6 and 2 MP, fitted (effect 0) and fitted then
# zoomed to 1.6 x the screen width in 100 steps (effect 4), one second per wait.
# Yardsticks, run in turn with the show (A B A B ...): for the first image,
# djpeg decoding that file at the scale the show decoded it; for the others,
# plancher_ecran putting a picture ready in memory on the screen.
#
#   bench/diaporama.sh [--images N] [--tours R] [--affichage :D] [--journaux DIR]
#
# N images per show (default 8), R rounds (default 3); :D the display number
# for the Xvfb (default: a free one); DIR keeps the logs of the poller and of
# the programs.
#
# Needs cmake, a C++ compiler, Qt, libX11 with libXext, Xvfb, python3, djpeg
# and cjpeg (libjpeg-turbo-progs) for the corpus generator (MAKE_CORPUS, else
# ../shared/bench beside the repository, else make-corpus on the PATH) and
# /usr/bin/time.
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/commun.sh"
images=8
tours=3
affichage=
garder=
while [ $# -gt 0 ]; do
  case "$1" in
    --images) images=$2; shift ;;
    --tours) tours=$2; shift ;;
    --affichage) affichage=$2; shift ;;
    --journaux) garder=$2; shift ;;
    *) echo "usage: $0 [--images N] [--tours R] [--affichage :D] [--journaux DIR]" >&2; exit 2 ;;
  esac
  shift
done

verifier_outils cmake python3 /usr/bin/time Xvfb xdpyinfo djpeg

travail=$(mktemp -d "${TMPDIR:-/tmp}/lumen-bench.XXXXXX")
xvfb=
nettoyer() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$travail"
}
trap nettoyer EXIT
build=$travail/build
cmake -S "$ici" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target bench_diaporama sonde_ecran plancher_ecran >/dev/null

# N + 1 distinct pictures of each kind: the show of N images meets the next one.
photos=(landscape-24mp-6000x4000 portrait-12mp-4000x3000-orientation6 landscape-2mp-1920x1080)
for s in $(seq 1 $((images + 1))); do
  "$make_corpus" photos "$travail/graine-$s" --seed "$s" >/dev/null &
  [ $((s % 4)) -eq 0 ] && wait
done
wait
for photo in "${photos[@]}"; do
  mkdir -p "$travail/$photo"
  for s in $(seq 1 $((images + 1))); do mv "$travail/graine-$s/$photo.jpg" "$travail/$photo/p$s.jpg"; done
done
rm -rf "$travail"/graine-*
cat "$travail"/*/p*.jpg >/dev/null  # the page cache warm

# An X server of its own, that nothing else draws on; -noreset keeps it the
# same between the clients.
if [ -n "$affichage" ]; then
  Xvfb "$affichage" -screen 0 1920x1080x24 -noreset -nolisten tcp 2>"$travail/xvfb.log" &
  xvfb=$!
else
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset -nolisten tcp 3>"$travail/affichage" 2>"$travail/xvfb.log" &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$travail/affichage" ] && break; sleep 0.1; done
  affichage=:$(cat "$travail/affichage")
fi
export DISPLAY=$affichage
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

journaux=$travail/journaux
mkdir -p "$journaux"
# The poller watching while the command runs; each to its own log.
sous_la_sonde() {
  local nom=$1
  shift
  "$build/sonde_ecran" -t 600 changements >"$journaux/$nom.ecran" 2>"$journaux/$nom.sonde" &
  local sonde=$!
  for _ in $(seq 100); do grep -q '^pret' "$journaux/$nom.ecran" && break; sleep 0.05; done
  "$@" 2>"$journaux/$nom.prog" || true
  kill -TERM "$sonde"
  wait "$sonde" || true
}

# djpeg on the first image shown, at the scale the show decoded it, as a whole process.
djpeg_premiere() {
  PYTHONPATH=$ici python3 - "$@" <<'EOF'
import statistics, sys
from alternance import en_alternance
journal, sortie = sys.argv[1], sys.argv[2]
for ligne in open(journal):
    champs = ligne.split()
    if champs and champs[0] == "image":
        echelle, chemin = champs[2], champs[3]
        break
durees = en_alternance(3, [["djpeg", "-scale", f"{echelle}/8", "-outfile", "/dev/null", chemin]])[0]
open(sortie, "w").write(f"{statistics.median(durees):.6f} {echelle}\n")
EOF
}

echo "affichage $DISPLAY, $images images par diaporama, $tours tours"
for tour in $(seq 1 "$tours"); do
  for photo in "${photos[@]}"; do
    for effet in 0 4; do
      nom=$tour.$photo.$effet
      echo "  tour $tour : $photo, effet $effet"
      sous_la_sonde "$nom" /usr/bin/time -f %M -o "$journaux/$nom.memoire" \
        "$build/bench_diaporama" "$travail/$photo" "$effet" "$images"
      djpeg_premiere "$journaux/$nom.prog" "$journaux/$nom.djpeg"
      sous_la_sonde "$nom.plancher" "$build/plancher_ecran" "$images" 200
    done
  done
done

if [ -n "$garder" ]; then mkdir -p "$garder" && cp "$journaux"/* "$garder"/; fi

python3 - "$journaux" "$tours" "${photos[@]}" <<'EOF'
import statistics, sys
journaux, tours, photos = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

def lire(chemin):
    return [l.split() for l in open(chemin) if l.strip()]

def changements(nom):
    return [(float(c[1]), c[3]) for c in lire(f"{journaux}/{nom}.ecran") if c[0] == "changement"]

def premier_apres(vus, t, classe="photo"):
    return next((tv for tv, c in vus if tv > t and c == classe), None)

def mesurer(nom):
    """What one show gave: the gaps (first image apart), the zoom frames."""
    vus = changements(nom)
    moments = [c for c in lire(f"{journaux}/{nom}.prog") if c[0] in ("debut", "image", "fin_attente", "pas")]
    # Cut into images: each from its "image" line to the next one.
    reference = next(float(c[1]) for c in moments if c[0] == "debut")
    m = {"premiere": None, "suivantes": [], "trames": [], "premiere_trame": [], "pas": [], "vues": [], "manquees": 0}
    derniere_fin = None
    blocs, bloc = [], None
    for c in moments:
        if c[0] == "image":
            bloc = {"ref": reference if not blocs else derniere_fin, "pas": [], "fins": []}
            blocs.append(bloc)
        elif c[0] == "fin_attente":
            derniere_fin = float(c[1])
            if bloc: bloc["fins"].append(derniere_fin)
        elif c[0] == "pas" and bloc:
            bloc["pas"].append(float(c[1]))
    # The last image met Escape: it is not counted.
    for k, b in enumerate(blocs[:-1]):
        vu = premier_apres(vus, b["ref"])
        if vu is None:
            m["manquees"] += 1
            continue
        ecart = (vu - b["ref"]) * 1000
        if k == 0: m["premiere"] = ecart
        else: m["suivantes"].append(ecart)
        if b["pas"]:
            # The zoom: between the end of the wait after the fit and the end of the last.
            debut, fin = b["fins"][0], b["fins"][-1]
            trames = [tv for tv, _ in vus if debut < tv <= fin]
            m["pas"].append(len(b["pas"]))
            m["vues"].append(len(trames))
            if trames:
                m["premiere_trame"].append((trames[0] - debut) * 1000)
                m["trames"] += [(b2 - a) * 1000 for a, b2 in zip(trames, trames[1:])]
    return m

def plancher(nom):
    vus = changements(nom)
    fins = [float(c[1]) for c in lire(f"{journaux}/{nom}.prog") if c[0] == "fin_attente"]
    return [(premier_apres(vus, t) - t) * 1000 for t in fins]

def med(v): return statistics.median(v)
def etendue(v): return f"{med(v):.1f} ({min(v):.1f}–{max(v):.1f})"

print("\nmilliseconds on this machine's clock, as the poller saw the screen; "
      "median (min–max) over all images of all rounds")
for photo in photos:
    for effet in (0, 4):
        runs = [mesurer(f"{t}.{photo}.{effet}") for t in range(1, tours + 1)]
        planchers = [plancher(f"{t}.{photo}.{effet}.plancher") for t in range(1, tours + 1)]
        djpeg = [tuple(map(float, open(f"{journaux}/{t}.{photo}.{effet}.djpeg").read().split()))
                 for t in range(1, tours + 1)]
        memoire = [int(open(f"{journaux}/{t}.{photo}.{effet}.memoire").read().split()[-1]) / 1024
                   for t in range(1, tours + 1)]
        premieres = [r["premiere"] for r in runs]
        if None in premieres or any(r["manquees"] for r in runs):
            print(f"{photo}, effet {effet}: images never seen on the screen; see the logs (--journaux)")
            continue
        suivantes = [e for r in runs for e in r["suivantes"]]
        print(f"{photo}, effet {effet}:")
        print(f"  first image, start of the loop -> on screen: {etendue(premieres)};"
              f" djpeg -scale {int(djpeg[0][1])}/8 of that file {med([d for d, _ in djpeg]) * 1000:.1f} ms,"
              f" ratio {med([p / (d * 1000) for p, (d, _) in zip(premieres, djpeg)]):.2f}"
              f" ({min(p / (d * 1000) for p, (d, _) in zip(premieres, djpeg)):.2f}–"
              f"{max(p / (d * 1000) for p, (d, _) in zip(premieres, djpeg)):.2f})")
        rapports = [med(r["suivantes"]) / med(p) for r, p in zip(runs, planchers)]
        print(f"  next images, end of wait -> on screen: {etendue(suivantes)} ({len(suivantes)} images);"
              f" a ready picture put (floor) {etendue([e for p in planchers for e in p])},"
              f" ratio of the rounds' medians {med(rapports):.2f} ({min(rapports):.2f}–{max(rapports):.2f})")
        if effet == 4:
            trames = [e for r in runs for e in r["trames"]]
            pas = [n for r in runs for n in r["pas"]]
            vues = [n for r in runs for n in r["vues"]]
            print(f"  zoom: {len(pas)} zooms, steps per zoom {med(pas):.0f}, frames that changed the screen"
                  f" {med(vues):.0f} ({min(vues)}–{max(vues)});"
                  f" end of wait -> first zoom frame {etendue([e for r in runs for e in r['premiere_trame']])};"
                  f" frame to frame {etendue(trames)}, 90th percentile"
                  f" {statistics.quantiles(trames, n=10)[-1]:.1f}")
        print(f"  peak memory {med(memoire):.0f} MiB ({min(memoire):.0f}–{max(memoire):.0f})")
EOF
