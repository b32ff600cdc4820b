#!/usr/bin/env bash
# End to end as a user meets Tintavo: the installed program on an X server of its own, with a
# sound server of its own and the mail relay it was built for, driven only from outside
# (e2e_gebruiker.py tells what is checked).
#
# Usage: e2e_gebruiker.sh <build folder> <relay host> <relay port> <author address> <author name>
# Exit 0 when all is well, 1 on a failed check, 77 when a tool is missing (CTest: skipped).
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
bouw=$(realpath "$1")

source "$hier/../../../harness/harness.sh"
require Xvfb xdotool parec pulseaudio unshare ip cmake /usr/bin/python3 -- Xlib aiosmtpd

# The program mails the relay compiled into it, port 25 on this machine by default.  In a
# network of its own the test's relay can take that port without touching the machine's
# (a relay of the machine's own may well be listening there), and nothing leaves it.
if [ -z "${TINTAVO_EIGEN_NETWERK:-}" ]; then
  if [ "$(id -u)" = 0 ]; then eigen=(unshare --net); else eigen=(unshare --net --map-root-user); fi
  "${eigen[@]}" true 2>/dev/null ||
    { echo "SKIP: cannot make a network of our own (${eigen[*]})"; exit 77; }
  export TINTAVO_EIGEN_NETWERK=1
  exec "${eigen[@]}" bash "$0" "$@"
fi
ip link set lo up

install_build "$bouw"
bash "$hier/../../../scripts/met-geluidserver" \
  /usr/bin/python3 "$hier/e2e_gebruiker.py" --programma "$installed_bin/tintavo" \
  --relay-host "$2" --relay-poort "$3" --auteur-adres "$4" --auteur-naam "$5"
