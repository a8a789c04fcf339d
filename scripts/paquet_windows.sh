#!/usr/bin/env bash
# Packs a Windows build: the folder that runs as it is (cmake --install: the
# program, the DLLs and Qt plugins it needs, Qt's French texts, the manual),
# then the installer made from it with NSIS.
#
#   scripts/paquet_windows.sh [CONSTRUCTION [SORTIE]]
#
# Defaults: build-windows/construction and build-windows; makes
# SORTIE/Lumenrepose/ and SORTIE/Lumenrepose-<version>-installation.exe.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(realpath "${1:-$racine/build-windows/construction}")"
sortie="$(realpath "${2:-$racine/build-windows}")"
deploye="$sortie/Lumenrepose"

echo "== $deploye: the program with what it needs beside it" >&2
rm -rf "$deploye"
# Stripped: the installer then packs a quarter of the bytes, four times faster.
cmake --install "$construction" --prefix "$deploye" --strip >/dev/null
for f in lumenrepose.scr qt.conf Lumenrepose_Manuel.pdf translations/qtbase_fr.qm platforms/qwindows.dll \
         styles/qwindowsvistastyle.dll imageformats/qico.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
         libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  [ -f "$deploye/$f" ] || { echo "$deploye: $f is missing" >&2; exit 1; }
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construction/CMakeCache.txt")
[ -n "$version" ] || { echo "$construction/CMakeCache.txt gives no version" >&2; exit 1; }
# The installer's own version resource wants four numbers.
version_windows=$version
while [ "$(tr -cd . <<<"$version_windows" | wc -c)" -lt 3 ]; do version_windows="$version_windows.0"; done
installateur="$sortie/Lumenrepose-$version-installation.exe"
echo "== $installateur" >&2

# The files to install, and to remove again, one by one: the uninstaller
# leaves alone whatever else a folder holds.
dans_instdir() {
  local p=${1#.}
  printf '$INSTDIR%s' "${p//\//\\}"
}
fichiers="$construction/fichiers_installation.nsh"
{
  echo '!macro fichiers_installer'
  (cd "$deploye" && find . -type d | LC_ALL=C sort) | while read -r d; do
    echo "  SetOutPath \"$(dans_instdir "$d")\""
    (cd "$deploye" && find "$d" -maxdepth 1 -type f | LC_ALL=C sort) | while read -r f; do
      echo "  File \"$deploye/${f#./}\""
    done
  done
  echo '!macroend'
  echo '!macro fichiers_enlever'
  (cd "$deploye" && find . -type f | LC_ALL=C sort) | while read -r f; do
    echo "  Delete \"$(dans_instdir "$f")\""
  done
  # The deepest folders first; the program's own folder is left to the script.
  (cd "$deploye" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r d; do
    echo "  RMDir \"$(dans_instdir "$d")\""
  done
  echo '!macroend'
} >"$fichiers"

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION_WINDOWS="$version_windows" \
  -DFICHIERS="$fichiers" -DICONE="$construction/app/lumenrepose.ico" \
  -DTAILLE_KO="$(du -sk "$deploye" | cut -f1)" \
  -DSORTIE="$installateur.tmp" "$racine/installation/windows/lumenrepose.nsi"
mv "$installateur.tmp" "$installateur"
