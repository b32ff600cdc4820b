// A connection to the shared record's PostgreSQL server through libpq, as Tintavo and
// tintavo-klas make it, and what the adult is told when it cannot be made.
//
// The line the adult pastes into "Gedeelde opslag" is libpq's own: "host=... dbname=... user=..."
// or a postgresql:// URI, or "service=NAAM" for a pg_service.conf entry.  The password is never
// in it: libpq reads it from ~/.pgpass (or PGPASSFILE) or from the service.  Where the line does
// not say otherwise, a connection is made with
//   connect_timeout=5          a server away holds nobody longer than that
//   sslmode=prefer             TLS when the server offers it (a school network sets require)
//   keepalives, tcp_user_timeout=10000
//                              a connection whose network went away is noticed within seconds
//   application_name=tintavo
// libpq is loaded when the first connection is made (laatpq.cpp), not when the program starts.
#pragma once

#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tintavo::gedeeld {

// Why a line or a connection cannot be used.
enum class Waarom {
    Goed,
    OngeldigeRegel, // the line is not libpq's, or it holds a password
    GeenServer,     // the server's name is not known
    Onbereikbaar,   // nothing answers there, or not in time
    Wachtwoord,     // the password is wrong, or none was found for this server
    GeenToegang,    // the server refuses this user or database
    NietOpgezet,    // the database has no Tintavo schema
    AndereVersie,   // its schema is older or newer than this Tintavo's
    Fout,           // anything else the server or libpq reported
};

// Nothing when `regel` can be used, else why not, in the adult's language.
std::optional<std::string> KeurRegel(const std::string& regel);

// One result of a statement; cleared when it goes.
class Uitslag {
public:
    explicit Uitslag(PGresult* r = nullptr) : m_r(r) {}
    bool Goed() const; // PGRES_COMMAND_OK or PGRES_TUPLES_OK
    int Rijen() const;
    std::string Veld(int rij, int kolom) const;
    bool Leeg(int rij, int kolom) const;
    std::string Sqlstate() const; // "23505", empty when there is none
    std::string Fout() const;     // the server's message
    PGresult* operator*() const { return m_r.get(); }

private:
    struct Weg {
        void operator()(PGresult* r) const;
    };
    std::unique_ptr<PGresult, Weg> m_r;
};

class Verbinding {
public:
    Verbinding() = default;
    Verbinding(Verbinding&&) noexcept = default;
    Verbinding& operator=(Verbinding&&) noexcept = default;

    // Connects with `regel` (KeurRegel first), within connect_timeout, and, with `keurSchema`,
    // reads the schema's version: Goed only when it is SchemaVersie.  Returns why not.
    Waarom Maak(const std::string& regel, bool keurSchema = true);
    bool Open() const;
    void Sluit();
    PGconn* operator*() const { return m_c.get(); }

    // Runs one statement with text parameters.
    Uitslag Voer(const std::string& sql, const std::vector<std::string>& parameters = {}) const;
    // Runs statements without parameters (several, separated by semicolons); true when all ran.
    bool VoerUit(const std::string& sql, std::string* fout = nullptr) const;

    // What went wrong with the last Maak, for the adult, in their language; empty after Goed.
    const std::string& Melding() const { return m_melding; }
    // "school-server:5432", or the socket's folder: where the line leads, for messages.
    const std::string& Waar() const { return m_waar; }
    // The schema version found by the last Maak; 0 when none was read.
    int GevondenVersie() const { return m_versie; }

private:
    struct Weg {
        void operator()(PGconn* c) const;
    };
    std::unique_ptr<PGconn, Weg> m_c;
    std::string m_melding;
    std::string m_waar;
    int m_versie = 0;
};

} // namespace tintavo::gedeeld
