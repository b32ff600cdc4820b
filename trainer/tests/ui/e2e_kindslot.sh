#!/usr/bin/env bash
# End to end with the child lock: the installed program with --kindslot under a real window
# manager, beside another window (e2e_kindslot.py tells what is checked).
#
# Usage: e2e_kindslot.sh <build folder>
# Exit 0 when all is well, 1 on a failed check, 77 when a tool is missing (CTest: skipped).
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
bouw=$(realpath "$1")

source "$hier/../../../harness/harness.sh"
require Xvfb xdotool openbox xmessage xterm import /usr/bin/convert fc-match pulseaudio cmake /usr/bin/python3 -- Xlib
install_build "$bouw"
# Its own sound server, so that the program plays into nothing of the machine's.
bash "$hier/../../../scripts/met-geluidserver" \
  /usr/bin/python3 "$hier/e2e_kindslot.py" --programma "$installed_bin/tintavo"
