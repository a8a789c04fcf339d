#!/usr/bin/env bash
# Times the first photo on screen: from a stamp taken just before the program
# is started to the first poll of the screen that shows the photo
# (sonde_ecran), against a bare Qt viewer of the same photo (premiere_photo_qt).
#   (a) the stored index of 100 000 files reloaded: the whole time, each side;
#   (b) the index built anew: the time from the stored index (its marker
#       created, seen through inotify) to the photo, over the viewer's whole time.
# The show is sequential over two roots, a folder holding one 24 MP photo and
# the tree: the photo is position 0 and the saved position lies past the end,
# so it is the first image of every run. Runs in turn (A B A B ...), one
# untimed round first; medians, and the median of the round-by-round ratios.
#
#   bench/premiere_photo.sh [--paires N]
#
# Needs cmake, a C++ compiler, Qt, libX11 and libXext, Xvfb, python3, cjpeg
# (libjpeg-turbo-progs) and the corpus generator (MAKE_CORPUS, else
# ../shared/bench beside the repository, else make-corpus on the PATH).
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/commun.sh"
paires=20
while [ $# -gt 0 ]; do
  case "$1" in
    --paires) paires=$2; shift ;;
    *) echo "usage: $0 [--paires N]" >&2; exit 2 ;;
  esac
  shift
done

verifier_outils cmake python3 Xvfb

travail=$(mktemp -d "${TMPDIR:-/tmp}/lumen-bench.XXXXXX")
xvfb=
fin() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$travail"
}
trap fin EXIT
build=$travail/build
cmake -S "$ici" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target lumenrepose premiere_photo_qt sonde_ecran >/dev/null

echo "== $("$make_corpus" tree "$travail/arbre" --files 100000)"
"$make_corpus" photos "$travail/photos" >/dev/null
photo=$travail/photos/landscape-24mp-6000x4000.jpg
mkdir -p "$travail/premiere" "$travail/donnees"
cp "$photo" "$travail/premiere/photo.jpg"
donnees=$travail/donnees
printf '%s\r\n%s\r\n' "$travail/premiere" "$travail/arbre" >"$donnees/lumenrepose.rep"
# The settings are put back before each run: ended by SIGTERM, the program
# saves them in order, its position with them.
printf 'CheckBox_rnd.Checked = false\r\nindice_non_aleatoire = 999999999\r\n' >"$travail/reglages"
# A history, so that the start is not a first one (which invites to choose a folder).
printf '%s\r\n' "$travail/premiere/photo.jpg" >"$travail/historique"
# (c) a random show: its first draw needs the whole index, so its photo can
# only be decoded once the walk has ended. The photo alone, so that the draw
# falls on it; the walk's size changes nothing after its end.
mkdir -p "$travail/donnees_alea"
printf '%s\r\n' "$travail/premiere" >"$travail/donnees_alea/lumenrepose.rep"

# A display of its own, which never resets between two programs.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
affichage=:$n
Xvfb "$affichage" -screen 0 1920x1080x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$travail/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

LUMENREPOSE_DIR=$donnees python3 - "$build" "$affichage" "$donnees" "$travail/historique" "$photo" "$paires" <<'EOF'
import ctypes, os, shutil, statistics, struct, subprocess, sys, threading, time
build, affichage, donnees, historique, photo, paires = sys.argv[1:6] + [int(sys.argv[6])]
donnees_alea = os.path.join(os.path.dirname(donnees), "donnees_alea")
reglages = os.path.join(os.path.dirname(donnees), "reglages")
marqueur = "effacez_moi_pour_reinitialiser.___"
os.environ["DISPLAY"] = affichage

# The marker's creations, stamped on CLOCK_MONOTONIC as inotify tells them.
libc = ctypes.CDLL(None, use_errno=True)
ino = libc.inotify_init1(0)
IN_CREATE, IN_MOVED_TO = 0x100, 0x80
for dossier in (donnees, donnees_alea):
    libc.inotify_add_watch(ino, dossier.encode(), IN_CREATE | IN_MOVED_TO)
creations = []
def guetter():
    while True:
        tampon = os.read(ino, 4096)
        t = time.monotonic()
        k = 0
        while k < len(tampon):
            _, _, _, longueur = struct.unpack_from("iIII", tampon, k)
            nom = tampon[k + 16:k + 16 + longueur].rstrip(b"\0").decode()
            if nom == marqueur:
                creations.append(t)
            k += 16 + longueur
threading.Thread(target=guetter, daemon=True).start()

def remettre(dossier):
    """The history and the settings as before the first run."""
    shutil.copy(historique, os.path.join(dossier, "img_affichees.lst"))
    if dossier == donnees:
        shutil.copy(reglages, os.path.join(dossier, "lumenrepose_var.prm"))

def premiere(commande, dossier=donnees):
    """The first photo on screen: (its CLOCK_MONOTONIC stamp, ms since the launch)."""
    fin = subprocess.run([f"{build}/sonde_ecran", "-d", affichage, "-t", "30", "premiere", "--"] + commande,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                         env=dict(os.environ, LUMENREPOSE_DIR=dossier))
    for ligne in fin.stdout.splitlines():
        mots = ligne.split()
        if mots and mots[0] == "premiere":
            return float(mots[1]), float(mots[4])
    raise RuntimeError(f"{' '.join(commande)}: pas de photo (code {fin.returncode})\n{fin.stdout}{fin.stderr}")

programme = [f"{build}/lumenrepose", "/s"]
etalon = [f"{build}/premiere_photo_qt", photo]

def rechargement():
    remettre(donnees)
    return premiere(programme)[1]

def construction(dossier=donnees):
    # The next start walks again, its history kept (as after the reinitialise action).
    if os.path.exists(os.path.join(dossier, marqueur)):
        os.remove(os.path.join(dossier, marqueur))
    remettre(dossier)
    del creations[:]
    t, _ = premiere(programme, dossier)
    time.sleep(0.05)
    avant = [c for c in creations if c <= t]
    return (t - avant[-1]) * 1000

def construction_aleatoire():
    return construction(donnees_alea)

def etalonnage():
    return premiere(etalon)[1]

for nom, mesure in (("(a) rechargement de l'index", rechargement),
                    ("(b) construction de l'index, depuis le marqueur enregistré", construction),
                    ("(c) diaporama aléatoire, construction, depuis le marqueur enregistré", construction_aleatoire)):
    mesure(); etalonnage()
    a, b = [], []
    for _ in range(paires):
        a.append(mesure())
        b.append(etalonnage())
    rapports = [x / y for x, y in zip(a, b)]
    print(f"-- {nom}, {paires} paires")
    print(f"  programme {statistics.median(a):7.1f} ms   étalon {statistics.median(b):7.1f} ms   "
          f"rapport médian {statistics.median(rapports):.2f} ({min(rapports):.2f} à {max(rapports):.2f})")
EOF
