#!/usr/bin/python3
"""What the end-to-end tests and the benchmarks share to run the real program: a private X
server, and the stop of a process they started.  Python scripts import it; shell scripts
run with-xvfb and source harness.sh beside it, which call the command line below, so both
follow one rule.

Command line:
    harness.py with-xvfb [--white-root] COMMAND [ARGS...]
        Runs COMMAND on a private Xvfb (1280 x 800 x 24) with DISPLAY set, and stops the
        server when COMMAND ends or this is stopped (TERM, INT); exits with COMMAND's status.
    harness.py stop PID...
        Ends each PID that is a child of the caller (see stop_pid); the caller reaps it.
"""

import ctypes
import os
import select
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

# How long a process gets to end after TERM before it is killed.  The program, Xvfb,
# PulseAudio and the tools around them all end well within this when they are well.
GRACE_S = 5
SCREEN = "1280x800x24"


def stop(proc, grace=GRACE_S):
    """Ends the subprocess.Popen proc: TERM, up to `grace` seconds to end, then KILL; reaped."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def _state(pid):
    """The state letter of pid in /proc, or None when there is no such process."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return None


def _parent(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("PPid:"):
                    return int(line.split()[1])
    except (OSError, ValueError):
        pass
    return None


def stop_pid(pid, parent, grace=GRACE_S):
    """Ends pid, a child of `parent` that `parent` has not reaped yet, as stop() does, and
    returns once it has ended; `parent` reaps it.  A pid that is not parent's child is left
    alone: once reaped, its number may already belong to somebody else's process."""
    if _parent(pid) != parent:
        return

    def ended(deadline):
        # An ended child stays a zombie until its parent reaps it.
        while time.monotonic() < deadline:
            if _state(pid) in (None, "Z"):
                return True
            time.sleep(0.01)
        return False

    try:
        os.kill(pid, signal.SIGTERM)
        if not ended(time.monotonic() + grace):
            os.kill(pid, signal.SIGKILL)
            ended(time.monotonic() + grace)
    except ProcessLookupError:
        pass


def _die_with_parent():
    # Runs in the child before exec: should this process be killed outright, the kernel
    # still ends what it started, so no X server outlives its test.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _answers(number, deadline):
    """True once the X server on display `number` completes a connection set-up."""
    # Byte order 'l', protocol 11.0, no authorisation: a local client is let in by default.
    request = struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0)
    while time.monotonic() < deadline:
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                s.settimeout(max(0.1, deadline - time.monotonic()))
                s.connect(f"/tmp/.X11-unix/X{number}")
                s.sendall(request)
                if s.recv(1) == b"\x01":  # Success
                    return True
        except OSError:
            pass
        time.sleep(0.01)
    return False


class Xvfb:
    """A private X server: Xvfb on a display number it finds free itself (-displayfd), no
    TCP, started and answering once the constructor returns; stop() ends it.

    Use as `with Xvfb() as xvfb:`, with xvfb.display as DISPLAY."""

    def __init__(self, screen=SCREEN, white_root=False, timeout=20):
        self._log = tempfile.TemporaryFile()
        read_end, write_end = os.pipe()
        # -noreset: by default the server resets whenever its last client leaves, and the probe
        # below is such a client; a program that connects during that reset can lose its
        # connection.
        args = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
                "-noreset"]
        if white_root:
            args.append("-wr")
        self.proc = subprocess.Popen(args, pass_fds=[write_end], stdin=subprocess.DEVNULL,
                                     stdout=self._log, stderr=subprocess.STDOUT,
                                     preexec_fn=_die_with_parent)
        os.close(write_end)
        deadline = time.monotonic() + timeout
        # Xvfb writes the number once it listens, and closes its end if it fails.
        with os.fdopen(read_end) as numbers:
            ready, _, _ = select.select([numbers], [], [], timeout)
            number = numbers.readline().strip() if ready else ""
        if not number.isdigit() or not _answers(number, deadline):
            stop(self.proc)
            said = self.log()
            self._log.close()
            raise RuntimeError(f"Xvfb did not start:\n{said}")
        self.display = f":{number}"

    def log(self):
        """What Xvfb said so far."""
        self._log.seek(0)
        return self._log.read().decode("utf-8", "replace")

    def stop(self):
        stop(self.proc)
        self._log.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()


def with_xvfb(args):
    white_root = bool(args) and args[0] == "--white-root"
    command = args[1:] if white_root else args
    if not command:
        sys.exit("usage: harness.py with-xvfb [--white-root] COMMAND [ARGS...]")

    # A stop of this runner stops the command and then the server, through the finally below.
    def leave(signum, _frame):
        sys.exit(128 + signum)
    signal.signal(signal.SIGTERM, leave)
    signal.signal(signal.SIGINT, leave)

    try:
        xvfb = Xvfb(white_root=white_root)
    except RuntimeError as failure:
        sys.exit(f"with-xvfb: {failure}")
    proc = None
    try:
        proc = subprocess.Popen(command, env=dict(os.environ, DISPLAY=xvfb.display,
                                                  HARNESS_XVFB=xvfb.display))
        status = proc.wait()
        return 128 - status if status < 0 else status  # a signal's end, as a shell tells it
    finally:
        if proc is not None:
            stop(proc)
        xvfb.stop()


def main(argv):
    if len(argv) >= 2 and argv[1] == "with-xvfb":
        return with_xvfb(argv[2:])
    if len(argv) >= 2 and argv[1] == "stop" and all(a.isdigit() for a in argv[2:]):
        for pid in argv[2:]:
            stop_pid(int(pid), os.getppid())
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
