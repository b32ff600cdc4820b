#!/usr/bin/env python3
"""Checks that the installed menu entries and the metainfo speak every language of the adult.

Usage: test-talen.py <metainfo.xml> <desktop entry>...

A menu entry's Name, GenericName, Comment and Keywords, in every group, are Dutch and carry a
translation for each language below; a translation of Keywords keeps the Dutch words, so a
parent who searches for a word seen on the screen still finds the program. The metainfo's
untranslated texts are English and carry Dutch and the other languages; its <languages> lists
all seven. A translation that differs from the untranslated text is written in its language's
own script where that script is not Latin. Prints every gap and ends with 1 when there is one.
"""
import re
import sys
import xml.etree.ElementTree as ET

# The adult's languages beside Dutch, and the script a text in it is written in (None: Latin).
TALEN = {
    "en": None,
    "ar": "\u0600-\u06ff",
    "uk": "\u0400-\u04ff",
    "tr": None,
    "pl": None,
    "ti": "\u1200-\u137f",
}
VERTAALDE_SLEUTELS = ("Name", "GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"

gaten = []


def in_schrift(taal, tekst, onvertaald):
    schrift = TALEN[taal]
    return schrift is None or tekst == onvertaald or re.search(f"[{schrift}]", tekst)


def woorden(lijst):
    return [w for w in lijst.split(";") if w]


def groepen(pad):
    """{group: {key: value}} of a desktop file, keys with their [lang] as written."""
    uit = {}
    groep = None
    with open(pad, encoding="utf-8") as f:
        for regel in f:
            regel = regel.rstrip("\n")
            if regel.startswith("["):
                groep = regel
                uit[groep] = {}
            elif "=" in regel and groep is not None and not regel.startswith("#"):
                sleutel, waarde = regel.split("=", 1)
                uit[groep][sleutel.strip()] = waarde.strip()
    return uit


def controleer_menu_item(pad):
    for groep, sleutels in groepen(pad).items():
        for sleutel in VERTAALDE_SLEUTELS:
            if sleutel not in sleutels:
                continue
            onvertaald = sleutels[sleutel]
            for taal in TALEN:
                waar = f"{pad} {groep} {sleutel}[{taal}]"
                tekst = sleutels.get(f"{sleutel}[{taal}]", "")
                if not tekst:
                    gaten.append(f"{waar}: ontbreekt")
                    continue
                if not in_schrift(taal, tekst, onvertaald):
                    gaten.append(f"{waar}: niet in het schrift van de taal: {tekst}")
                if sleutel == "Keywords":
                    kwijt = [w for w in woorden(onvertaald) if w not in woorden(tekst)]
                    if kwijt:
                        gaten.append(f"{waar}: de Nederlandse woorden ontbreken: {';'.join(kwijt)}")


def tekst_van(element):
    return " ".join("".join(element.itertext()).split())


def controleer_metainfo(pad):
    component = ET.parse(pad).getroot()
    verwacht = ["nl"] + [t for t in TALEN if t != "en"]
    ouders = [component, component.find("description")]
    ouders += component.findall("description/ul") + component.findall("description/ol")
    for ouder in ouders:
        kinderen = list(ouder)
        for i, kind in enumerate(kinderen):
            if kind.tag not in ("summary", "p", "li") or XML_LANG in kind.attrib:
                continue
            # The translations follow their untranslated text, up to the next one.
            talen = {}
            for volgend in kinderen[i + 1:]:
                if volgend.tag == kind.tag and XML_LANG not in volgend.attrib:
                    break
                if volgend.tag == kind.tag:
                    talen[volgend.attrib[XML_LANG]] = tekst_van(volgend)
            for taal in verwacht:
                waar = f"{pad} <{kind.tag}> \"{tekst_van(kind)[:40]}\" [{taal}]"
                if not talen.get(taal):
                    gaten.append(f"{waar}: ontbreekt")
                elif taal in TALEN and not in_schrift(taal, talen[taal], tekst_van(kind)):
                    gaten.append(f"{waar}: niet in het schrift van de taal: {talen[taal]}")
    gesproken = {lang.text for lang in component.findall("languages/lang")}
    for taal in ["nl", *TALEN]:
        if taal not in gesproken:
            gaten.append(f"{pad} <languages>: {taal} ontbreekt")


controleer_metainfo(sys.argv[1])
for menu_item in sys.argv[2:]:
    controleer_menu_item(menu_item)
for gat in gaten:
    print(f"FOUT: {gat}", file=sys.stderr)
sys.exit(1 if gaten else 0)
