#!/usr/bin/env bash
# klik.sh [-n CLICKS] [-t SECONDS] [-l LEVEL] [-r PLAYER -g FOLDER] [PROGRAM]
#
# Click figures of the colour trainer on a real X server with a sound server, all inside
# scripts/met-geluidserver (a private PulseAudio whose only sink is the null sink
# tintavo_null), each sound timed to its first sample above LEVEL (a fraction of full scale)
# recorded from tintavo_null.monitor, and to its last.
#
# First the floor, with -r: PLAYER (bench/referentiespeler) holds one stream open and writes
# Zwart.wav and Wit.wav from FOLDER into it CLICKS times, in turn, each the moment it is told
# to: its time to the first loud sample is what the sound server, the sink and parec take by
# themselves. It does so twice: with the lowest latency the server grants, and with a buffer
# of 100 ms, as the trainer asks for. On a null sink the second is the quicker: the sink
# renders ahead by up to the latency its streams allow, and the monitor hands out what it
# rendered, so a stream with a larger buffer is recorded sooner. The lower of the two
# medians is the floor.
#
# Then one start of the program on a private Xvfb (1280 x 800 x 24, no TCP, no window
# manager), with QT_QPA_PLATFORM=xcb in an empty working folder, so the recordings come from
# the program's own folder, and CLICKS clicks in listen mode, in turn on the black tile at
# client (552, 272) and the white one at (452, 272), each timed
#   - from the click to its colour name painted in Titel2 ("Zwart" or "Wit"),
#   - from the click to the new playback stream announced by the sound server,
#   - from the click to the first loud sample, and how long the name was heard.
# Between clicks the pointer rests on the bare background, which clears Titel2, until the
# sink is quiet again. The first press of the run, which may have to open the sound device,
# is shown apart; of the other presses, and of the floor, min, median and max of each. The
# figures are printed, never judged.
#
# Then, with -g, the same CLICKS clicks on a second start of the program whose XDG_DATA_HOME
# holds in tintavo/geluiden a parent's recording of each of the two names, as tintavo-stem
# leaves them: Zwart.wav and Wit.wav from FOLDER re-encoded with sox to 16-bit mono 44.1 kHz
# at 0.9 of their level, so they are files of their own. The first start has an empty
# XDG_DATA_HOME, so its names are the program's own. Both series are summed up the same way,
# and their medians printed side by side with the floor.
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
player=""
recordings=""
program=""

usage() { sed -n '2,2p' "$0" | sed 's/^# //' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    -n) [ $# -ge 2 ] || usage; clicks=$2; shift 2 ;;
    -t) [ $# -ge 2 ] || usage; timeout=$2; shift 2 ;;
    -l) [ $# -ge 2 ] || usage; level=$2; shift 2 ;;
    -r) [ $# -ge 2 ] || usage; player=$2; shift 2 ;;
    -g) [ $# -ge 2 ] || usage; recordings=$2; shift 2 ;;
    -h|--help) usage ;;
    -*) usage ;;
    *) [ -z "$program" ] || usage; program=$1; shift ;;
  esac
done
[[ "$clicks" =~ ^[1-9][0-9]*$ ]] || { echo "klik: CLICKS must be a positive number" >&2; exit 2; }
[[ "$timeout" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "klik: SECONDS must be a number" >&2; exit 2; }
[[ "$level" =~ ^0?\.[0-9]+$ ]] || { echo "klik: LEVEL must be a fraction such as 0.01" >&2; exit 2; }
find_program "$program"
if [ -n "$player" ]; then
  [ -x "$player" ] || { echo "klik: no reference player at $player (build the target referentiespeler)" >&2; exit 2; }
  for f in Zwart.wav Wit.wav; do
    [ -f "$recordings/$f" ] || { echo "klik: no $f in the recordings folder '$recordings' (-g)" >&2; exit 2; }
  done
  player=$(cd "$(dirname "$player")" && pwd)/$(basename "$player")
  recordings=$(cd "$recordings" && pwd)
fi
need_tools Xlib.ext.xtest Xvfb parec pactl /usr/bin/python3
[ -z "$player" ] || need_tools Xlib.ext.xtest sox

# The sound has to be recorded, so the run itself lives inside a private sound server, as a
# second klik.sh; met-geluidserver passes a stop on to it.
if [ -z "${KLIK_IN_SOUND:-}" ]; then
  export KLIK_IN_SOUND=1
  exec "$repo/scripts/met-geluidserver" "$0" -n "$clicks" -t "$timeout" -l "$level" \
    ${player:+-r "$player" -g "$recordings"} "$program"
fi
[ -n "${PULSE_SERVER:-}" ] || { echo "klik: no sound server" >&2; exit 2; }

start_work

echo "program: $program"
echo "clicks: $clicks, display 1280x800x24 on Xvfb, QT_QPA_PLATFORM=xcb, sound server: $PULSE_SERVER"
echo "click-to-sound counts to the first sample above $level of full scale on tintavo_null.monitor,"
echo "as parec --latency-msec=10 delivers it: parec's own latency and the null sink's are part"
echo "of that figure, and of the floor's."
# An XDG_DATA_HOME without recordings, and one with a parent's.
mkdir "$work/data"
reference_args=(--data-home "$work/data")
if [ -n "$player" ]; then
  reference_args+=(--reference "$player" --reference "$player -b 100000"
                   --recording "$recordings/Zwart.wav" --recording "$recordings/Wit.wav"
                   --parent-home "$work/parent")
  mkdir -p "$work/parent/tintavo/geluiden"
  for f in Zwart.wav Wit.wav; do
    sox -q "$recordings/$f" -b 16 -c 1 -r 44100 -e signed-integer "$work/parent/tintavo/geluiden/$f" vol 0.9
  done
  echo "parent's recordings: Zwart.wav and Wit.wav re-encoded to 16-bit mono 44.1 kHz at 0.9 of their level"
fi
(
  cd "$work/cwd"
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run \
    exec "$harness_dir/with-xvfb" --white-root /usr/bin/python3 "$here/klik.py" \
      --clicks "$clicks" --timeout "$timeout" --threshold "$level" --results "$work/results" \
      "${reference_args[@]}" "$program"
) &
watcher_pid=$!
status=0
wait "$watcher_pid" || status=$?
watcher_pid=""
[ "$status" -le 128 ] || exit "$status"   # stopped from outside
[ "$status" = 0 ] || { echo "klik: the run failed" >&2; exit 1; }

echo "--- $(grep -c '^click=' "$work/results") of $clicks clicks"
grep '^floor=.* player=1 ' "$work/results" >"$work/floor1" || true
grep '^floor=.* player=2 ' "$work/results" >"$work/floor2" || true
grep '^click=1 ' "$work/results" >"$work/first" || true
grep '^click=' "$work/results" | grep -v '^click=1 ' >"$work/later" || true
grep '^parent=1 ' "$work/results" >"$work/parent_first" || true
grep '^parent=' "$work/results" | grep -v '^parent=1 ' >"$work/parent_later" || true
median() { sed -n "s/.*\b$2=\([0-9.]\+\)\( .*\)\?$/\1/p" "$1" | sort -g |
           awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# min, median and max of each figure: of the floor, and of the presses after the first
floor=""
if [ -s "$work/floor1" ]; then
  summary "$work/floor1" sound_ms "floor, lowest latency" 25 7 1 ms plays
  summary "$work/floor2" sound_ms "floor, 100 ms buffer" 25 7 1 ms plays
  floor=$( (median "$work/floor1" sound_ms; median "$work/floor2" sound_ms) | sort -g | head -n 1)
fi
summary "$work/later" paint_ms "click to paint" 25 7 1 ms clicks
summary "$work/later" stream_ms "click to stream" 25 7 1 ms clicks
summary "$work/later" sound_ms "click to sound" 25 7 1 ms clicks
# The first press of the run on its own.
sed -n 's/^click=1 .*paint_ms=\([^ ]*\) stream_ms=\([^ ]*\) sound_ms=\([^ ]*\) .*/first press              paint \1 ms, stream \2 ms, sound \3 ms/p' \
  "$work/first"
# The series with a parent's recordings, the same way.
if [ -s "$work/parent_later" ]; then
  echo "--- $(grep -c '^parent=' "$work/results") of $clicks clicks with a parent's recordings in XDG_DATA_HOME"
  summary "$work/parent_later" paint_ms "parent: click to paint" 25 7 1 ms clicks
  summary "$work/parent_later" stream_ms "parent: click to stream" 25 7 1 ms clicks
  summary "$work/parent_later" sound_ms "parent: click to sound" 25 7 1 ms clicks
  sed -n 's/^parent=1 .*paint_ms=\([^ ]*\) stream_ms=\([^ ]*\) sound_ms=\([^ ]*\) .*/parent: first press      paint \1 ms, stream \2 ms, sound \3 ms/p' \
    "$work/parent_first"
  # Side by side: medians of the presses after the first.
  one() { if [ -n "$1" ]; then awk -v v="$1" 'BEGIN { printf "%.1f", v }'; else echo -; fi; }
  printf '%-25s %10s %10s %10s\n' "medians (ms)" "built-in" "parent's" "floor"
  for key in paint_ms stream_ms sound_ms; do
    printf '%-25s %10s %10s %10s\n' "click to ${key%_ms}" "$(one "$(median "$work/later" "$key")")" \
      "$(one "$(median "$work/parent_later" "$key")")" "$(one "$([ "$key" != sound_ms ] || echo "$floor")")"
  done
  # The loudest sample of each press: the parent's recordings are at 0.9 of the level of the
  # program's own, which shows that they, and not the program's own, were heard.
  printf '%-25s %10s %10s\n' "loudest sample" "$(median "$work/later" peak)" "$(median "$work/parent_later" peak)"
fi
# Click to sound over the floor, as the difference of the medians of this run.
t=$(median "$work/later" sound_ms)
[ -z "$floor" ] || [ -z "$t" ] || awk -v f="$floor" -v t="$t" \
  'BEGIN { printf "click to sound over the floor: %+.1f ms (medians, floor %.1f ms)\n", t - f, f }'
p=$(median "$work/parent_later" sound_ms)
[ -z "$floor" ] || [ -z "$p" ] || awk -v f="$floor" -v t="$p" \
  'BEGIN { printf "parent: click to sound over the floor: %+.1f ms (medians)\n", t - f }'
# The first press over the later ones, as the trainer readies its sound device beforehand.
f=$(median "$work/first" sound_ms)
[ -z "$f" ] || [ -z "$t" ] || awk -v f="$f" -v t="$t" \
  'BEGIN { printf "first press over the later ones: %+.1f ms\n", f - t }'
f=$(median "$work/parent_first" sound_ms)
[ -z "$f" ] || [ -z "$p" ] || awk -v f="$f" -v t="$p" \
  'BEGIN { printf "parent: first press over the later ones: %+.1f ms\n", f - t }'

# How long each name was heard, per recording: the same as the floor's when no start of a
# word was lost and the stream never ran dry in it.
awk '/^floor=/ { split($3, r, "="); split($5, h, "="); if (h[2] != "none") { f[r[2]] = f[r[2]] " " h[2] } }
     /^(click|parent)=/ { split($2, t, "="); split($6, h, "="); name = (t[2] == "552,272") ? "Zwart.wav" : (t[2] == "452,272") ? "Wit.wav" : t[2]
                 if (/^parent=/) name = name ", parent"
                 if (h[2] != "none") { c[name] = c[name] " " h[2] } }
     function med(list,   n, v, i, j, x) {
       n = split(list, v, " "); if (n == 0) return "none"
       for (i = 2; i <= n; i++) { x = v[i] + 0; for (j = i - 1; j >= 1 && v[j] + 0 > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
       return sprintf("%.1f", (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2)
     }
     END { for (name in c) { base = name; sub(/, parent$/, "", base)
                             printf "heard %-18s median %s ms, floor %s ms\n", name, med(c[name]), (base in f) ? med(f[base]) : "none" } }' \
  "$work/results"
# The name on screen, as olive pixels per tile: one steady count per tile, and a different
# one for each, shows that every click painted its own name.
awk '/^click=/ {
       split($2, t, "="); split($7, o, "=")
       if (!(t[2] in seen)) { order[++n] = t[2]; seen[t[2]] = "" }
       if (index(" " seen[t[2]] " ", " " o[2] " ") == 0) seen[t[2]] = seen[t[2]] (seen[t[2]] == "" ? "" : " ") o[2]
     }
     END { for (i = 1; i <= n; i++) printf "name at tile %s: %s olive pixels\n", order[i], seen[order[i]] }' \
  "$work/results"
