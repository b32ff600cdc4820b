// The record of answers on SQLite; the contract is in opslag.h.
#include "opslag.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

namespace tintavo {
namespace {

namespace fs = std::filesystem;

// How long a write waits for another Tintavo holding the file before it tries again.
constexpr int WachtOpAnderenMs = 5000;

// Bezet: another Tintavo opening the same file at the same moment held it.
enum class Uitkomst { Goed, Beschadigd, Nieuwer, NietSchrijfbaar, Bezet };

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
    const auto nu = std::chrono::system_clock::now();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(nu.time_since_epoch()).count() % 1000;
    const std::time_t t = std::chrono::system_clock::to_time_t(nu);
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

void Opslag::Werk()
{
    for (;;) {
        std::function<void()> taak;
        {
            std::unique_lock slot(m_slot);
            m_wakker.wait(slot, [this] { return m_stop || !m_taken.empty(); });
            if (m_taken.empty())
                break; // stopping, and everything asked for is done
            taak = std::move(m_taken.front());
            m_taken.pop_front();
        }
        taak();
    }
    Sluit();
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
    Taak([this, rij = std::move(rij)] { SchrijfNu(rij); });
}

void Opslag::Wacht()
{
    Vraag<int>([] { return 0; });
}

bool Opslag::Schrijfbaar() const
{
    const std::lock_guard slot(m_slot);
    return m_schrijfbaar;
}

std::string Opslag::Melding() const
{
    const std::lock_guard slot(m_slot);
    return m_melding;
}

VoortgangStand Opslag::Stand() const
{
    const std::lock_guard slot(m_slot);
    return {m_schrijfbaar, m_melding};
}

// [SECTION] The worker's own steps ---------------------------------------------------------------

bool Opslag::Voer(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Opslag::Sluit()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

namespace {

// Opens `pad` as the record: the file is read, checked and, when new, given its table.
Uitkomst Begin(sqlite3*& db, const std::string& pad)
{
    if (sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr)
        != SQLITE_OK)
        return Uitkomst::NietSchrijfbaar;
    if (sqlite3_db_readonly(db, "main") == 1) // a file or folder we may only read
        return Uitkomst::NietSchrijfbaar;
    sqlite3_busy_timeout(db, WachtOpAnderenMs);
    int versie = 0;
    {
        Stap lees(db, "PRAGMA user_version");
        const int rc = lees.Volgende();
        if (Onleesbaar(rc))
            return Uitkomst::Beschadigd;
        if (Vastgehouden(rc))
            return Uitkomst::Bezet;
        if (rc != SQLITE_ROW)
            return Uitkomst::NietSchrijfbaar;
        versie = sqlite3_column_int(*lees, 0);
    }
    if (versie > Opslag::Versie)
        return Uitkomst::Nieuwer;
    {
        // Switching to WAL needs the file to itself for a moment.  When another connection
        // holds it, SQLite does not wait but answers at once with the mode it keeps.
        Stap wal(db, "PRAGMA journal_mode=WAL");
        const int rc = wal.Volgende();
        if (Onleesbaar(rc))
            return Uitkomst::Beschadigd;
        if (Vastgehouden(rc) || (rc == SQLITE_ROW && wal.Kolom(0) != "wal"))
            return Uitkomst::Bezet;
        if (rc != SQLITE_ROW)
            return Uitkomst::NietSchrijfbaar;
    }
    // Committed in the WAL is kept when the process dies; only a power cut may lose the last.
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    {
        Stap controle(db, "PRAGMA quick_check");
        const int rc = controle.Volgende();
        if (Onleesbaar(rc) || (rc == SQLITE_ROW && controle.Kolom(0) != "ok"))
            return Uitkomst::Beschadigd;
        if (Vastgehouden(rc))
            return Uitkomst::Bezet;
        if (rc != SQLITE_ROW)
            return Uitkomst::NietSchrijfbaar;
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
        return Onleesbaar(rc)     ? Uitkomst::Beschadigd
               : Vastgehouden(rc) ? Uitkomst::Bezet
                                  : Uitkomst::NietSchrijfbaar;
    }
    return Uitkomst::Goed;
}

// Begin, tried again while another Tintavo opening the same file holds it (two started at
// once), for as long as a write waits for one; then the file counts as not writable.
Uitkomst BeginWachtend(sqlite3*& db, const std::string& pad)
{
    const auto tot = std::chrono::steady_clock::now() + std::chrono::milliseconds(WachtOpAnderenMs);
    for (;;) {
        const Uitkomst uitkomst = Begin(db, pad);
        if (uitkomst != Uitkomst::Bezet)
            return uitkomst;
        sqlite3_close_v2(db);
        db = nullptr;
        if (std::chrono::steady_clock::now() >= tot)
            return Uitkomst::NietSchrijfbaar;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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
    for (const char* deel : {"-wal", "-shm"}) {
        const fs::path bij = fs::path(pad.string() + deel);
        if (fs::exists(bij, fout))
            fs::rename(bij, fs::path(doel.string() + deel), fout);
    }
    return doel.filename().string();
}

} // namespace

void Opslag::Openen()
{
    std::error_code fout;
    const fs::path pad(m_pad);
    fs::create_directories(pad.parent_path(), fout);
    Uitkomst uitkomst = fout ? Uitkomst::NietSchrijfbaar : BeginWachtend(m_db, m_pad);
    std::string melding;
    if (uitkomst == Uitkomst::Beschadigd || uitkomst == Uitkomst::Nieuwer) {
        Sluit();
        const bool nieuwer = uitkomst == Uitkomst::Nieuwer;
        const std::string naam = Opzij(pad, nieuwer ? "nieuwere-versie" : "beschadigd");
        if (naam.empty()) {
            uitkomst = Uitkomst::NietSchrijfbaar;
        } else {
            melding = std::string(nieuwer ? "Het bestand met de antwoorden komt van een nieuwere Tintavo."
                                          : "Het bestand met de antwoorden was beschadigd.")
                      + " Het is apart gezet als \"" + naam
                      + "\"; de antwoorden worden vanaf nu in een nieuw bestand bewaard.";
            uitkomst = BeginWachtend(m_db, m_pad);
        }
    }
    if (uitkomst != Uitkomst::Goed) {
        Sluit();
        melding = "De antwoorden worden niet bewaard: Tintavo kan niet schrijven in de map \""
                  + pad.parent_path().string() + "\". Spelen gaat gewoon door.";
    }
    {
        const std::lock_guard slot(m_slot);
        m_schrijfbaar = uitkomst == Uitkomst::Goed;
        m_melding = melding;
    }
    if (!m_openGeprobeerd) {
        m_openGeprobeerd = true;
        for (const AntwoordRij& rij : std::exchange(m_voorOpenen, {}))
            SchrijfNu(rij);
    }
}

void Opslag::SchrijfNu(const AntwoordRij& rij)
{
    if (!m_openGeprobeerd) {
        m_voorOpenen.push_back(rij); // kept for the file, in order
        return;
    }
    if (!m_db)
        return;
    for (int poging = 0; poging < 3; ++poging) {
        Stap schrijf(m_db, "INSERT INTO antwoorden(tijd, kind, modus, gevraagd, gekozen, goed)"
                           " VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
        schrijf.Tekst(1, rij.tijd);
        schrijf.Tekst(2, rij.kind);
        schrijf.Tekst(3, rij.modus);
        schrijf.Tekst(4, rij.gevraagd);
        schrijf.Tekst(5, rij.gekozen);
        sqlite3_bind_int(*schrijf, 6, rij.goed ? 1 : 0);
        const int rc = schrijf.Volgende();
        if (rc == SQLITE_DONE)
            return;
        if (Onleesbaar(rc)) {
            // Damaged under our hands: set aside, begin afresh and keep this answer there.
            Sluit();
            Openen();
            if (!m_db)
                return;
        }
        // SQLITE_BUSY after the busy timeout: another Tintavo held the file; try again.
    }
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

std::vector<AntwoordRij> Opslag::LeesNu(const std::string& kind, int hoeveel)
{
    {
        std::vector<AntwoordRij> rijen;
        if (!m_db)
            return rijen;
        Stap lees(m_db, "SELECT * FROM (SELECT id, tijd, kind, modus, gevraagd, gekozen, goed,"
                        " date(tijd, 'localtime') FROM antwoorden WHERE kind = ?1 ORDER BY id DESC LIMIT ?2)"
                        " ORDER BY id");
        lees.Tekst(1, kind);
        sqlite3_bind_int(*lees, 2, hoeveel);
        while (lees.Volgende() == SQLITE_ROW) {
            AntwoordRij r;
            r.id = sqlite3_column_int64(*lees, 0);
            r.tijd = lees.Kolom(1);
            r.kind = lees.Kolom(2);
            r.modus = lees.Kolom(3);
            r.gevraagd = lees.Kolom(4);
            r.gekozen = lees.Kolom(5);
            r.goed = sqlite3_column_int(*lees, 6) != 0;
            r.dag = lees.Kolom(7);
            rijen.push_back(std::move(r));
        }
        return rijen;
    }
}

void Opslag::Vergeet(const std::string& kind)
{
    Vraag<int>([this, kind] {
        if (!m_db)
            return 0;
        Stap weg(m_db, "DELETE FROM antwoorden WHERE kind = ?1");
        weg.Tekst(1, kind);
        return weg.Volgende();
    });
}

void Opslag::Hernoem(const std::string& oud, const std::string& nieuw)
{
    Vraag<int>([this, oud, nieuw] {
        if (!m_db)
            return 0;
        Stap zet(m_db, "UPDATE antwoorden SET kind = ?2 WHERE kind = ?1");
        zet.Tekst(1, oud);
        zet.Tekst(2, nieuw);
        return zet.Volgende();
    });
}

} // namespace tintavo
