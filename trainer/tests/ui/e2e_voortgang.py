#!/usr/bin/python3
"""End to end, the record of answers: the installed program with two children in its settings,
on a private Xvfb, driven only with xdotool; the record read only with the sqlite3 command.

Usage: e2e_voortgang.py --programma PATH

What a user would see, and what any SQLite tool then reads:
- with two children the program starts with the choice of who plays; a click on "Daan"
  starts the game;
- a round of "Aanwijzen" (five questions, each answered on the red tile) leaves five rows in
  $XDG_DATA_HOME/tintavo/voortgang.db, each within a second of its press: Daan, "Aanwijzen",
  the colour asked, "Rood", and 1 exactly when "Rood" was asked;
- the file is in WAL mode, and the rows are all there and whole after the program is killed
  with SIGKILL.

Exit 0 when all is well, 1 on a failed check (with a screenshot kept).
"""

import argparse
import os
import signal
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_gebruiker import KIESKNOP, MODUSKNOPPEN, TEGEL, THUIS, midden  # noqa: E402
from e2e_gemeen import Fout, Programma, draai, wacht  # noqa: E402

NAMEN = {"Wit", "Zwart", "Grijs", "Rood", "Groen", "Blauw", "Geel", "Bruin", "Paars", "Oranje"} | {
    f"{tint} {kleur}" for tint in ("Donker", "Licht")
    for kleur in ("grijs", "rood", "groen", "blauw", "geel", "bruin", "paars", "oranje")}
# "Wie speelt er?" with two children: two buttons side by side, "Daan" the right one.
DAAN = (656, 410)
ROOD = (THUIS[3][0] + TEGEL // 2, THUIS[3][1] + TEGEL // 2)


def sqlite(db, sql):
    uit = subprocess.run(["sqlite3", "-separator", "|", db, sql], capture_output=True, text=True,
                         timeout=20, check=False)
    if uit.returncode != 0:
        return None
    return [regel for regel in uit.stdout.splitlines() if regel]


def hoofd():
    argumenten = argparse.ArgumentParser()
    argumenten.add_argument("--programma", required=True)
    a = argumenten.parse_args()

    def start(werk, _opname):
        os.environ["XDG_DATA_HOME"] = os.path.join(werk, "data")
        os.environ["XDG_CONFIG_HOME"] = os.path.join(werk, "config")
        os.makedirs(os.path.join(werk, "config", "tintavo"))
        with open(os.path.join(werk, "config", "tintavo", "tintavo.ini"), "w", encoding="utf-8") as f:
            f.write("[voortgang]\nkinderen=Noor, Daan\n")
        programma = Programma(a.programma, werk, 1280, 800)
        programma.db = os.path.join(werk, "data", "tintavo", "voortgang.db")
        return programma

    def controleer(p, _opname):
        p.klik(DAAN)
        p.klik(midden(MODUSKNOPPEN["Aanwijzen"]))
        for n in range(1, 6):
            p.klik(midden(KIESKNOP))
            p.klik(ROOD)
            rijen = wacht(lambda: (r := sqlite(p.db, "SELECT kind, modus, gevraagd, gekozen, goed FROM antwoorden"
                                                     " ORDER BY id")) and len(r) >= n and r,
                          f"answer {n} in the file", 1.0)
        if len(rijen) != 5:
            raise Fout(f"five presses, {len(rijen)} rows: {rijen}")
        for rij in rijen:
            kind, modus, gevraagd, gekozen, goed = rij.split("|")
            if (kind, modus, gekozen) != ("Daan", "Aanwijzen", "Rood") or gevraagd not in NAMEN:
                raise Fout(f"row {rij}")
            if goed != ("1" if gevraagd == "Rood" else "0"):
                raise Fout(f"row {rij}: goed does not match what was asked")
        if sqlite(p.db, "PRAGMA journal_mode") != ["wal"]:
            raise Fout("the file is not in WAL mode")
        os.kill(p.programma.pid, signal.SIGKILL)
        p.programma.wait(timeout=10)
        if sqlite(p.db, "PRAGMA quick_check") != ["ok"]:
            raise Fout("the file is damaged after SIGKILL")
        na = sqlite(p.db, "SELECT kind, modus, gevraagd, gekozen, goed FROM antwoorden ORDER BY id")
        if na != rijen:
            raise Fout(f"after SIGKILL the rows are {na}")

    draai("voortgang", start, controleer)


if __name__ == "__main__":
    hoofd()
