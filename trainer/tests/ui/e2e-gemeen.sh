# Shared by the end-to-end scripts (sourced after their check for the tools, not run): a
# private Xvfb, a scratch folder, the real tintavo on that display, and clean-up however the
# script ends.  There is no window manager, so the window's geometry is its client area and
# nothing but the program itself places it.

source "$(dirname "${BASH_SOURCE[0]}")/../../../harness/harness.sh"
# A display of our own: the script runs itself once more under with-xvfb, which stops the
# server when the script ends.  Sourced without arguments, "$@" are still the script's own.
on_private_display || exec "$harness_dir/with-xvfb" bash "$0" "$@"

werk=$(mktemp -d)
achtergrond=()   # processes to stop at the end, the last started first
opruimen() {
  local i
  for ((i = ${#achtergrond[@]} - 1; i >= 0; i--)); do stop_child "${achtergrond[i]}"; done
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

# start_tintavo <program> [VAR=value...]: runs it in the empty scratch folder, as from the
# desktop, and sets programma_pid and venster (its X window).
start_tintavo() {
  local programma=$1
  shift
  # What the program keeps (its record of answers, its settings) stays in the scratch folder.
  (cd "$werk" && exec env XDG_DATA_HOME="$werk/data" XDG_CONFIG_HOME="$werk/config" "$@" QT_QPA_PLATFORM=xcb \
    "$programma") >"$werk/tintavo.log" 2>&1 &
  programma_pid=$!
  achtergrond+=("$programma_pid")
  local vensters
  vensters=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tintavo$') ||
    fout "no visible window named Tintavo"
  venster=$(head -n1 <<<"$vensters")
}

klik() { xdotool mousemove --window "$venster" "$1" "$2" click 1; }

# neem_sink_op: records everything the null sink plays, as 16-bit mono samples at 44.1 kHz,
# until the script ends; grootte then prints how many bytes are in so far.  Returns once the
# first 100 ms are in: a null sink nobody listened to renders ahead in blocks of up to two
# seconds, and holds a new stream back until its block is out, longer than a program may take
# to start a name; the recorder's low latency makes it render in small blocks from then on.
neem_sink_op() {
  parec --latency-msec=10 -d tintavo_null.monitor --raw --format=s16le --channels=1 --rate=44100 \
    >"$werk/sink.raw" 2>"$werk/parec.log" &
  achtergrond+=($!)
  wacht_tot 10 loopt_opname || fout "the sink's monitor records nothing"
}
loopt_opname() { [ "$(grootte)" -ge 8820 ]; }
grootte() { stat -c %s "$werk/sink.raw"; }

# sink_sinds <byte offset> <<'PY' ... PY: runs the Python on standard input with s, the samples
# recorded since that offset as numbers from -1 to 1, and array, math and sys imported; its
# output and exit status are the function's.
sink_sinds() {
  local python
  python=$(cat)
  /usr/bin/python3 -c "import array, math, sys
with open(sys.argv[1], 'rb') as f:
    f.seek(int(sys.argv[2]) & ~1)
    s = [x / 32768 for x in array.array('h', f.read())]
$python" "$werk/sink.raw" "$1"
}
