#!/usr/bin/env bash
# End to end on a screen of another size: the installed program on an X server of that size,
# with a sound server of its own, driven only from outside (e2e_schaal.py tells what is checked).
#
# Usage: e2e_schaal.sh <build folder> <WIDTHxHEIGHT> <scale factor expected> [--rand]
# Exit 0 when all is well, 1 on a failed check, 77 when a tool is missing (CTest: skipped).
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
bouw=$(realpath "$1")

source "$hier/../../../harness/harness.sh"
require Xvfb xdotool parec pulseaudio cmake /usr/bin/python3 -- Xlib aiosmtpd
install_build "$bouw"
bash "$hier/../../../scripts/met-geluidserver" \
  /usr/bin/python3 "$hier/e2e_schaal.py" --programma "$installed_bin/tintavo" --scherm "$2" --schaal "$3" "${@:4}"
