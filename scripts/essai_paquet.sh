#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 root, as on a new
# machine, and starts it there: `lumenrepose --version`, then the
# configuration dialog (/c) and a show (/s) of three photos on a virtual
# display, each looked for by its window. Needs root (debootstrap, chroot,
# mounts) and the package mirror; not part of the tests.
#
#   scripts/essai_paquet.sh [PAQUET.deb]     default: build/lumenrepose_*.deb
set -euo pipefail
racine_projet="$(cd "$(dirname "$0")/.." && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "à lancer en root (debootstrap, chroot)" >&2; exit 2; }

paquet="${1:-}"
if [ -z "$paquet" ]; then
  paquet="$(ls "$racine_projet"/build/lumenrepose_*.deb 2>/dev/null | head -1 || true)"
fi
[ -f "$paquet" ] || { echo "pas de paquet : cd build && cpack -G DEB" >&2; exit 2; }

for outil in debootstrap Xvfb xdotool; do
  command -v "$outil" >/dev/null || { echo "manque : $outil" >&2; exit 2; }
done

travail="$(mktemp -d /tmp/essai_paquet.XXXXXX)"
racine="$travail/racine"
ecran=""
montes=()
nettoyer() {
  [ -n "$ecran" ] && kill "$ecran" 2>/dev/null || true
  for m in "${montes[@]}"; do umount -l "$m" 2>/dev/null || true; done
  rm -rf "$travail"
}
trap nettoyer EXIT

echo "== racine Debian 12 neuve" >&2
if ! debootstrap --variant=minbase bookworm "$racine" http://deb.debian.org/debian >"$travail/debootstrap.log" 2>&1; then
  cat "$travail/debootstrap.log" >&2
  exit 1
fi
cp /etc/resolv.conf "$racine/etc/"
mount -t proc proc "$racine/proc"; montes+=("$racine/proc")

echo "== apt install ./$(basename "$paquet")" >&2
cp "$paquet" "$racine/root/"
if ! chroot "$racine" env DEBIAN_FRONTEND=noninteractive sh -c \
  "apt-get update -qq && apt-get install -y -qq /root/$(basename "$paquet")" >"$travail/apt.log" 2>&1; then
  cat "$travail/apt.log" >&2
  exit 1
fi
chroot "$racine" lumenrepose --version

# The display lives outside the root; its socket is lent to it.
numero=47
while [ -e "/tmp/.X11-unix/X$numero" ]; do numero=$((numero + 1)); done
Xvfb ":$numero" -screen 0 1920x1080x24 -noreset >/dev/null 2>&1 &
ecran=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$numero" ] && break; sleep 0.1; done
mkdir -p "$racine/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$racine/tmp/.X11-unix"; montes+=("$racine/tmp/.X11-unix")

# A user with one root folder of three photos.
chroot "$racine" useradd -m essai
photos="$racine/home/essai/photos/2019-07-14 plage"
mkdir -p "$photos" "$racine/home/essai/Lumenrepose"
cp "$racine_projet"/tests/fixtures/exif-orientation/Landscape_{1,3,6}.jpg "$photos/"
printf '/home/essai/photos\r\n' >"$racine/home/essai/Lumenrepose/lumenrepose.rep"
chroot "$racine" chown -R essai /home/essai

# Starts the program as the user, and waits for a window of its process.
essayer() {
  local quoi="$1"
  chroot "$racine" su essai -c "cd && DISPLAY=:$numero lumenrepose $quoi >/tmp/sortie.log 2>&1 & echo \$! >/tmp/pid"
  local pid
  pid="$(cat "$racine/tmp/pid")"
  for _ in $(seq 100); do
    if DISPLAY=":$numero" xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
      echo "lumenrepose $quoi : fenêtre ouverte" >&2
      kill "$pid"
      return 0
    fi
    sleep 0.1
  done
  echo "lumenrepose $quoi : aucune fenêtre" >&2
  cat "$racine/tmp/sortie.log" >&2
  kill "$pid" 2>/dev/null || true
  return 1
}
essayer /c
essayer /s
echo "== le paquet s'installe et le programme démarre" >&2
