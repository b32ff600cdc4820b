#!/usr/bin/python3
"""End to end with the child lock: the installed program started as the menu entry's action
"Spelen met kindslot" starts it (tintavo --kindslot), on a private Xvfb with a real window
manager (openbox) and a second program's window open.  Driven only from outside, with xdotool,
and read from the window manager's properties and a screenshot.  What a parent would check:

- the locked window covers the whole screen, above the other window, and is the active one;
- Alt+Tab and Alt+F4 leave it running, active and full screen (the keyboard is Tintavo's);
- the window manager's mouse bindings (openbox's defaults: Alt with the wheel switches the
  desktop, Alt with a middle click lowers the window) do nothing: the mouse is Tintavo's too;
- a program that opens a window during the locked run (an xterm) neither stays active nor
  gets the keys typed afterwards;
- a short click on STOP does nothing; STOP held for 2 seconds shows four numbered dots, and
  tapped in order, each seen to turn green, they end the program at the first try;
- --kindslot changes nothing of what is remembered (no settings are written);
- started without the option, the lock the settings remember is on again, and it takes the
  keyboard even when another program held it as the window came up and let go a moment later;
- unlocked by the adult's hold and the options' box, the keyboard is the desktop's again:
  another program can take it, and Alt+Tab goes to the other window.

Usage: e2e_kindslot.py --programma PATH
Exit 0 when all is well, 1 on a failed check (with a screenshot kept).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "harness"))
import harness  # noqa: E402
from e2e_gemeen import Fout, wacht  # noqa: E402
from Xlib import X, display  # noqa: E402

BREED, HOOG = 1280, 800
VENSTER_B, VENSTER_H = 1002, 707
STOP = (966, 17)  # the middle of STOP's visible part, in the window's logical pixels
OPTIES = (117, 17)  # the middle of "Opties kleuren"
VAKJE_KINDSLOT = (115, 280)  # the middle of the box "Kindslot" in the options panel


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                          timeout=20, check=False).stdout.strip()


def zoek(naam):
    """The visible window named naam.  openbox, while it starts, may let a window that maps
    meanwhile go by: it stays unmapped, never managed.  Such a window is mapped once more every
    2 seconds; the window manager, running by then, takes it as any other."""
    opnieuw = time.monotonic() + 2

    def zichtbaar():
        nonlocal opnieuw
        uit = xdotool("search", "--onlyvisible", "--name", naam).split()
        if uit:
            return int(uit[0])
        if time.monotonic() >= opnieuw:
            for venster in xdotool("search", "--name", naam).split():
                xdotool("windowmap", venster)
            opnieuw = time.monotonic() + 2
        return None

    return wacht(zichtbaar, f"a visible window named {naam}", 30)


def geometrie(venster):
    geo = dict(regel.split("=") for regel in xdotool("getwindowgeometry", "--shell", venster).split())
    return int(geo["X"]), int(geo["Y"]), int(geo["WIDTH"]), int(geo["HEIGHT"])


class AnderProgramma:
    """Another program's hold on the keyboard, through a connection of its own to the X server,
    as a program that grabs the keyboard for a moment (a screen shot tool, a game) takes it."""

    def __init__(self, scherm):
        self.x = display.Display(scherm)

    def pak_toetsenbord(self):
        """True when the keyboard was free and is now this program's."""
        root = self.x.screen().root
        return root.grab_keyboard(True, X.GrabModeAsync, X.GrabModeAsync, X.CurrentTime) == X.GrabSuccess

    def laat_toetsenbord_los(self):
        self.x.ungrab_keyboard(X.CurrentTime)
        self.x.sync()

    def toetsenbord_vrij(self):
        """True when no other program holds the keyboard: it is taken and given back at once."""
        if not self.pak_toetsenbord():
            return False
        self.laat_toetsenbord_los()
        return True

    def sluit(self):
        self.x.close()


class Bureaublad:
    """Xvfb, openbox, a second window and the program, each stopped by stop().  With
    toetsenbord_bezet, another program (self.anderprogramma) holds the keyboard from before
    the program starts until it lets go."""

    def __init__(self, programma, werk, argumenten, toetsenbord_bezet=False):
        self.processen = []
        self.anderprogramma = None
        self.xvfb = harness.Xvfb(screen=f"{BREED}x{HOOG}x24")
        try:
            os.environ["DISPLAY"] = self.xvfb.display  # for xdotool
            self.omgeving = dict(os.environ, HOME=werk,
                                 XDG_CONFIG_HOME=os.path.join(werk, "config"), QT_QPA_PLATFORM="xcb")
            self.x = display.Display(self.xvfb.display)
            root = self.x.screen().root
            self.start(["openbox"])
            wm = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
            wacht(lambda: root.get_full_property(wm, X.AnyPropertyType), "openbox to run")
            self.start(["xmessage", "-geometry", "400x200+100+100", "Een ander programma"])
            self.ander = zoek("^xmessage$")
            self.anderprogramma = AnderProgramma(self.xvfb.display)
            if toetsenbord_bezet and not self.anderprogramma.pak_toetsenbord():
                raise Fout("another program could not take the keyboard before the start")
            self.log = open(os.path.join(werk, "tintavo.log"), "wb")
            self.programma = self.start([programma, *argumenten], uitvoer=self.log)
            self.venster = zoek("^Tintavo$")
        except BaseException:
            self.stop()
            raise

    def start(self, opdracht, uitvoer=subprocess.DEVNULL):
        proces = subprocess.Popen(opdracht, env=self.omgeving, stdout=uitvoer, stderr=subprocess.STDOUT)
        self.processen.append(proces)
        return proces

    def stop(self):
        for proces in reversed(self.processen):
            harness.stop(proces)
        if self.anderprogramma is not None:
            self.anderprogramma.sluit()
        self.xvfb.stop()
        if hasattr(self, "log"):
            self.log.close()

    def eigenschap(self, naam):
        venster = self.x.create_resource_object("window", self.venster)
        waarde = venster.get_full_property(self.x.intern_atom(naam), X.AnyPropertyType)
        return list(waarde.value) if waarde else []

    def volledig_scherm(self):
        return (self.x.intern_atom("_NET_WM_STATE_FULLSCREEN") in self.eigenschap("_NET_WM_STATE")
                and geometrie(self.venster) == (0, 0, BREED, HOOG))

    def actief(self, venster=None):
        return xdotool("getactivewindow") == str(venster or self.venster)

    def loopt(self):
        return self.programma.poll() is None

    def toestand(self):
        return {"loopt": self.loopt(), "actief": self.actief(), "volledig scherm": self.volledig_scherm()}

    def op_scherm(self, punt):
        """A point of the window in the screen's pixels: the board as large as fits, centred."""
        factor = min(BREED / VENSTER_B, HOOG / VENSTER_H)
        links, boven = (BREED - VENSTER_B * factor) / 2, (HOOG - VENSTER_H * factor) / 2
        return round(links + punt[0] * factor), round(boven + punt[1] * factor)

    def pixel(self, punt):
        beeld = self.x.screen().root.get_image(punt[0], punt[1], 1, 1, X.ZPixmap, 0xffffffff)
        b, g, r = beeld.data[0], beeld.data[1], beeld.data[2]
        return r, g, b


def blijft(voorwaarde, wat, seconden):
    """Fout when voorwaarde fails at any moment of the next `seconden`."""
    tot = time.monotonic() + seconden
    while time.monotonic() < tot:
        if not voorwaarde():
            raise Fout(wat)
        time.sleep(0.05)


GOED = {"loopt": True, "actief": True, "volledig scherm": True}


def muis_en_nieuwe_vensters(b, werk):
    """Alt held with the wheel and the middle button, then an xterm that opens on its own."""
    bureau = xdotool("get_desktop")
    midden = b.op_scherm((500, 400))
    xdotool("mousemove", *midden)
    for knoppen in (["4", "4", "5", "5", "5"], ["2"]):
        xdotool("keydown", "alt", *[a for k in knoppen for a in ("click", k)], "keyup", "alt")
        blijft(lambda: b.toestand() == GOED and xdotool("get_desktop") == bureau,
               f"after Alt with button(s) {knoppen}: {b.toestand()}, desktop {xdotool('get_desktop')}", 1.0)
    # Another program's window maps; whatever is typed next must not reach it.
    getypt = os.path.join(werk, "getypt")
    b.start(["xterm", "-geometry", "60x10+50+50", "-T", "Indringer", "-e", "sh", "-c", f"cat > {getypt}"])
    zoek("^Indringer$")
    wacht(lambda: b.toestand() == GOED, f"the locked window active again over the xterm (now {b.toestand()})")
    blijft(lambda: b.toestand() == GOED, f"the xterm took the window away: {b.toestand()}", 1.5)
    xdotool("type", "--delay", "20", "hallo")
    xdotool("key", "Return", "ctrl+d")
    blijft(lambda: os.path.getsize(getypt) == 0 if os.path.exists(getypt) else True,
           "the xterm received typed keys", 1.0)
    gezicht = b.pixel((2, HOOG // 2))
    if b.pixel((70, 70)) != gezicht:
        raise Fout("the xterm shows above the locked window")


STIP = (20, 40, 140)  # a dot of the second step that is still to be tapped
GETIKT = (0, 140, 0)  # a dot tapped in order


# The digits as the dots draw them: the program's bold sans-serif face, which fontconfig
# chooses for it as for anyone who asks, rendered white on black by ImageMagick.
CIJFERRASTER = 16  # a digit's white compared on a square of this many cells, its height filling it


def raster(wit):
    """A digit's white pixels (x, y) as CIJFERRASTER x CIJFERRASTER fractions of white: cropped
    to its bounds, scaled to fill the height with its width in proportion, centred."""
    x0, x1 = min(x for x, _ in wit), max(x for x, _ in wit)
    y0, y1 = min(y for _, y in wit), max(y for _, y in wit)
    hoog = y1 - y0 + 1
    schaal = CIJFERRASTER / hoog
    links = (CIJFERRASTER - (x1 - x0 + 1) * schaal) / 2
    cellen = [[0.0] * CIJFERRASTER for _ in range(CIJFERRASTER)]
    per_cel = schaal * schaal
    for x, y in wit:
        cx = int(links + (x - x0) * schaal)
        cy = int((y - y0) * schaal)
        if 0 <= cx < CIJFERRASTER and 0 <= cy < CIJFERRASTER:
            cellen[cy][cx] += per_cel
    return [min(1.0, c) for rij in cellen for c in rij]


def cijfervormen():
    """Each of the dots' digits as a raster, rendered large in the dots' face."""
    lettertype = subprocess.run(["fc-match", "-f", "%{file}", "sans-serif:bold"], capture_output=True,
                                text=True, timeout=20, check=True).stdout.strip()
    vormen = {}
    for cijfer in range(1, AANTAL_STIPPEN + 1):
        pgm = subprocess.run(["/usr/bin/convert", "-background", "black", "-fill", "white", "-font", lettertype,
                              "-pointsize", "120", f"label:{cijfer}", "-depth", "8", "pgm:-"],
                             capture_output=True, timeout=20, check=True).stdout
        kop = pgm.split(maxsplit=4)  # P5, width, height, maximum, the pixels
        breed, hoog = int(kop[1]), int(kop[2])
        pixels = kop[4][-breed * hoog:]
        vormen[cijfer] = raster([(i % breed, i // breed) for i, v in enumerate(pixels) if v > 127])
    return vormen


AANTAL_STIPPEN = 4
VORMEN = None


def verschil(a, b):
    return sum(abs(p - q) for p, q in zip(a, b)) / len(a)


def stippen(b):
    """The dots on the screen, in the order 1 to 4, read as an adult reads them: four blue
    discs with a white digit.  Each disc is a connected patch of the dots' blue; the white
    inside it is compared with each digit rendered in the same face, and read as the digit it
    is nearest to.  Each dot as (its centre, its radius); None until four dots show whose
    digits are 1 to 4, each clearly nearer its own digit than any other, so that a dot caught
    half drawn is read again rather than guessed.  The screen is searched for the dots' blue
    byte by byte by the regular expression engine, so that a read takes milliseconds also on
    a busy machine."""
    global VORMEN
    if VORMEN is None:
        VORMEN = cijfervormen()
    beeld = b.x.screen().root.get_image(0, 0, BREED, HOOG, X.ZPixmap, 0xffffffff).data
    blauw = re.compile(b"(?=" + re.escape(bytes((STIP[2], STIP[1], STIP[0]))) + b")")
    punten = {divmod(t.start() // 4, BREED)[::-1] for t in blauw.finditer(beeld) if t.start() % 4 == 0}
    groepen = []
    while punten:
        rand = [punten.pop()]
        groep = list(rand)
        while rand:
            x, y = rand.pop()
            for buur in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if buur in punten:
                    punten.remove(buur)
                    rand.append(buur)
                    groep.append(buur)
        if len(groep) > 200:  # a disc, not a stray pixel of the same colour
            groepen.append(groep)
    if len(groepen) != AANTAL_STIPPEN:
        return None
    gelezen = {}
    for groep in groepen:
        xs, ys = [p[0] for p in groep], [p[1] for p in groep]
        mx, my, straal = (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2, (max(xs) - min(xs)) // 2
        wit = [(x, y) for y in range(my - straal, my + straal) for x in range(mx - straal, mx + straal)
               if (x - mx) ** 2 + (y - my) ** 2 < (straal - 5) ** 2
               and min(beeld[4 * (y * BREED + x):4 * (y * BREED + x) + 3]) > 200]
        if len(wit) < 20:
            return None
        vorm = raster(wit)
        afstanden = sorted((verschil(vorm, v), c) for c, v in VORMEN.items())
        # Measured at 1280x800, a dot 25 pixels in radius: a dot's digit differs from its own
        # shape by 0.13 to 0.18 of the square (the screen's digit is small, its edges soft), and
        # from the nearest other digit by 0.08 more at least.
        if afstanden[0][0] > 0.25 or afstanden[1][0] - afstanden[0][0] < 0.05:
            return None
        cijfer = afstanden[0][1]
        if cijfer in gelezen:
            return None
        gelezen[cijfer] = ((mx, my), straal)
    return [gelezen[c] for c in range(1, AANTAL_STIPPEN + 1)]


def getikt(b, stip):
    """Whether the dot read at `stip` shows as tapped in order: its fill beside the digit green."""
    (mx, my), straal = stip
    return b.pixel((mx - straal * 2 // 3, my)) == GETIKT


def houd_vast(b, punt):
    """An adult control held as the adult does: until the four dots show (two seconds, however
    busy the machine), then the dots tapped in order, each once the one before it shows as
    tapped, as an adult sees it turn green before going on."""
    xdotool("mousemove", punt[0], punt[1], "mousedown", "1")
    try:
        gelezen = wacht(lambda: stippen(b), "four dots while the control is held", 15)
    finally:
        xdotool("mouseup", "1")
    blijft(b.loopt, "the hold alone ended the program", 0.5)
    for nummer, stip in enumerate(gelezen, start=1):
        xdotool("mousemove", *stip[0], "click", "1")
        if nummer < len(gelezen):
            wacht(lambda: getikt(b, stip), f"dot {nummer}, tapped at {stip[0]}, to turn green", 5)


def houd_stop_vast(b):
    houd_vast(b, b.op_scherm(STOP))
    wacht(lambda: not b.loopt(), "the program to end after STOP was held and the dots tapped", 10)
    if b.programma.returncode != 0:
        raise Fout(f"the program ended with {b.programma.returncode}")


def controleer(b, werk):
    goed = GOED
    wacht(lambda: b.toestand() == goed, f"the locked window full screen and active (now {b.toestand()})")
    # It covers the other window: where that stood, the screen shows the window's face.
    gezicht = b.pixel((2, HOOG // 2))
    if b.pixel((300, 200)) != gezicht or b.pixel((BREED - 3, HOOG - 3)) != gezicht:
        raise Fout("the screen beside the board is not the window's face: the other window shows")

    for toetsen in (["alt+Tab"], ["alt+F4"], ["super"], ["ctrl+q"], ["Escape", "Tab", "Tab", "space"]):
        xdotool("key", *toetsen)
        blijft(lambda: b.toestand() == goed, f"after {toetsen}: {b.toestand()}", 1.0)

    muis_en_nieuwe_vensters(b, werk)

    stop = b.op_scherm(STOP)
    xdotool("mousemove", stop[0], stop[1], "click", "1")
    blijft(b.loopt, "a short click on STOP ended the program", 1.5)

    houd_stop_vast(b)
    if os.path.exists(os.path.join(werk, "config", "tintavo")):
        raise Fout("--kindslot wrote the settings")


def neemt_toetsenbord_over(b):
    """The remembered lock came up while another program held the keyboard; that program lets
    go a moment after the window is active.  The keyboard is then Tintavo's."""
    wacht(lambda: b.toestand() == GOED, f"the remembered lock full screen and active (now {b.toestand()})")
    time.sleep(1.5)  # the other program's moment, in which the lock asks for the keyboard in vain
    b.anderprogramma.laat_toetsenbord_los()
    wacht(lambda: not b.anderprogramma.toetsenbord_vrij(), "Tintavo to take the keyboard once it was free")
    xdotool("key", "alt+Tab")
    blijft(lambda: b.toestand() == GOED, f"after alt+Tab: {b.toestand()}", 1.0)


def ontgrendeld_geeft_toetsenbord_terug(b):
    """The adult holds "Opties kleuren" and clears "Kindslot": a window again, and the
    desktop's keys are the desktop's."""
    wacht(lambda: b.toestand() == GOED, f"the locked window full screen and active (now {b.toestand()})")
    wacht(lambda: not b.anderprogramma.toetsenbord_vrij(), "the locked program to hold the keyboard")
    houd_vast(b, b.op_scherm(OPTIES))
    # The options the last dot opened stay open under the resting pointer, wherever it lay.
    vakje = b.op_scherm(VAKJE_KINDSLOT)
    xdotool("mousemove", vakje[0], vakje[1], "click", "1")
    wacht(lambda: not b.volledig_scherm(), "a window again after the lock was cleared")
    wacht(b.anderprogramma.toetsenbord_vrij, "another program to be able to take the keyboard after the lock")
    # Leaving full screen, the window is made active once more by the window manager; an
    # alt+Tab pressed before that lands is undone by it.  So Tintavo is seen active first, and
    # alt+Tab is pressed again while it still is: the keys are the desktop's when one reaches
    # the other window.
    wacht(lambda: b.actief(b.venster), "Tintavo active as a window after the lock")

    def alt_tab_bereikt_ander():
        if b.actief(b.ander):
            return True
        if b.actief(b.venster):
            xdotool("key", "alt+Tab")
            tot = time.monotonic() + 2
            while time.monotonic() < tot:
                if b.actief(b.ander):
                    return True
                time.sleep(0.05)
        return False

    wacht(alt_tab_bereikt_ander, "alt+Tab to reach the other window after the lock")
    if not b.loopt():
        raise Fout("the program ended when it was unlocked")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--programma", required=True)
    args = parser.parse_args()
    werk = tempfile.mkdtemp(prefix="tintavo-kindslot.")
    b = None
    geslaagd = False
    try:
        b = Bureaublad(args.programma, werk, ["--kindslot"])
        controleer(b, werk)
        b.stop()
        b = None
        # The adult ticked "Kindslot" last time: the next start without options is locked.
        os.makedirs(os.path.join(werk, "config", "tintavo"))
        with open(os.path.join(werk, "config", "tintavo", "tintavo.ini"), "w") as f:
            f.write("[General]\nkindslot=true\n")
        b = Bureaublad(args.programma, werk, [], toetsenbord_bezet=True)
        neemt_toetsenbord_over(b)
        houd_stop_vast(b)
        b.stop()
        b = None
        b = Bureaublad(args.programma, werk, ["--kindslot"])
        ontgrendeld_geeft_toetsenbord_terug(b)
        geslaagd = True
        print("PASS")
    except (Fout, RuntimeError) as fout:
        print(f"FAIL: {fout}")
        if b is not None:
            schermafdruk = os.path.join(tempfile.gettempdir(), "tintavo-kindslot-fout.png")
            subprocess.run(["import", "-window", "root", schermafdruk], env=b.omgeving, check=False, timeout=20)
            print(f"screenshot: {schermafdruk}")
            with open(b.log.name, errors="replace") as log:
                print("--- tintavo's output\n" + log.read())
    finally:
        if b is not None:
            b.stop()
        shutil.rmtree(werk, ignore_errors=True)
    sys.exit(0 if geslaagd else 1)


if __name__ == "__main__":
    main()
