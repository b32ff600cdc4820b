# The shell side of harness.py (sourced, not run), so the end-to-end and benchmark scripts stop
# what they start by the same rule as the Python ones.  Sets harness_dir, this folder, whose
# with-xvfb runs a command on a private X server.
#
#   stop_child PID...
#       ends each child PID of this shell (TERM, a grace period, then KILL) and reaps it; an
#       empty PID is passed over, so a variable that may be unset can be given.
#   on_private_display
#       true when DISPLAY is the private server with-xvfb made.

harness_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

stop_child() {
  local pid
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    # Should the helper itself fail, the child is killed outright rather than waited for
    # without end.
    /usr/bin/python3 "$harness_dir/harness.py" stop "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

on_private_display() {
  [ -n "${HARNESS_XVFB:-}" ] && [ "${DISPLAY:-}" = "$HARNESS_XVFB" ]
}
