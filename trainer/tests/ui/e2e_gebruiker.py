#!/usr/bin/python3
"""End to end as a user meets Tintavo: the installed program on a private Xvfb, playing into
the PulseAudio server named by PULSE_SERVER (a null sink "tintavo_null", see
scripts/met-geluidserver) and mailing the project's test relay (proefrelay.py, aiosmtpd),
started here, strict about the greeting as many real relays are.  It is driven only
with xdotool and read only from screenshots, from the recording of the sink's monitor and
from what the relay receives.

Usage: e2e_gebruiker.py --programma PATH --relay-host HOST --relay-poort PORT
                        --auteur-adres ADDRESS --auteur-naam NAME

What a user would see, in order: the first view (centred, each tile's colour at its place);
a tile click names the colour on screen and aloud; with the loudspeaker off nothing is heard,
and on again it is; "Aanwijzen" and "?" with a right and a wrong answer and their smileys;
"Oefening 1" with 26 round tiles in all 26 colours; "Oefening 2" with scattered tiles, where
marking every tile of the colour starts a new board; the help page of the mode; Escape back
to listening; the contact panel sending the two mails; STOP ending the program.

Exit 0 when all is well, 1 on a failed check (with what was seen, and a screenshot kept).
"""

import argparse
import json
import os
import subprocess
import sys
import threading
import time

from Xlib import X

# The shared part is imported from the source tree: leave no __pycache__ there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_gemeen import RATE, WACHT_S, Fout, Programma, draai, wacht  # noqa: E402

SCHERM_B, SCHERM_H = 1280, 800
VENSTER_B, VENSTER_H = 1002, 707

# The 26 tiles at their home places (top-left), Shape1..Shape26, with their colours.
THUIS = [(420, 240), (520, 240)] + [
    (kolom, rij) for rij in (340, 440, 540) for kolom in range(120, 821, 100)]
KLEUREN = [int(k, 16) for k in """
    FFFFFF 000000 808080 FF2F2F 009F00 3157F2 FFFF22 885442 A400A4 FA6601
    535353 B70000 004F00 15327D DFDF00 4A2500 70067B D64601
    DDDDDD FFB3B3 80FF80 B7C5FB FFFFC4 C8966B E9B8FE FFA817""".split()]
TEGEL = 65

# Controls, in the window's client coordinates (the menu bar starts 6 pixels above the top).
TITEL2 = (326, 137, 352, 48)
KIESKNOP = (472, 156, 60, 57)
MODUSKNOPPEN = {"Luisteren": (231, 3, 114, 29), "Aanwijzen": (359, 3, 114, 29),
                "Oefening 1": (486, 3, 114, 29), "Oefening 2": (612, 3, 114, 29)}
LUIDSPREKER = (203, 16)
HELP = (837, 18)
STOP = (960, 12)
CONTACT = (23, 20)
HELPPANEEL = (600, 48, 393, 448)
HELP_OK = (796, 71)
EMAILPANEEL = (240, 43, 513, 542)
EMAILADRES = (494, 97)
EMAILBERICHT = (493, 324)
VERZENDEN = (435, 548)
ACHTERGROND = (995, 700)  # bare background in every mode

OLIJF = 0x808000
FUCHSIA = 0xFF00FF
ACTIEF = 0xFF2F2F  # the font colour of the active mode button
BLIJ_GEEL = 0xFFD21E  # the happy smiley's face
DROEF_ROOD = 0xF0604A  # the sad smiley's face


def midden(rechthoek):
    x, y, b, h = rechthoek
    return x + b // 2, y + h // 2


class Beeld:
    """One screenshot of the window's client area."""

    def __init__(self, data, links, boven):
        self.data, self.links, self.boven = data, links, boven

    def pixel(self, x, y):
        i = (y * VENSTER_B + x) * 4  # blue, green, red, pad
        return (self.data[i + 2] << 16) | (self.data[i + 1] << 8) | self.data[i]

    def stuk(self, rechthoek):
        x, y, b, h = rechthoek
        return b"".join(self.data[((y + r) * VENSTER_B + x) * 4:((y + r) * VENSTER_B + x + b) * 4]
                        for r in range(h))

    def tel(self, rechthoek, past):
        x, y, b, h = rechthoek
        return sum(1 for yy in range(y, y + h) for xx in range(x, x + b) if past(self.pixel(xx, yy)))


def lijkt(kleur, doel, marge=24):
    return all(abs(((kleur >> s) & 255) - ((doel >> s) & 255)) <= marge for s in (0, 8, 16))


class Relay:
    """The program's relay: the project's test relay on the program's port, taking every
    message from a client that greets with a fully qualified name or an address literal
    (TINTAVO_PROEFRELAY names the script; by default it lies beside the mail tests)."""

    def __init__(self, poort):
        skript = os.environ.get("TINTAVO_PROEFRELAY") or os.path.join(
            os.path.dirname(os.path.abspath(__file__)), "..", "platform", "post", "proefrelay.py")
        self.berichten = []
        self.slot = threading.Lock()
        self.klaar = threading.Event()
        # The relay stops when its input closes.
        self.proces = subprocess.Popen([sys.executable, skript, "normaal+streng", str(poort)],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self.lees, daemon=True).start()
        if not self.klaar.wait(WACHT_S):
            self.stop()
            raise Fout(f"the test relay did not start on port {poort}")

    def lees(self):
        for regel in self.proces.stdout:
            if regel.startswith("KLAAR "):
                self.klaar.set()
                continue
            gebeurtenis = json.loads(regel)
            if "bericht" in gebeurtenis:
                with self.slot:
                    self.berichten.append(gebeurtenis["bericht"])

    def ontvangen(self):
        with self.slot:
            return list(self.berichten)

    def stop(self):
        if self.proces.poll() is None:
            self.proces.stdin.close()
            try:
                self.proces.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proces.kill()
                self.proces.wait()


def kop(bericht, naam):
    """The one value of header `naam` in a message the relay reported, as its parser read it."""
    waarden = [waarde for sleutel, waarde in bericht["koppen"] if sleutel.lower() == naam.lower()]
    return waarden[0] if len(waarden) == 1 else waarden


class Gebruiker(Programma):
    """The program under test and the user's hands and eyes on it."""

    def __init__(self, args, werk):
        self.args = args
        # Started from an empty folder, as from the desktop: the recordings must come from
        # the installation.
        super().__init__(args.programma, werk, SCHERM_B, SCHERM_H)

    def typ(self, tekst):
        self.xdotool("type", "--delay", 20, tekst)

    # Eyes.
    def foto(self):
        beeld = self.root.get_image(self.links, self.boven, VENSTER_B, VENSTER_H, X.ZPixmap, 0xFFFFFFFF)
        return Beeld(beeld.data, self.links, self.boven)


# What the screen shows, read from a screenshot.

def thuis_kleuren(beeld):
    return [beeld.pixel(x + TEGEL // 2, y + TEGEL // 2) for x, y in THUIS]


def titel2_naam(beeld):
    """The olive letters in Titel2 as a mask, or None when it shows no name."""
    x, y, b, h = TITEL2
    masker = bytes(1 if beeld.pixel(xx, yy) == OLIJF else 0
                   for yy in range(y, y + h) for xx in range(x, x + b))
    return masker if any(masker) else None


def smileys(beeld):
    """(happy, sad): whether a smiley of each kind shows anywhere on the board."""
    bord = (0, 40, VENSTER_B, VENSTER_H - 40)
    return (beeld.tel(bord, lambda k: k == BLIJ_GEEL) > 100,
            beeld.tel(bord, lambda k: k == DROEF_ROOD) > 100)


def actieve_modusknoppen(beeld):
    return [naam for naam, vak in MODUSKNOPPEN.items()
            if beeld.tel(vak, lambda k: lijkt(k, ACTIEF, 40)) > 20]


def kiesknop_zichtbaar(beeld):
    return beeld.tel(KIESKNOP, lambda k: lijkt(k, FUCHSIA, 40)) > 50


def verspreide_tegels(beeld):
    """The tiles of an exercise-2 board: [(x, y, colour)] with a point well inside each.

    Each board place lies on a grid of 85 pixels; whatever its kind and width, a tile of
    row r covers the line y = 85 r + 110 over most of its width, so one scan per row finds
    every tile as a run of its own fill colour."""
    tegels = []
    kleuren = set(KLEUREN)
    for rij in range(1, 7):
        y = 85 * rij + 110
        x = 0
        while x < VENSTER_B:
            kleur = beeld.pixel(x, y)
            eind = x
            while eind < VENSTER_B and beeld.pixel(eind, y) == kleur:
                eind += 1
            if kleur in kleuren and 15 <= eind - x <= TEGEL:
                tegels.append(((x + eind) // 2, y, kleur))
            x = eind
    return tegels


def controleer(gebruiker, opname, relay):
    args = gebruiker.args
    beeld = gebruiker.foto()

    # The first view: the window at its size, centred, every tile its colour at its place.
    print(f"window at {gebruiker.links},{gebruiker.boven} size {gebruiker.breed}x{gebruiker.hoog}")
    if (gebruiker.breed, gebruiker.hoog) != (VENSTER_B, VENSTER_H):
        raise Fout(f"client area {gebruiker.breed}x{gebruiker.hoog}")
    if (gebruiker.links, gebruiker.boven) != ((SCHERM_B - VENSTER_B) // 2, (SCHERM_H - VENSTER_H) // 2):
        raise Fout("the window is not centred")
    wacht(lambda: thuis_kleuren(gebruiker.foto()) == KLEUREN, "the 26 tile colours at their places")
    beeld = gebruiker.foto()
    if titel2_naam(beeld) or actieve_modusknoppen(beeld) != ["Luisteren"]:
        raise Fout("the first view shows a name, or not Luisteren as the active mode")

    # Listening: a click names the colour on screen and aloud.
    wacht(lambda: opname.grootte() >= RATE * 2, "the sink's monitor records")
    if not opname.stil_gedurende(0.5):
        raise Fout("sound before anything was clicked")
    begin = opname.grootte()
    gebruiker.klik(midden((*THUIS[1], TEGEL, TEGEL)))
    wacht(lambda: titel2_naam(gebruiker.foto()), "a name in Titel2 after a click on the black tile")
    wacht(lambda: opname.luid_sinds(begin), "the name heard on the sink")
    print("listening: name shown and heard")

    # The loudspeaker switches sound off, and on again.
    gebruiker.klik(LUIDSPREKER)
    opname.wacht_op_stilte()  # the black tile's name may still be playing
    gebruiker.klik(midden((*THUIS[0], TEGEL, TEGEL)))
    if not opname.stil_gedurende(2):
        raise Fout("sound with the loudspeaker switched off")
    gebruiker.klik(LUIDSPREKER)
    begin = opname.grootte()
    gebruiker.klik(midden((*THUIS[1], TEGEL, TEGEL)))
    wacht(lambda: opname.luid_sinds(begin), "sound after switching it on again")
    print("sound: silent when off, heard when on again")

    # Every tile's name as Titel2 shows it, so that a question can be read off the screen.
    namen = {}
    for tegel, plaats in enumerate(THUIS):
        gebruiker.beweeg(ACHTERGROND)  # the bare background clears the name
        wacht(lambda: not titel2_naam(gebruiker.foto()), "Titel2 cleared by the background")
        gebruiker.klik(midden((*plaats, TEGEL, TEGEL)))
        naam = wacht(lambda: stabiele_naam(gebruiker), f"the name of tile {tegel + 1}")
        namen[naam] = tegel
    if len(namen) != len(THUIS):
        raise Fout(f"only {len(namen)} different names for 26 tiles")

    # Pointing: "?" asks a colour; its tile is right, another wrong.
    gebruiker.klik(midden(MODUSKNOPPEN["Aanwijzen"]))
    wacht(lambda: kiesknop_zichtbaar(gebruiker.foto()) and not titel2_naam(gebruiker.foto()),
          "point mode: \"?\" shown, no name")
    if actieve_modusknoppen(gebruiker.foto()) != ["Aanwijzen"]:
        raise Fout("Aanwijzen is not the one active mode button")
    for goed in (True, False):
        gebruiker.klik(midden(KIESKNOP))
        naam = wacht(lambda: stabiele_naam(gebruiker), "the asked colour's name")
        if naam not in namen:
            raise Fout("Titel2 shows a name that no tile showed in listen mode")
        if kiesknop_zichtbaar(gebruiker.foto()):
            raise Fout("\"?\" still shown while a question is pending")
        tegel = namen[naam] if goed else (namen[naam] + 1) % len(THUIS)
        gebruiker.klik(midden((*THUIS[tegel], TEGEL, TEGEL)))
        wacht(lambda: smileys(gebruiker.foto()) == (goed, not goed) and kiesknop_zichtbaar(gebruiker.foto()),
              f"the {'happy' if goed else 'sad'} smiley alone, and \"?\" back")
    print("pointing: a right and a wrong answer with their smileys")

    # Exercise 1: all 26 colours on round tiles at the home places.
    gebruiker.klik(midden(MODUSKNOPPEN["Oefening 1"]))
    gebruiker.beweeg(ACHTERGROND)  # takes away the last answer's smiley

    def rond_en_alle_kleuren():
        beeld = gebruiker.foto()
        bg = beeld.pixel(*ACHTERGROND)
        return (sorted(thuis_kleuren(beeld)) == sorted(KLEUREN)
                and thuis_kleuren(beeld) != KLEUREN
                and all(beeld.pixel(x + 4, y + 4) == bg for x, y in THUIS))
    wacht(rond_en_alle_kleuren, "26 round tiles in all 26 colours, shuffled")
    print("exercise 1: 26 round tiles, every colour once")

    # Exercise 2: scattered tiles; marking every tile of the colour starts a new board.
    gebruiker.klik(midden(MODUSKNOPPEN["Oefening 2"]))
    for _ in range(10):
        gebruiker.beweeg(ACHTERGROND)
        bord = wacht(lambda: (lambda t: t if len(t) == 26 else None)(verspreide_tegels(gebruiker.foto())),
                     "26 scattered tiles")
        per_kleur = {}
        for x, y, kleur in bord:
            per_kleur.setdefault(kleur, []).append((x, y))
        dubbel = [plaatsen for plaatsen in per_kleur.values() if len(plaatsen) > 1]
        if dubbel:
            break
        # All 26 colours differ: this board asks for a single tile that nobody can tell.
        gebruiker.klik(midden(MODUSKNOPPEN["Oefening 2"]))
    else:
        raise Fout("no board with a colour on more than one tile")
    zelfde = dubbel[0]
    print(f"exercise 2: {len(zelfde)} tiles of one colour to mark")
    for i, plaats in enumerate(zelfde[:-1]):
        gebruiker.klik(plaats)
        wacht(lambda: smileys(gebruiker.foto()) == (True, False), f"the happy smiley on mark {i + 1}")
    begin = opname.grootte()
    gebruiker.klik(zelfde[-1])
    gebruiker.beweeg(ACHTERGROND)
    wacht(lambda: (lambda t: len(t) == 26 and t != bord)(verspreide_tegels(gebruiker.foto())),
          "a new board after the last tile of the colour")
    wacht(lambda: opname.luid_sinds(begin), "the finished board's sound")
    print("exercise 2: the finished board starts a new one, with its sound")

    # Help: the page of the mode opens beside the board and OK closes it.
    voor = gebruiker.foto().stuk(HELPPANEEL)
    gebruiker.klik(HELP)
    hulp_oefening2 = wacht(lambda: (lambda s: s if s != voor else None)(gebruiker.foto().stuk(HELPPANEEL)),
                           "the help panel")
    gebruiker.klik(HELP_OK)
    wacht(lambda: gebruiker.foto().stuk(HELPPANEEL) == voor, "the help panel closed by OK")

    # Escape: back to listening, the board at home as rectangles.
    gebruiker.toets("Escape")
    wacht(lambda: thuis_kleuren(gebruiker.foto()) == KLEUREN
          and actieve_modusknoppen(gebruiker.foto()) == ["Luisteren"], "Escape back to listening")
    gebruiker.beweeg(ACHTERGROND)
    voor = gebruiker.foto().stuk(HELPPANEEL)
    gebruiker.klik(HELP)
    hulp_luisteren = wacht(lambda: (lambda s: s if s != voor else None)(gebruiker.foto().stuk(HELPPANEEL)),
                           "the help panel in listen mode")
    if hulp_luisteren == hulp_oefening2:
        raise Fout("listening and exercise 2 show the same help page")
    gebruiker.toets("Return")
    wacht(lambda: gebruiker.foto().stuk(HELPPANEEL) == voor, "the help panel closed by Enter")
    print("help: a page of its own per mode; OK and Enter close it; Escape goes back to listening")

    # Contact: the message goes to the author, and a copy to the address typed.
    if args.relay_host not in ("localhost", "127.0.0.1"):
        print(f"contact: skipped, the program mails {args.relay_host}, not this machine")
        return
    gebruiker.beweeg(ACHTERGROND)
    voor = gebruiker.foto().stuk(EMAILPANEEL)
    gebruiker.klik(CONTACT)
    wacht(lambda: gebruiker.foto().stuk(EMAILPANEEL) != voor, "the contact panel")
    adres, tekst = "ouder@voorbeeld.example", "Mooi programma, onze peuter kent nu Oranje."
    gebruiker.klik(EMAILADRES)
    gebruiker.toets("ctrl+a")
    gebruiker.typ(adres)
    gebruiker.klik(EMAILBERICHT)
    gebruiker.toets("ctrl+End")
    gebruiker.typ(tekst)
    gebruiker.klik(VERZENDEN)
    berichten = wacht(lambda: (lambda b: b if len(b) >= 2 else None)(relay.ontvangen()), "two mails")
    m1, m2 = berichten[:2]
    auteur = args.auteur_adres
    verwacht = [
        (m1["fout"], None), (m2["fout"], None),
        (m1["mail_from"], auteur), (m1["rcpt_tos"], [auteur]), (kop(m1, "Reply-To"), adres),
        (kop(m1, "Subject"), "Reactie uit het programma <Tintavo>"),
        (m1["regels"], ["Uw Bericht:", tekst]),
        (m2["mail_from"], auteur), (m2["rcpt_tos"], [adres]), (kop(m2, "To"), adres),
        (kop(m2, "Subject"), "Automatisch antwoord"),
        (m2["regels"], [
            "U heeft volgend bericht verzonden vanuit het programma <Tintavo> :", "_" * 36, " ",
            "Uw Bericht:", tekst, "_" * 36, " ", "Vriendelijke groeten,", f"   {args.auteur_naam}."]),
    ]
    for gezien, bedoeld in verwacht:
        if gezien != bedoeld:
            raise Fout(f"mail: {gezien!r}, expected {bedoeld!r}")
    if len(berichten) != 2:
        raise Fout(f"{len(berichten)} mails arrived, expected 2")
    gebruiker.beweeg(ACHTERGROND)
    wacht(lambda: gebruiker.foto().stuk(EMAILPANEEL) == voor, "the contact panel closed after sending")
    print(f"contact: the message and its copy arrived through a strict relay (greeted as "
          f"{m1['begroeting']}), and the panel closed")


def stabiele_naam(gebruiker):
    """Titel2's name once two looks 50 ms apart agree, else None."""
    eerste = titel2_naam(gebruiker.foto())
    time.sleep(0.05)
    return eerste if eerste and eerste == titel2_naam(gebruiker.foto()) else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--programma", required=True)
    parser.add_argument("--relay-host", required=True)
    parser.add_argument("--relay-poort", type=int, required=True)
    parser.add_argument("--auteur-adres", required=True)
    parser.add_argument("--auteur-naam", required=True)
    args = parser.parse_args()

    relay = Relay(args.relay_poort)

    def controleer_en_stop(gebruiker, opname):
        controleer(gebruiker, opname, relay)
        # STOP ends the program at once, successfully.
        gebruiker.klik(STOP)
        try:
            status = gebruiker.programma.wait(timeout=WACHT_S)
        except subprocess.TimeoutExpired:
            raise Fout("tintavo still runs after STOP") from None
        if status != 0:
            raise Fout(f"tintavo ended with status {status}")

    try:
        draai("e2e", lambda werk, _opname: Gebruiker(args, werk), controleer_en_stop)
    finally:
        relay.stop()


if __name__ == "__main__":
    main()
