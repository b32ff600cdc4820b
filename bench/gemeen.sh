# Parts the benchmark scripts share; sourced by them, not run by itself.
#
# The sourcing script sets, before it calls these:
#   naam   its own name, for its messages ("opstart", "klik");
#   repo   the repository the script lives in.
# start_work sets work and watcher_pid; the script sets watcher_pid while its watcher runs.
# A watcher runs on a private X server of its own: "$harness_dir/with-xvfb" WATCHER...

. "$repo/harness/harness.sh"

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

# start_work: makes the folder $work, with run/ for XDG_RUNTIME_DIR and cwd/ as the program's
# empty working folder, and sees that the watcher and that folder go however the script ends.
start_work() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/tintavo-$naam.XXXXXX")
  mkdir -m 0700 "$work/run"
  mkdir "$work/cwd"
  watcher_pid=""
  trap finish_work EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

# The watcher stops what it started itself, and with-xvfb its server.
finish_work() {
  local rc=$?
  stop_child "$watcher_pid"
  rm -rf "$work"
  return $rc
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
