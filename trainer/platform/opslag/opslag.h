// The record of answers on disk (the port Voortgang): one SQLite file, voortgang.db, that any
// SQLite tool can read.
//
// The file holds the table antwoorden(id, tijd, kind, modus, gevraagd, gekozen, goed) and its
// schema version in PRAGMA user_version.  One worker thread owns the one connection of this
// process: every call below hands it a task, so the caller (the window) never waits on the
// disk to keep an answer.  The file is in WAL mode, each answer its own transaction, committed
// as soon as the worker takes it (well under a second after the press): a process killed at
// any moment, even with SIGKILL, keeps every answer committed before.  A busy timeout lets
// several Tintavo processes on one account write to the same file.
//
// A file that cannot be read as the record (not a database, damaged, written by a newer
// Tintavo) is moved aside under a name that says so, never deleted, and a fresh one is
// begun; a folder that cannot be written leaves the record off.  Either way Melding() says
// what happened, in Dutch, for the adult.
#pragma once

#include "poorten.h"
#include "voortgang.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace tintavo {

class Opslag final : public Voortgang {
public:
    // The schema this program writes; a file with a higher user_version is a newer one's.
    static constexpr int Versie = 1;

    // Nothing is opened yet: Open() does that.
    explicit Opslag(std::string pad);
    // Writes what is still queued, then closes the file.
    ~Opslag() override;
    Opslag(const Opslag&) = delete;
    Opslag& operator=(const Opslag&) = delete;

    // Opens (or begins) the file on the worker thread, once; returns at once.  Rows given
    // before are kept in order and written once it is open.
    void Open();

    // Queues one row; the worker writes it at once.  id is given by the file; tijd, when
    // empty, is now.  Returns at once.
    void Schrijf(AntwoordRij rij) override;

    // Blocks until every task queued before has run (Open included, when it was asked for).
    void Wacht();

    // One child's rows, oldest first, with dag their local date.  Blocks for the read.
    std::vector<AntwoordRij> Rijen(const std::string& kind);
    // The last `hoeveel` rows of one child, oldest first: enough for the question weights.
    std::vector<AntwoordRij> LaatsteRijen(const std::string& kind, int hoeveel);
    // The same, handed to `dan` on the worker thread when read, without waiting for it.
    void LeesLaatste(const std::string& kind, int hoeveel,
                     std::function<void(std::vector<AntwoordRij>)> dan) override;
    // Removes every row of a child; renames a child's rows.  Block until done.
    void Vergeet(const std::string& kind) override;
    void Hernoem(const std::string& oud, const std::string& nieuw) override;

    // True once the file is open and takes rows.  Melding: what the adult should know about
    // the record, in Dutch; empty when all is well.
    bool Schrijfbaar() const;
    std::string Melding() const;
    VoortgangStand Stand() const override;
    const std::string& Pad() const { return m_pad; }

    // "2026-12-15T10:04:05.123Z": now, in UTC.
    static std::string Nu();

private:
    void Taak(std::function<void()> taak);
    template <typename T> T Vraag(std::function<T()> vraag);
    void Werk();
    void Openen();
    void Sluit();
    bool Voer(const char* sql);
    void SchrijfNu(const AntwoordRij& rij);
    std::vector<AntwoordRij> LeesNu(const std::string& kind, int hoeveel);

    const std::string m_pad;
    sqlite3* m_db = nullptr;               // the worker's alone
    bool m_openGeprobeerd = false;         // the worker's alone: Openen has run
    std::vector<AntwoordRij> m_voorOpenen; // the worker's alone: rows given before Open

    mutable std::mutex m_slot;
    std::condition_variable m_wakker;
    std::deque<std::function<void()>> m_taken;
    bool m_stop = false;
    bool m_geopend = false;
    bool m_schrijfbaar = false;
    std::string m_melding;
    std::thread m_werker;
};

} // namespace tintavo
