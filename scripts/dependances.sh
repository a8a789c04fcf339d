#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# when some are missing. Safe to run every time.
#
#   scripts/dependances.sh          build, program, tests
#   scripts/dependances.sh --banc   the same, and the benchmarks' tools
#   scripts/dependances.sh --paquet the same, and what `cpack -G DEB` needs
#
# The sanitizer runtimes (libasan8, libubsan1, libtsan2) come with g++;
# libFuzzer and clang's own sanitizer runtimes with libclang-rt-14-dev.
# groff builds the PDF manual; man-db, desktop-file-utils and appstream check the
# installed files in the install test.
set -euo pipefail

paquets=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  libasound2-dev libx11-dev libjpeg62-turbo-dev
  libgtest-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils fonts-dejavu-core
  fonts-liberation2
  groff man-db desktop-file-utils appstream
)
# Only bench/ uses these.
paquets_banc=(
  libbenchmark-dev time python3 libjpeg-turbo-progs
  libxext-dev
)
# Only the Debian package uses this: dpkg-shlibdeps reads its dependencies.
paquets_paquet=(
  dpkg-dev
)

case "${1:-}" in
  "") ;;
  --banc) paquets+=("${paquets_banc[@]}") ;;
  --paquet) paquets+=("${paquets_paquet[@]}") ;;
  *) echo "usage: $0 [--banc | --paquet]" >&2; exit 2 ;;
esac

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$p")
  fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installation de : ${manquants[*]}" >&2
sudo_si_besoin=()
if [ "$(id -u)" -ne 0 ]; then sudo_si_besoin=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_si_besoin[@]}" apt-get update -qq
"${sudo_si_besoin[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
