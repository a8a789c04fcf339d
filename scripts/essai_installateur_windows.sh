#!/usr/bin/env bash
# Tries the Windows installer in the build's wine prefix, as a user would:
#  1. silent (/S): the files of the deployed folder are installed for the
#     user, SCRNSAVE.EXE names the installed lumenrepose.scr, the uninstaller
#     is registered; the screen saver, started by that name, shows its photo
#     (scripts/essai_windows.sh);
#  2. the silent uninstaller removes the files, the value and its entry, and
#     leaves the data folder C:\Lumenrepose as it was;
#  3. a screen saver chosen since is left in place by the uninstaller;
#  4. by its pages, with Enter on each (xdotool), then the uninstaller too.
#
#   scripts/essai_installateur_windows.sh [INSTALLATEUR]
#
# Default: the build-windows/Lumenrepose-*-installation.exe of the build's
# version. On $DISPLAY when it is set, else on an Xvfb of its own
# (scripts/xvfb_windows.sh). The pages'
# screens are kept in build-windows/resultats/installateur_*.png.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
sortie="$racine/build-windows"
installateur="${1:-}"
if [ -z "$installateur" ]; then
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$sortie/construction/CMakeCache.txt" 2>/dev/null || true)
  installateur="$sortie/Lumenrepose-$version-installation.exe"
fi
[ -f "$installateur" ] || { echo "pas d'installateur $installateur : scripts/windows.sh --construire" >&2; exit 2; }
installateur="$(realpath "$installateur")"
deploye="$(dirname "$installateur")/Lumenrepose"
[ -f "$deploye/lumenrepose.scr" ] || { echo "pas de $deploye : scripts/windows.sh --construire" >&2; exit 2; }
prefixe="${LUMEN_WINE_PREFIXE:-$sortie/wine}"
resultats="$sortie/resultats"
mkdir -p "$resultats"
for outil in wine xwd xdotool python3; do
  command -v "$outil" >/dev/null || { echo "manque : $outil" >&2; exit 2; }
done
export WINEPREFIX="$prefixe" WINEDEBUG=-all

# shellcheck source=scripts/xvfb_windows.sh
. "$racine/scripts/xvfb_windows.sh"
travail="$(mktemp -d)"
nettoyer() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$travail"
}
trap nettoyer EXIT
if [ -z "${DISPLAY:-}" ]; then demarrer_xvfb; fi

echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}
lancer() {
  "$racine/scripts/sous_wine.sh" --deploye "$@"
}
cle_bureau='HKCU\Control Panel\Desktop'
cle_desinstallation='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumenrepose'
# A value of the registry, empty when there is none.
valeur() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$(sed 's/[.]/[.]/g' <<<"$2") *REG_[A-Z_]* *//p"
}
cle_existe() {
  wine reg query "$1" >/dev/null 2>&1
}
unix() {
  wine winepath.exe -u "$1" 2>/dev/null | tr -d '\r'
}
# Waits up to 60 s for a condition (a command), checked every half second.
attendre() {
  for _ in $(seq 120); do
    "$@" && return 0
    sleep 0.5
  done
  return 1
}
pas() { ! "$@"; }
fenetre() {
  xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}
# Enter in the window of that name: without a window manager the keys go to
# the window under the pointer, which a test before may have moved anywhere.
entree() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  [ -n "$id" ] || echec "pas de fenêtre « $1 »"
  xdotool mousemove --window "$id" 20 20
  sleep 0.2
  xdotool key Return
}
ecran() {
  xwd -root -silent | "$racine/scripts/pixels_ecran.py" 0,0,0 --png "$resultats/installateur_$1.png" >/dev/null
}

# Where it goes for this user, as the installer reads it.
dossier_windows="$(wine cmd /c echo '%LOCALAPPDATA%' 2>/dev/null | tr -d '\r')\\Programs\\Lumenrepose"
dossier="$(unix "$dossier_windows")"
[ -n "$dossier" ] || echec "le dossier d'installation $dossier_windows n'a pas de chemin Linux"

# The installed folder holds the deployed files, the same bytes, and the uninstaller.
verifier_installe() {
  [ -f "$dossier/desinstaller.exe" ] || echec "$dossier/desinstaller.exe manque"
  (cd "$deploye" && find . -type f | LC_ALL=C sort) >"$travail/attendus"
  (cd "$dossier" && find . -type f ! -name desinstaller.exe | LC_ALL=C sort) >"$travail/installes"
  diff -u "$travail/attendus" "$travail/installes" >&2 || echec "les fichiers installés ne sont pas ceux du dossier déployé"
  while read -r f; do
    cmp -s "$deploye/$f" "$dossier/$f" || echec "$f installé diffère du dossier déployé"
  done <"$travail/attendus"
  local scr
  scr="$(valeur "$cle_bureau" SCRNSAVE.EXE)"
  [ -n "$scr" ] || echec "pas de SCRNSAVE.EXE sous $cle_bureau"
  [ "$(realpath "$(unix "$scr")")" = "$(realpath "$dossier/lumenrepose.scr")" ] ||
    echec "SCRNSAVE.EXE vaut $scr, pas le lumenrepose.scr installé"
  cle_existe "$cle_desinstallation" || echec "pas d'entrée de désinstallation $cle_desinstallation"
  [ "$(valeur "$cle_desinstallation" UninstallString)" = "\"$dossier_windows\\desinstaller.exe\"" ] ||
    echec "UninstallString : $(valeur "$cle_desinstallation" UninstallString)"
  echo "installé dans $dossier_windows ; SCRNSAVE.EXE = $scr" >&2
}
# Everything of ours is gone; the data folder is as it was before.
verifier_desinstalle() {
  [ ! -e "$dossier" ] || { find "$dossier" >&2; echec "$dossier reste après la désinstallation"; }
  cle_existe "$cle_desinstallation" && echec "l'entrée $cle_desinstallation reste"
  (cd "$donnees" && find . -type f -exec md5sum {} + | LC_ALL=C sort) >"$travail/donnees_apres"
  diff -u "$travail/donnees_avant" "$travail/donnees_apres" >&2 || echec "le dossier de données a changé"
  return 0
}
desinstaller_en_silence() {
  # The uninstaller runs from a copy of itself and returns at once: its end
  # is seen in the registry.
  lancer "$dossier_windows\\desinstaller.exe" /S || echec "le désinstallateur a échoué"
  attendre pas cle_existe "$cle_desinstallation" || echec "la désinstallation ne finit pas"
  attendre pas test -e "$dossier" || true
}

# Nothing of an earlier try.
if cle_existe "$cle_desinstallation"; then desinstaller_en_silence; fi
wine reg delete "$cle_bureau" /v SCRNSAVE.EXE /f >/dev/null 2>&1 || true

echo "== $(basename "$installateur") /S" >&2
lancer "$installateur" /S || echec "l'installation silencieuse a échoué"
verifier_installe
# The screen saver as the system names it; this makes the data folder too.
"$racine/scripts/essai_windows.sh" "$(valeur "$cle_bureau" SCRNSAVE.EXE)"
donnees="$prefixe/drive_c/Lumenrepose"
printf 'à garder\r\n' >"$donnees/temoin.txt"
(cd "$donnees" && find . -type f -exec md5sum {} + | LC_ALL=C sort) >"$travail/donnees_avant"

echo "== désinstallation silencieuse" >&2
desinstaller_en_silence
[ -z "$(valeur "$cle_bureau" SCRNSAVE.EXE)" ] || echec "SCRNSAVE.EXE reste : $(valeur "$cle_bureau" SCRNSAVE.EXE)"
verifier_desinstalle
echo "désinstallé : fichiers, SCRNSAVE.EXE et entrée de désinstallation enlevés, C:\\Lumenrepose intact" >&2

echo "== un autre économiseur choisi depuis reste choisi" >&2
lancer "$installateur" /S || echec "l'installation silencieuse a échoué"
autre='C:\windows\system32\autre.scr'
wine reg add "$cle_bureau" /v SCRNSAVE.EXE /t REG_SZ /d "$autre" /f >/dev/null 2>&1
desinstaller_en_silence
[ "$(valeur "$cle_bureau" SCRNSAVE.EXE)" = "$autre" ] || echec "SCRNSAVE.EXE : '$(valeur "$cle_bureau" SCRNSAVE.EXE)', '$autre' attendu"
verifier_desinstalle
wine reg delete "$cle_bureau" /v SCRNSAVE.EXE /f >/dev/null 2>&1
echo "SCRNSAVE.EXE = $autre laissé" >&2

echo "== par ses pages, Entrée sur chacune, sur $DISPLAY" >&2
lancer "$installateur" >/dev/null 2>&1 &
installation=$!
attendre fenetre "Installation de Lumenrepose" || echec "pas de fenêtre d'installation"
sleep 1
ecran 1_bienvenue
entree "Installation de Lumenrepose"
sleep 1
ecran 2_dossier
entree "Installation de Lumenrepose"
attendre cle_existe "$cle_desinstallation" || echec "l'installation par les pages ne se fait pas"
sleep 1
ecran 3_fin
entree "Installation de Lumenrepose"
for _ in $(seq 100); do kill -0 "$installation" 2>/dev/null || break; sleep 0.2; done
kill -0 "$installation" 2>/dev/null && echec "l'installateur ne se ferme pas"
code=0
wait "$installation" || code=$?
[ "$code" -eq 0 ] || echec "l'installateur finit avec le code $code"
verifier_installe

lancer "$dossier_windows\\desinstaller.exe" >/dev/null 2>&1 &
attendre fenetre "Désinstallation de Lumenrepose" || echec "pas de fenêtre de désinstallation"
sleep 1
ecran 4_desinstallation
entree "Désinstallation de Lumenrepose"
attendre pas cle_existe "$cle_desinstallation" || echec "la désinstallation par les pages ne se fait pas"
sleep 1
ecran 5_desinstallation_finie
entree "Désinstallation de Lumenrepose"
attendre pas fenetre "Désinstallation de Lumenrepose" || echec "le désinstallateur ne se ferme pas"
[ -z "$(valeur "$cle_bureau" SCRNSAVE.EXE)" ] || echec "SCRNSAVE.EXE reste : $(valeur "$cle_bureau" SCRNSAVE.EXE)"
verifier_desinstalle
echo "installé et désinstallé par les pages" >&2
