#!/usr/bin/env bash
# Checks that the source folders depend one way:
#   platform <- util <- settings <- index <- show <- options <- app
# A folder includes only its own headers and those of folders to its left.
# config (the configuration dialog) includes only platform, util and settings,
# and only app includes it. tests/ and bench/ are not checked.
#
#   scripts/verifier_dependances.sh [ROOT]     checks ROOT (default: the repository)
#   scripts/verifier_dependances.sh --auto-test  checks this script on made-up trees
#
# Exit 0 when clean; 1 with one line per offending include
# (file:line: folder -> folder); 2 on bad usage.
set -euo pipefail

ordre=(platform util settings index show options app)

# Scans ROOT; prints the offending lines; fails when there are some.
verifier() {
  local racine=$1
  [ -d "$racine" ] || { echo "$0: $racine: no such folder" >&2; return 2; }
  local dossiers=()
  for d in "${ordre[@]}" config; do
    [ -d "$racine/$d" ] && dossiers+=("$d")
  done
  [ ${#dossiers[@]} -gt 0 ] || { echo "$0: $racine holds none of the source folders" >&2; return 2; }
  local fautes
  fautes=$(
    cd "$racine" &&
    find "${dossiers[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 -r awk -v ordre="${ordre[*]}" '
      BEGIN {
        n = split(ordre, noms, " ")
        for (i = 1; i <= n; i++) rang[noms[i]] = i
        # config sits beside the chain: it uses the three lowest folders.
        permis["config", "platform"] = permis["config", "util"] = permis["config", "settings"] = 1
        permis["config", "config"] = permis["app", "config"] = 1
      }
      # #include "folder/..." (or "../folder/..."), spaces allowed around the #.
      /^[ \t]*#[ \t]*include[ \t]*"/ {
        chemin = $0
        sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", chemin)
        sub(/".*$/, "", chemin)
        while (substr(chemin, 1, 3) == "../") chemin = substr(chemin, 4)
        if (index(chemin, "/") == 0) next
        cible = substr(chemin, 1, index(chemin, "/") - 1)
        source = substr(FILENAME, 1, index(FILENAME, "/") - 1)
        if (!(cible in rang) && cible != "config") next
        if (source == "config" || cible == "config") ok = ((source, cible) in permis)
        else ok = (rang[cible] <= rang[source])
        if (!ok) printf "%s:%d: %s -> %s (\"%s\")\n", FILENAME, FNR, source, cible, chemin
      }'
  )
  if [ -n "$fautes" ]; then
    echo "Includes against the folder order (platform <- util <- settings <- index <- show <- options <- app; config uses platform, util, settings):" >&2
    echo "$fautes" >&2
    echo "$(wc -l <<<"$fautes") offending include(s)." >&2
    return 1
  fi
  echo "Folder dependencies: one way, as they should be."
}

# Made-up trees: a clean one passes, each bad include fails and is named.
auto_test() {
  t=$(mktemp -d "${TMPDIR:-/tmp}/verifier-dependances.XXXXXX")
  trap 'rm -rf "$t"' EXIT
  local echecs=0

  local bon=$t/bon
  mkdir -p "$bon"/{platform,util,settings,index,show,options,app,config,tests/show,bench}
  printf '#include "platform/a.h"\n' >"$bon/platform/a.cpp"
  printf '#include "platform/a.h"\n#include "util/b.h"\n' >"$bon/util/b.h"
  printf '  #  include "index/c.h"\n#include "settings/d.h"\n#include <QWidget>\n#include "local.h"\n' >"$bon/show/e.cpp"
  printf '#include "show/e.h"\n' >"$bon/options/f.cpp"
  printf '#include "options/f.h"\n#include "config/g.h"\n#include "app/h.h"\n' >"$bon/app/h.cpp"
  printf '#include "settings/d.h"\n#include "config/g.h"\n#include "util/b.h"\n' >"$bon/config/g.cpp"
  printf '// #include "app/h.h" in a comment is not an include\n#include "gtest/gtest.h"\n' >"$bon/index/c.h"
  # tests and bench are exempt.
  printf '#include "app/h.h"\n' >"$bon/tests/show/t.cpp"
  printf '#include "app/h.h"\n' >"$bon/bench/b.cpp"
  if verifier "$bon" >/dev/null 2>&1; then
    echo "ok: a clean tree passes"
  else
    echo "FAILED: a clean tree is refused:"; verifier "$bon" 2>&1 | sed 's/^/  /' || true
    echecs=$((echecs + 1))
  fi

  # Each case: file, its content, the line the check must print.
  local cas=(
    'show/x.cpp|#include "app/diaporama.h"|show/x.cpp:1: show -> app ("app/diaporama.h")'
    'settings/y.cpp|#include "options/controles.h"|settings/y.cpp:1: settings -> options ("options/controles.h")'
    'platform/z.h|#include "util/texte.h"|platform/z.h:1: platform -> util ("util/texte.h")'
    'index/sous/w.cpp|#include <vector>\n#include "../show/v.h"|index/sous/w.cpp:2: index -> show ("show/v.h")'
    'config/u.cpp|#include "index/scan.h"|config/u.cpp:1: config -> index ("index/scan.h")'
    'show/s.cpp|#include "config/ini.h"|show/s.cpp:1: show -> config ("config/ini.h")'
  )
  local c fichier contenu attendu arbre sortie
  for c in "${cas[@]}"; do
    IFS='|' read -r fichier contenu attendu <<<"$c"
    arbre=$t/mauvais-$RANDOM$RANDOM
    cp -r "$bon" "$arbre"
    mkdir -p "$arbre/$(dirname "$fichier")"
    printf "$contenu\n" >"$arbre/$fichier"
    if sortie=$(verifier "$arbre" 2>&1); then
      echo "FAILED: passes with $fichier: $contenu"; echecs=$((echecs + 1))
    elif ! grep -qxF "$attendu" <<<"$sortie"; then
      echo "FAILED: $fichier refused, but without the line: $attendu"; echo "$sortie" | sed 's/^/  /'
      echecs=$((echecs + 1))
    else
      echo "ok: $attendu"
    fi
  done

  if [ "$echecs" -ne 0 ]; then echo "$echecs self-test case(s) failed" >&2; return 1; fi
  echo "self-test passed"
}

case "${1:-}" in
  --auto-test) auto_test ;;
  -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  -*) echo "usage: $0 [ROOT] | --auto-test" >&2; exit 2 ;;
  *) verifier "${1:-$(cd "$(dirname "$0")/.." && pwd)}" ;;
esac
