#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lumenrepose with the given
# arguments (/s, the show, when there are none). The build is quiet unless it
# fails; what the program itself prints comes through.
set -euo pipefail
racine="$(cd "$(dirname "$0")" && pwd)"
"$racine/scripts/dependances.sh"
journal="$(mktemp)"
trap 'rm -f "$journal"' EXIT
if ! { cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$racine/build" -j"$(nproc)" --target lumenrepose; } >"$journal" 2>&1; then
  cat "$journal" >&2
  exit 1
fi
rm -f "$journal"
trap - EXIT
# Qt wants a private runtime folder; a session without one (a console, a
# container) gets one here instead of a warning at every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
if [ $# -eq 0 ]; then set -- /s; fi
exec "$racine/build/app/lumenrepose" "$@"
