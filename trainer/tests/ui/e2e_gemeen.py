"""What the Python end-to-end drivers share: the installed program on a private Xvfb, found by
its window and driven with xdotool, the recording of the null sink it plays into, a poll with
a deadline, and one run from start to PASS or FAIL.  The drivers keep only what they check."""

import array
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import display

# The harness is imported from the source tree: leave no __pycache__ there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "harness"))
import harness  # noqa: E402

RATE = 44100
WACHT_S = 20


class Fout(Exception):
    """A failed check."""


def wacht(voorwaarde, wat, seconden=WACHT_S):
    """Polls voorwaarde until it gives a true value, which is returned; Fout after the time."""
    tot = time.monotonic() + seconden
    while True:
        uitkomst = voorwaarde()
        if uitkomst:
            return uitkomst
        if time.monotonic() > tot:
            raise Fout(f"not within {seconden} s: {wat}")
        time.sleep(0.03)


class Opname:
    """Everything the null sink plays, as 16-bit mono samples, recorded from its monitor."""

    def __init__(self, map_):
        self.bestand = os.path.join(map_, "opname.raw")
        self.proces = subprocess.Popen(
            ["parec", "--latency-msec=10", "-d", "tintavo_null.monitor", "--raw",
             "--format=s16le", "--channels=1", f"--rate={RATE}"],
            stdout=open(self.bestand, "wb"), stderr=subprocess.DEVNULL)

    def grootte(self):
        return os.path.getsize(self.bestand)

    def luid_sinds(self, begin):
        with open(self.bestand, "rb") as f:
            f.seek(begin & ~1)
            data = f.read()
        s = array.array("h", data[:len(data) & ~1])
        return bool(s) and math.sqrt(sum(x * x for x in s) / len(s)) / 32768 > 0.03

    def stil_gedurende(self, seconden):
        """True when the next `seconden` of recording hold no sound."""
        begin = self.grootte()
        wacht(lambda: self.grootte() - begin >= RATE * 2 * seconden, "the recording to grow", 10)
        return not self.luid_sinds(begin)

    def wacht_op_stilte(self):
        """Waits until the sound still playing has ended: 0.3 s of silence."""
        wacht(lambda: self.stil_gedurende(0.3), "silence on the sink")

    def stop(self):
        harness.stop(self.proces)


class Programma:
    """The installed program on a private Xvfb of `breed` x `hoog`, started in the folder
    `werk`/bureaublad as from the desktop (vul_map may put files there first), its output in
    `werk`/tintavo.log.  Once constructed its window is visible: venster, links, boven, breed
    and hoog tell where, x and root are the Xlib connection to its display.  stop() ends the
    program and the server, whatever went wrong before."""

    def __init__(self, programma, werk, breed, hoog, zonder=()):
        self.programma, self.log = None, None
        try:
            self.xvfb = harness.Xvfb(screen=f"{breed}x{hoog}x24")
        except RuntimeError as fout:
            raise Fout(str(fout)) from None
        # Whatever goes wrong from here on, the server and the program do not outlive the test.
        try:
            self.start(programma, werk, zonder)
        except BaseException:
            self.stop()
            raise

    def vul_map(self, map_):
        """Puts what the program should find beside it into its folder; here nothing."""

    def start(self, programma, werk, zonder):
        os.environ["DISPLAY"] = self.xvfb.display
        self.x = display.Display()
        self.root = self.x.screen().root
        map_ = os.path.join(werk, "bureaublad")
        os.mkdir(map_)
        self.vul_map(map_)
        self.log = open(os.path.join(werk, "tintavo.log"), "wb")
        omgeving = dict(os.environ, QT_QPA_PLATFORM="xcb")
        # What the program keeps (its record of answers, its settings) stays in the run's folder.
        omgeving.setdefault("XDG_DATA_HOME", os.path.join(werk, "data"))
        omgeving.setdefault("XDG_CONFIG_HOME", os.path.join(werk, "config"))
        for naam in zonder:
            omgeving.pop(naam, None)
        self.programma = subprocess.Popen([programma], cwd=map_, stdout=self.log,
                                          stderr=subprocess.STDOUT, env=omgeving)
        uit = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tintavo$"],
                             capture_output=True, text=True, timeout=30, check=False).stdout.split()
        if not uit:
            raise Fout("no visible window named Tintavo")
        self.venster = uit[0]
        geo = dict(regel.split("=") for regel in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", self.venster],
            capture_output=True, text=True, check=True).stdout.split())
        self.links, self.boven = int(geo["X"]), int(geo["Y"])
        self.breed, self.hoog = int(geo["WIDTH"]), int(geo["HEIGHT"])

    def stop(self):
        if self.programma is not None:
            harness.stop(self.programma)
        self.xvfb.stop()
        if self.log is not None:
            self.log.close()

    # Hands, in the window's device pixels.
    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], check=True, timeout=20)

    def klik(self, punt, knop=1):
        self.xdotool("mousemove", "--window", self.venster, punt[0], punt[1], "click", knop)

    def beweeg(self, punt):
        self.xdotool("mousemove", "--window", self.venster, punt[0], punt[1])

    def toets(self, *toetsen):
        self.xdotool("key", *toetsen)

    def loopt(self):
        return self.programma.poll() is None

    def meld_fout(self, schermafdruk):
        """After a failed check: keeps a screenshot of the whole screen and prints the
        program's output."""
        subprocess.run(["import", "-window", "root", schermafdruk], check=False, timeout=20)
        print(f"screenshot: {schermafdruk}")
        self.log.flush()
        with open(self.log.name, errors="replace") as log:
            print("--- tintavo's output\n" + log.read())


def draai(naam, start, controleer):
    """One run of a driver under scripts/met-geluidserver, in a scratch folder with the sink
    recorded: start(werk, opname) gives the Programma, controleer(programma, opname) checks
    it, raising Fout on a failed check.  Prints PASS, or FAIL with a screenshot kept under the
    name tintavo-`naam`-fout.png and the program's output; exits 0 or 1."""
    if not os.environ.get("PULSE_SERVER"):
        sys.exit("FAIL: run me under scripts/met-geluidserver")
    werk = tempfile.mkdtemp(prefix=f"tintavo-{naam}.")
    opname = Opname(werk)
    programma = None
    geslaagd = False
    try:
        programma = start(werk, opname)
        controleer(programma, opname)
        geslaagd = True
        print("PASS")
    except Fout as fout:
        print(f"FAIL: {fout}")
        if programma is not None:
            programma.meld_fout(os.path.join(tempfile.gettempdir(), f"tintavo-{naam}-fout.png"))
    finally:
        if programma is not None:
            programma.stop()
        opname.stop()
        shutil.rmtree(werk, ignore_errors=True)
    sys.exit(0 if geslaagd else 1)
