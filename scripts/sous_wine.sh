#!/usr/bin/env bash
# Runs a Windows program of the build under wine, as the tests do: the build's
# private prefix, the Qt and MinGW DLLs on WINEPATH, Qt's plugins, and a wine
# server kept running so that each start costs a fraction of a second.
#
#   scripts/sous_wine.sh [--qtest NOM | --deploye] PROGRAMME [ARGUMENTS...]
#
# --qtest NOM: a Qt Test program, whose output reaches no pipe under wine: it
# is asked for in build-windows/resultats/NOM.txt, printed once it ends, after
# what the program printed itself (NOM.journal).
# --deploye: a program of the deployed folder, which must find everything it
# needs beside itself: no WINEPATH, no Qt plugin path.
# LUMEN_WINE_PREFIXE and LUMEN_QT_MINGW override the prefix and the Qt folder;
# wine says nothing unless WINEDEBUG asks.
#
# wine hands the Windows side no QT_ variable of this environment (those of
# the Linux Qt would mislead the Windows one): WINEQT_X reaches it as QT_X.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
prefixe="${LUMEN_WINE_PREFIXE:-$racine/build-windows/wine}"
qt="${LUMEN_QT_MINGW:-$racine/build-windows/dependances/qt6-mingw}"

qtest=""
deploye=0
case "${1:-}" in
  --qtest) qtest=$2; shift 2 ;;
  --deploye) deploye=1; shift ;;
esac
[ $# -ge 1 ] || { echo "usage: $0 [--qtest NOM | --deploye] PROGRAMME [ARGUMENTS...]" >&2; exit 2; }

# The Windows form of a path of this machine (wine's Z: drive is /).
chemin_windows() {
  local p
  p=$(realpath -m "$1")
  printf 'Z:%s' "${p//\//\\}"
}

export WINEPREFIX="$prefixe" WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ "$deploye" -eq 1 ]; then
  unset WINEPATH WINEQT_PLUGIN_PATH
else
  export WINEPATH="$(chemin_windows "$qt/bin");$(chemin_windows /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(chemin_windows /usr/x86_64-w64-mingw32/lib)"
  export WINEQT_PLUGIN_PATH="$(chemin_windows "$qt/plugins")"
fi

# The server of this prefix named in .lumen_serveur is still running.
serveur_amorce() {
  local pid
  pid=$(cat "$prefixe/.lumen_serveur" 2>/dev/null) || return 1
  [ -n "$pid" ] && tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$prefixe"
}

# The prefix is made once; tests run side by side, so its making is locked.
# It is ready once the fonts are in (a run stopped halfway makes them again).
mkdir -p "$(dirname "$prefixe")"
(
  flock 9
  if [ ! -f "$prefixe/.lumen_pret" ]; then
    if [ ! -f "$prefixe/system.reg" ]; then
      # The server it starts must not hold the lock: 9>&-.
      wineboot -i >/dev/null 2>&1 9>&- || true
      wineserver -w 9>&-
    fi
    wineserver -p >/dev/null 2>&1 9>&- || true
    # The panel's captions are laid out in Arial, the configuration dialog's
    # in MS Sans Serif: Liberation Sans (fonts-liberation2) has Arial's
    # metrics and stands for all three, as it does on Linux.
    for police in "Arial" "MS Sans Serif" "Microsoft Sans Serif"; do
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$police" /t REG_SZ \
        /d "Liberation Sans" /f >/dev/null 2>&1 9>&-
    done
    touch "$prefixe/.lumen_pret"
  fi
  # Kept running until wineserver -k: a new wine process then starts at once.
  wineserver -p >/dev/null 2>&1 9>&- || true
  # The first program of a new server starts wine's services (services.exe,
  # rpcss, ...), which live as long as the server and keep that program's
  # outputs open: a test's, and ctest would wait for them until its time-out.
  # So a server is first given a program of nothing; .lumen_serveur names
  # the server that had it.
  if ! serveur_amorce; then
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&- || true
    for pid in $(pgrep wineserver); do
      if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$prefixe"; then
        echo "$pid" >"$prefixe/.lumen_serveur"
      fi
    done
  fi
) 9>"$(dirname "$prefixe")/.wine.verrou"

if [ -z "$qtest" ]; then
  exec wine "$@"
fi
resultats="$racine/build-windows/resultats"
mkdir -p "$resultats"
sortie="$resultats/$qtest.txt"
journal="$resultats/$qtest.journal"
rm -f "$sortie" "$journal"
# What the program prints itself goes to a file too: a program it starts and
# leaves running (the file explorer, an editor) would otherwise hold ctest's
# pipe open, and ctest would wait for it until the test's time-out.
code=0
wine "$@" -o "$(chemin_windows "$sortie"),txt" </dev/null >"$journal" 2>&1 || code=$?
cat "$journal"
[ -f "$sortie" ] && cat "$sortie"
exit "$code"
