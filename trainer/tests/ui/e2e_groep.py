#!/usr/bin/python3
"""End to end, a day-care group: the installed program on a private Xvfb, driven only with
xdotool; what it keeps read with the sqlite3 command and from the files it writes.

Usage: e2e_groep.py --programma PATH

What a teacher does and sees:
- "Groep inlezen" in the adult's view reads a file of 16 names through Qt's own file dialog;
  "Toevoegen" adds them all, each with a picture of its own, after the first child "Kind";
- the child switch in the board's corner brings "Wie speelt er?" back; the seventh child is
  chosen with the keyboard alone (Tab, then Enter);
- a round of "Aanwijzen" is kept under that child's name;
- "Wat kent de groep?" shows the child's row: its export (Qt's dialog again) has the child
  with the answers of this week.

Exit 0 when all is well, 1 on a failed check (with a screenshot kept).
"""

import argparse
import configparser
import csv
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_gebruiker import KIESKNOP, MODUSKNOPPEN, TEGEL, THUIS, midden  # noqa: E402
from e2e_gemeen import Fout, Programma, draai, wacht  # noqa: E402

NAMEN = ["Amira", "Bram", "Chloë", "Daan", "Elif", "Fenna", "Gijs", "Hamza", "Iris", "Julia",
         "Kofi", "Lotte", "Milan", "Noor", "Oksana", "Pim"]
OPTIES = (117, 17)            # "Opties kleuren" in the bar
VOORTGANG = (117, 309)        # "Voortgang" at the options' foot
GROEP_INLEZEN = (660, 675)    # in the child's view
TOEVOEGEN = (757, 621)        # under the list read in
GROEP = (876, 675)            # "Wat kent de groep?" in the child's view
GROEP_EXPORTEREN = (912, 675)
SLUITEN = (927, 31)           # "Sluiten" of the child's view
KINDWISSEL = (36, 671)        # the picture of the child who plays, in the board's corner
ROOD = (THUIS[3][0] + TEGEL // 2, THUIS[3][1] + TEGEL // 2)


def sqlite(db, sql):
    uit = subprocess.run(["sqlite3", "-separator", "|", db, sql], capture_output=True, text=True,
                         timeout=20, check=False)
    if uit.returncode != 0:
        return None
    return [regel for regel in uit.stdout.splitlines() if regel]


def kinderen(ini):
    """The children as the settings keep them, in order."""
    instellingen = configparser.ConfigParser(interpolation=None)
    try:
        instellingen.read(ini, encoding="utf-8")
        waarde = instellingen.get("voortgang", "kinderen", fallback="")
    except configparser.Error:
        return []
    return [naam.strip() for naam in waarde.split(",") if naam.strip()]


def wacht_kort(voorwaarde, seconden=1.0):
    """Polls voorwaarde for a moment; whether it came true."""
    tot = time.monotonic() + seconden
    while time.monotonic() < tot:
        if voorwaarde():
            return True
        time.sleep(0.05)
    return False


def vensters():
    """The program's visible windows."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "tintavo"],
                          capture_output=True, text=True, check=False).stdout.split()


def bestandsdialoog(p, pad):
    """Qt's own file dialog, open over the program: the whole path typed, then Enter."""
    wacht(lambda: len(vensters()) > 1, "Qt's file dialog", 10)
    p.toets("ctrl+a")
    p.xdotool("type", "--delay", "20", pad)
    p.toets("Return")
    wacht(lambda: len(vensters()) == 1, "Qt's file dialog to close", 10)


def hoofd():
    argumenten = argparse.ArgumentParser()
    argumenten.add_argument("--programma", required=True)
    a = argumenten.parse_args()

    def start(werk, _opname):
        os.environ["XDG_DATA_HOME"] = os.path.join(werk, "data")
        os.environ["XDG_CONFIG_HOME"] = os.path.join(werk, "config")
        os.makedirs(os.path.join(werk, "config", "tintavo"))
        with open(os.path.join(werk, "groep.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(NAMEN) + "\n")
        programma = Programma(a.programma, werk, 1280, 800)
        programma.werk = werk
        programma.db = os.path.join(werk, "data", "tintavo", "voortgang.db")
        programma.ini = os.path.join(werk, "config", "tintavo", "tintavo.ini")
        return programma

    def controleer(p, _opname):
        # The group read in from the file, confirmed.
        p.klik(OPTIES)
        p.klik(VOORTGANG)
        p.klik(GROEP_INLEZEN)
        bestandsdialoog(p, os.path.join(p.werk, "groep.txt"))
        # The list is shown once the file is read; "Toevoegen" is pressed until it is there (a
        # press before it lands on the view beneath, where it does nothing).
        def toegevoegd():
            if len(kinderen(p.ini)) != 17:
                p.klik(TOEVOEGEN)
                return wacht_kort(lambda: len(kinderen(p.ini)) == 17) and kinderen(p.ini)
            return kinderen(p.ini)

        alle = wacht(toegevoegd, "17 children in the settings", 20)
        if alle != ["Kind"] + NAMEN:
            raise Fout(f"the children kept are {alle}")
        p.klik(SLUITEN)

        # The seventh child, chosen with the keys.
        zevende = alle[6]
        p.klik(KINDWISSEL)
        p.toets(*["Tab"] * 6)
        p.toets("Return")

        # A round played, kept under that child's name.
        p.klik(midden(MODUSKNOPPEN["Aanwijzen"]))
        p.klik(midden(KIESKNOP))
        p.klik(ROOD)
        rijen = wacht(lambda: sqlite(p.db, "SELECT kind, modus, gekozen, gevraagd FROM antwoorden"),
                      "the answer in the file", 10)
        if len(rijen) != 1 or not rijen[0].startswith(f"{zevende}|Aanwijzen|Rood|"):
            raise Fout(f"the record holds {rijen}, not one answer of {zevende}")
        gevraagd = rijen[0].split("|")[3]

        # The group's view has the child's row: its export says so.
        p.klik(OPTIES)
        p.klik(VOORTGANG)
        p.klik(GROEP)
        export = os.path.join(p.werk, "groep.csv")
        p.klik(GROEP_EXPORTEREN)
        bestandsdialoog(p, export)
        wacht(lambda: os.path.exists(export), "the group's table written", 10)
        with open(export, encoding="utf-8") as f:
            tabel = {r["naam"]: r for r in csv.DictReader(f)}
        if sorted(tabel) != sorted(alle):
            raise Fout(f"the group's table has {sorted(tabel)}")
        # One answer this week; the colour asked once is not yet sure, right or wrong.
        rij = tabel[zevende]
        if (rij["antwoorden_7_dagen"], rij[gevraagd]) != ("1", "onzeker"):
            raise Fout(f"the group's row of {zevende}: {rij}")
        if any(r["antwoorden_7_dagen"] != "0" for naam, r in tabel.items() if naam != zevende):
            raise Fout("another child has answers in the group's table")

    draai("groep", start, controleer)


if __name__ == "__main__":
    hoofd()
