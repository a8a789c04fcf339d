# Sourced by the benchmark scripts, after they have set ici (their folder).
# The corpus generator: MAKE_CORPUS, else the one beside the repository
# (../shared/bench), else make-corpus on the PATH.
partage="$ici/../../shared/bench/make-corpus"
[ -x "$partage" ] || partage=make-corpus
make_corpus=${MAKE_CORPUS:-$partage}

# The benchmarks' tools (scripts/dependances.sh --banc) installed when
# missing, then each tool named, and the generator, checked.
verifier_outils() {
  "$ici/../scripts/dependances.sh" --banc
  local outil
  for outil in "$@" "$make_corpus"; do
    command -v "$outil" >/dev/null || { echo "$0: $outil manque" >&2; exit 1; }
  done
}
