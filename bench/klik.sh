#!/usr/bin/env bash
# klik.sh [-n CLICKS] [-t SECONDS] [-l LEVEL] [PROGRAM]
#
# Click figures of the colour trainer on a real X server with a sound server: one start of
# the program on a private Xvfb (1280 x 800 x 24, no TCP, no window manager), inside
# scripts/met-geluidserver (a private PulseAudio whose only sink is the null sink
# tintavo_null), with QT_QPA_PLATFORM=xcb in an empty working folder, so the recordings come
# from the program's own folder. Then CLICKS clicks in listen mode, in turn on the black tile
# at client (552, 272) and the white one at (452, 272), each timed
#   - from the click to its colour name painted in Titel2 ("Zwart" or "Wit"),
#   - from the click to the new playback stream announced by the sound server,
#   - from the click to the first sample above LEVEL (a fraction of full scale) recorded
#     from tintavo_null.monitor.
# Between clicks the pointer rests on the bare background, which clears Titel2, until the
# sink is quiet again. Afterwards min, median and max of each. The figures are printed,
# never judged.
#
# PROGRAM defaults to $TINTAVO_BUILD_DIR/trainer/ui/tintavo (TINTAVO_BUILD_DIR defaults to
# build/ in the repository). CLICKS defaults to 20, SECONDS (the deadline for the window and
# for each click's name and sound) to 30, LEVEL to 0.01.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
naam=klik
. "$here/gemeen.sh"

clicks=20
timeout=30
level=0.01
program=""

usage() { sed -n '2,2p' "$0" | sed 's/^# //' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    -n) [ $# -ge 2 ] || usage; clicks=$2; shift 2 ;;
    -t) [ $# -ge 2 ] || usage; timeout=$2; shift 2 ;;
    -l) [ $# -ge 2 ] || usage; level=$2; shift 2 ;;
    -h|--help) usage ;;
    -*) usage ;;
    *) [ -z "$program" ] || usage; program=$1; shift ;;
  esac
done
[[ "$clicks" =~ ^[1-9][0-9]*$ ]] || { echo "klik: CLICKS must be a positive number" >&2; exit 2; }
[[ "$timeout" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "klik: SECONDS must be a number" >&2; exit 2; }
[[ "$level" =~ ^0?\.[0-9]+$ ]] || { echo "klik: LEVEL must be a fraction such as 0.01" >&2; exit 2; }
find_program "$program"
need_tools Xlib.ext.xtest Xvfb parec pactl /usr/bin/python3

# The sound has to be recorded, so the run itself lives inside a private sound server, as a
# second klik.sh; met-geluidserver passes a stop on to it.
if [ -z "${KLIK_IN_SOUND:-}" ]; then
  export KLIK_IN_SOUND=1
  exec "$repo/scripts/met-geluidserver" "$0" -n "$clicks" -t "$timeout" -l "$level" "$program"
fi
[ -n "${PULSE_SERVER:-}" ] || { echo "klik: no sound server" >&2; exit 2; }

start_work

echo "program: $program"
echo "clicks: $clicks, display 1280x800x24 on Xvfb, QT_QPA_PLATFORM=xcb, sound server: $PULSE_SERVER"
echo "click-to-sound counts to the first sample above $level of full scale on tintavo_null.monitor,"
echo "as parec --latency-msec=10 delivers it: parec's own latency and the quiet start of"
echo "the recording itself are part of that figure."
(
  cd "$work/cwd"
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run \
    exec "$harness_dir/with-xvfb" --white-root /usr/bin/python3 "$here/klik.py" \
      --clicks "$clicks" --timeout "$timeout" --threshold "$level" --results "$work/results" \
      "$program"
) &
watcher_pid=$!
status=0
wait "$watcher_pid" || status=$?
watcher_pid=""
[ "$status" -le 128 ] || exit "$status"   # stopped from outside
[ "$status" = 0 ] || { echo "klik: the run failed" >&2; exit 1; }

echo "--- $(grep -c '^click=' "$work/results") of $clicks clicks"
# min, median and max of each figure, over the clicks that have it
summary "$work/results" paint_ms "click to paint" 16 7 1 ms clicks
summary "$work/results" stream_ms "click to stream" 16 7 1 ms clicks
summary "$work/results" sound_ms "click to sound" 16 7 1 ms clicks
# The name on screen, as olive pixels per tile: one steady count per tile, and a different
# one for each, shows that every click painted its own name.
awk '/^click=/ {
       split($2, t, "="); split($6, o, "=")
       if (!(t[2] in seen)) { order[++n] = t[2]; seen[t[2]] = "" }
       if (index(" " seen[t[2]] " ", " " o[2] " ") == 0) seen[t[2]] = seen[t[2]] (seen[t[2]] == "" ? "" : " ") o[2]
     }
     END { for (i = 1; i <= n; i++) printf "name at tile %s: %s olive pixels\n", order[i], seen[order[i]] }' \
  "$work/results"
