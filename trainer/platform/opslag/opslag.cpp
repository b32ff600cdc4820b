// The record of answers on SQLite; the contract is in opslag.h.
#include "opslag.h"

#include "vertaling.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace tintavo {
namespace {

namespace fs = std::filesystem;
using Klok = std::chrono::steady_clock;

// How long one try to write waits for another program holding the file.  Short: the worker
// answers reads in between its tries, so a read never waits long behind a held file.
constexpr int WachtOpAnderenMs = 200;
// How long after a failed try the worker tries again.
constexpr auto Tussenpoos = std::chrono::milliseconds(300);
// How long the program, when it ends, keeps trying to write what still waits.
constexpr auto LaatsteKans = std::chrono::seconds(3);
// How many changes go into one transaction when many wait.
constexpr std::size_t PerKeer = 1000;

// Bezet: another program holds the file; Vol: the disk is full.
enum class Uitkomst { Goed, Beschadigd, Nieuwer, NietSchrijfbaar, Bezet, Vol };

bool Vastgehouden(int rc)
{
    const int basis = rc & 0xff;
    return basis == SQLITE_BUSY || basis == SQLITE_LOCKED;
}

bool Onleesbaar(int rc)
{
    const int basis = rc & 0xff;
    return basis == SQLITE_NOTADB || basis == SQLITE_CORRUPT;
}

bool SchijfVol(int rc)
{
    return (rc & 0xff) == SQLITE_FULL;
}

// A prepared statement that finalizes itself.
class Stap {
public:
    Stap(sqlite3* db, const char* sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Stap() { sqlite3_finalize(m_stmt); }
    Stap(const Stap&) = delete;
    Stap& operator=(const Stap&) = delete;
    int rc() const { return m_rc; }
    sqlite3_stmt* operator*() const { return m_stmt; }
    void Tekst(int i, const std::string& t)
    {
        sqlite3_bind_text(m_stmt, i, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    std::string Kolom(int i) const
    {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, i))) : std::string();
    }
    int Volgende() { return m_rc = m_rc == SQLITE_OK || m_rc == SQLITE_ROW ? sqlite3_step(m_stmt) : m_rc; }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

// The row a statement that reads "id, tijd, kind, modus, gevraagd, gekozen, goed" stands on.
AntwoordRij HeleRij(const Stap& lees)
{
    AntwoordRij r;
    r.id = sqlite3_column_int64(*lees, 0);
    r.tijd = lees.Kolom(1);
    r.kind = lees.Kolom(2);
    r.modus = lees.Kolom(3);
    r.gevraagd = lees.Kolom(4);
    r.gekozen = lees.Kolom(5);
    r.goed = sqlite3_column_int(*lees, 6) != 0;
    return r;
}

std::string Stempel()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

} // namespace

// As SQLite's date(tijd, 'localtime') gives it.
std::string Opslag::LokaleDag(const std::string& tijd)
{
    std::tm tm{};
    const char* rest = strptime(tijd.c_str(), "%Y-%m-%dT%H:%M:%S", &tm);
    if (rest == nullptr)
        return {};
    const std::time_t t = timegm(&tm);
    std::tm lokaal{};
    localtime_r(&t, &lokaal);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &lokaal);
    return buf;
}

namespace {

// "file:" and the path, for a URI filename: everything but the plainest characters escaped.
std::string Uri(const std::string& pad)
{
    static const char* cijfers = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : pad) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += cijfers[c >> 4];
            uri += cijfers[c & 15];
        }
    }
    return uri;
}

} // namespace

Opslag::Opslag(std::string pad) : m_pad(std::move(pad)), m_werker([this] { Werk(); }) {}

Opslag::~Opslag()
{
    {
        const std::lock_guard slot(m_slot);
        m_stop = true;
    }
    m_wakker.notify_all();
    m_werker.join();
}

std::string Opslag::Nu()
{
    // Never the same twice in a run, nor earlier than the last: an answer and a change asked
    // just after it (a child renamed, forgotten) are told apart by their times on a school's
    // server, even within one millisecond.
    static std::atomic<long long> vorige{0};
    const long long klok = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    long long gezien = vorige.load();
    long long nu = std::max(klok, gezien + 1);
    while (!vorige.compare_exchange_weak(gezien, nu))
        nu = std::max(klok, gezien + 1);
    const auto ms = nu % 1000;
    const auto t = static_cast<std::time_t>(nu / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(ms));
    return buf;
}

void Opslag::Taak(std::function<void()> taak)
{
    {
        const std::lock_guard slot(m_slot);
        m_taken.push_back(std::move(taak));
    }
    m_wakker.notify_one();
}

template <typename T> T Opslag::Vraag(std::function<T()> vraag)
{
    auto pakket = std::make_shared<std::packaged_task<T()>>(std::move(vraag));
    std::future<T> antwoord = pakket->get_future();
    Taak([pakket] { (*pakket)(); });
    return antwoord.get();
}

bool Opslag::Opnieuw() const
{
    return m_openOpnieuw || (m_vast != Vast::Niet && !m_wachtrij.empty());
}

void Opslag::Werk()
{
    std::unique_lock slot(m_slot);
    for (;;) {
        if (!m_taken.empty()) {
            std::function<void()> taak = std::move(m_taken.front());
            m_taken.pop_front();
            slot.unlock();
            taak();
            slot.lock();
            continue;
        }
        if (m_stop)
            break; // everything asked for is done
        const auto wakker = [this] { return m_stop || !m_taken.empty(); };
        if (!Opnieuw()) {
            m_wakker.wait(slot, wakker);
        } else if (!m_wakker.wait_until(slot, m_volgendePoging, wakker)) {
            // A deadline, not a pause: answers coming in while the file is held must not put
            // the next try off.
            slot.unlock();
            Probeer();
            slot.lock();
        }
    }
    slot.unlock();
    // The program ends: a last few tries for what still waits, then it is given up.
    const auto tot = Klok::now() + LaatsteKans;
    while (Opnieuw() && Klok::now() < tot) {
        std::this_thread::sleep_until(std::min(m_volgendePoging, tot));
        Probeer();
    }
    Sluit();
}

void Opslag::Probeer()
{
    if (m_openOpnieuw)
        Openen();
    if (!m_openOpnieuw)
        Bewaar();
}

void Opslag::Open()
{
    {
        const std::lock_guard slot(m_slot);
        if (m_geopend)
            return;
        m_geopend = true;
    }
    Taak([this] { Openen(); });
}

void Opslag::Schrijf(AntwoordRij rij)
{
    if (rij.tijd.empty())
        rij.tijd = Nu();
    Wijziging w;
    w.rij = std::move(rij);
    Taak([this, w = std::move(w)]() mutable { Voeg(std::move(w)); });
}

void Opslag::Vergeet(const std::string& kind)
{
    Wijziging w;
    w.soort = Wijziging::Soort::Vergeet;
    w.kind = kind;
    w.tijd = Nu();
    Taak([this, w = std::move(w)]() mutable { Voeg(std::move(w)); });
}

void Opslag::Hernoem(const std::string& oud, const std::string& nieuw)
{
    Wijziging w;
    w.soort = Wijziging::Soort::Hernoem;
    w.tijd = Nu();
    w.kind = oud;
    w.nieuw = nieuw;
    Taak([this, w = std::move(w)]() mutable { Voeg(std::move(w)); });
}

void Opslag::ZetGedeeld(std::string server)
{
    Wijziging w;
    w.soort = Wijziging::Soort::Gedeeld;
    w.nieuw = std::move(server);
    Taak([this, w = std::move(w)]() mutable { Voeg(std::move(w)); });
}

void Opslag::Groep(std::string soort, std::string kind, std::string waarde)
{
    Wijziging w;
    w.soort = Wijziging::Soort::Groep;
    w.groepssoort = std::move(soort);
    w.tijd = Nu();
    w.kind = std::move(kind);
    w.nieuw = std::move(waarde);
    Taak([this, w = std::move(w)]() mutable { Voeg(std::move(w)); });
}

std::optional<Opslag::Uitgaand> Opslag::LeesUitgaand(int hoeveel)
{
    return Vraag<std::optional<Uitgaand>>([this, hoeveel] { return LeesUitgaandNu(hoeveel); });
}

bool Opslag::Verzonden(long long tot, const std::string& server)
{
    return Vraag<bool>([this, tot, server] {
        if (m_db == nullptr || m_gedeeld.empty() || m_gedeeld != server || m_openOpnieuw)
            return false;
        Stap zet(m_db,
                 "UPDATE gedeeld SET waarde = max(CAST(waarde AS INTEGER), ?1) WHERE sleutel = 'verzonden'");
        sqlite3_bind_int64(*zet, 1, tot);
        return zet.Volgende() == SQLITE_DONE;
    });
}

bool Opslag::Gedaan(long long nr, const std::string& server)
{
    return Vraag<bool>([this, nr, server] {
        if (m_db == nullptr || m_gedeeld.empty() || m_gedeeld != server || m_openOpnieuw)
            return false;
        Stap weg(m_db, "DELETE FROM gedeeld_wijzigingen WHERE nr = ?1");
        sqlite3_bind_int64(*weg, 1, nr);
        return weg.Volgende() == SQLITE_DONE;
    });
}

void Opslag::Wacht()
{
    Vraag<int>([] { return 0; });
}

bool Opslag::Schrijfbaar() const
{
    return Stand().schrijfbaar;
}

std::string Opslag::Melding() const
{
    return Stand().melding;
}

VoortgangStand Opslag::Stand() const
{
    const std::lock_guard slot(m_slot);
    return m_stand;
}

// [SECTION] The worker's own steps ---------------------------------------------------------------

void Opslag::Meld()
{
    VoortgangStand stand;
    stand.schrijfbaar = m_openGeprobeerd && !m_uit;
    stand.wachtend = m_wachtendeRijen;
    std::vector<std::string> delen;
    if (!m_meldingOpen.empty())
        delen.push_back(m_meldingOpen);
    const Vast vast = m_openOpnieuw ? m_openVast : m_vast;
    switch (vast) {
    case Vast::Niet:
        break;
    case Vast::Bezet:
        delen.push_back(Vertaal("Opslag", "Een ander programma houdt het bestand met de antwoorden bezet; de "
                                          "antwoorden wachten tot het vrij is."));
        break;
    case Vast::Vol:
        delen.push_back(Vertaal("Opslag",
                                "De antwoorden kunnen nu niet bewaard worden, want de schijf is vol. "
                                "Ze wachten tot er weer ruimte is; spelen gaat gewoon door."));
        break;
    case Vast::Fout:
        delen.push_back(Vertaal("Opslag", "De antwoorden kunnen nu niet in het bestand geschreven worden; "
                                          "Tintavo probeert het steeds opnieuw."));
        break;
    }
    if (vast != Vast::Niet && m_wachtendeRijen > 0) {
        // A plain int: the translators' tool loses a plural whose number is cast in the call.
        const int wachtend = static_cast<int>(m_wachtendeRijen);
        delen.push_back(Vertaal("Opslag", "%n antwoorden wachten nog om bewaard te worden.", "", wachtend));
    }
    if (m_verloren > 0)
        delen.push_back(Vertaal("Opslag",
                                "Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.",
                                "", m_verloren));
    for (const std::string& deel : delen)
        stand.melding += (stand.melding.empty() ? "" : " ") + deel;
    const std::lock_guard slot(m_slot);
    m_stand = std::move(stand);
}

void Opslag::Sluit()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

namespace {

// Opens `pad` read-only and checks it as the record, writing nothing, not even a journal mode;
// `grondig`, every page too.  Goed leaves the connection in `db` for reading.  A file in a
// folder where SQLite cannot keep its shared memory beside it (a read-only one) is read as a
// file that does not change.
Uitkomst Keur(sqlite3*& db, const std::string& pad, bool grondig)
{
    int versie = 0;
    int rc = SQLITE_OK;
    for (const bool vast : {false, true}) {
        const std::string naam = vast ? Uri(pad) + "?immutable=1" : pad;
        rc = sqlite3_open_v2(naam.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                             nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, WachtOpAnderenMs);
            Stap lees(db, "PRAGMA user_version");
            rc = lees.Volgende();
            if (rc == SQLITE_ROW)
                versie = sqlite3_column_int(*lees, 0);
        }
        if (rc == SQLITE_ROW || (rc & 0xff) != SQLITE_CANTOPEN)
            break;
        sqlite3_close_v2(db);
        db = nullptr;
    }
    if (Onleesbaar(rc))
        return Uitkomst::Beschadigd;
    if (Vastgehouden(rc))
        return Uitkomst::Bezet;
    if (rc != SQLITE_ROW)
        return Uitkomst::NietSchrijfbaar;
    if (versie > Opslag::Versie)
        return Uitkomst::Nieuwer;
    if (!grondig)
        return Uitkomst::Goed;
    Stap controle(db, "PRAGMA quick_check");
    rc = controle.Volgende();
    if (Onleesbaar(rc) || (rc == SQLITE_ROW && controle.Kolom(0) != "ok"))
        return Uitkomst::Beschadigd;
    if (Vastgehouden(rc))
        return Uitkomst::Bezet;
    return rc == SQLITE_ROW ? Uitkomst::Goed : Uitkomst::NietSchrijfbaar;
}

Uitkomst Fout(int rc)
{
    return Onleesbaar(rc)     ? Uitkomst::Beschadigd
           : Vastgehouden(rc) ? Uitkomst::Bezet
           : SchijfVol(rc)    ? Uitkomst::Vol
                              : Uitkomst::NietSchrijfbaar;
}

// Opens `pad`, checked before by Keur or new, for writing: WAL mode and the table, each written
// only when the file lacks it, so that a file in use opens while another holds it.
Uitkomst Begin(sqlite3*& db, const std::string& pad)
{
    if (sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr)
        != SQLITE_OK)
        return Uitkomst::NietSchrijfbaar;
    if (sqlite3_db_readonly(db, "main") == 1) // a file or folder we may only read
        return Uitkomst::NietSchrijfbaar;
    sqlite3_busy_timeout(db, WachtOpAnderenMs);
    {
        // Switching to WAL needs the file to itself for a moment.  When another connection
        // holds it, SQLite does not wait but answers at once with the mode it keeps.
        Stap wal(db, "PRAGMA journal_mode=WAL");
        const int rc = wal.Volgende();
        if (rc == SQLITE_ROW && wal.Kolom(0) != "wal")
            return Uitkomst::Bezet;
        if (rc != SQLITE_ROW)
            return Fout(rc);
    }
    // Committed in the WAL is kept when the process dies; only a power cut may lose the last.
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    {
        Stap heeft(db, "SELECT (SELECT user_version FROM pragma_user_version) = 1 AND EXISTS (SELECT 1 FROM"
                       " sqlite_master WHERE name = 'antwoorden') AND EXISTS (SELECT 1 FROM sqlite_master"
                       " WHERE name = 'antwoorden_kind')");
        const int rc = heeft.Volgende();
        if (rc == SQLITE_ROW && sqlite3_column_int(*heeft, 0) == 1)
            return Uitkomst::Goed;
        if (rc != SQLITE_ROW)
            return Fout(rc);
    }
    const char* schema = "BEGIN IMMEDIATE;"
                         "CREATE TABLE IF NOT EXISTS antwoorden(id INTEGER PRIMARY KEY, tijd TEXT, kind TEXT,"
                         " modus TEXT, gevraagd TEXT, gekozen TEXT, goed INTEGER);"
                         "CREATE INDEX IF NOT EXISTS antwoorden_kind ON antwoorden(kind, id);"
                         "PRAGMA user_version=1;"
                         "COMMIT;";
    const int rc = sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return Fout(rc);
    }
    return Uitkomst::Goed;
}

std::string Opzij(const fs::path& pad, const char* waarom)
{
    // voortgang.db -> voortgang.beschadigd-20261215-100405.db, beside it; never overwritten.
    const fs::path map = pad.parent_path();
    fs::path doel;
    for (int n = 1;; ++n) {
        std::string naam = pad.stem().string() + "." + waarom + "-" + Stempel();
        if (n > 1)
            naam += "-" + std::to_string(n);
        doel = map / (naam + pad.extension().string());
        std::error_code fout;
        if (!fs::exists(doel, fout) && !fout)
            break;
        if (n > 1000)
            return {};
    }
    std::error_code fout;
    fs::rename(pad, doel, fout);
    if (fout)
        return {};
    // The journal files belong to the old file: a fresh one must not take them up.
    for (const char* deel : {"-wal", "-shm", "-journal"}) {
        const fs::path bij = fs::path(pad.string() + deel);
        if (fs::exists(bij, fout))
            fs::rename(bij, fs::path(doel.string() + deel), fout);
    }
    return doel.filename().string();
}

} // namespace

void Opslag::Openen()
{
    Sluit();
    m_openGeprobeerd = true;
    m_openOpnieuw = false;
    std::error_code fout;
    const fs::path pad(m_pad);
    fs::create_directories(pad.parent_path(), fout);
    sqlite3* lezer = nullptr; // the checked file, read-only
    Uitkomst uitkomst = Uitkomst::Goed;
    if (fs::exists(pad, fout)) {
        // Every page is checked once a run; a try again after a lock only looks at the version.
        uitkomst = Keur(lezer, m_pad, !m_gekeurd);
        m_gekeurd = uitkomst == Uitkomst::Goed;
    }
    if (uitkomst == Uitkomst::Beschadigd || uitkomst == Uitkomst::Nieuwer) {
        sqlite3_close_v2(lezer);
        lezer = nullptr;
        const bool nieuwer = uitkomst == Uitkomst::Nieuwer;
        const std::string naam = Opzij(pad, nieuwer ? "nieuwere-versie" : "beschadigd");
        if (naam.empty()) {
            uitkomst = Uitkomst::NietSchrijfbaar;
        } else {
            m_meldingOpen =
                Vul(nieuwer ? Vertaal(
                        "Opslag", "Het bestand met de antwoorden komt van een nieuwere Tintavo. Het is apart "
                                  "gezet als \"%1\"; de antwoorden worden vanaf nu in een nieuw bestand "
                                  "bewaard.")
                            : Vertaal("Opslag",
                                      "Het bestand met de antwoorden was beschadigd. Het is apart gezet als "
                                      "\"%1\"; de antwoorden worden vanaf nu in een nieuw bestand bewaard."),
                    {naam});
            uitkomst = Uitkomst::Goed;
        }
    }
    const bool leesbaar = uitkomst == Uitkomst::Goed && lezer != nullptr;
    // Read-only it could not be read (a journal left to roll back, say): writing may still go.
    if (uitkomst == Uitkomst::Goed || uitkomst == Uitkomst::NietSchrijfbaar)
        uitkomst = Begin(m_db, m_pad);
    if (uitkomst == Uitkomst::Bezet || uitkomst == Uitkomst::Vol) {
        // Tried again in a moment; meanwhile the file is read, when it could be.
        Sluit();
        m_openOpnieuw = true;
        m_openVast = uitkomst == Uitkomst::Bezet ? Vast::Bezet : Vast::Vol;
        m_volgendePoging = Klok::now() + Tussenpoos;
        m_db = leesbaar ? std::exchange(lezer, nullptr) : nullptr;
    } else if (uitkomst != Uitkomst::Goed) {
        Sluit();
        m_uit = true;
        m_meldingOpen =
            Vul(Vertaal("Opslag", "De antwoorden worden niet bewaard: Tintavo kan niet schrijven in de "
                                  "map \"%1\". Spelen gaat gewoon door."),
                {pad.parent_path().string()});
        // Nothing is kept from now on; what the file holds is still shown.
        m_wachtrij.clear();
        m_wachtendeRijen = 0;
        m_db = leesbaar ? std::exchange(lezer, nullptr) : nullptr;
    }
    sqlite3_close_v2(lezer);
    // A file begun afresh keeps the outbox too.
    if (uitkomst == Uitkomst::Goed && !m_gedeeld.empty() && !MaakUitgaand())
        m_vast = Vast::Fout;
    Meld();
    if (uitkomst == Uitkomst::Goed)
        Bewaar();
}

void Opslag::Voeg(Wijziging w)
{
    if (m_uit)
        return;
    if (w.soort == Wijziging::Soort::Rij) {
        if (m_wachtendeRijen >= MaxWachtend) {
            // The oldest waiting answers are kept in their order; this one is counted as lost.
            ++m_verloren;
            Meld();
            return;
        }
        ++m_wachtendeRijen;
    }
    m_wachtrij.push_back(std::move(w));
    if (!m_openGeprobeerd || Opnieuw()) {
        Meld(); // waits: for Open, or for the next try
        return;
    }
    Bewaar();
}

int Opslag::Pas(const Wijziging& w)
{
    switch (w.soort) {
    case Wijziging::Soort::Rij: {
        const AntwoordRij& rij = w.rij;
        // With the outbox on, an id is never given twice, not even after the rows with the
        // highest ids were forgotten: the server knows a row by it.
        Stap schrijf(m_db,
                     m_gedeeld.empty()
                         ? "INSERT INTO antwoorden(tijd, kind, modus, gevraagd, gekozen, goed)"
                           " VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
                         : "INSERT INTO antwoorden(id, tijd, kind, modus, gevraagd, gekozen, goed)"
                           " VALUES((SELECT max(ifnull((SELECT max(id) FROM antwoorden), 0),"
                           " (SELECT CAST(waarde AS INTEGER) FROM gedeeld WHERE sleutel = 'hoogste')) + 1),"
                           " ?1, ?2, ?3, ?4, ?5, ?6)");
        schrijf.Tekst(1, rij.tijd);
        schrijf.Tekst(2, rij.kind);
        schrijf.Tekst(3, rij.modus);
        schrijf.Tekst(4, rij.gevraagd);
        schrijf.Tekst(5, rij.gekozen);
        sqlite3_bind_int(*schrijf, 6, rij.goed ? 1 : 0);
        return schrijf.Volgende();
    }
    case Wijziging::Soort::Vergeet: {
        if (!m_gedeeld.empty()) {
            int rc = sqlite3_exec(
                m_db,
                "UPDATE gedeeld SET waarde = max(CAST(waarde AS INTEGER), (SELECT ifnull(max(id), 0)"
                " FROM antwoorden)) WHERE sleutel = 'hoogste'",
                nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK)
                rc = Noteer("vergeet", w, {});
            if (rc != SQLITE_DONE)
                return rc;
        }
        Stap weg(m_db, "DELETE FROM antwoorden WHERE kind = ?1");
        weg.Tekst(1, w.kind);
        return weg.Volgende();
    }
    case Wijziging::Soort::Hernoem: {
        if (!m_gedeeld.empty()) {
            const int rc = Noteer("hernoem", w, w.nieuw);
            if (rc != SQLITE_DONE)
                return rc;
        }
        Stap zet(m_db, "UPDATE antwoorden SET kind = ?2 WHERE kind = ?1");
        zet.Tekst(1, w.kind);
        zet.Tekst(2, w.nieuw);
        return zet.Volgende();
    }
    case Wijziging::Soort::Groep:
        return m_gedeeld.empty() ? SQLITE_DONE : Noteer(w.groepssoort.c_str(), w, w.nieuw);
    case Wijziging::Soort::Gedeeld:
        m_gedeeld = w.nieuw;
        return m_gedeeld.empty() || MaakUitgaand() ? SQLITE_DONE : SQLITE_ERROR;
    }
    return SQLITE_MISUSE;
}

int Opslag::Noteer(const char* soort, const Wijziging& w, const std::string& waarde)
{
    Stap noteer(m_db,
                "INSERT INTO gedeeld_wijzigingen(na_rij, soort, kind, waarde, tijd) VALUES(max(ifnull((SELECT"
                " max(id) FROM antwoorden), 0), (SELECT CAST(waarde AS INTEGER) FROM gedeeld WHERE"
                " sleutel = 'hoogste')), ?1, ?2, ?3, ?4)");
    sqlite3_bind_text(*noteer, 1, soort, -1, SQLITE_TRANSIENT);
    noteer.Tekst(2, w.kind);
    noteer.Tekst(3, waarde);
    noteer.Tekst(4, w.tijd);
    return noteer.Volgende();
}

bool Opslag::MaakUitgaand()
{
    // The file's own id, read once from the kernel: a file begun afresh (the old one set aside)
    // gets another, so its rows, numbered from 1 again, are not taken for the old file's.
    std::string id;
    if (std::FILE* f = std::fopen("/proc/sys/kernel/random/uuid", "re")) {
        char buf[64] = {};
        if (std::fgets(buf, sizeof buf, f) != nullptr)
            id = buf;
        std::fclose(f);
    }
    while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    if (id.empty())
        id = Nu();
    const char* maak =
        "CREATE TABLE IF NOT EXISTS gedeeld(sleutel TEXT PRIMARY KEY, waarde);"
        "CREATE TABLE IF NOT EXISTS gedeeld_wijzigingen(nr INTEGER PRIMARY KEY AUTOINCREMENT,"
        " na_rij INTEGER NOT NULL, soort TEXT NOT NULL, kind TEXT NOT NULL, waarde TEXT NOT NULL, tijd TEXT "
        "NOT NULL);"
        "INSERT OR IGNORE INTO gedeeld VALUES('verzonden', 0), ('hoogste', 0), ('server', '');";
    if (sqlite3_exec(m_db, maak, nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    Stap bestand(m_db, "INSERT OR IGNORE INTO gedeeld VALUES('bestand', ?1)");
    bestand.Tekst(1, id);
    if (bestand.Volgende() != SQLITE_DONE)
        return false;
    // Another server than the rows went to: it gets every row.
    Stap opnieuw(m_db, "UPDATE gedeeld SET waarde = (CASE sleutel WHEN 'server' THEN ?1 ELSE 0 END)"
                       " WHERE sleutel IN ('server', 'verzonden') AND (SELECT waarde FROM gedeeld WHERE"
                       " sleutel = 'server') IS NOT ?1");
    opnieuw.Tekst(1, m_gedeeld);
    return opnieuw.Volgende() == SQLITE_DONE;
}

std::optional<Opslag::Uitgaand> Opslag::LeesUitgaandNu(int hoeveel)
{
    if (m_db == nullptr || m_gedeeld.empty() || m_openOpnieuw || m_uit)
        return std::nullopt;
    Uitgaand u;
    {
        Stap lees(m_db, "SELECT (SELECT waarde FROM gedeeld WHERE sleutel = 'bestand'),"
                        " (SELECT CAST(waarde AS INTEGER) FROM gedeeld WHERE sleutel = 'verzonden')");
        if (lees.Volgende() != SQLITE_ROW)
            return std::nullopt;
        u.bestand = lees.Kolom(0);
        u.verzonden = sqlite3_column_int64(*lees, 1);
    }
    long long grens = std::numeric_limits<long long>::max();
    {
        Stap lees(
            m_db,
            "SELECT nr, na_rij, soort, kind, waarde, tijd FROM gedeeld_wijzigingen ORDER BY nr LIMIT 1");
        if (lees.Volgende() == SQLITE_ROW) {
            grens = sqlite3_column_int64(*lees, 1);
            Groepswijziging g;
            g.nr = sqlite3_column_int64(*lees, 0);
            g.soort = lees.Kolom(2);
            g.kind = lees.Kolom(3);
            g.waarde = lees.Kolom(4);
            g.tijd = lees.Kolom(5);
            if (grens <= u.verzonden)
                u.wijziging = std::move(g);
        }
    }
    {
        Stap tel(m_db, "SELECT count(*) FROM antwoorden WHERE id > ?1");
        sqlite3_bind_int64(*tel, 1, u.verzonden);
        if (tel.Volgende() == SQLITE_ROW)
            u.wachtend = sqlite3_column_int(*tel, 0);
    }
    u.tot = u.verzonden;
    if (u.wijziging)
        return u;
    Stap lees(m_db, "SELECT id, tijd, kind, modus, gevraagd, gekozen, goed FROM antwoorden WHERE id > ?1 AND"
                    " id <= ?2 ORDER BY id LIMIT ?3");
    sqlite3_bind_int64(*lees, 1, u.verzonden);
    sqlite3_bind_int64(*lees, 2, grens);
    sqlite3_bind_int(*lees, 3, hoeveel);
    while (lees.Volgende() == SQLITE_ROW)
        u.rijen.push_back(HeleRij(lees));
    // Up to the change when every row before it is here; else up to the last row read.
    const bool alles = u.rijen.size() < static_cast<std::size_t>(hoeveel);
    u.tot = alles && grens != std::numeric_limits<long long>::max() ? grens
            : u.rijen.empty()                                       ? u.verzonden
                                                                    : u.rijen.back().id;
    // Whether each row begins a question, from the child's row before it.
    std::map<std::string, AntwoordRij> vorige;
    for (AntwoordRij& r : u.rijen) {
        auto v = vorige.find(r.kind);
        if (v == vorige.end()) {
            Stap ervoor(m_db,
                        "SELECT modus, gevraagd FROM antwoorden WHERE kind = ?1 AND id < ?2 ORDER BY id DESC"
                        " LIMIT 1");
            ervoor.Tekst(1, r.kind);
            sqlite3_bind_int64(*ervoor, 2, r.id);
            AntwoordRij eerder;
            if (ervoor.Volgende() == SQLITE_ROW) {
                eerder.modus = ervoor.Kolom(0);
                eerder.gevraagd = ervoor.Kolom(1);
            }
            v = vorige.emplace(r.kind, std::move(eerder)).first;
        }
        r.nieuweVraag = !ZelfdeVraag(v->second, r);
        v->second = r;
    }
    return u;
}

void Opslag::Bewaar()
{
    bool hersteld = false;
    while (!m_wachtrij.empty() && m_db != nullptr && !m_uit) {
        // One transaction for what waits: in play that is the one answer just given.
        int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::size_t n = 0;
        int rijen = 0;
        for (; rc == SQLITE_OK && n < m_wachtrij.size() && n < PerKeer; ++n) {
            rc = Pas(m_wachtrij[n]);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
            rijen += m_wachtrij[n].soort == Wijziging::Soort::Rij ? 1 : 0;
        }
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            if (Onleesbaar(rc) && !hersteld) {
                // Damaged under our hands: set aside, begin afresh and keep these there.
                hersteld = true;
                m_gekeurd = false;
                Openen();
                return;
            }
            m_vast = Vastgehouden(rc) ? Vast::Bezet : SchijfVol(rc) ? Vast::Vol : Vast::Fout;
            m_volgendePoging = Klok::now() + Tussenpoos;
            Meld();
            return;
        }
        m_wachtrij.erase(m_wachtrij.begin(), m_wachtrij.begin() + static_cast<std::ptrdiff_t>(n));
        m_wachtendeRijen -= rijen;
    }
    m_vast = Vast::Niet;
    Meld();
}

std::vector<AntwoordRij> Opslag::RijenNa(long long na)
{
    return Vraag<std::vector<AntwoordRij>>([this, na] {
        std::vector<AntwoordRij> rijen;
        long long volgende = na + 1;
        if (m_db != nullptr) {
            Stap lees(m_db,
                      "SELECT id, tijd, kind, modus, gevraagd, gekozen, goed FROM antwoorden WHERE id > ?1"
                      " ORDER BY id");
            sqlite3_bind_int64(*lees, 1, na);
            while (lees.Volgende() == SQLITE_ROW) {
                AntwoordRij r = HeleRij(lees);
                volgende = std::max(volgende, r.id + 1);
                rijen.push_back(std::move(r));
            }
        }
        for (std::size_t i = 0; i < m_wachtrij.size(); ++i) {
            if (m_wachtrij[i].soort != Wijziging::Soort::Rij)
                continue;
            const std::optional<std::string> wordt = Wordt(m_wachtrij[i].rij.kind, i + 1);
            if (!wordt)
                continue;
            AntwoordRij r = m_wachtrij[i].rij;
            r.id = volgende++;
            r.kind = *wordt;
            rijen.push_back(std::move(r));
        }
        return rijen;
    });
}

std::vector<AntwoordRij> Opslag::Rijen(const std::string& kind)
{
    return LaatsteRijen(kind, -1);
}

std::vector<AntwoordRij> Opslag::LaatsteRijen(const std::string& kind, int hoeveel)
{
    return Vraag<std::vector<AntwoordRij>>([this, kind, hoeveel] { return LeesNu(kind, hoeveel); });
}

void Opslag::LeesLaatste(const std::string& kind, int hoeveel,
                         std::function<void(std::vector<AntwoordRij>)> dan)
{
    Taak([this, kind, hoeveel, dan = std::move(dan)] { dan(LeesNu(kind, hoeveel)); });
}

std::optional<std::string> Opslag::Wordt(std::string naam, std::size_t vanaf) const
{
    // Where a name in the file, or a waiting row from place `vanaf` on, ends up once the waiting
    // changes are made: the name it then has, or none when it is forgotten first.
    for (std::size_t i = vanaf; i < m_wachtrij.size(); ++i) {
        const Wijziging& w = m_wachtrij[i];
        if (w.soort == Wijziging::Soort::Vergeet && w.kind == naam)
            return std::nullopt;
        if (w.soort == Wijziging::Soort::Hernoem && w.kind == naam)
            naam = w.nieuw;
    }
    return naam;
}

void Opslag::LeesGroep(const std::vector<std::string>& kinderen,
                       std::function<void(std::vector<std::vector<AntwoordRij>>)> dan)
{
    Taak([this, kinderen, dan = std::move(dan)] { dan(LeesGroepNu(kinderen)); });
}

std::vector<std::vector<AntwoordRij>> Opslag::LeesGroepNu(const std::vector<std::string>& kinderen)
{
    std::vector<std::vector<AntwoordRij>> groep(kinderen.size());
    // Per name as the file or a waiting row has it, whose rows they become: the child's place in
    // `kinderen`, or none.
    std::map<std::string, std::optional<std::size_t>, std::less<>> van;
    const auto plaats = [&](const std::string& naam, std::size_t vanaf) -> std::optional<std::size_t> {
        const std::optional<std::string> wordt = Wordt(naam, vanaf);
        if (!wordt)
            return std::nullopt;
        const auto plek = std::find(kinderen.begin(), kinderen.end(), *wordt);
        if (plek == kinderen.end())
            return std::nullopt;
        return static_cast<std::size_t>(plek - kinderen.begin());
    };
    long long volgende = 1; // the id the file would give the next row
    if (m_db != nullptr) {
        // One pass in the order of the rows: the table's own order, no index and no sorting.
        Stap lees(m_db, "SELECT id, tijd, kind, modus, gevraagd, gekozen, goed FROM antwoorden ORDER BY id");
        while (lees.Volgende() == SQLITE_ROW) {
            const long long id = sqlite3_column_int64(*lees, 0);
            volgende = std::max(volgende, id + 1);
            const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(*lees, 2));
            const std::string_view naam =
                kind ? std::string_view(kind, static_cast<std::size_t>(sqlite3_column_bytes(*lees, 2)))
                     : std::string_view();
            auto gevonden = van.find(naam);
            if (gevonden == van.end())
                gevonden = van.emplace(std::string(naam), plaats(std::string(naam), 0)).first;
            if (!gevonden->second)
                continue;
            const std::size_t i = *gevonden->second;
            AntwoordRij r;
            r.id = id;
            r.tijd = lees.Kolom(1);
            r.kind = kinderen[i];
            r.modus = lees.Kolom(3);
            r.gevraagd = lees.Kolom(4);
            r.gekozen = lees.Kolom(5);
            r.goed = sqlite3_column_int(*lees, 6) != 0;
            groep[i].push_back(std::move(r));
        }
    }
    for (std::size_t w = 0; w < m_wachtrij.size(); ++w) {
        if (m_wachtrij[w].soort != Wijziging::Soort::Rij)
            continue;
        const long long id = volgende++;
        const std::optional<std::size_t> i = plaats(m_wachtrij[w].rij.kind, w + 1);
        if (!i)
            continue;
        AntwoordRij r = m_wachtrij[w].rij;
        r.id = id;
        r.kind = kinderen[*i];
        groep[*i].push_back(std::move(r));
    }
    return groep;
}

std::vector<AntwoordRij> Opslag::LeesNu(const std::string& kind, int hoeveel)
{
    using Soort = Wijziging::Soort;
    const auto wordt = [this](const std::string& naam, std::size_t vanaf) { return Wordt(naam, vanaf); };
    std::vector<std::string> namen{kind}; // the names in the file that end up as `kind`
    for (const Wijziging& w : m_wachtrij)
        if (w.soort == Soort::Hernoem && std::find(namen.begin(), namen.end(), w.kind) == namen.end())
            namen.push_back(w.kind);
    std::erase_if(namen, [&](const std::string& naam) { return wordt(naam, 0) != kind; });

    std::vector<AntwoordRij> rijen;
    long long volgende = 1; // the id the file would give the next row
    if (m_db != nullptr) {
        for (const std::string& naam : namen) {
            // Every row is read in the index's order; only the last few need turning twice,
            // which sorts them again (half the time of a read of 100,000 rows).
            Stap lees(m_db,
                      hoeveel < 0
                          ? "SELECT id, tijd, kind, modus, gevraagd, gekozen, goed, date(tijd, 'localtime')"
                            " FROM antwoorden WHERE kind = ?1 ORDER BY id"
                          : "SELECT * FROM (SELECT id, tijd, kind, modus, gevraagd, gekozen, goed,"
                            " date(tijd, 'localtime') FROM antwoorden WHERE kind = ?1 ORDER BY id DESC"
                            " LIMIT ?2) ORDER BY id");
            lees.Tekst(1, naam);
            if (hoeveel >= 0)
                sqlite3_bind_int(*lees, 2, hoeveel);
            while (lees.Volgende() == SQLITE_ROW) {
                AntwoordRij r;
                r.id = sqlite3_column_int64(*lees, 0);
                r.tijd = lees.Kolom(1);
                r.kind = kind;
                r.modus = lees.Kolom(3);
                r.gevraagd = lees.Kolom(4);
                r.gekozen = lees.Kolom(5);
                r.goed = sqlite3_column_int(*lees, 6) != 0;
                r.dag = lees.Kolom(7);
                rijen.push_back(std::move(r));
            }
        }
        if (namen.size() > 1)
            std::sort(rijen.begin(), rijen.end(),
                      [](const AntwoordRij& a, const AntwoordRij& b) { return a.id < b.id; });
        if (!m_wachtrij.empty()) {
            Stap hoogste(m_db, "SELECT max(id) FROM antwoorden");
            if (hoogste.Volgende() == SQLITE_ROW)
                volgende = sqlite3_column_int64(*hoogste, 0) + 1;
        }
    }
    for (std::size_t i = 0; i < m_wachtrij.size(); ++i) {
        const Wijziging& w = m_wachtrij[i];
        if (w.soort != Soort::Rij)
            continue;
        const long long id = volgende++;
        if (wordt(w.rij.kind, i + 1) != kind)
            continue;
        AntwoordRij r = w.rij;
        r.id = id;
        r.kind = kind;
        r.dag = LokaleDag(r.tijd);
        rijen.push_back(std::move(r));
    }
    if (hoeveel >= 0 && rijen.size() > static_cast<std::size_t>(hoeveel))
        rijen.erase(rijen.begin(), rijen.end() - hoeveel);
    return rijen;
}

} // namespace tintavo
