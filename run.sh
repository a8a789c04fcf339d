#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lumenrepose with the given
# arguments (/s, the show, when there are none).
set -euo pipefail
racine="$(cd "$(dirname "$0")" && pwd)"
"$racine/scripts/dependances.sh"
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build" -j"$(nproc)" --target lumenrepose
if [ $# -eq 0 ]; then set -- /s; fi
exec "$racine/build/app/lumenrepose" "$@"
