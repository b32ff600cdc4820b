// The record of answers on disk (the port Voortgang): one SQLite file, voortgang.db, that any
// SQLite tool can read.
//
// The file holds the table antwoorden(id, tijd, kind, modus, gevraagd, gekozen, goed) and its
// schema version in PRAGMA user_version.  One worker thread owns the connections of this
// process: every call below hands it a task and returns, so the caller (the window) never waits
// on the disk.  The file is in WAL mode, each answer its own transaction, committed as soon as
// the worker takes it (well under a second after the press): a process killed at any moment,
// even with SIGKILL, keeps every answer committed before.
//
// Answers and the changes asked of the record (forgetting a child, renaming one) are kept in
// order in a queue of the worker and taken from it once the file has them.  When the file
// cannot take them now (another program holds it locked, the disk is full, a write fails), they
// wait there, in order, and the worker tries again every few hundred milliseconds in between its
// other tasks; a read meanwhile sees the file with the waiting changes laid over it.  At most
// MaxWachtend answers wait; an answer beyond that is not kept, and counted.  A record that
// could not be opened because it was locked or the disk was full is opened again the same way.
// Only when the program ends are waiting answers given up, after a last few tries.
//
// Before anything is written to an existing file it is read and checked on a read-only
// connection.  A file that cannot be read as the record (not a database, damaged, written by a
// newer Tintavo) is moved aside exactly as found under a name that says so, never deleted, and
// a fresh one is begun.  A folder that cannot be written leaves the record off (answers are not
// kept), but a record already in it is still read.  Stand() says what happened, in Dutch, for
// the adult, and how many answers wait.
//
// For a school's shared record (gedeeldeopslag.h) the file is also the outbox: with ZetGedeeld
// on, it keeps in two tables of its own what the server still lacks, so that nothing is lost
// when the program or the network goes.  gedeeld holds how far the rows were sent (`verzonden`,
// a row id), the server they went to, the highest row id ever given and the file's own id;
// gedeeld_wijzigingen the changes to the group (a child forgotten, renamed, added, removed, a
// picture chosen), each with the last row id before it, so that the server gets rows and
// changes in the order they were made here.  Row ids are never given twice while it is on: a
// row is known to the server by this file's id and its row id.  With it off the file is as
// above.
#pragma once

#include "poorten.h"
#include "voortgang.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace tintavo {

class Opslag final : public Voortgang {
public:
    // The schema this program writes; a file with a higher user_version is a newer one's.
    static constexpr int Versie = 1;
    // How many answers wait in memory at most for a file that cannot take them.
    static constexpr int MaxWachtend = 10000;

    // Nothing is opened yet: Open() does that.
    explicit Opslag(std::string pad);
    // Writes what still waits (trying for a few seconds at most), then closes the file.
    ~Opslag() override;
    Opslag(const Opslag&) = delete;
    Opslag& operator=(const Opslag&) = delete;

    // Opens (or begins) the file on the worker thread, once; returns at once.  Rows given
    // before are kept in order and written once it is open.
    void Open();

    // Queues one row; the worker writes it at once, or as soon as the file takes it.  id is
    // given by the file; tijd, when empty, is now.  Returns at once.
    void Schrijf(AntwoordRij rij) override;

    // Blocks until every task queued before has run (Open included, when it was asked for).
    // Changes that wait for the file may still wait.
    void Wacht();

    // One child's rows, oldest first, with dag their local date.  Blocks for the read.
    std::vector<AntwoordRij> Rijen(const std::string& kind);
    // The last `hoeveel` rows of one child, oldest first: enough for the question weights.
    std::vector<AntwoordRij> LaatsteRijen(const std::string& kind, int hoeveel);
    // The same, handed to `dan` on the worker thread when read, without waiting for it.
    void LeesLaatste(const std::string& kind, int hoeveel,
                     std::function<void(std::vector<AntwoordRij>)> dan) override;
    // The rows of every child of `kinderen` in one pass over the file, each child's as
    // LeesLaatste gives them but for dag, left empty (the group's view shows no days): handed to
    // `dan` on the worker thread when read.
    void LeesGroep(const std::vector<std::string>& kinderen,
                   std::function<void(std::vector<std::vector<AntwoordRij>>)> dan) override;
    // Removes every row of a child; renames a child's rows.  Return at once, as Schrijf.
    void Vergeet(const std::string& kind) override;
    void Hernoem(const std::string& oud, const std::string& nieuw) override;

    // Schrijfbaar: the answers given from now on are kept (written, or waiting for the file).
    // Melding: what the adult should know about the record, in Dutch; empty when all is well.
    bool Schrijfbaar() const;
    std::string Melding() const;
    // Cheap: no disk, from any thread.
    VoortgangStand Stand() const override;
    const std::string& Pad() const { return m_pad; }

    // "2026-12-15T10:04:05.123Z": now, in UTC; later than every earlier call in this run.
    static std::string Nu();

    // [The outbox of the shared record] ---------------------------------------------------------
    // Keeps the outbox from now on, for the shared record named `server`; empty turns it off.
    // When `server` is another than the file last sent to, every row is sent again.  Returns at
    // once, as Schrijf.
    void ZetGedeeld(std::string server);
    // A change to the group for the shared record, kept in order with the answers: soort
    // "voeg" (kind, waarde its picture), "verwijder" (kind) or "plaatje" (kind, waarde).
    // Nothing when the outbox is off.
    void Groep(std::string soort, std::string kind, std::string waarde);

    struct Groepswijziging {
        long long nr = 0;
        std::string soort; // also "vergeet" and "hernoem" (waarde the new name)
        std::string kind;
        std::string waarde;
        std::string tijd; // when it was made here, as a row's tijd
    };
    // What the server lacks, oldest first: the next change, when it is due before any row not
    // yet sent, or else up to `hoeveel` rows (nieuweVraag filled in) with `tot`, the id to mark
    // once the server has them.
    struct Uitgaand {
        std::string bestand; // the file's own id: with a row's id, the row's identity
        long long verzonden = 0;
        long long tot = 0;
        std::vector<AntwoordRij> rijen;
        std::optional<Groepswijziging> wijziging;
        int wachtend = 0; // rows the server lacks in all
    };
    // Blocks for the read; nothing when the outbox is off or the file is not open.
    std::optional<Uitgaand> LeesUitgaand(int hoeveel);
    // Server `server` has committed every row up to `tot`; change `nr` is made there.  Block;
    // false when the file could not take the mark now (the rows are then sent again, and kept
    // once), or when the outbox is kept for another server by now (the adult changed the line
    // while a batch was on its way).
    bool Verzonden(long long tot, const std::string& server);
    bool Gedaan(long long nr, const std::string& server);
    // Every row after id `na`, waiting ones too, oldest first, dag left empty.  Blocks.
    std::vector<AntwoordRij> RijenNa(long long na);
    // The local date of a tijd as the file keeps it, "2026-12-15"; empty when it is no time.
    static std::string LokaleDag(const std::string& tijd);

private:
    // Why the changes wait: nothing, another holds the file, the disk is full, a write failed.
    enum class Vast { Niet, Bezet, Vol, Fout };
    // One change for the file: a row, or forgetting `kind`, or renaming `kind` to `nieuw`.
    struct Wijziging {
        enum class Soort { Rij, Vergeet, Hernoem, Groep, Gedeeld } soort = Soort::Rij;
        AntwoordRij rij;
        std::string kind;
        std::string nieuw;
        std::string groepssoort; // Groep: "voeg", "verwijder", "plaatje"
        std::string tijd;        // when it was asked, as a row's tijd: for the shared record
    };

    void Taak(std::function<void()> taak);
    template <typename T> T Vraag(std::function<T()> vraag);
    void Werk();
    bool Opnieuw() const;
    void Probeer();
    void Openen();
    void Sluit();
    void Voeg(Wijziging w);
    void Bewaar();
    int Pas(const Wijziging& w);
    int Noteer(const char* soort, const Wijziging& w, const std::string& waarde);
    bool MaakUitgaand();
    std::optional<Uitgaand> LeesUitgaandNu(int hoeveel);
    void Meld();
    std::vector<AntwoordRij> LeesNu(const std::string& kind, int hoeveel);
    std::vector<std::vector<AntwoordRij>> LeesGroepNu(const std::vector<std::string>& kinderen);
    std::optional<std::string> Wordt(std::string naam, std::size_t vanaf) const;

    const std::string m_pad;

    // The worker's alone.
    sqlite3* m_db = nullptr;
    bool m_openGeprobeerd = false;    // Openen has run
    bool m_openOpnieuw = false;       // it must run again: the file was held or the disk full
    bool m_gekeurd = false;           // the file was checked page by page in this run
    bool m_uit = false;               // the folder cannot be written: changes are not kept
    Vast m_vast = Vast::Niet;         // why the last try to write failed
    Vast m_openVast = Vast::Niet;     // why the last try to open failed
    std::deque<Wijziging> m_wachtrij; // in the order asked, not yet in the file
    int m_wachtendeRijen = 0;         // the rows among them
    int m_verloren = 0;               // answers not kept: more than MaxWachtend waited
    std::string m_meldingOpen;        // what opening found (set aside, not writable)
    std::string m_gedeeld;            // the shared record the outbox is kept for; empty: off
    std::chrono::steady_clock::time_point m_volgendePoging;

    mutable std::mutex m_slot;
    std::condition_variable m_wakker;
    std::deque<std::function<void()>> m_taken;
    bool m_stop = false;
    bool m_geopend = false;
    VoortgangStand m_stand; // what Meld last published
    std::thread m_werker;
};

} // namespace tintavo
