# The shell side of harness.py (sourced, not run), so the end-to-end and benchmark scripts stop
# what they start by the same rule as the Python ones.  Sets harness_dir, this folder, whose
# with-xvfb runs a command on a private X server.
#
#   stop_child PID...
#       ends each child PID of this shell (TERM, a grace period, then KILL) and reaps it; an
#       empty PID is passed over, so a variable that may be unset can be given.
#   on_private_display
#       true when DISPLAY is the private server with-xvfb made.
#   require TOOL... [-- MODULE...]
#       exits 77 (CTest: skipped), naming what is missing, unless each TOOL is a command on the
#       PATH and Debian's own Python (/usr/bin/python3) imports each MODULE.
#   install_build BUILD [FOLDER]
#       installs the build folder BUILD as a user installs it (cmake --install) into
#       FOLDER/root, its output in FOLDER/install.log, and sets installed_bin to the programs'
#       folder there; should that fail, or leave no tintavo, it says FAIL and exits 1.  Without
#       FOLDER, into a scratch folder of its own, removed when the shell exits (an EXIT trap).

harness_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

require() {
  local nodig modules=()
  while [ $# -gt 0 ]; do
    if [ "$1" = "--" ]; then
      shift
      modules=("$@")
      break
    fi
    command -v "$1" >/dev/null || { echo "SKIP: $1 is missing"; exit 77; }
    shift
  done
  for nodig in "${modules[@]}"; do
    /usr/bin/python3 -c "import $nodig" 2>/dev/null || { echo "SKIP: Python module $nodig is missing"; exit 77; }
  done
}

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

install_build() {
  local build=$1 folder=${2:-} prefix
  if [ -z "$folder" ]; then
    folder=$(mktemp -d)
    # shellcheck disable=SC2064  # the folder is fixed now
    trap "rm -rf '$folder'" EXIT
  fi
  DESTDIR="$folder/root" cmake --install "$build" >"$folder/install.log" ||
    { cat "$folder/install.log"; echo "FAIL: cmake --install"; exit 1; }
  prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
  installed_bin="$folder/root$prefix/bin"
  [ -x "$installed_bin/tintavo" ] || { echo "FAIL: no $installed_bin/tintavo after installing"; exit 1; }
}
