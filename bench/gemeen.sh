# Parts the benchmark scripts share; sourced by them, not run by itself.
#
# The sourcing script sets, before it calls these:
#   naam   its own name, for its messages ("opstart", "klik");
#   repo   the repository the script lives in.
# start_work sets work, xvfb_pid and watcher_pid; start_xvfb sets display and xvfb_pid; the
# script sets watcher_pid while its watcher runs.

# find_program [PROGRAM]: sets $program to PROGRAM, or else to the trainer in the build folder,
# as an absolute path, so it still holds once the run has changed to its own working folder.
find_program() {
  program=${1:-${TINTAVO_BUILD_DIR:-$repo/build}/trainer/ui/tintavo}
  [ -x "$program" ] || { echo "$naam: no program at $program (build the target tintavo first)" >&2; exit 2; }
  program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
}

# need_tools MODULE TOOL...: stops the script unless every TOOL is there and the Python module
# MODULE (one of python3-xlib) can be imported.
need_tools() {
  local module=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$naam: $tool not found (scripts/install-deps)" >&2; exit 2; }
  done
  /usr/bin/python3 -c "import $module" 2>/dev/null || { echo "$naam: python3-xlib missing (scripts/install-deps)" >&2; exit 2; }
}

# start_work [AT_END]: makes the folder $work, with run/ for XDG_RUNTIME_DIR and cwd/ as the
# program's empty working folder, and sees that the watcher, Xvfb and that folder go however
# the script ends. AT_END, a command, is run first at that end.
start_work() {
  at_end=${1:-}
  work=$(mktemp -d "${TMPDIR:-/tmp}/tintavo-$naam.XXXXXX")
  mkdir -m 0700 "$work/run"
  mkdir "$work/cwd"
  xvfb_pid=""
  watcher_pid=""
  trap finish_work EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

finish_work() {
  local rc=$?
  [ -z "$at_end" ] || "$at_end"
  stop_run
  rm -rf "$work"
  return $rc
}

# Stops the watcher, which stops what it started itself, and then Xvfb.
stop_run() {
  end_process "$watcher_pid"
  watcher_pid=""
  end_process "$xvfb_pid"
  xvfb_pid=""
}

# end_process PID: stops the child PID, when there is one and it still runs, and waits for it.
end_process() {
  if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}

# Starts a private Xvfb (1280 x 800 x 24, no TCP) on a display number of its own choosing;
# sets $display and $xvfb_pid.
start_xvfb() {
  local fd_file=$work/display
  : >"$fd_file"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -wr 3>"$fd_file" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local deadline=$((SECONDS + 10))
  until grep -qx '[0-9]\+' "$fd_file"; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      echo "$naam: Xvfb did not start:" >&2
      cat "$work/xvfb.log" >&2
      exit 1
    fi
    sleep 0.01
  done
  display=:$(tr -d '\n' <"$fd_file")
}

# summary FILE KEY LABEL LABEL_WIDTH NUMBER_WIDTH SCALE UNIT [COUNTED]
# One line: min, median and max of the numbers after KEY= in the lines of FILE, each divided
# by SCALE, in columns LABEL_WIDTH and NUMBER_WIDTH wide, then UNIT. With COUNTED (a plural
# such as "clicks") also how many numbers there were. A line where KEY has no number (such as
# "none") does not count; without any number the line says "none measured".
summary() {
  local file=$1 key=$2 label=$3 label_width=$4 number_width=$5 scale=$6 unit=$7 counted=${8:-}
  sed -n "s/.*\b$key=\([0-9.]\+\)\( .*\)\?$/\1/p" "$file" | sort -g |
    awk -v label="$label" -v lw="$label_width" -v nw="$number_width" -v scale="$scale" \
        -v unit="$unit" -v counted="$counted" '
    { v[NR] = $1 / scale }
    END {
      if (NR == 0) { printf "%-" lw "s none measured\n", label; exit }
      med = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      n = "%" nw ".1f"
      printf "%-" lw "s min " n "  median " n "  max " n " %s", label, v[1], med, v[NR], unit
      if (counted != "") printf "  (%d %s)", NR, counted
      printf "\n"
    }'
}
