#!/usr/bin/env bash
# Runs a Windows program of the build under wine, as the tests do: the build's
# private prefix, the Qt and MinGW DLLs on WINEPATH, Qt's plugins, and a wine
# server kept running so that each start costs a fraction of a second.
#
#   scripts/sous_wine.sh [--qtest NOM] PROGRAMME [ARGUMENTS...]
#
# --qtest NOM: a Qt Test program, whose output reaches no pipe under wine: it
# is asked for in build-windows/resultats/NOM.txt, printed once it ends.
# LUMEN_WINE_PREFIXE and LUMEN_QT_MINGW override the prefix and the Qt folder.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
prefixe="${LUMEN_WINE_PREFIXE:-$racine/build-windows/wine}"
qt="${LUMEN_QT_MINGW:-$racine/build-windows/dependances/qt6-mingw}"

qtest=""
if [ "${1:-}" = "--qtest" ]; then
  qtest=$2
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: $0 [--qtest NOM] PROGRAMME [ARGUMENTS...]" >&2; exit 2; }

# The Windows form of a path of this machine (wine's Z: drive is /).
chemin_windows() {
  local p
  p=$(realpath -m "$1")
  printf 'Z:%s' "${p//\//\\}"
}

export WINEPREFIX="$prefixe" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPATH="$(chemin_windows "$qt/bin");$(chemin_windows /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(chemin_windows /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH="$(chemin_windows "$qt/plugins")"

# The prefix is made once; tests run side by side, so its making is locked.
mkdir -p "$(dirname "$prefixe")"
(
  flock 9
  if [ ! -f "$prefixe/system.reg" ]; then
    # The server it starts must not hold the lock: 9>&-.
    wineboot -i >/dev/null 2>&1 9>&- || true
    wineserver -w 9>&-
  fi
  # Kept running until wineserver -k: a new wine process then starts at once.
  wineserver -p >/dev/null 2>&1 9>&- || true
) 9>"$(dirname "$prefixe")/.wine.verrou"

if [ -z "$qtest" ]; then
  exec wine "$@"
fi
resultats="$racine/build-windows/resultats"
mkdir -p "$resultats"
sortie="$resultats/$qtest.txt"
rm -f "$sortie"
code=0
wine "$@" -o "$(chemin_windows "$sortie"),txt" || code=$?
[ -f "$sortie" ] && cat "$sortie"
exit "$code"
