#!/usr/bin/env bash
# Tries the deployed Windows form as a user would: lumenrepose.scr started as
# the screen saver (/s) from its folder, with nothing on WINEPATH, on a data
# folder in the wine prefix's C:\Lumenrepose that names one root folder of one
# photo of one colour. The photo must come on screen (its colour counted in a
# screen dump), then Escape must end the show with exit code 1.
#
#   scripts/essai_windows.sh [PROGRAMME]
#
# PROGRAMME: the deployed folder or its lumenrepose.scr (default
# build-windows/Lumenrepose), or a Windows path (C:\...) in the prefix, as
# the installer writes it for the system.
# On $DISPLAY when it is set, else on an Xvfb of its own
# (scripts/xvfb_windows.sh). The screen dump is kept in
# build-windows/resultats/essai_windows.png.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
programme_scr="${1:-$racine/build-windows/Lumenrepose}"
if [[ ! "$programme_scr" =~ ^[A-Za-z]:\\ ]]; then
  [ -d "$programme_scr" ] && programme_scr="$programme_scr/lumenrepose.scr"
  [ -f "$programme_scr" ] || { echo "pas de $programme_scr : scripts/windows.sh --construire" >&2; exit 2; }
  programme_scr="$(realpath "$programme_scr")"
fi
prefixe="${LUMEN_WINE_PREFIXE:-$racine/build-windows/wine}"
resultats="$racine/build-windows/resultats"
for outil in wine xwd xdotool cjpeg python3; do
  command -v "$outil" >/dev/null || { echo "manque : $outil" >&2; exit 2; }
done
mkdir -p "$resultats"

# shellcheck source=scripts/xvfb_windows.sh
. "$racine/scripts/xvfb_windows.sh"
programme=""
travail="$(mktemp -d)"
nettoyer() {
  if [ -n "$programme" ]; then kill "$programme" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$travail"
}
trap nettoyer EXIT
if [ -z "${DISPLAY:-}" ]; then demarrer_xvfb; fi
# The default data folder, C:\Lumenrepose, is the one tried.
unset LUMENREPOSE_DIR

# Every DLL is there: a missing one ends the start with wine's error, naming it.
echo "== $programme_scr --version" >&2
WINEDEBUG=-all,err+module "$racine/scripts/sous_wine.sh" --deploye "$programme_scr" --version

# One root folder of one photo, shown once already (so the show starts at once,
# without the first start's invitation). Lines end with CR LF.
donnees="$prefixe/drive_c/Lumenrepose"
rm -rf "$donnees"
mkdir -p "$donnees/photos"
couleur="200,40,160"
{ printf 'P6\n64 48\n255\n'; for _ in $(seq $((64 * 48))); do printf '\310\050\240'; done; } |
  cjpeg -quality 95 >"$donnees/photos/unie.jpg"
printf 'C:\\Lumenrepose\\photos\r\n' >"$donnees/lumenrepose.rep"
printf 'C:\\Lumenrepose\\photos\\unie.jpg\r\n' >"$donnees/img_affichees.lst"

echo "== $programme_scr /s sur $DISPLAY" >&2
# The keys go to the window under the pointer; moved now, before the show
# watches it, the pointer is over the show's window wherever it opens.
xdotool mousemove 960 540
debut=$SECONDS
"$racine/scripts/sous_wine.sh" --deploye "$programme_scr" /s >"$resultats/essai_windows.log" 2>&1 &
programme=$!
# The photo fitted to a 16:9 screen fills three quarters of it; half is enough.
vu=0
while [ $((SECONDS - debut)) -lt 60 ] && kill -0 "$programme" 2>/dev/null; do
  read -r compte total < <(xwd -root -silent | "$racine/scripts/pixels_ecran.py" "$couleur")
  if [ "$compte" -ge $((total / 2)) ]; then vu=1; break; fi
  sleep 0.5
done
xwd -root -silent | "$racine/scripts/pixels_ecran.py" "$couleur" --png "$resultats/essai_windows.png" >/dev/null
if [ "$vu" -ne 1 ]; then
  echo "ÉCHEC : la photo n'est pas à l'écran (${compte:-0} pixels de sa couleur sur ${total:-?}); écran dans $resultats/essai_windows.png" >&2
  cat "$resultats/essai_windows.log" >&2
  exit 1
fi
echo "photo à l'écran après $((SECONDS - debut)) s : $compte pixels de sa couleur sur $total" >&2

xdotool key Escape
code=""
for _ in $(seq 200); do
  kill -0 "$programme" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$programme" 2>/dev/null; then
  echo "ÉCHEC : Échap n'a pas arrêté le diaporama" >&2
  exit 1
fi
code=0
wait "$programme" || code=$?
programme=""
if [ "$code" -ne 1 ]; then
  echo "ÉCHEC : code de sortie $code après Échap, 1 attendu" >&2
  cat "$resultats/essai_windows.log" >&2
  exit 1
fi
echo "Échap : fin du diaporama, code de sortie 1" >&2
