#!/usr/bin/python3
"""End to end on screens of other sizes: the installed program on a private Xvfb of the given
size, playing into the PulseAudio server named by PULSE_SERVER (see scripts/met-geluidserver).
It is driven only with xdotool and read only from screenshots and from the recording of the
sink's monitor.

Usage: e2e_schaal.py --programma PATH --scherm WIDTHxHEIGHT --schaal FACTOR [--rand]

The program is started in a folder of recordings made here: every colour's name is a tone of
its own pitch, so what is heard tells which colour was named.  What a user would see:

- the window at its scaled size, centred, with the 26 tile colours at their scaled places;
- a click at the scaled centre of a tile names that tile's colour;
- with --rand (a factor above 1): a tile's edge goes from the background to its colour
  within 2 pixels, drawn at the screen's pixels, not a small picture enlarged;
- keys alone play a round of "Aanwijzen": Enter asks, the arrow keys frame the asked colour's
  tile (the first press the tile nearest the centre), Enter answers, and the happy smiley
  shows with its sound.

Exit 0 when all is well, 1 on a failed check (with a screenshot kept).
"""

import argparse
import array
import math
import os
import sys
import wave

# The shared part and the user's test are imported from the source tree: leave no __pycache__.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_gebruiker import BLIJ_GEEL, FUCHSIA, KLEUREN, MODUSKNOPPEN, TEGEL, THUIS, lijkt, midden  # noqa: E402
from e2e_gemeen import RATE, Fout, Programma, draai, wacht  # noqa: E402
from Xlib import X  # noqa: E402

VENSTER_B, VENSTER_H = 1002, 707
ACHTERGROND = (995, 700)  # bare background, in the window's logical pixels

# The recordings of the names, tile by tile, as the catalogue names their files.
WAVS = ["Wit", "Zwart", "Grijs", "Rood", "Groen", "Blauw", "Geel", "Bruin", "Paars", "Oranje"] + [
    tint + kleur for tint in ("Donker", "Licht")
    for kleur in ("grijs", "rood", "groen", "blauw", "geel", "bruin", "paars", "oranje")]
TOON_GOED = 1900  # Hz


def toon_van_tegel(tegel):
    """The pitch of tile 1..26's colour name: 40 Hz apart, 340 to 1340 Hz."""
    return 300 + 40 * tegel


def maak_opnames(map_):
    for tegel, naam in enumerate(WAVS, start=1):
        schrijf_toon(os.path.join(map_, f"{naam}.wav"), toon_van_tegel(tegel))
    schrijf_toon(os.path.join(map_, "Goed.wav"), TOON_GOED)
    schrijf_toon(os.path.join(map_, "Fout.wav"), 2100)


def schrijf_toon(pad, hz, seconden=0.6):
    n = int(RATE * seconden)
    monsters = array.array("h", (int(12000 * math.sin(2 * math.pi * hz * i / RATE)) for i in range(n)))
    with wave.open(pad, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(monsters.tobytes())


def gehoorde_toon(opname, begin):
    """The pitch of the first tone recorded since `begin`, in Hz, once 0.3 s of it is in."""
    with open(opname.bestand, "rb") as f:
        f.seek(begin & ~1)
        data = f.read()
    s = array.array("h", data[:len(data) & ~1])
    eerste = next((i for i, x in enumerate(s) if abs(x) > 3000), None)
    if eerste is None or len(s) - eerste < int(0.3 * RATE):
        return None
    stuk = s[eerste + int(0.05 * RATE):eerste + int(0.25 * RATE)]
    doorgangen = sum(1 for a, b in zip(stuk, stuk[1:]) if (a < 0) != (b < 0))
    return doorgangen / 2 / (len(stuk) / RATE)


def tegel_van_toon(hz):
    tegel = round((hz - 300) / 40)
    return tegel if 1 <= tegel <= 26 and abs(hz - toon_van_tegel(tegel)) < 12 else None


class Beeld:
    """One screenshot of the window, read in the window's logical pixels."""

    def __init__(self, data, breed, hoog, schaal):
        self.data, self.breed, self.hoog, self.schaal = data, breed, hoog, schaal

    def apparaat(self, x, y):
        """The colour of the device pixel x, y of the window."""
        i = (y * self.breed + x) * 4  # blue, green, red, pad
        return (self.data[i + 2] << 16) | (self.data[i + 1] << 8) | self.data[i]

    def pixel(self, x, y):
        return self.apparaat(int(x * self.schaal), int(y * self.schaal))

    def tel(self, rechthoek, past):
        x, y, b, h = (int(v * self.schaal) for v in rechthoek)
        return sum(1 for yy in range(y, min(y + h, self.hoog)) for xx in range(x, min(x + b, self.breed))
                   if past(self.apparaat(xx, yy)))


class Scherm(Programma):
    """The installed program on a screen of its own size, and the user's hands and eyes."""

    def __init__(self, programma, breed, hoog, schaal, werk):
        self.schaal = schaal
        self.scherm_b, self.scherm_h = breed, hoog
        # The program scales itself to the screen, with no factor from outside.
        super().__init__(programma, werk, breed, hoog,
                         zonder=("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"))

    def vul_map(self, map_):
        maak_opnames(map_)

    def apparaat(self, punt):
        """A point in the window's logical pixels, in device pixels of the window."""
        return round(punt[0] * self.schaal), round(punt[1] * self.schaal)

    def klik(self, punt):
        super().klik(self.apparaat(punt))

    def beweeg(self, punt):
        super().beweeg(self.apparaat(punt))

    def toets(self, *toetsen):
        self.xdotool("key", "--delay", 60, *toetsen)

    def foto(self):
        beeld = self.root.get_image(self.links, self.boven, self.breed, self.hoog, X.ZPixmap, 0xFFFFFFFF)
        return Beeld(beeld.data, self.breed, self.hoog, self.schaal)


def tegelmidden(tegel):
    x, y = THUIS[tegel - 1]
    return x + TEGEL / 2, y + TEGEL / 2


def thuis_kleuren(beeld):
    return [beeld.pixel(*tegelmidden(n)) for n in range(1, 27)]


def pijlen_naar(tegel):
    """The arrow keys that take the frame from blue (Shape6, nearest the centre, where the first
    press puts it) to `tegel` on the home grid."""
    if tegel in (1, 2):
        return ["Up"] + (["Right"] if tegel == 2 else [])
    rij, kolom = (tegel - 3) // 8, (tegel - 3) % 8
    zijwaarts = ["Right"] * (kolom - 3) if kolom > 3 else ["Left"] * (3 - kolom)
    return zijwaarts + ["Down"] * rij


def wacht_op_toon(opname, begin, wat):
    return wacht(lambda: gehoorde_toon(opname, begin), wat)


def controleer(scherm, opname, rand):
    f = scherm.schaal
    print(f"screen {scherm.scherm_b}x{scherm.scherm_h}: window at {scherm.links},{scherm.boven} "
          f"size {scherm.breed}x{scherm.hoog}")

    # The window at its scaled size, centred, every tile its colour at its scaled place.
    verwacht = (math.ceil(VENSTER_B * f), math.ceil(VENSTER_H * f))
    if (scherm.breed, scherm.hoog) != verwacht:
        raise Fout(f"window {scherm.breed}x{scherm.hoog}, expected {verwacht[0]}x{verwacht[1]} at {f}")
    for gezien, scherm_maat, maat in ((scherm.links, scherm.scherm_b, scherm.breed),
                                      (scherm.boven, scherm.scherm_h, scherm.hoog)):
        if abs(gezien - (scherm_maat - maat) // 2) > 1:
            raise Fout("the window is not centred")
    wacht(lambda: thuis_kleuren(scherm.foto()) == KLEUREN, "the 26 tile colours at their scaled places")
    print("the window at its scale, centred, with the 26 tiles at their places")

    # A tile's edge is drawn at the screen's own pixels: from background to fill colour within
    # 2 pixels, across the tile's black outline.
    if rand:
        beeld = scherm.foto()
        x, y = THUIS[5]  # blue
        rij = round((y + TEGEL / 2) * f)
        achtergrond, vulling = beeld.pixel(*ACHTERGROND), KLEUREN[5]
        links = round(x * f)
        kolommen = [beeld.apparaat(xx, rij) for xx in range(links - 6, links + 7)]
        laatste_achtergrond = max(i for i, k in enumerate(kolommen) if k == achtergrond)
        eerste_vulling = min(i for i, k in enumerate(kolommen) if k == vulling)
        if not 0 < eerste_vulling - laatste_achtergrond <= 3:
            raise Fout("the blue tile's left edge: " + " ".join(f"{k:06X}" for k in kolommen))
        print(f"a tile's edge: background to fill colour in {eerste_vulling - laatste_achtergrond - 1} pixels")

    # A click at a tile's scaled centre names that tile's colour.
    for tegel in (1, 2, 6, 11, 17, 26):
        opname.wacht_op_stilte()
        begin = opname.grootte()
        scherm.klik(tegelmidden(tegel))
        hz = wacht_op_toon(opname, begin, f"a name after a click on tile {tegel}")
        if tegel_van_toon(hz) != tegel:
            raise Fout(f"a click on tile {tegel} named the colour of tile {tegel_van_toon(hz)} ({hz:.0f} Hz)")
    print("a click at a tile's scaled centre names its colour")

    # A round of "Aanwijzen" by keys alone.  The bare background lets go of the frame, so the
    # first arrow starts from the centre.
    scherm.beweeg(ACHTERGROND)
    scherm.klik(midden(MODUSKNOPPEN["Aanwijzen"]))
    opname.wacht_op_stilte()
    begin = opname.grootte()
    scherm.toets("Return")
    gevraagd = tegel_van_toon(wacht_op_toon(opname, begin, "the question asked by Enter"))
    if gevraagd is None:
        raise Fout("Enter asked no colour of the board")
    # The first press frames the tile nearest the centre and goes no further.
    scherm.toets("Right", *pijlen_naar(gevraagd))
    gx, gy = THUIS[gevraagd - 1]
    wacht(lambda: lijkt(scherm.foto().pixel(gx + 1.5, gy + TEGEL / 2), FUCHSIA, 40),
          f"the frame on tile {gevraagd} after the arrow keys")
    opname.wacht_op_stilte()
    begin = opname.grootte()
    scherm.toets("Return")
    wacht(lambda: scherm.foto().tel((gx, gy, TEGEL, TEGEL), lambda k: k == BLIJ_GEEL) > 50,
          f"the happy smiley on tile {gevraagd}")
    hz = wacht_op_toon(opname, begin, "the right answer's sound")
    if abs(hz - TOON_GOED) > 12:
        raise Fout(f"after the answer a tone of {hz:.0f} Hz, not Goed.wav's")
    print(f"keys alone: asked tile {gevraagd}, framed it with the arrows, answered right")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--programma", required=True)
    parser.add_argument("--scherm", required=True)
    parser.add_argument("--schaal", type=float, required=True)
    parser.add_argument("--rand", action="store_true")
    args = parser.parse_args()
    breed, hoog = (int(v) for v in args.scherm.split("x"))

    def start(werk, opname):
        wacht(lambda: opname.grootte() >= RATE * 2, "the sink's monitor records")
        return Scherm(args.programma, breed, hoog, args.schaal, werk)

    draai(f"schaal-{args.scherm}", start, lambda scherm, opname: controleer(scherm, opname, args.rand))


if __name__ == "__main__":
    main()
