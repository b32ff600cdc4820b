// A school's shared record: every computer's answers in one PostgreSQL database, nothing lost
// when the network goes (the port Voortgang, over the computer's own record).
//
// Offline first.  Every answer and every change is written to the computer's own record
// (Opslag) exactly as without a shared record, and that record keeps what the server still
// lacks (its outbox, opslag.h).  A thread of this class's own, the forwarder, sends it on in the
// order it was made: rows in batches, each with its identity (the computer's id, the local
// file's id, the row's id), which the server keeps once (INSERT ... ON CONFLICT DO NOTHING), so a
// batch sent again after a crash or a cut connection adds nothing twice.  A row is marked as
// sent only after the server committed it.
//
// The server away (stopped, the network down, a wrong password, another schema version): play
// goes on, the outbox grows, and the forwarder tries again after 1, 2, 4 ... seconds, at most
// LangstePauze apart; Stand says since when the server has not been reached and why.  When it comes
// back the outbox drains in order.  A connection attempt is bounded (5 s); nothing here ever
// runs on the caller's thread but the local record's own calls, so the window never waits on
// the network.
//
// Reads: while the server is reached, a child's rows and the group's are the whole school's,
// read from the server with this computer's rows not yet sent laid over them; else the local
// record's alone, and Stand says so.
//
// The group: the children, their names and pictures, are kept on the server too.  A change made
// here goes through the outbox (Groep); every few seconds the forwarder reads the server's group
// and, when it changed and nothing of this computer's group waits to be sent, hands it to
// ZetBijGroep's callback, so a child added on one computer shows on the others within seconds.
#pragma once

#include "opslag.h"
#include "poorten.h"
#include "verbinding.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tintavo {

class GedeeldeOpslag final : public Voortgang {
public:
    // The name and picture key of each child, in the order they joined the group.
    using Kinderlijst = std::vector<std::pair<std::string, std::string>>;
    // How often the forwarder reads the server's group while it is reached.
    static constexpr auto GroepsPoll = std::chrono::seconds(5);
    // The longest pause between two attempts to reach the server: half a minute, so that a
    // server back after a long time away has every waiting answer within a minute.
    static constexpr auto LangstePauze = std::chrono::seconds(30);
    // Rows per batch sent.
    static constexpr int PerPartij = 500;

    // `lokaal` must outlive this.
    explicit GedeeldeOpslag(Opslag& lokaal);
    // Stops the forwarder; what it did not send stays in the local record's outbox.
    ~GedeeldeOpslag() override;
    GedeeldeOpslag(const GedeeldeOpslag&) = delete;
    GedeeldeOpslag& operator=(const GedeeldeOpslag&) = delete;

    // Called on the forwarder's thread with the server's group when it changed (see above), and
    // Groepsteller() as it was when the group was read: a change made here since then is not in
    // it yet.  Set before ZetRegel; once this returns, an earlier one is no longer called, so a
    // window that goes sets nullptr first.
    void ZetBijGroep(std::function<void(Kinderlijst, long long)> dan);
    // How many changes to the group were asked of this record so far.
    long long Groepsteller() const { return m_groepsteller.load(); }
    // For tests: called on the forwarder's thread after the server committed a batch of rows,
    // before the local record marks it sent.
    void ZetNaCommit(std::function<void()> dan);

    // The line of "Gedeelde opslag" (verbinding.h); empty turns the shared record off, and
    // every call goes to the local record alone.  `computer` is this computer's own id, kept in
    // its settings.  Returns at once.
    void ZetRegel(std::string regel, std::string computer);

    // Voortgang.
    void Schrijf(AntwoordRij rij) override;
    void LeesLaatste(const std::string& kind, int hoeveel,
                     std::function<void(std::vector<AntwoordRij>)> dan) override;
    // From the server: each child's rows of the last eight days and those of the last three
    // questions of each colour, with nieuweVraag: what the group's view shows, not every row.
    void LeesGroep(const std::vector<std::string>& kinderen,
                   std::function<void(std::vector<std::vector<AntwoordRij>>)> dan) override;
    void Vergeet(const std::string& kind) override;
    void Hernoem(const std::string& oud, const std::string& nieuw) override;
    VoortgangStand Stand() const override;

    // A change to the group for the server (Opslag::Groep).
    void Groep(std::string soort, std::string kind, std::string waarde);

    // Whether the server was reached at the last attempt.
    bool Bereikt() const { return m_bereikt.load(); }
    // Blocks until the outbox is empty on the server's side or `tot` has passed; for tests and
    // the bench.  True when it is.
    bool WachtTotVerzonden(std::chrono::milliseconds tot);

private:
    void Werk();
    void Duw(); // something new for the server: the forwarder wakes
    void Verbind();
    bool Stuur();
    bool StuurWijziging(const Opslag::Groepswijziging& w, const std::string& wie);
    void HaalGroep();
    void Verloren();
    void Taak(std::function<void()> taak);
    std::vector<AntwoordRij> LeesServer(const std::string& kind, int hoeveel, bool& gelukt);
    std::vector<std::vector<AntwoordRij>> LeesGroepServer(const std::vector<std::string>& kinderen,
                                                          bool& gelukt);

    Opslag& m_lokaal;

    // The forwarder's alone.
    gedeeld::Verbinding m_verbinding;
    std::string m_verbondenMet; // the line m_verbinding was made with
    Kinderlijst m_laatsteGroep;
    bool m_groepGegeven = false;
    long long m_gegevenTeller = 0; // Groepsteller() when it was last handed
    std::chrono::seconds m_pauze{1};
    std::chrono::steady_clock::time_point m_volgendePoging;
    std::chrono::steady_clock::time_point m_volgendeGroep;

    mutable std::mutex m_slot;
    std::condition_variable m_wakker;
    std::condition_variable m_leeg;
    std::deque<std::function<void()>> m_taken;
    std::string m_regel;
    std::string m_computer;
    bool m_geduwd = false; // something new for the server
    bool m_stop = false;
    std::mutex m_bijGroepSlot; // held while it is called
    std::function<void(Kinderlijst, long long)> m_bijGroep;
    std::function<void()> m_naCommit;
    // What Stand adds to the local record's: why and since when the server is not reached.
    std::string m_melding;
    std::string m_sinds; // local time of the first failed attempt in a row, "10:04"
    int m_wachtend = 0;  // rows the server lacks
    bool m_gedraineerd = false;
    std::atomic<bool> m_bereikt{false};
    std::atomic<long long> m_groepsteller{0};
    std::thread m_werker;
};

} // namespace tintavo
