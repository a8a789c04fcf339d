# Sourced by the scripts of the Windows form: demarrer_xvfb starts an Xvfb of
# the script's own, 1920x1080 like the screen the panel was laid out for, on
# display LUMEN_ECRAN_WINDOWS when it names one, else on the first free one,
# exports DISPLAY and keeps the server's process id in xvfb_pid (the caller
# ends it). -noreset: a program that connects just as the previous one leaves
# would find the server resetting itself and be refused.
xvfb_pid=""
demarrer_xvfb() {
  local numero
  numero=$(mktemp)
  if [ -n "${LUMEN_ECRAN_WINDOWS:-}" ]; then
    Xvfb ":$LUMEN_ECRAN_WINDOWS" -screen 0 1920x1080x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$LUMEN_ECRAN_WINDOWS" ] && break; sleep 0.1; done
    echo "$LUMEN_ECRAN_WINDOWS" >"$numero"
  else
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset -nolisten tcp 3>"$numero" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$numero" ] && break; sleep 0.1; done
  fi
  DISPLAY=":$(cat "$numero")"
  export DISPLAY
  rm -f "$numero"
  if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$DISPLAY" = ":" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
}
