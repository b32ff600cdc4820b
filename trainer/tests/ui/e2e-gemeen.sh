# Shared by the end-to-end scripts (sourced, not run): a scratch folder, a private Xvfb, the
# real tintavo in it, and clean-up however the script ends.  There is no window manager, so
# the window's geometry is its client area and nothing but the program itself places it.

werk=$(mktemp -d)
achtergrond=()   # processes to stop at the end
opruimen() {
  for pid in "${achtergrond[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$werk"
}
trap opruimen EXIT

fout() {
  echo "FAIL: $*"
  for log in "$werk"/*.log; do [ -s "$log" ] && { echo "--- $log"; cat "$log"; }; done
  exit 1
}

# wacht_tot <seconds> <command...>: polls the command until it succeeds or the time is up.
wacht_tot() {
  local tot=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < tot)) || return 1
    sleep 0.05
  done
}

# A display of our own: Xvfb picks a free number and writes it once it accepts clients.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$werk/display" >"$werk/xvfb.log" 2>&1 &
  achtergrond+=($!)
  wacht_tot 20 test -s "$werk/display" || fout "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$werk/display")"
}

# start_tintavo <program> [VAR=value...]: runs it in the empty scratch folder, as from the
# desktop, and sets programma_pid and venster (its X window).
start_tintavo() {
  local programma=$1
  shift
  (cd "$werk" && exec env "$@" QT_QPA_PLATFORM=xcb "$programma") >"$werk/tintavo.log" 2>&1 &
  programma_pid=$!
  achtergrond+=("$programma_pid")
  local vensters
  vensters=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tintavo$') ||
    fout "no visible window named Tintavo"
  venster=$(head -n1 <<<"$vensters")
}

klik() { xdotool mousemove --window "$venster" "$1" "$2" click 1; }
