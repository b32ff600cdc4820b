#!/usr/bin/python3
"""Clicks on the tiles of a running program, watched on the X display named by DISPLAY
and heard on the PulseAudio server named by PULSE_SERVER.

Usage: klik.py [--clicks N] [--timeout S] [--threshold F] [--tile X,Y ...]
               [--rest X,Y] [--source NAME] [--results FILE]
               [--reference PLAYER ... --recording FILE ...]
               [--data-home DIR] [--parent-home DIR] PROGRAM [ARGS...]

With --reference, first the floor: PLAYER (bench/referentiespeler, with its arguments, as one
shell word) is started with the --recording files, one per tile in the same order (by
default Zwart.wav and Wit.wav), holds one stream open on the sound server, and is told N
times, in turn for each recording, to write it into that stream at once. Each --reference
is one such round, numbered from 1. For every time one line:
    floor=<i> player=<k> recording=<name> sound_ms=<ms> heard_ms=<ms>
sound_ms is the time from telling it until the first recorded sample above the threshold
(a fraction of full scale) on the monitor of the sink: what the sound server, the sink and
the recording themselves take, the least a program can get. heard_ms is how long the sound
was heard, from its first sample above the threshold to its last.

Then starts PROGRAM once (in listen mode, as it starts), waits for its first frame, and
clicks N times, in turn on each --tile (client coordinates; by default the black tile at
(552, 272) and the white one at (452, 272)). For every click one line:
    click=<i> tile=<x>,<y> paint_ms=<ms> stream_ms=<ms> sound_ms=<ms> heard_ms=<ms> olive=<pixels>
        peak=<fraction>
paint_ms is the time from sending the click until the colour name shows in Titel2 (its
olive letters inside client x 326..677, y 137..184); stream_ms until the sound server
announces the new playback stream (pactl subscribe: a new sink-input); sound_ms and
heard_ms as for the floor, from the click. A heard_ms that matches the floor's for the same
recording shows that no start of the word was lost and the stream did not run dry in it;
olive is how many olive pixels the name has, so a reader can tell "Zwart" from "Wit"; peak is
the loudest sample heard, as a fraction of full scale, so a reader can tell which recording
of a name was played.
Click 1 is the first press of the run, the one that may have to open the sound device.
A figure that does not come within the timeout is printed as "none". With --results the
same lines are also written to FILE, for a summary afterwards.

PROGRAM runs with XDG_DATA_HOME set to --data-home when it is given: a folder without
tintavo/geluiden, so the names come from the program's own recordings. With --parent-home
PROGRAM is started a second time, with XDG_DATA_HOME set to that folder, whose
tintavo/geluiden holds a parent's recordings of the same names, as tintavo-stem leaves them;
the clicks are the same, and their lines start with parent= instead of click=.

Before each click the pointer rests on the bare background at --rest, which clears Titel2
in listen mode, and the sink has been quiet for a while, so neither the previous name on
screen nor the previous name still playing can be taken for the new one.

The click is sent with XTEST and timed right there. Titel2 is read straight from the window
with one GetImage of its rectangle about every millisecond. The sound is recorded with
parec --latency-msec=10; each block is timed when it reaches this script, less the samples
that follow the loud one in it, so the sound figure includes parec's own latency.
The program and parec are stopped before this script ends. Exit status 1 when the window
or its first frame does not come, the sink records nothing, or the program ends early.
"""

import argparse
import array
import os
import shlex
import signal
import subprocess
import sys
import threading
import time

from Xlib import X, display, error
from Xlib.ext import xtest

# This script runs from the source tree: leave no __pycache__ there.
sys.dont_write_bytecode = True
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from harness import stop  # noqa: E402
from xvenster import pixel, wait_for_window  # noqa: E402

RATE = 44100
TITEL2 = (326, 137, 352, 48)  # x, y, width, height in client coordinates
OLIVE = 0x808000
QUIET_S = 0.3       # this long without a loud sample counts as silence between names
HOVER_S = 0.05      # time for the hover frame on the tile to be painted before the click


def parse_point(text):
    x, y = (int(v) for v in text.split(","))
    return x, y


def olive_pixels(win):
    """How many pixels of Titel2's rectangle are olive, or None while it cannot be read."""
    x, y, w, h = TITEL2
    try:
        # Only the 24 colour planes: the pad byte of each 32-bit pixel then reads as zero.
        img = win.get_image(x, y, w, h, X.ZPixmap, 0x00FFFFFF)
    except error.XError:
        return None
    return array.array("I", img.data).count(OLIVE)


class Recorder:
    """parec on the sink's monitor, read by a thread that notes when loud samples arrive."""

    def __init__(self, source, threshold):
        self.level = int(threshold * 32768)
        self.proc = subprocess.Popen(
            ["parec", "--latency-msec=10", "-d", source, "--raw", "--format=s16le",
             "--channels=1", f"--rate={RATE}"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.lock = threading.Lock()
        self.blocks = 0
        self.last_block = None   # arrival of the latest block
        self.last_loud = None    # arrival of the latest block with a loud sample
        self.loud = []           # (arrival, times of its first and last loud sample, peak) per loud block
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        fd = self.proc.stdout.fileno()
        rest = b""
        while True:
            data = os.read(fd, 8192)
            arrived = time.monotonic_ns()
            if not data:
                return
            data = rest + data
            usable = len(data) & ~1
            rest = data[usable:]
            samples = array.array("h", data[:usable])
            if sys.byteorder != "little":
                samples.byteswap()
            loud = [i for i, s in enumerate(samples) if s > self.level or s < -self.level]
            with self.lock:
                self.blocks += 1
                self.last_block = arrived
                if loud:
                    # The samples after a loud one were recorded after it.
                    def when(i):
                        return arrived - (len(samples) - i) * 1_000_000_000 // RATE
                    self.last_loud = arrived
                    peak = max(max(samples), -min(samples))
                    self.loud.append((arrived, when(loud[0]), when(loud[-1]), peak))

    def running(self):
        with self.lock:
            return self.blocks > 0

    def quiet(self, now):
        with self.lock:
            if self.last_block is None or now - self.last_block > 0.1e9:
                return False  # no fresh recording to judge by
            return self.last_loud is None or now - self.last_loud > QUIET_S * 1e9

    def first_loud_after(self, start):
        with self.lock:
            for arrived, sounded, _, _ in self.loud:
                if arrived > start:
                    return max(sounded, start)
        return None

    def heard_after(self, start):
        """From the first to the last loud sample that arrived after start, in ns; None when
        nothing loud came."""
        with self.lock:
            after = [(first, last) for arrived, first, last, _ in self.loud if arrived > start]
        if not after:
            return None
        return after[-1][1] - max(after[0][0], start)

    def peak_after(self, start):
        """The highest sample that arrived after start, as a fraction of full scale; None when
        nothing loud came."""
        with self.lock:
            peaks = [peak for arrived, _, _, peak in self.loud if arrived > start]
        return max(peaks) / 32768 if peaks else None

    def stop(self):
        """Stops parec; returns what it said if it had ended by itself."""
        ended = self.proc.poll() is not None
        stop(self.proc)
        err = self.proc.stderr.read().decode("utf-8", "replace").strip()
        return err if ended else ""


class Streams:
    """pactl subscribe, read by a thread that notes when each new playback stream appears."""

    def __init__(self):
        self.proc = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
        self.lock = threading.Lock()
        self.new = []  # arrival of each "new" sink-input event
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        for line in self.proc.stdout:
            arrived = time.monotonic_ns()
            if b"'new' on sink-input" in line:
                with self.lock:
                    self.new.append(arrived)

    def first_after(self, start):
        with self.lock:
            return next((t for t in self.new if t > start), None)

    def stop(self):
        stop(self.proc)


def wait_until(condition, deadline, step=0.001):
    while not condition():
        if time.monotonic_ns() > deadline:
            return False
        time.sleep(step)
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--clicks", type=int, default=20)
    parser.add_argument("--timeout", type=float, default=30.0,
                        help="deadline for the window, and for each click's paint and sound")
    parser.add_argument("--threshold", type=float, default=0.01)
    parser.add_argument("--tile", action="append", type=parse_point, default=[])
    parser.add_argument("--rest", type=parse_point, default=(30, 690))
    parser.add_argument("--source", default="tintavo_null.monitor")
    parser.add_argument("--title", default="Tintavo")
    parser.add_argument("--results")
    parser.add_argument("--reference", action="append", default=[])
    parser.add_argument("--recording", action="append", default=[])
    parser.add_argument("--data-home")
    parser.add_argument("--parent-home")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if not args.program:
        parser.error("no program given")
    tiles = args.tile or [(552, 272), (452, 272)]
    results = open(args.results, "w") if args.results else None

    def report(line):
        print(line, flush=True)
        if results is not None:
            print(line, file=results, flush=True)

    d = display.Display()
    if not d.has_extension("XTEST"):
        print("the X server has no XTEST extension", file=sys.stderr)
        return 1
    if d.screen().root_depth != 24 or not any(
            f.depth == 24 and f.bits_per_pixel == 32 for f in d.display.info.pixmap_formats):
        print("needs a 24-bit screen with 32-bit pixels", file=sys.stderr)
        return 1
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    root.warp_pointer(0, 0)
    d.sync()

    # A stop of this script must still stop the program and parec.
    interrupted = []

    def leave(signum, _frame):
        interrupted.append(signum)
        sys.exit(128 + signum)
    signal.signal(signal.SIGTERM, leave)
    signal.signal(signal.SIGINT, leave)

    rec = Recorder(args.source, args.threshold)
    streams = Streams()
    proc = None
    reference = None
    step = int(args.timeout * 1e9)

    def quiet_then_heard(start):
        """Waits until the sink is quiet again; how long it was heard since start, as text."""
        wait_until(lambda: rec.quiet(time.monotonic_ns()), time.monotonic_ns() + step)
        heard = rec.heard_after(start)
        return "none" if heard is None else f"{heard / 1e6:.1f}"

    def series(key, data_home):
        """One start of the program with XDG_DATA_HOME=data_home and args.clicks clicks,
        reported as lines that start with key=; stops the program again. 0 or 1 as main."""
        nonlocal proc
        while d.pending_events():
            d.next_event()  # what an earlier start left, so its windows are not taken for this one's
        env = dict(os.environ)
        if data_home is not None:
            env["XDG_DATA_HOME"] = data_home
        proc = subprocess.Popen(args.program, env=env)
        try:
            deadline = time.monotonic_ns() + int(args.timeout * 1e9)
            win, _ = wait_for_window(d, proc, args.title, args.timeout, deadline, 0.001)
            if win is None:
                return 1

            if not wait_until(lambda: pixel(win, 552, 272) == 0x000000 and pixel(win, 452, 272) == 0xFFFFFF,
                              deadline):
                print(f"no painted board within {args.timeout} s", file=sys.stderr)
                return 1

            for i in range(1, args.clicks + 1):
                tx, ty = tiles[(i - 1) % len(tiles)]

                # Over the bare background the name goes away; the sink falls silent by itself.
                win.warp_pointer(*args.rest)
                d.sync()
                rested = (wait_until(lambda: olive_pixels(win) == 0, time.monotonic_ns() + step)
                          and wait_until(lambda: rec.quiet(time.monotonic_ns()), time.monotonic_ns() + step))
                if proc.poll() is not None:
                    print(f"program ended with status {proc.returncode} at {key} {i}", file=sys.stderr)
                    return 1
                if rec.proc.poll() is not None:
                    print(f"parec ended with status {rec.proc.returncode} at {key} {i}", file=sys.stderr)
                    return 1
                if not rested:
                    report(f"{key}={i} tile={tx},{ty} paint_ms=none stream_ms=none sound_ms=none heard_ms=none "
                           "olive=none (Titel2 or the sink did not come to rest)")
                    continue

                win.warp_pointer(tx, ty)
                d.sync()
                time.sleep(HOVER_S)

                xtest.fake_input(d, X.ButtonPress, 1)
                xtest.fake_input(d, X.ButtonRelease, 1)
                clicked = time.monotonic_ns()
                d.flush()

                painted, streamed, sounded, olive = None, None, None, None
                click_deadline = clicked + step
                # A program that keeps its stream open between sounds announces none: not waited for.
                while painted is None or sounded is None:
                    if painted is None:
                        # The name was on screen before the server read this request.
                        asked = time.monotonic_ns()
                        count = olive_pixels(win)
                        if count:
                            painted, olive = asked, count
                    if streamed is None:
                        streamed = streams.first_after(clicked)
                    if sounded is None:
                        sounded = rec.first_loud_after(clicked)
                    if time.monotonic_ns() > click_deadline or proc.poll() is not None:
                        break
                    time.sleep(0.0005)

                def ms(t):
                    return "none" if t is None else f"{(t - clicked) / 1e6:.1f}"

                heard = quiet_then_heard(clicked) if sounded is not None else "none"
                peak = rec.peak_after(clicked) if sounded is not None else None
                report(f"{key}={i} tile={tx},{ty} paint_ms={ms(painted)} stream_ms={ms(streamed)} "
                       f"sound_ms={ms(sounded)} heard_ms={heard} "
                       f"olive={'none' if olive is None else olive} "
                       f"peak={'none' if peak is None else f'{peak:.3f}'}")
            return 0
        finally:
            stop(proc)
            proc = None

    try:
        if not wait_until(rec.running, time.monotonic_ns() + step, 0.01):
            print(f"nothing recorded from {args.source} within {args.timeout} s", file=sys.stderr)
            return 1
        recordings = args.recording or ["Zwart.wav", "Wit.wav"]
        for k, player in enumerate(args.reference, start=1):
            reference = subprocess.Popen(shlex.split(player) + recordings, stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, text=True)
            ready = reference.stdout.readline().strip()
            if not ready.startswith("ready"):
                print(f"the reference player {player} did not start", file=sys.stderr)
                return 1
            print(f"reference player {k}: {os.path.basename(player)}: {ready}", flush=True)
            for i in range(1, args.clicks + 1):
                which = (i - 1) % len(recordings)
                name = os.path.basename(recordings[which])
                if not wait_until(lambda: rec.quiet(time.monotonic_ns()), time.monotonic_ns() + step):
                    report(f"floor={i} player={k} recording={name} sound_ms=none heard_ms=none "
                           "(the sink did not come to rest)")
                    continue
                told = time.monotonic_ns()
                reference.stdin.write(f"{which}\n")
                reference.stdin.flush()
                sounded = None
                while sounded is None and time.monotonic_ns() < told + step:
                    sounded = rec.first_loud_after(told)
                    time.sleep(0.0005)
                if reference.stdout.readline().strip() != f"played {which}":
                    print(f"the reference player {player} failed", file=sys.stderr)
                    return 1
                sound_ms = "none" if sounded is None else f"{(sounded - told) / 1e6:.1f}"
                report(f"floor={i} player={k} recording={name} sound_ms={sound_ms} "
                       f"heard_ms={quiet_then_heard(told)}")
            reference.stdin.close()
            stop(reference)
            reference = None

        return (series("click", args.data_home)
                or (series("parent", args.parent_home) if args.parent_home else 0))
    finally:
        if reference is not None:
            stop(reference)
        if proc is not None:
            stop(proc)
        streams.stop()
        err = rec.stop()
        if err and not interrupted:
            print(f"parec: {err}", file=sys.stderr)
        try:
            d.close()
        except error.ConnectionClosedError:
            pass  # the X server went first, as on an interrupt of the whole run
        if results is not None:
            results.close()


if __name__ == "__main__":
    sys.exit(main())
