#!/usr/bin/env bash
# End to end with the installed programs: a parent records "Rood" with tintavo-stem, and the
# trainer then speaks that recording when the red tile is clicked; after "Standaard" it speaks
# its built-in "Rood" again.  Both run on an Xvfb of their own, with a sound server of their
# own whose stand-in microphone hears a 660 Hz tone (nothing like the built-in voice) and whose
# null sink is recorded.  Neither program runs while the other is clicked: with no window
# manager, the trainer's centred window would cover the recorder's.
#
# Usage: met-geluidserver --bron e2e_stem.sh <build folder>
# Exit 0 when all is well, 1 on a failed check, 77 when a tool is missing (CTest: skipped).
set -euo pipefail

bouw=$(realpath "$1")
source "$(dirname "$0")/../../harness/harness.sh"
require Xvfb xdotool parec cmake /usr/bin/python3
[ -n "${TINTAVO_BRON:-}" ] || { echo "FAIL: run me under scripts/met-geluidserver --bron"; exit 1; }

source "$(dirname "$0")/../../trainer/tests/ui/e2e-gemeen.sh"

install_build "$bouw" "$werk"
stem="$installed_bin/tintavo-stem"
trainer="$installed_bin/tintavo"
export XDG_DATA_HOME="$werk/data"
eigen="$XDG_DATA_HOME/tintavo/geluiden/Rood.wav"

# The recorder's controls, in its window's client coordinates as it lays itself out here.
ROOD_OPNEMEN=(332 278)
ROOD_STANDAARD=(600 278)
JA=(538 657)
# The trainer's red tile (Shape4), its middle.
ROOD_TEGEL=(252 372)

start_stem() {
  (cd "$werk" && exec env QT_QPA_PLATFORM=xcb "$stem") >"$werk/stem.log" 2>&1 &
  stem_pid=$!
  achtergrond+=("$stem_pid")
  venster=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tintavo: eigen stem$' | head -n1) ||
    fout "no visible window named Tintavo: eigen stem"
}
stop_pid() { stop_child "$1"; }

# The stand-in microphone says: 0.3 s nothing, 0.6 s of 660 Hz, 3 s nothing; at a microphone's pace.
spreek() {
  /usr/bin/python3 - "$TINTAVO_BRON" <<'PY'
import array, math, sys, time
rate, stuk = 44100, 882
s = [0.0] * int(0.3 * rate) + [0.3 * math.sin(2 * math.pi * 660 * i / rate) for i in range(int(0.6 * rate))]
s += [0.0] * (3 * rate)
try:
    with open(sys.argv[1], "wb", buffering=0) as fifo:
        volgende = time.monotonic()
        for i in range(0, len(s), stuk):
            fifo.write(array.array("h", (int(v * 32767) for v in s[i:i + stuk])).tobytes())
            volgende += stuk / rate
            time.sleep(max(0.0, volgende - time.monotonic()))
except BrokenPipeError:
    pass  # the sound server let go of its microphone once nobody recorded

PY
}

neem_sink_op
# klank_sinds <byte offset>: prints "stil", "eigen" (the 660 Hz tone) or "ingebouwd" (another
# sound) for what the sink played since then.
klank_sinds() {
  sink_sinds "$1" <<'PY'
rms = math.sqrt(sum(x * x for x in s) / len(s)) if s else 0.0
if rms < 0.03:
    print("stil"); sys.exit()
# The part of the sound at 660 Hz (Goertzel) against all of it, in each loud 20 ms of it from
# its first to its last loud sample: the tone must hold in nearly all of them.  Judged in short
# windows, since a stutter on a busy machine (a moment of silence where the stream ran dry, or a
# piece the sink's recorder missed) shifts the tone's phase, and over the whole sound the parts
# before and after it would cancel each other out.  The built-in voice holds it in none.
plekken = [i for i, x in enumerate(s) if abs(x) > 0.01]
luid = s[plekken[0]:plekken[-1] + 1]
w = 2 * math.pi * 660 / 44100
c, n = 2 * math.cos(w), 882
vensters = toon = 0
for i in range(0, len(luid) - n + 1, n):
    v = luid[i:i + n]
    v_rms = math.sqrt(sum(x * x for x in v) / n)
    if v_rms < 0.03:
        continue
    s1 = s2 = 0.0
    for x in v:
        s1, s2 = x + c * s1 - s2, s1
    vensters += 1
    toon += 2 * math.sqrt(max(s1 * s1 + s2 * s2 - c * s1 * s2, 0.0)) / n / math.sqrt(2) > 0.7 * v_rms
print("eigen" if vensters > 0 and toon >= 0.8 * vensters else "ingebouwd")
PY
}
# hoor_rood <what>: clicks the red tile in a fresh trainer and waits to hear <what>.
hoor_rood() {
  start_tintavo "$trainer" XDG_DATA_HOME="$XDG_DATA_HOME"
  local begin
  begin=$(grootte)
  klik "${ROOD_TEGEL[@]}"
  klinkt_als() { [ "$(klank_sinds "$begin")" = "$1" ] && [ $(($(grootte) - begin)) -ge 88200 ]; }
  wacht_tot 10 klinkt_als "$1" || fout "the red tile sounded $(klank_sinds "$begin"), not $1"
  stop_pid "$programma_pid"
}

# Before any recording: the built-in voice.
hoor_rood ingebouwd

# Record "Rood": the recording stops by itself after the tone.
start_stem
klik "${ROOD_OPNEMEN[@]}"
spreek &
achtergrond+=($!)
wacht_tot 15 test -s "$eigen" || fout "no recording at $eigen"
stop_pid "$stem_pid"
hoor_rood eigen

# "Standaard", and "Ja": the built-in voice again.
start_stem
klik "${ROOD_STANDAARD[@]}"
klik "${JA[@]}"
wacht_tot 10 test ! -e "$eigen" || fout "the recording is still there after Standaard"
stop_pid "$stem_pid"
hoor_rood ingebouwd
echo "PASS"
