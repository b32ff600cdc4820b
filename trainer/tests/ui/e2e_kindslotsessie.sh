#!/usr/bin/env bash
# End to end: the login session "Tintavo (kindslot)" as a display manager starts it.  The
# installed build's session file gives the command, which runs on cage's headless backend; from
# outside, a screenshot of everything cage shows (grim) must be Tintavo's board from edge to
# edge, drawn through Wayland itself (not through Xwayland).  Then Tintavo is ended as a
# session ends it (TERM) and cage must end too, with code 0: the display manager's sign that the
# session is over.  This cage offers no virtual pointer or keyboard, so nothing outside it can
# press: the adult's own act (the hold on STOP and the dots) is tested under X11 by
# e2e_kindslot; here it is the end of Tintavo that counts.
#
# cage will not run as root: as root, the session runs as the unprivileged user nobody.
#
# Usage: e2e_kindslotsessie.sh <build folder>
# Exit 0 when all is well, 1 on a failed check, 77 when a tool is missing (CTest: skipped).
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
bouw=$(realpath "$1")

source "$hier/../../../harness/harness.sh"
require cage grim Xwayland setpriv pgrep cmake /usr/bin/python3

kras=$(mktemp -d)
chmod 755 "$kras"
sessie_pid=
opruimen() {
  stop_child "$sessie_pid"
  rm -rf "$kras"
}
trap opruimen EXIT

fout() {
  echo "FAIL: $*"
  [ -s "$kras/sessie.log" ] && { echo "--- the session's output"; tail -n 40 "$kras/sessie.log"; }
  exit 1
}

# wacht_tot <seconds> <command...>: polls the command until it succeeds or the time is up.
wacht_tot() {
  local tot=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < tot)) || return 1
    sleep 0.1
  done
}

install_build "$bouw" "$kras"
sessie=${installed_bin%/bin}/share/wayland-sessions/tintavo-kindslot.desktop
[ -f "$sessie" ] || fout "no session file installed: $sessie"
# A key of the session's entry: <key>
sleutel() {
  awk -v gezocht="$1" '/^\[/ { groep = $0; next }
       groep == "[Desktop Entry]" && index($0, gezocht "=") == 1 { print substr($0, length(gezocht) + 2); exit }' "$sessie"
}
# A display manager lists the session only where its TryExec is a program.
command -v "$(sleutel TryExec)" >/dev/null || fout "the session's TryExec '$(sleutel TryExec)' is no program here"
read -r -a opdracht <<<"$(sleutel Exec)"
[ ${#opdracht[@]} -gt 0 ] || fout "the session has no Exec"

als=()
thuis=$kras/thuis
run=$kras/run
mkdir -p "$thuis" "$run"
chmod 700 "$run"
if [ "$(id -u)" = 0 ]; then
  chown nobody:nogroup "$thuis" "$run"
  als=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# What a display manager hands a Wayland session, and the programs installed by the build on
# the PATH; cage draws on two headless outputs side by side.  (On a single output cage shows
# Tintavo's own full-screen buffer directly, which its screenshots of this version cannot read:
# they come out black.  Across two outputs it composes the picture, and the screenshot shows it.)
omgeving=(env -i PATH="$installed_bin:/usr/bin:/bin" HOME="$thuis" XDG_RUNTIME_DIR="$run"
          XDG_SESSION_TYPE=wayland LANG=C.UTF-8
          WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=2)
breedte=2560 hoogte=720

(cd "$thuis" && exec "${als[@]}" "${omgeving[@]}" "${opdracht[@]}") >"$kras/sessie.log" 2>&1 &
sessie_pid=$!

loopt() { kill -0 "$sessie_pid" 2>/dev/null; }
heeft_socket() { loopt && [ -S "$run/wayland-0" ]; }
wacht_tot 60 heeft_socket || fout "the session did not start (no Wayland socket)"

# scherm: a screenshot of all that cage shows, taken by a client of its own, into scherm.ppm.
scherm() {
  "${als[@]}" env -i XDG_RUNTIME_DIR="$run" WAYLAND_DISPLAY=wayland-0 grim -t ppm - >"$kras/scherm.ppm" 2>"$kras/grim.log"
}
# vult: the screenshot is the whole layout, its edges have none of cage's black, and the board's
# 26 colours are on it, each over a tile's worth of pixels (besides the window's grey).
vult() {
  loopt && scherm && /usr/bin/python3 - "$kras/scherm.ppm" "$breedte" "$hoogte" >"$kras/vult.txt" 2>&1 <<'PY'
import collections, re, sys
data = open(sys.argv[1], 'rb').read()
kop = re.match(rb'P6\s+(\d+)\s+(\d+)\s+255\s', data)
if not kop:
    sys.exit("no screenshot")
b, h = int(kop[1]), int(kop[2])
pixels = data[kop.end():]
if len(pixels) < 3 * b * h:
    sys.exit("a short screenshot")
if (b, h) != (int(sys.argv[2]), int(sys.argv[3])):
    sys.exit(f"the screenshot is {b}x{h}")
def kleur(x, y):
    i = 3 * (y * b + x)
    return pixels[i:i + 3]
rand = [(x, 0) for x in range(b)] + [(x, h - 1) for x in range(b)] + \
       [(0, y) for y in range(h)] + [(b - 1, y) for y in range(h)]
zwart = sum(1 for p in rand if kleur(*p) == b'\0\0\0')
if zwart:
    sys.exit(f"{zwart} black pixels on the screen's edges: Tintavo does not fill it")
telling = collections.Counter(pixels[i:i + 3] for i in range(0, 3 * b * h, 3))
groot = [k for k, n in telling.items() if n >= 1000]
if len(groot) < 27:
    sys.exit(f"only {len(groot)} colours over 1000 pixels: no board of 26 tiles")
PY
}
wacht_tot 90 vult || fout "Tintavo does not fill the session's screen: $(cat "$kras/vult.txt" "$kras/grim.log" 2>/dev/null)"

tintavo_pid=$(pgrep -P "$sessie_pid" -x tintavo) || fout "no tintavo under cage"
# The platform Qt loaded, as the system sees it: the Wayland one, not X11's through Xwayland.
grep -q '/libqwayland-' "/proc/$tintavo_pid/maps" || fout "tintavo did not draw through Wayland"
! grep -q '/libqxcb' "/proc/$tintavo_pid/maps" || fout "tintavo drew through Xwayland"

# The session ends Tintavo; cage must follow, and say all went well.
kill -TERM "$tintavo_pid"
ging_weg() { ! loopt; }
wacht_tot 30 ging_weg || fout "cage still runs after Tintavo ended"
code=0
wait "$sessie_pid" || code=$?
sessie_pid=
[ "$code" = 0 ] || fout "cage ended with code $code"
echo "PASS: the session showed Tintavo locked over the whole screen and ended with it"
