#!/usr/bin/env bash
# End to end with sound: the real tintavo on an Xvfb of its own, playing into a private
# PulseAudio null sink whose monitor is recorded.  A click on a tile must be heard; with the
# loudspeaker switched off it must not; switched on again it is heard again.
#
# Usage: met-geluidserver e2e_geluid.sh <path to the tintavo program>
# Exit 0 when all is well, 1 on a failed check, 77 when a tool is missing (CTest: skipped).
set -euo pipefail

programma=$(realpath "$1")
source "$(dirname "$0")/../../../harness/harness.sh"
require Xvfb xdotool parec /usr/bin/python3
[ -n "${PULSE_SERVER:-}" ] || { echo "FAIL: run me under scripts/met-geluidserver"; exit 1; }

source "$(dirname "$0")/e2e-gemeen.sh"

neem_sink_op

# The recordings come from the program's own folder: the scratch folder is empty.
start_tintavo "$programma"

# luid_sinds <byte offset>: true when the recording since then holds sound (RMS > 0.03).
luid_sinds() {
  sink_sinds "$1" <<'PY'
rms = math.sqrt(sum(x * x for x in s) / len(s)) if s else 0.0
sys.exit(0 if rms > 0.03 else 1)
PY
}
# genoeg_opgenomen <byte offset> <seconds>: the recording has grown by that much audio.
genoeg_opgenomen() { [ $(($(grootte) - $1)) -ge $((44100 * 2 * $2)) ]; }

wacht_tot 10 genoeg_opgenomen 0 1 || fout "the sink's monitor records nothing"
luid_sinds 0 && fout "sound before anything was clicked"

# Sound on: the black tile says "Zwart".
begin=$(grootte)
klik 552 272
wacht_tot 10 luid_sinds "$begin" || fout "no sound after clicking a tile"

# The loudspeaker switches sound off: the same click stays silent for as long as a name lasts.
klik 203 16
begin=$(grootte)
wacht_tot 10 genoeg_opgenomen "$begin" 1 || fout "recording stalled"
begin=$(grootte)
klik 452 272
wacht_tot 10 genoeg_opgenomen "$begin" 2 || fout "recording stalled"
luid_sinds "$begin" && fout "sound with the loudspeaker switched off"

# And on again.
klik 203 16
begin=$(grootte)
klik 552 272
wacht_tot 10 luid_sinds "$begin" || fout "no sound after switching sound on again"
echo "PASS"
