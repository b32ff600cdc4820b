#!/usr/bin/python3
"""A real SMTP relay on a loopback address for the mail tests, built on aiosmtpd.

Usage: proefrelay.py <manier>[+streng] [<port> [<host>]]

It listens on <host> (a loopback address, 127.0.0.1 unless given), on <port> when given and not
0, else on a free one, and prints "KLAAR <port>" once connections can be made.  Then
every event is one JSON line on stdout:
  {"verbinding": n}             connection n was accepted
  {"bericht": {...}}            a message arrived: envelope, the client's greeting (EHLO/HELO
                                name), raw text and what Python's strict mail parser makes of it
                                (headers, addresses, body lines, defects)
It stops when its standard input closes, so it never outlives the test that started it.

<manier> says how the relay behaves:
  normaal              takes every message
  weiger-mail          550 at MAIL FROM
  weiger-rcpt          550 at RCPT TO
  weiger-data          554 at the DATA command
  weiger-inhoud        554 after the message text
  verbreek-bij-data    drops the connection after the message text, without an answer
  verbreek-na-eerste   takes the first message, then drops every later connection at once
  stil                 accepts connections and never says a word
  stil-na-begroeting   greets, then never answers the EHLO
  stil-bij-mail        never answers MAIL FROM
  stil-bij-rcpt        never answers RCPT TO
  stil-bij-data        never answers the DATA command
  stil-na-inhoud       takes the message text and then never answers
  stil-bij-quit        takes the message (250), then never answers the QUIT
  weiger-verbinding    nothing listens on the port: connections are refused
  grillig:<zaad>       each connection draws its own way from a generator seeded with <zaad>,
                       in the order the connections come: takes the message, 550 at MAIL FROM
                       or RCPT TO, 554 at DATA or after the message text, drops the connection
                       at once or after the message text; it always answers at once, never
                       stays silent.  The same seed and the same connections give the same ways

"+streng" after any <manier> makes the relay strict about the greeting, as a relay that rejects
non-FQDN HELO host names is: a name that is neither a fully qualified domain name (at least one
dot) nor an address literal ("[192.0.2.1]", "[IPv6:2001:db8::1]") is answered with 504 at each
RCPT TO, so nothing from such a client is delivered.
"""

import asyncio
import email
import email.policy
import ipaddress
import json
import random
import re
import socket
import sys

from aiosmtpd.smtp import SMTP

manier = sys.argv[1] if len(sys.argv) > 1 else "normaal"
vaste_poort = int(sys.argv[2]) if len(sys.argv) > 2 else 0
host = sys.argv[3] if len(sys.argv) > 3 else "127.0.0.1"
if not ipaddress.ip_address(host).is_loopback:
    sys.exit("proefrelay.py: only a loopback address, not " + host)
streng = manier.endswith("+streng")
if streng:
    manier = manier[: -len("+streng")]
verbindingen = 0
berichten = 0


def meld(gebeurtenis):
    sys.stdout.write(json.dumps(gebeurtenis, ensure_ascii=True) + "\n")
    sys.stdout.flush()


NAAMLABEL = re.compile(r"[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\Z")


def volledige_naam_of_adres(naam):
    """A greeting a strict relay takes: a dotted host name or an address literal."""
    if naam.startswith("[") and naam.endswith("]"):
        binnen = naam[1:-1]
        try:
            if binnen.upper().startswith("IPV6:"):
                return ipaddress.ip_address(binnen[5:]).version == 6
            return ipaddress.ip_address(binnen).version == 4
        except ValueError:
            return False
    labels = naam.rstrip(".").split(".")
    return len(labels) >= 2 and all(NAAMLABEL.match(label) for label in labels)


async def voor_altijd():
    await asyncio.get_running_loop().create_future()  # ends when the client goes


def ontleed(ruw):
    """What a strict reader sees in the message text."""
    uitslag = {"fout": None, "gebreken": [], "koppen": [], "adressen": {}, "datum": None,
               "inhoudstype": None, "tekenset": None, "regels": None}
    try:
        bericht = email.message_from_bytes(ruw, policy=email.policy.strict)
        uitslag["gebreken"] = [repr(g) for g in bericht.defects]
        for naam, waarde in bericht.items():
            uitslag["koppen"].append([naam, str(waarde)])
            uitslag["gebreken"] += [naam + ": " + repr(g) for g in getattr(waarde, "defects", ())]
            if hasattr(waarde, "addresses"):
                uitslag["adressen"].setdefault(naam, []).extend(a.addr_spec for a in waarde.addresses)
            if naam.lower() == "date" and waarde.datetime is not None:
                uitslag["datum"] = waarde.datetime.isoformat()
        uitslag["inhoudstype"] = bericht.get_content_type()
        uitslag["tekenset"] = bericht.get_content_charset()
        tekst = bericht.get_content().replace("\r\n", "\n")
        regels = tekst.split("\n")
        if tekst.endswith("\n") or not tekst:
            regels.pop()
        uitslag["regels"] = regels
    except Exception as fout:  # the test shows what the strict parser refused
        uitslag["fout"] = repr(fout)
    return uitslag


class Ontvanger:
    async def handle_MAIL(self, server, session, envelope, adres, opties):
        if manier == "weiger-mail":
            return "550 5.7.1 Afzender geweigerd"
        envelope.mail_from = adres
        envelope.mail_options.extend(opties)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, adres, opties):
        if manier == "weiger-rcpt":
            return "550 5.1.1 Ontvanger onbekend"
        if streng and not volledige_naam_of_adres(session.host_name or ""):
            return "504 5.5.2 <%s>: Helo command rejected: need fully-qualified hostname" % session.host_name
        envelope.rcpt_tos.append(adres)
        envelope.rcpt_options.extend(opties)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        global berichten
        if manier == "weiger-inhoud":
            return "554 5.6.0 Bericht geweigerd"
        if manier == "stil-na-inhoud":
            await voor_altijd()
        if manier == "verbreek-bij-data":
            server.transport.abort()
            return "250 OK"  # never reaches the client: the connection is gone
        berichten += 1
        meld({"bericht": dict(
            mail_from=envelope.mail_from,
            rcpt_tos=list(envelope.rcpt_tos),
            begroeting=session.host_name,
            ruw=envelope.original_content.decode("ascii", errors="backslashreplace"),
            **ontleed(envelope.original_content))})
        return "250 OK"


class Relay(SMTP):
    def connection_made(self, transport):
        global verbindingen
        verbindingen += 1
        meld({"verbinding": verbindingen})
        super().connection_made(transport)

    async def smtp_DATA(self, arg):
        if manier == "weiger-data" and self.envelope.rcpt_tos:
            await self.push("554 5.3.0 Geen berichten nu")
            return
        if manier == "stil-bij-data":
            await voor_altijd()
        await super().smtp_DATA(arg)

    async def smtp_EHLO(self, arg):
        if manier == "stil-na-begroeting":
            await voor_altijd()
        await super().smtp_EHLO(arg)

    async def smtp_HELO(self, arg):
        if manier == "stil-na-begroeting":
            await voor_altijd()
        await super().smtp_HELO(arg)

    async def smtp_MAIL(self, arg):
        if manier == "stil-bij-mail":
            await voor_altijd()
        await super().smtp_MAIL(arg)

    async def smtp_RCPT(self, arg):
        if manier == "stil-bij-rcpt":
            await voor_altijd()
        await super().smtp_RCPT(arg)

    async def smtp_QUIT(self, arg):
        if manier == "stil-bij-quit":
            await voor_altijd()
        await super().smtp_QUIT(arg)


class Stil(asyncio.Protocol):
    def connection_made(self, transport):
        global verbindingen
        verbindingen += 1
        meld({"verbinding": verbindingen})
        self.transport = transport  # held open, never answered


class Verbreek(asyncio.Protocol):
    def connection_made(self, transport):
        global verbindingen
        verbindingen += 1
        meld({"verbinding": verbindingen})
        transport.close()


# [SECTION] grillig: a relay that fails at random, reproducibly

GRILLEN = {"neemt": 12, "weiger-mail": 2, "weiger-rcpt": 2, "weiger-data": 2,
           "weiger-inhoud": 2, "verbreek": 1, "verbreek-bij-data": 1}
grillig = random.Random(int(manier.split(":", 1)[1])) if manier.startswith("grillig:") else None


class GrilligeOntvanger(Ontvanger):
    """The handlers of one connection; its own way decides, the rest is the plain relay's."""

    def __init__(self, wijze):
        self.wijze = wijze

    async def handle_MAIL(self, server, session, envelope, adres, opties):
        if self.wijze == "weiger-mail":
            return "550 5.7.1 Afzender geweigerd"
        return await super().handle_MAIL(server, session, envelope, adres, opties)

    async def handle_RCPT(self, server, session, envelope, adres, opties):
        if self.wijze == "weiger-rcpt":
            return "550 5.1.1 Ontvanger onbekend"
        return await super().handle_RCPT(server, session, envelope, adres, opties)

    async def handle_DATA(self, server, session, envelope):
        if self.wijze == "weiger-inhoud":
            return "554 5.6.0 Bericht geweigerd"
        if self.wijze == "verbreek-bij-data":
            server.transport.abort()
            return "250 OK"  # never reaches the client: the connection is gone
        return await super().handle_DATA(server, session, envelope)


class GrilligeRelay(Relay):
    def __init__(self, wijze):
        super().__init__(GrilligeOntvanger(wijze), hostname="proefrelay.invalid", timeout=60)
        self.wijze = wijze

    def connection_made(self, transport):
        global verbindingen
        verbindingen += 1
        meld({"verbinding": verbindingen, "wijze": self.wijze})
        SMTP.connection_made(self, transport)

    async def smtp_DATA(self, arg):
        if self.wijze == "weiger-data" and self.envelope.rcpt_tos:
            await self.push("554 5.3.0 Geen berichten nu")
            return
        await super().smtp_DATA(arg)


def grillig_protocol():
    wijze = grillig.choices(list(GRILLEN), weights=list(GRILLEN.values()))[0]
    return Verbreek() if wijze == "verbreek" else GrilligeRelay(wijze)


def protocol():
    if grillig is not None:
        return grillig_protocol()
    if manier == "stil":
        return Stil()
    if manier == "verbreek-na-eerste" and berichten > 0:
        return Verbreek()
    return Relay(Ontvanger(), hostname="proefrelay.invalid", timeout=60)


async def hoofd():
    lus = asyncio.get_running_loop()
    einde = lus.create_future()

    def lees_invoer():
        if not sys.stdin.buffer.raw.read(4096):  # end of input: the test is done
            lus.remove_reader(sys.stdin.fileno())
            einde.set_result(None)

    lus.add_reader(sys.stdin.fileno(), lees_invoer)
    if manier == "weiger-verbinding":
        # Bound but not listening: the port stays ours, and every connect gets a reset.
        bezet = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        bezet.bind((host, vaste_poort))
        meld_klaar(bezet.getsockname()[1])
        await einde
        bezet.close()
        return
    server = await lus.create_server(protocol, host=host, port=vaste_poort)
    meld_klaar(server.sockets[0].getsockname()[1])
    await einde
    server.close()


def meld_klaar(poort):
    sys.stdout.write("KLAAR %d\n" % poort)
    sys.stdout.flush()


asyncio.run(hoofd())
