// A school's shared record; the contract is in gedeeldeopslag.h.
#include "gedeeldeopslag.h"

#include "catalogus.h"
#include "plaatjes.h"
#include "schema.h"
#include "vertaling.h"
#include "voortgang.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <set>

namespace tintavo {
namespace {

using Klok = std::chrono::steady_clock;

// One PostgreSQL array literal of text values: {"a","b\"c"}.
std::string Reeks(const std::vector<std::string>& waarden)
{
    std::string uit = "{";
    for (const std::string& w : waarden) {
        if (uit.size() > 1)
            uit += ',';
        uit += '"';
        for (const char c : w) {
            if (c == '"' || c == '\\')
                uit += '\\';
            uit += c;
        }
        uit += '"';
    }
    return uit + "}";
}

// The local time of now as the adult reads it: "10:04", or "17-12 10:04" on another day than
// `vandaag`'s.
std::string Tijdstip()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%H:%M", &tm);
    return buf;
}

// UTC `dagen` days ago, as the record writes tijd.
std::string DagenGeleden(int dagen)
{
    const std::time_t t = std::time(nullptr) - static_cast<std::time_t>(dagen) * 24 * 3600;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
    return buf;
}

// The rows of a statement that reads (kind,) tijd, modus, gevraagd, gekozen, goed, vraag from
// tintavo.antwoorden, from column `eerste` on.
AntwoordRij Rij(const gedeeld::Uitslag& u, int i, int eerste)
{
    AntwoordRij r;
    r.tijd = u.Veld(i, eerste);
    r.modus = u.Veld(i, eerste + 1);
    r.gevraagd = u.Veld(i, eerste + 2);
    r.gekozen = u.Veld(i, eerste + 3);
    r.goed = u.Veld(i, eerste + 4) == "t";
    r.nieuweVraag = u.Veld(i, eerste + 5) == "t";
    return r;
}

bool VoorTijd(const AntwoordRij& a, const AntwoordRij& b)
{
    return a.tijd < b.tijd;
}

} // namespace

GedeeldeOpslag::GedeeldeOpslag(Opslag& lokaal) : m_lokaal(lokaal), m_werker([this] { Werk(); }) {}

GedeeldeOpslag::~GedeeldeOpslag()
{
    {
        const std::lock_guard slot(m_slot);
        m_stop = true;
    }
    m_wakker.notify_all();
    m_werker.join();
}

void GedeeldeOpslag::ZetBijGroep(std::function<void(Kinderlijst, long long)> dan)
{
    const std::lock_guard slot(m_bijGroepSlot);
    m_bijGroep = std::move(dan);
}

void GedeeldeOpslag::ZetNaCommit(std::function<void()> dan)
{
    const std::lock_guard slot(m_slot);
    m_naCommit = std::move(dan);
}

void GedeeldeOpslag::ZetRegel(std::string regel, std::string computer)
{
    {
        const std::lock_guard slot(m_slot);
        if (regel == m_regel && computer == m_computer)
            return;
        m_regel = regel;
        m_computer = std::move(computer);
        m_geduwd = true;
        m_melding.clear();
        m_sinds.clear();
        m_wachtend = 0;
        m_gedraineerd = false;
        m_volgendePoging = Klok::now();
        m_pauze = std::chrono::seconds(1);
    }
    m_bereikt = false;
    // The server's name is kept with the outbox: another server gets every row again.
    m_lokaal.ZetGedeeld(regel);
    m_wakker.notify_all();
}

void GedeeldeOpslag::Taak(std::function<void()> taak)
{
    {
        const std::lock_guard slot(m_slot);
        m_taken.push_back(std::move(taak));
    }
    m_wakker.notify_all();
}

void GedeeldeOpslag::Duw()
{
    {
        const std::lock_guard slot(m_slot);
        m_geduwd = true;
        m_gedraineerd = false;
    }
    m_wakker.notify_all();
}

void GedeeldeOpslag::Schrijf(AntwoordRij rij)
{
    m_lokaal.Schrijf(std::move(rij));
    Duw();
}

void GedeeldeOpslag::Vergeet(const std::string& kind)
{
    ++m_groepsteller;
    m_lokaal.Vergeet(kind);
    Duw();
}

void GedeeldeOpslag::Hernoem(const std::string& oud, const std::string& nieuw)
{
    ++m_groepsteller;
    m_lokaal.Hernoem(oud, nieuw);
    Duw();
}

void GedeeldeOpslag::Groep(std::string soort, std::string kind, std::string waarde)
{
    ++m_groepsteller;
    m_lokaal.Groep(std::move(soort), std::move(kind), std::move(waarde));
    Duw();
}

VoortgangStand GedeeldeOpslag::Stand() const
{
    VoortgangStand stand = m_lokaal.Stand();
    const std::lock_guard slot(m_slot);
    if (m_regel.empty())
        return stand;
    stand.gedeeld = m_bereikt ? VoortgangStand::Gedeeld::Bereikt : VoortgangStand::Gedeeld::NietBereikt;
    if (m_melding.empty())
        return stand;
    std::string deel =
        Vul(Vertaal("Gedeeld", "De gedeelde opslag is sinds %1 niet bereikt. %2 Spelen gaat gewoon "
                               "door: de antwoorden wachten op deze computer, en wat hier staat, "
                               "komt alleen van deze computer."),
            {m_sinds, m_melding});
    if (m_wachtend > 0) {
        const int wachtend = m_wachtend;
        deel +=
            " "
            + Vertaal("Gedeeld", "%n antwoorden wachten om naar de gedeelde opslag te gaan.", "", wachtend);
    }
    stand.melding = stand.melding.empty() ? deel : stand.melding + " " + deel;
    return stand;
}

bool GedeeldeOpslag::WachtTotVerzonden(std::chrono::milliseconds tot)
{
    std::unique_lock slot(m_slot);
    return m_leeg.wait_for(slot, tot, [this] { return m_gedraineerd && !m_geduwd; });
}

// [SECTION] Reads -----------------------------------------------------------------------------

void GedeeldeOpslag::LeesLaatste(const std::string& kind, int hoeveel,
                                 std::function<void(std::vector<AntwoordRij>)> dan)
{
    if (!m_bereikt) {
        m_lokaal.LeesLaatste(kind, hoeveel, std::move(dan));
        return;
    }
    Taak([this, kind, hoeveel, dan = std::move(dan)]() mutable {
        bool gelukt = false;
        std::vector<AntwoordRij> rijen = LeesServer(kind, hoeveel, gelukt);
        if (gelukt)
            dan(std::move(rijen));
        else
            m_lokaal.LeesLaatste(kind, hoeveel, std::move(dan));
    });
}

void GedeeldeOpslag::LeesGroep(const std::vector<std::string>& kinderen,
                               std::function<void(std::vector<std::vector<AntwoordRij>>)> dan)
{
    if (!m_bereikt) {
        m_lokaal.LeesGroep(kinderen, std::move(dan));
        return;
    }
    Taak([this, kinderen, dan = std::move(dan)]() mutable {
        bool gelukt = false;
        auto groep = LeesGroepServer(kinderen, gelukt);
        if (gelukt)
            dan(std::move(groep));
        else
            m_lokaal.LeesGroep(kinderen, std::move(dan));
    });
}

std::vector<AntwoordRij> GedeeldeOpslag::LeesServer(const std::string& kind, int hoeveel, bool& gelukt)
{
    gelukt = false;
    if (!m_verbinding.Open())
        return {};
    const auto uit = m_lokaal.LeesUitgaand(0);
    const long long verzonden = uit ? uit->verzonden : 0;
    const gedeeld::Uitslag u =
        hoeveel < 0
            ? m_verbinding.Voer("SELECT tijd, modus, gevraagd, gekozen, goed, vraag FROM tintavo.antwoorden"
                                " WHERE kind = $1 ORDER BY tijd, computer, rij",
                                {kind})
            : m_verbinding.Voer("SELECT * FROM (SELECT tijd, modus, gevraagd, gekozen, goed, vraag, computer,"
                                " rij FROM tintavo.antwoorden WHERE kind = $1 ORDER BY tijd DESC, computer"
                                " DESC, rij DESC LIMIT $2) laatste ORDER BY tijd, computer, rij",
                                {kind, std::to_string(hoeveel)});
    if (!u.Goed()) {
        Verloren();
        return {};
    }
    std::vector<AntwoordRij> rijen;
    rijen.reserve(static_cast<std::size_t>(u.Rijen()));
    for (int i = 0; i < u.Rijen(); ++i) {
        rijen.push_back(Rij(u, i, 0));
        rijen.back().kind = kind;
        // The neighbours decide where questions begin, as in the local record.
        rijen.back().nieuweVraag.reset();
    }
    // This computer's rows the server lacks yet.
    std::vector<AntwoordRij> hier;
    for (AntwoordRij& r : m_lokaal.RijenNa(verzonden))
        if (r.kind == kind)
            hier.push_back(std::move(r));
    const auto midden = static_cast<std::ptrdiff_t>(rijen.size());
    rijen.insert(rijen.end(), hier.begin(), hier.end());
    std::inplace_merge(rijen.begin(), rijen.begin() + midden, rijen.end(), VoorTijd);
    if (hoeveel >= 0 && rijen.size() > static_cast<std::size_t>(hoeveel))
        rijen.erase(rijen.begin(), rijen.end() - hoeveel);
    long long id = 0;
    for (AntwoordRij& r : rijen) {
        r.id = ++id;
        r.dag = Opslag::LokaleDag(r.tijd);
    }
    gelukt = true;
    return rijen;
}

std::vector<std::vector<AntwoordRij>>
GedeeldeOpslag::LeesGroepServer(const std::vector<std::string>& kinderen, bool& gelukt)
{
    gelukt = false;
    if (!m_verbinding.Open())
        return {};
    const auto uit = m_lokaal.LeesUitgaand(0);
    const long long verzonden = uit ? uit->verzonden : 0;
    std::vector<std::string> kleuren;
    for (int k = 1; k <= AantalKleuren; ++k)
        kleuren.emplace_back(KleurNaam(k));
    // Per child the rows of the last eight days (the view counts seven, whatever the time zone),
    // and per colour the rows of its last three questions.  Those are its last three rows when
    // each of them begins a question, as in every mode but exercise 2: read first, one short
    // index lookup per child and colour.  Only where one of them is a later mark of a board are
    // the rows read back to the third question's beginning: a board's marks of one colour are
    // fewer than 27, so the last 80 rows hold three questions.  A year of a school's answers is
    // read in a few index lookups, not whole.
    const std::string kolommen = "computer, rij, tijd, modus, gevraagd, gekozen, goed, vraag";
    const gedeeld::Uitslag u =
        m_verbinding.Voer("SELECT array_position($1::text[], kind), false, " + kolommen
                              + " FROM tintavo.antwoorden WHERE kind = ANY($1::text[]) AND tijd >= $2"
                                " UNION ALL SELECT k.i::int, true, a.* FROM unnest($1::text[]) WITH "
                                "ORDINALITY AS k(naam, i) CROSS"
                                " JOIN unnest($3::text[]) AS c(kleur), LATERAL (SELECT "
                              + kolommen
                              + " FROM tintavo.antwoorden WHERE kind = k.naam AND gevraagd = c.kleur ORDER "
                                "BY tijd DESC LIMIT 3) a",
                          {Reeks(kinderen), DagenGeleden(8), Reeks(kleuren)});
    if (!u.Goed()) {
        Verloren();
        return {};
    }
    std::vector<std::vector<AntwoordRij>> groep(kinderen.size());
    std::set<std::pair<std::string, long long>> gezien; // (computer, rij): each row once
    // Per child and colour read among the last three: whether a later mark of a board is there.
    std::map<std::pair<std::size_t, std::string>, bool> bord;
    // Columns: the child's place from 1, whether the row is among its colour's last, computer,
    // rij, then as Rij reads them.
    const auto neem = [&](const gedeeld::Uitslag& r, int i) {
        const auto plaats = static_cast<std::size_t>(std::atoll(r.Veld(i, 0).c_str()) - 1);
        if (plaats >= groep.size())
            return;
        AntwoordRij rij = Rij(r, i, 4);
        if (r.Veld(i, 1) == "t")
            bord[{plaats, rij.gevraagd}] |= !rij.nieuweVraag.value_or(true);
        if (!gezien.emplace(r.Veld(i, 2), std::atoll(r.Veld(i, 3).c_str())).second)
            return;
        rij.kind = kinderen[plaats];
        groep[plaats].push_back(std::move(rij));
    };
    for (int i = 0; i < u.Rijen(); ++i)
        neem(u, i);
    std::vector<std::string> plaatsen, namen, gevraagd;
    for (const auto& [paar, isBord] : bord) {
        if (!isBord)
            continue;
        plaatsen.push_back(std::to_string(paar.first + 1));
        namen.push_back(kinderen[paar.first]);
        gevraagd.push_back(paar.second);
    }
    if (!plaatsen.empty()) {
        const gedeeld::Uitslag meer = m_verbinding.Voer(
            "SELECT p.i, false, a.computer, a.rij, a.tijd, a.modus, a.gevraagd, a.gekozen, a.goed, a.vraag "
            "FROM"
            " unnest($1::int[], $2::text[], $3::text[]) AS p(i, naam, kleur), LATERAL (SELECT *, "
            "sum(vraag::int)"
            " OVER (ORDER BY tijd DESC, computer DESC, rij DESC) AS n FROM (SELECT "
                + kolommen
                + " FROM tintavo.antwoorden WHERE kind = p.naam AND gevraagd = p.kleur ORDER BY tijd DESC, "
                  "computer"
                  " DESC, rij DESC LIMIT 80) laatste) a WHERE a.n < 3 OR (a.n = 3 AND a.vraag)",
            {Reeks(plaatsen), Reeks(namen), Reeks(gevraagd)});
        if (!meer.Goed()) {
            Verloren();
            return {};
        }
        for (int i = 0; i < meer.Rijen(); ++i)
            neem(meer, i);
    }
    // This computer's rows the server lacks yet.
    for (AntwoordRij& r : m_lokaal.RijenNa(verzonden)) {
        const auto plek = std::find(kinderen.begin(), kinderen.end(), r.kind);
        if (plek != kinderen.end())
            groep[static_cast<std::size_t>(plek - kinderen.begin())].push_back(std::move(r));
    }
    for (auto& rijen : groep) {
        std::stable_sort(rijen.begin(), rijen.end(), VoorTijd);
        long long id = 0;
        for (AntwoordRij& r : rijen)
            r.id = ++id;
    }
    gelukt = true;
    return groep;
}

// [SECTION] The forwarder ---------------------------------------------------------------------

void GedeeldeOpslag::Werk()
{
    std::unique_lock slot(m_slot);
    while (!m_stop) {
        if (!m_taken.empty()) {
            std::function<void()> taak = std::move(m_taken.front());
            m_taken.pop_front();
            slot.unlock();
            taak();
            slot.lock();
            continue;
        }
        const auto wakker = [this] { return m_stop || !m_taken.empty() || m_geduwd; };
        if (m_regel.empty()) {
            if (m_verbinding.Open()) {
                slot.unlock();
                m_verbinding.Sluit();
                slot.lock();
            }
            m_geduwd = false;
            m_wakker.wait(slot, [this] { return m_stop || !m_taken.empty() || !m_regel.empty(); });
            continue;
        }
        if (!m_verbinding.Open() || m_verbondenMet != m_regel) {
            if (Klok::now() < m_volgendePoging) {
                m_wakker.wait_until(slot, m_volgendePoging, [this] {
                    return m_stop || !m_taken.empty() || Klok::now() >= m_volgendePoging;
                });
                continue;
            }
            slot.unlock();
            Verbind();
            slot.lock();
            continue;
        }
        m_geduwd = false;
        slot.unlock();
        const bool meer = Stuur();
        if (!meer && m_verbinding.Open() && Klok::now() >= m_volgendeGroep) {
            HaalGroep();
            m_volgendeGroep = Klok::now() + GroepsPoll;
        }
        slot.lock();
        if (!meer && m_verbinding.Open())
            m_wakker.wait_until(slot, m_volgendeGroep, wakker);
    }
}

void GedeeldeOpslag::Verbind()
{
    std::string regel;
    {
        const std::lock_guard slot(m_slot);
        regel = m_regel;
    }
    const gedeeld::Waarom waarom = m_verbinding.Maak(regel);
    const auto uit = waarom == gedeeld::Waarom::Goed ? std::nullopt : m_lokaal.LeesUitgaand(0);
    const std::lock_guard slot(m_slot);
    m_verbondenMet = regel;
    if (waarom == gedeeld::Waarom::Goed) {
        m_bereikt = true;
        m_melding.clear();
        m_sinds.clear();
        m_pauze = std::chrono::seconds(1);
        m_geduwd = true; // whatever waits goes now
        m_volgendeGroep = Klok::now();
        return;
    }
    m_bereikt = false;
    if (m_sinds.empty())
        m_sinds = Tijdstip();
    m_melding = m_verbinding.Melding();
    m_volgendePoging = Klok::now() + m_pauze;
    m_pauze = std::min<std::chrono::seconds>(m_pauze * 2, LangstePauze);
    m_wachtend = uit ? uit->wachtend : 0;
}

void GedeeldeOpslag::Verloren()
{
    // The connection went (the server stopped, the network is down): tried again in a moment.
    std::string melding = m_verbinding.Melding();
    if (melding.empty())
        melding = Vul(Vertaal("Gedeeld", "De verbinding met de gedeelde opslag op %1 is verbroken."),
                      {m_verbinding.Waar()});
    m_verbinding.Sluit();
    m_bereikt = false;
    const std::lock_guard slot(m_slot);
    if (m_sinds.empty())
        m_sinds = Tijdstip();
    m_melding = melding;
    m_volgendePoging = Klok::now() + m_pauze;
    m_pauze = std::min<std::chrono::seconds>(m_pauze * 2, LangstePauze);
}

bool GedeeldeOpslag::Stuur()
{
    const std::optional<Opslag::Uitgaand> uit = m_lokaal.LeesUitgaand(PerPartij);
    if (!uit) {
        const std::lock_guard slot(m_slot);
        m_wachtend = 0;
        m_gedraineerd = false;
        return false;
    }
    std::string wie;
    {
        const std::lock_guard slot(m_slot);
        wie = m_computer + "." + uit->bestand;
    }
    if (uit->wijziging) {
        if (!StuurWijziging(*uit->wijziging, wie))
            return false;
        m_lokaal.Gedaan(uit->wijziging->nr, m_verbondenMet);
        return true;
    }
    {
        const std::lock_guard slot(m_slot);
        m_wachtend = uit->wachtend;
    }
    if (uit->rijen.empty() && uit->tot == uit->verzonden) {
        // Everything is on the server.
        {
            const std::lock_guard slot(m_slot);
            m_gedraineerd = true;
        }
        m_leeg.notify_all();
        return false;
    }
    if (!uit->rijen.empty()) {
        std::vector<std::string> rij, tijd, kind, modus, gevraagd, gekozen, goed, vraag;
        for (const AntwoordRij& r : uit->rijen) {
            rij.push_back(std::to_string(r.id));
            tijd.push_back(r.tijd);
            kind.push_back(r.kind);
            modus.push_back(r.modus);
            gevraagd.push_back(r.gevraagd);
            gekozen.push_back(r.gekozen);
            goed.emplace_back(r.goed ? "t" : "f");
            vraag.emplace_back(r.nieuweVraag.value_or(true) ? "t" : "f");
        }
        // One statement, so one transaction: the batch is on the server whole or not at all.
        const gedeeld::Uitslag u = m_verbinding.Voer(
            "INSERT INTO tintavo.antwoorden(computer, rij, tijd, kind, modus, gevraagd, gekozen, goed, vraag)"
            " SELECT $1, u.rij, u.tijd, n.naam, u.modus, u.gevraagd, u.gekozen, u.goed, u.vraag FROM "
            "unnest($2::bigint[],"
            " $3::text[], $4::text[], $5::text[], $6::text[], $7::text[], $8::boolean[], $9::boolean[]) AS "
            "u(rij, tijd,"
            " kind, modus, gevraagd, gekozen, goed, vraag) CROSS JOIN LATERAL (SELECT "
            "tintavo.naam_nu(u.kind, u.tijd) AS"
            " naam) n WHERE NOT EXISTS (SELECT 1 FROM tintavo.vergeten v WHERE v.kind = n.naam AND v.tijd > "
            "u.tijd)"
            " ON CONFLICT DO NOTHING",
            {wie, Reeks(rij), Reeks(tijd), Reeks(kind), Reeks(modus), Reeks(gevraagd), Reeks(gekozen),
             Reeks(goed), Reeks(vraag)});
        if (!u.Goed()) {
            Verloren();
            return false;
        }
        std::function<void()> naCommit;
        {
            const std::lock_guard slot(m_slot);
            naCommit = m_naCommit;
        }
        if (naCommit)
            naCommit();
    }
    // Should the mark not take now, the batch is sent again later and kept once.
    m_lokaal.Verzonden(uit->tot, m_verbondenMet);
    return true;
}

bool GedeeldeOpslag::StuurWijziging(const Opslag::Groepswijziging& w, const std::string& wie)
{
    std::string fout;
    // Changes to the group one at a time, school-wide: a picture is chosen from those still free.
    if (!m_verbinding.VoerUit("BEGIN; SELECT pg_advisory_xact_lock(74616, 1)", &fout)) {
        Verloren();
        return false;
    }
    const auto mislukt = [this] {
        m_verbinding.VoerUit("ROLLBACK");
        Verloren();
        return false;
    };
    const gedeeld::Uitslag nieuw = m_verbinding.Voer(
        "INSERT INTO tintavo.wijzigingen(computer, nr) VALUES($1, $2) ON CONFLICT DO NOTHING",
        {wie, std::to_string(w.nr)});
    if (!nieuw.Goed())
        return mislukt();
    // Made before (the mark here was lost): nothing again.
    if (std::string(PQcmdTuples(*nieuw)) == "1") {
        std::vector<std::pair<std::string, std::vector<std::string>>> stappen;
        const auto kies = [&](const std::string& gewenst) -> std::optional<std::string> {
            const gedeeld::Uitslag bezet =
                m_verbinding.Voer("SELECT plaatje FROM tintavo.kinderen WHERE naam <> $1", {w.kind});
            if (!bezet.Goed())
                return std::nullopt;
            std::set<std::string> genomen;
            for (int i = 0; i < bezet.Rijen(); ++i)
                genomen.insert(bezet.Veld(i, 0));
            if (!gewenst.empty() && genomen.count(gewenst) == 0)
                return gewenst;
            for (const Kindplaatje& p : AllePlaatjes)
                if (genomen.count(std::string(p.sleutel)) == 0)
                    return std::string(p.sleutel);
            return std::string();
        };
        if (w.soort == "voeg") {
            const auto plaatje = kies(w.waarde);
            if (!plaatje)
                return mislukt();
            stappen.push_back(
                {"INSERT INTO tintavo.kinderen(naam, plaatje) VALUES($1, $2) ON CONFLICT (naam) DO"
                 " NOTHING",
                 {w.kind, *plaatje}});
        } else if (w.soort == "verwijder") {
            stappen.push_back({"DELETE FROM tintavo.kinderen WHERE naam = $1", {w.kind}});
        } else if (w.soort == "plaatje") {
            const auto plaatje = kies(w.waarde);
            if (!plaatje)
                return mislukt();
            if (*plaatje == w.waarde)
                stappen.push_back(
                    {"UPDATE tintavo.kinderen SET plaatje = $2 WHERE naam = $1", {w.kind, w.waarde}});
        } else if (w.soort == "vergeet") {
            // The answers given before, wherever; one given before on a computer that was
            // offline is not kept when it comes in (schema.h).
            stappen.push_back(
                {"DELETE FROM tintavo.antwoorden WHERE kind = $1 AND tijd < $2", {w.kind, w.tijd}});
            stappen.push_back({"INSERT INTO tintavo.vergeten VALUES($1, $2)", {w.kind, w.tijd}});
        } else if (w.soort == "hernoem") {
            // The child keeps its place and picture; a name already taken on the server is one
            // child, which gets these answers too.  Answers given before the rename under the
            // old name, and coming in later, follow it (schema.h).
            stappen.push_back({"DELETE FROM tintavo.kinderen WHERE naam = $1 AND EXISTS (SELECT 1 FROM"
                               " tintavo.kinderen WHERE naam = $2)",
                               {w.kind, w.waarde}});
            stappen.push_back({"UPDATE tintavo.kinderen SET naam = $2 WHERE naam = $1", {w.kind, w.waarde}});
            stappen.push_back({"UPDATE tintavo.antwoorden SET kind = $2 WHERE kind = $1 AND tijd < $3",
                               {w.kind, w.waarde, w.tijd}});
            stappen.push_back(
                {"INSERT INTO tintavo.hernoemd VALUES($1, $2, $3)", {w.kind, w.waarde, w.tijd}});
        }
        for (const auto& [sql, parameters] : stappen)
            if (!m_verbinding.Voer(sql, parameters).Goed())
                return mislukt();
    }
    if (!m_verbinding.VoerUit("COMMIT", &fout)) {
        Verloren();
        return false;
    }
    const std::lock_guard slot(m_slot);
    m_volgendeGroep = Klok::now(); // the group as the server has it now, at once
    return true;
}

void GedeeldeOpslag::HaalGroep()
{
    // Nothing of this computer's group may wait: the server's would undo it here for a moment.
    const long long teller = m_groepsteller.load();
    const auto uit = m_lokaal.LeesUitgaand(0);
    if (uit && uit->wijziging)
        return;
    const gedeeld::Uitslag u = m_verbinding.Voer("SELECT naam, plaatje FROM tintavo.kinderen ORDER BY volg");
    if (!u.Goed()) {
        Verloren();
        return;
    }
    Kinderlijst groep;
    for (int i = 0; i < u.Rijen(); ++i)
        groep.emplace_back(u.Veld(i, 0), u.Veld(i, 1));
    // Handed again after a change here too: the window may have set aside the last one, which
    // did not have it yet.
    if (m_groepGegeven && groep == m_laatsteGroep && teller == m_gegevenTeller)
        return;
    m_laatsteGroep = groep;
    m_groepGegeven = true;
    m_gegevenTeller = teller;
    const std::lock_guard slot(m_bijGroepSlot);
    if (m_bijGroep && !groep.empty())
        m_bijGroep(std::move(groep), teller);
}

} // namespace tintavo
