#!/usr/bin/env bash
# opstart.sh [-n RUNS] [-t SECONDS] [-i SECONDS] [-b BARE] [-r ROWS] [-z TRICKS] [--no-sound] [PROGRAM]
#
# Start-up figures of the colour trainer on a real X server: for each run a fresh
# private Xvfb (1280 x 800 x 24, no TCP, no window manager), the program started
# with QT_QPA_PLATFORM=xcb in an empty working folder, and
#   - the time from the start of the process to its mapped window,
#   - the time to its first painted frame: the black tile Shape2 shows black at
#     client (552, 272) and the white tile Shape1 white at (452, 272),
#   - its resident memory (VmRSS), the time its threads had spent on a processor and the page
#     faults they had taken (which other work on a busy machine hardly moves) and its
#     libraries, all read just before the pixels that showed that frame: what it loads once
#     the frame is out is not counted,
#   - the processor time it then uses while left alone for IDLE seconds (10 by
#     default, -i 0 leaves it out; it has no timers, so it should stay near zero),
#     and its resident memory after that.
# Each run also starts the program once on a private 1920 x 1080 Xvfb, where it may draw
# itself at a larger scale, for its first frame there; and, with -b, BARE (bench/kaalvenster: a bare
# Qt Widgets window of the trainer's size with one label) on its own 1280 x 800 Xvfb, for
# the floor of start-up: the figures of the trainer are then also given as ratios to it.
# Each run also starts the program once more on its own 1280 x 800 Xvfb without its start-up
# tricks (trainer/ui/opstart.h; TINTAVO_ZONDER_KUNSTGREPEN=TRICKS, 1 by default: all of them,
# or a list of their names, to weigh one), the two starts of a run in turns first, and gives
# its first frame, processor time and memory, and those with the tricks as ratios to them.
# The program finds a record of answers of ROWS rows (100,000 by default, -r 0 for none) in a
# data folder of the run's own (XDG_DATA_HOME), as a child's long use leaves it; its settings
# are the run's own too (XDG_CONFIG_HOME).
# Afterwards min, median and max of each; the ratios of the medians, and the first frame of each
# start beside the other's of the same run (median and quartiles of those ratios). The figures
# are printed, never judged.
#
# PROGRAM defaults to $TINTAVO_BUILD_DIR/trainer/ui/tintavo (TINTAVO_BUILD_DIR
# defaults to build/ in the repository). RUNS defaults to 5, SECONDS (the deadline
# of one run) to 30. Other pixels to wait for: OPSTART_PROBES="X,Y=RRGGBB ...".
# Sound: unless --no-sound is given or PULSE_SERVER is already set, the runs go
# through scripts/met-geluidserver when it is there, so the program meets a sound
# server as it would on a desktop.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
naam=opstart
. "$here/gemeen.sh"

runs=5
timeout=30
idle=10
sound=1
bare=""
rows=100000
without=1
program=""

usage() { sed -n '2p' "$0" | sed 's/^# //' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    -n) [ $# -ge 2 ] || usage; runs=$2; shift 2 ;;
    -t) [ $# -ge 2 ] || usage; timeout=$2; shift 2 ;;
    -i) [ $# -ge 2 ] || usage; idle=$2; shift 2 ;;
    -b) [ $# -ge 2 ] || usage; bare=$2; shift 2 ;;
    -r) [ $# -ge 2 ] || usage; rows=$2; shift 2 ;;
    -z) [ $# -ge 2 ] && [ -n "$2" ] || usage; without=$2; shift 2 ;;
    --no-sound) sound=0; shift ;;
    -h|--help) usage ;;
    -*) usage ;;
    *) [ -z "$program" ] || usage; program=$1; shift ;;
  esac
done
[[ "$rows" =~ ^[0-9]+$ ]] || { echo "opstart: ROWS must be a number" >&2; exit 2; }
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "opstart: RUNS must be a positive number" >&2; exit 2; }
[[ "$idle" =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "opstart: IDLE must be a number of seconds" >&2; exit 2; }
find_program "$program"
if [ -n "$bare" ]; then
  [ -x "$bare" ] || { echo "opstart: no bare window at $bare (build the target kaalvenster)" >&2; exit 2; }
  bare=$(cd "$(dirname "$bare")" && pwd)/$(basename "$bare")
fi
need_tools Xlib Xvfb /usr/bin/python3

# Run once more inside a private sound server, when there is one to be had.
if [ "$sound" = 1 ] && [ -z "${PULSE_SERVER:-}" ] && [ -z "${OPSTART_IN_SOUND:-}" ] \
   && [ -x "$repo/scripts/met-geluidserver" ]; then
  export OPSTART_IN_SOUND=1
  exec "$repo/scripts/met-geluidserver" "$0" -n "$runs" -t "$timeout" -i "$idle" -r "$rows" -z "$without" \
    ${bare:+-b "$bare"} "$program"
fi

start_work

# The record as a child's long use leaves it: answers over the last weeks, in the file's own
# schema (the program's CREATE ... IF NOT EXISTS finds it all there).
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
if [ "$rows" -gt 0 ]; then
  command -v sqlite3 >/dev/null || { echo "opstart: sqlite3 not found (scripts/install-deps)" >&2; exit 2; }
  mkdir -p "$XDG_DATA_HOME/tintavo"
  sqlite3 "$XDG_DATA_HOME/tintavo/voortgang.db" >/dev/null <<SQL
PRAGMA journal_mode=WAL;
CREATE TABLE antwoorden(id INTEGER PRIMARY KEY, tijd TEXT, kind TEXT, modus TEXT, gevraagd TEXT, gekozen TEXT, goed INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $rows)
INSERT INTO antwoorden(tijd, kind, modus, gevraagd, gekozen, goed)
  SELECT strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-' || ($rows - i) * 20 || ' seconds'), 'Kind', 'Aanwijzen',
         'Rood', CASE i % 3 WHEN 0 THEN 'Donker rood' ELSE 'Rood' END, i % 3 <> 0 FROM n;
CREATE INDEX antwoorden_kind ON antwoorden(kind, id);
PRAGMA user_version=1;
SQL
fi

probe_args=()
for p in ${OPSTART_PROBES:-}; do probe_args+=(--probe "$p"); done

echo "program: $program"
[ -z "$bare" ] || echo "bare window: $bare"
echo "record of answers: $rows rows"
echo "without the start-up tricks: TINTAVO_ZONDER_KUNSTGREPEN=$without"
echo "runs: $runs, display 1280x800x24 (and 1920x1080x24) on Xvfb, QT_QPA_PLATFORM=xcb, sound server: ${PULSE_SERVER:-none}"
: >"$work/results"
: >"$work/large"
: >"$work/bare"
: >"$work/plain"

# watch LABEL RESULTS [WATCHER ARGUMENTS...]: one start, watched by first_frame.py from the
# empty working folder; its line goes to RESULTS and, with LABEL, to the screen.
watch() {
  local label=$1 results=$2
  shift 2
  (
    cd "$work/cwd"
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run exec "$@"
  ) >"$work/run.out" &
  watcher_pid=$!
  if wait "$watcher_pid"; then
    watcher_pid=""
    line=$(cat "$work/run.out")
    echo "$label: $line"
    # Which run it was, so that each start can be set beside the bare window's of the same run.
    echo "$line run=$i" >>"$results"
  else
    watcher_pid=""
    echo "$label: failed" >&2
  fi
}

with_tricks() {
  # A white root window: the black probe cannot be met before the board is painted.
  watch "run $i" "$work/results" "$harness_dir/with-xvfb" --white-root /usr/bin/python3 \
    "$here/first_frame.py" --timeout "$timeout" --idle "$idle" "${probe_args[@]}" "$program"
}
without_tricks() {
  watch "run $i, without the tricks" "$work/plain" "$harness_dir/with-xvfb" --white-root \
    env TINTAVO_ZONDER_KUNSTGREPEN="$without" /usr/bin/python3 "$here/first_frame.py" \
    --timeout "$timeout" "${probe_args[@]}" "$program"
}

for ((i = 1; i <= runs; i++)); do
  # In turns first, so that neither way always finds the machine as the other left it.
  if ((i % 2)); then
    with_tricks
    without_tricks
  else
    without_tricks
    with_tricks
  fi
  watch "run $i, 1920x1080" "$work/large" /usr/bin/python3 "$here/first_frame.py" \
    --screen 1920x1080x24 --timeout "$timeout" "${probe_args[@]}" "$program"
  if [ -n "$bare" ]; then
    watch "run $i, bare window" "$work/bare" "$harness_dir/with-xvfb" --white-root /usr/bin/python3 \
      "$here/first_frame.py" --timeout "$timeout" --title "Kaal venster" "$bare"
  fi
done

[ -s "$work/results" ] || { echo "opstart: no run succeeded" >&2; exit 1; }

echo "--- $(wc -l <"$work/results") of $runs runs"
# min, median and max of each figure
summary "$work/results" mapped_ms "start to mapped window" 28 8 1 ms
summary "$work/results" painted_ms "start to first frame" 28 8 1 ms
summary "$work/large" painted_ms "first frame on 1920x1080" 28 8 1 ms
summary "$work/results" cpu_ms "processor to first frame" 28 8 1 ms
summary "$work/results" rss_kib "resident memory" 28 8 1024 MiB
summary "$work/results" faults "page faults to first frame" 28 8 1 ""
summary "$work/results" libs "libraries at first frame" 28 8 1 ""
summary "$work/results" sound_libs "of them the sound stack" 28 8 1 ""
if [ "$idle" != 0 ]; then
  summary "$work/results" idle_cpu_ms "CPU in ${idle} s idle" 28 8 1 ms
  summary "$work/results" idle_rss_kib "memory after idling" 28 8 1024 MiB
fi
median() { sed -n "s/.*\b$2=\([0-9.]\+\)\( .*\)\?$/\1/p" "$1" | sort -g |
           awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# ratios FLOOR NAME START: the trainer's medians of first frame, processor and memory over
# those in FLOOR ("over NAME"), then its first frame start by start beside START, FLOOR's start
# of the same run, which a machine whose speed drifts over the minutes moves less than it moves
# either median; the spread of these ratios shows how far one run's figure can be trusted.
ratios() {
  local floor=$1 name=$2 start=$3 key t b
  for key in painted_ms cpu_ms rss_kib; do
    t=$(median "$work/results" $key)
    b=$(median "$floor" $key)
    case $key in
      painted_ms) label="first frame over $name" ;;
      cpu_ms) label="processor over $name" ;;
      *) label="memory over $name" ;;
    esac
    [ -z "$t" ] || [ -z "$b" ] || awk -v t="$t" -v b="$b" -v l="$label" \
      'BEGIN { printf "%-28s %.2f (medians of this run)\n", l, t / b }'
  done
  awk 'FNR == 1 { f++ }
       match($0, /painted_ms=[0-9.]+/) { p = substr($0, RSTART + 11, RLENGTH - 11) }
       match($0, /run=[0-9]+/) { r = substr($0, RSTART + 4, RLENGTH - 4); if (f == 1) t[r] = p; else b[r] = p }
       END { for (r in t) if (r in b && b[r] > 0) print t[r] / b[r] }' "$work/results" "$floor" | sort -g |
    awk -v start="$start" '{ v[NR] = $1 }
         END {
           if (NR == 0) exit
           med = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
           printf "%-28s %.2f (median of %d starts, each beside %s; quartiles %.2f to %.2f)\n",
                  "first frame, start by start", med, NR, start, v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)]
         }'
}
if [ -s "$work/plain" ]; then
  summary "$work/plain" painted_ms "no tricks: first frame" 28 8 1 ms
  summary "$work/plain" cpu_ms "no tricks: processor" 28 8 1 ms
  summary "$work/plain" rss_kib "no tricks: memory" 28 8 1024 MiB
  summary "$work/plain" faults "no tricks: page faults" 28 8 1 ""
  summary "$work/plain" libs "no tricks: libraries" 28 8 1 ""
fi
if [ -s "$work/bare" ]; then
  summary "$work/bare" painted_ms "bare window: first frame" 28 8 1 ms
  summary "$work/bare" cpu_ms "bare window: processor" 28 8 1 ms
  summary "$work/bare" rss_kib "bare window: memory" 28 8 1024 MiB
  summary "$work/bare" libs "bare window: libraries" 28 8 1 ""
fi
[ ! -s "$work/bare" ] || ratios "$work/bare" "bare window" "the bare window of its run"
[ ! -s "$work/plain" ] || ratios "$work/plain" "no tricks" "its start without the tricks"
