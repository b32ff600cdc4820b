#!/usr/bin/env bash
# End to end on a real X server: the real tintavo in an Xvfb of its own, driven with xdotool
# and read back from screenshots.
#
# Usage: e2e_tintavo.sh <path to the tintavo program>
# Exit 0 when all is well, 1 on a failed check, 77 when a tool is missing (CTest: skipped).
set -euo pipefail

programma=$(realpath "$1")
source "$(dirname "$0")/../../../harness/harness.sh"
require Xvfb xdotool import convert xprop

source "$(dirname "$0")/e2e-gemeen.sh"
# No recordings in the scratch folder and no sound server of anybody else: every sound is
# silent here (e2e_geluid listens).
start_tintavo "$programma" XDG_RUNTIME_DIR="$werk" PULSE_SERVER="unix:$werk/geen-geluidserver"
eval "$(xdotool getwindowgeometry --shell "$venster")"
echo "window $venster at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" = 1002 ] && [ "$HEIGHT" = 707 ] || fout "client area ${WIDTH}x$HEIGHT, expected 1002x707"
# Centred on the 1280 x 800 screen.
[ "$X" = $(((1280 - 1002) / 2)) ] && [ "$Y" = $(((800 - 707) / 2)) ] ||
  fout "window at $X,$Y, expected centred at $(((1280 - 1002) / 2)),$(((800 - 707) / 2))"

foto() { import -window root "$werk/foto.png"; }
# pixels <x y>...: the colours (RRGGBB) at these points of the window's client area.
pixels() {
  local formaat=""
  while [ $# -gt 0 ]; do
    formaat+="%[hex:p{$((X + $1)),$((Y + $2))}] "
    shift 2
  done
  convert "$werk/foto.png" -format "$formaat" info:
}

# The 26 tiles at their home places, each the colour of its catalogue entry.
tegel_plaatsen=(420 240 520 240)
for rij in 340 440 540; do
  for kolom in 120 220 320 420 520 620 720 820; do tegel_plaatsen+=("$kolom" "$rij"); done
done
verwacht="FFFFFF 000000 808080 FF2F2F 009F00 3157F2 FFFF22 885442 A400A4 FA6601 \
535353 B70000 004F00 15327D DFDF00 4A2500 70067B D64601 \
DDDDDD FFB3B3 80FF80 B7C5FB FFFFC4 C8966B E9B8FE FFA817"
midden=()
for ((i = 0; i < ${#tegel_plaatsen[@]}; i += 2)); do
  midden+=($((tegel_plaatsen[i] + 32)) $((tegel_plaatsen[i + 1] + 32)))
done
tegels_kloppen() { foto && [ "$(pixels "${midden[@]}" | xargs)" = "$(echo $verwacht | xargs)" ]; }
wacht_tot 20 tegels_kloppen || fout "tile colours $(pixels "${midden[@]}"), expected $verwacht"

# The window manager gets the program's icon at four sizes.
icoon_maten() { xprop -id "$venster" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | xargs; }
icoon_compleet() { [ "$(icoon_maten)" = "Icon (16 x 16) Icon (32 x 32) Icon (64 x 64) Icon (128 x 128)" ]; }
wacht_tot 20 icoon_compleet || fout "window icon sizes: $(icoon_maten), expected 16, 32, 64 and 128"

# Titel2 (326,137 352x48) shows the name of the colour named last in olive; empty at first.
# (The histogram is read whole before grep looks at it: with pipefail, grep -q stopping early
# would make convert's broken pipe fail the check now and then.)
olijf_in_titel2() {
  local kleuren
  foto || return 1
  kleuren=$(convert "$werk/foto.png" -crop "352x48+$((X + 326))+$((Y + 137))" +repage \
    -format %c histogram:info:-) || return 1
  grep -qi '#808000' <<<"$kleuren"
}
olijf_in_titel2 && fout "Titel2 shows olive text before any tile was clicked"

# Listening: a click on the black tile names it.
klik 552 272
wacht_tot 20 olijf_in_titel2 || fout "Titel2 shows no colour name after a click on the black tile"

# STOP ends the program at once, successfully.
klik 960 17
# An ended child stays a zombie until it is waited for: it runs while its state is not Z.
loopt_nog() {
  local toestand
  toestand=$(awk '{print $3}' "/proc/$programma_pid/stat" 2>/dev/null) || return 1
  [ -n "$toestand" ] && [ "$toestand" != Z ]
}
wacht_tot 20 eval '! loopt_nog' || fout "tintavo still runs after STOP"
status=0
wait "$programma_pid" || status=$?
[ "$status" = 0 ] || fout "tintavo ended with status $status"
echo "PASS"
