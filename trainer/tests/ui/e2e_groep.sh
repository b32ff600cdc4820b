#!/usr/bin/env bash
# End to end, a day-care group: the installed program with a sound server of its own,
# driven only from outside, its record read with the sqlite3 command (e2e_groep.py tells
# what is checked).
#
# Usage: e2e_groep.sh <build folder>
# Exit 0 when all is well, 1 on a failed check, 77 when a tool is missing (CTest: skipped).
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
bouw=$(realpath "$1")

source "$hier/../../../harness/harness.sh"
require Xvfb xdotool parec pulseaudio cmake sqlite3 /usr/bin/python3 -- Xlib
install_build "$bouw"
bash "$hier/../../../scripts/met-geluidserver" \
  /usr/bin/python3 "$hier/e2e_groep.py" --programma "$installed_bin/tintavo"
