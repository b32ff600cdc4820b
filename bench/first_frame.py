#!/usr/bin/python3
"""One start of the program, watched on the X display named by DISPLAY.

Usage: first_frame.py [--timeout S] [--idle S] [--title T] [--probe X,Y=RRGGBB ...]
                      [--width W] [--screen WxHxD] PROGRAM [ARGS...]

Starts PROGRAM and prints one line:
    mapped_ms=<ms> painted_ms=<ms> rss_kib=<KiB> cpu_ms=<ms> faults=<n> scale=<factor> libs=<n>
        sound_libs=<n>
        [idle_cpu_ms=<ms> idle_rss_kib=<KiB>]
mapped_ms is the time from the start of the process until its window called T
is mapped; painted_ms until every probe pixel (client coordinates of that window)
shows its colour, that is, until the first frame with the board on it has reached
the screen. The probes are in the window's own logical pixels, W wide (1002 by default),
and are moved to the width the window was mapped at, should the program draw itself at a
scale; scale is that factor. rss_kib, cpu_ms, faults and libs are read just before the pixels
that showed the frame, so that what the program does once its frame is out (loading its
sound layer, say) is not counted: rss_kib is VmRSS of the process, cpu_ms the time its
threads had spent on a processor (the scheduler's count, which other work on a busy machine
hardly moves, unlike painted_ms), faults the page faults its threads had taken (minor and
major; steady under load, as cpu_ms is), libs how many shared libraries it had mapped, and
sound_libs how many of them belong to the sound stack (Qt Multimedia, libpulse, libsndfile
and its decoders). With --idle, the program is
then left alone for that many seconds, nobody touching it: idle_cpu_ms is the processor
time (user and system, all threads) it used meanwhile and idle_rss_kib its VmRSS at the
end. The program is stopped before this script ends. Exit status 1 when the window or the
frame does not come within the timeout, or the program ends first.

With --screen the watcher starts a private Xvfb of that size itself (white root, no TCP)
and runs there, instead of on DISPLAY.

The watcher needs no polling for the window: it takes the map event from the root
window. The pixels are read straight from the window with a 1 x 1 GetImage, about
every millisecond, which costs far less than grabbing the whole screen.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

from Xlib import X, display, error

# This script runs from the source tree: leave no __pycache__ there.
sys.dont_write_bytecode = True
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from harness import Xvfb, stop  # noqa: E402
from xvenster import pixel, wait_for_window  # noqa: E402


# Libraries of the sound stack, which a program should not need before its first frame.
SOUND_STACK = re.compile(r"^lib(Qt6Multimedia|pulse|sndfile|FLAC|vorbis|opus|mpg123|mp3lame|ogg)")


def parse_probe(text):
    where, colour = text.split("=")
    x, y = (int(v) for v in where.split(","))
    return x, y, int(colour, 16)


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def libraries(pid):
    """The shared libraries mapped into the process, as a set of paths."""
    found = set()
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            fields = line.split(None, 5)
            if len(fields) == 6 and ".so" in os.path.basename(fields[5].strip()):
                found.add(fields[5].strip())
    return found


def run_ms(pid):
    """Time all threads of pid have spent on a processor so far, in milliseconds, from the
    scheduler's own nanosecond count: a figure that other work on the machine hardly moves."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total / 1e6


def page_faults(pid):
    """Minor and major page faults of all threads of pid so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[7]) + int(fields[9])  # minflt and majflt


def cpu_ms(pid):
    """User and system time of all threads of pid so far, in milliseconds."""
    with open(f"/proc/{pid}/stat") as stat:
        # The fields after the command name, which is in parentheses and may hold spaces.
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime and stime
    return ticks * 1000 / os.sysconf("SC_CLK_TCK")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("--idle", type=float, default=0.0)
    parser.add_argument("--title", default="Tintavo")
    parser.add_argument("--probe", action="append", type=parse_probe, default=[])
    parser.add_argument("--width", type=int, default=1002)
    parser.add_argument("--screen")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if not args.program:
        parser.error("no program given")
    probes = args.probe or [parse_probe("552,272=000000"), parse_probe("452,272=ffffff")]

    # A stop of this watcher must still stop the program, and its own X server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    signal.signal(signal.SIGINT, lambda *_: sys.exit(130))
    if args.screen:
        with Xvfb(screen=args.screen, white_root=True) as xvfb:
            os.environ["DISPLAY"] = xvfb.display
            return watch(args, probes)
    return watch(args, probes)


def watch(args, probes):
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    # The pointer starts in the middle of the screen, over the board; park it in a
    # corner so no hover frame is part of the first frame.
    root.warp_pointer(0, 0)
    d.sync()

    start = time.monotonic_ns()
    proc = subprocess.Popen(args.program)
    deadline = start + int(args.timeout * 1e9)
    try:
        win, mapped = wait_for_window(d, proc, args.title, args.timeout, deadline, 0.0005)
        if win is None:
            return 1
        # The probes where the window shows them, should it be drawn at a scale.
        try:
            factor = win.get_geometry().width / args.width
        except error.XError:
            factor = 1.0
        probes = [(round(x * factor), round(y * factor), colour) for x, y, colour in probes]

        while True:
            # Read before the pixels: what a program loads once its frame is out is not counted.
            mapped_libs = libraries(proc.pid)
            rss = rss_kib(proc.pid)
            ran = run_ms(proc.pid)
            faults = page_faults(proc.pid)
            if all(pixel(win, x, y) == colour for x, y, colour in probes):
                painted = time.monotonic_ns()
                break
            if proc.poll() is not None:
                print(f"program ended with status {proc.returncode} before its first frame",
                      file=sys.stderr)
                return 1
            if time.monotonic_ns() > deadline:
                shown = [(x, y, pixel(win, x, y)) for x, y, _ in probes]
                seen = ", ".join(f"({x},{y})=" + ("unreadable" if c is None else f"{c:06x}") for x, y, c in shown)
                print(f"no painted board within {args.timeout} s; probes show {seen}", file=sys.stderr)
                return 1
            time.sleep(0.001)

        line = (f"mapped_ms={(mapped - start) / 1e6:.1f} painted_ms={(painted - start) / 1e6:.1f} "
                f"rss_kib={rss} cpu_ms={ran:.1f} faults={faults} scale={factor:.2f} libs={len(mapped_libs)} "
                f"sound_libs={sum(1 for p in mapped_libs if SOUND_STACK.search(os.path.basename(p)))}")
        if args.idle > 0:
            before = cpu_ms(proc.pid)
            time.sleep(args.idle)  # the figure is what the program does while left alone
            if proc.poll() is not None:
                print(f"program ended with status {proc.returncode} while idle", file=sys.stderr)
                return 1
            line += f" idle_cpu_ms={cpu_ms(proc.pid) - before:.0f} idle_rss_kib={rss_kib(proc.pid)}"
        print(line)
        return 0
    finally:
        stop(proc)
        d.close()


if __name__ == "__main__":
    sys.exit(main())
