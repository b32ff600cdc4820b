// The connection to the shared record; the contract is in verbinding.h.
#include "verbinding.h"

#include "schema.h"
#include "vertaling.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace tintavo::gedeeld {
namespace {

// The keywords Tintavo sets where the line does not.  sslmode is not among them: libpq's own
// default is prefer, and a service or PGSSLMODE that asks for more must keep it.
const std::pair<const char*, const char*> Standaarden[] = {
    {"connect_timeout", "5"},        {"keepalives", "1"},       {"keepalives_idle", "5"},
    {"keepalives_interval", "2"},    {"keepalives_count", "2"}, {"tcp_user_timeout", "10000"},
    {"application_name", "tintavo"},
};

// Takes null as an empty text. Line ends and spaces at the end go first, or the last line would be
// empty: "first\nsecond \n" becomes "first\nsecond" and then "second".
std::string ZonderRegeleinde(const char* tekst)
{
    std::string s = tekst ? tekst : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    // libpq's message may hold several lines (one per address tried): the last says most.
    const auto nl = s.rfind('\n');
    return nl == std::string::npos ? s : s.substr(nl + 1);
}

// The line's own keywords and values, or why it cannot be read.
std::optional<std::map<std::string, std::string>> Lees(const std::string& regel, std::string& fout)
{
    // On failure libpq allocates the message and the caller frees it, after the copy into `fout`.
    // It may stay null, which ZonderRegeleinde takes.
    char* bericht = nullptr;
    PQconninfoOption* opties = PQconninfoParse(regel.c_str(), &bericht);
    if (opties == nullptr) {
        fout = ZonderRegeleinde(bericht);
        PQfreemem(bericht);
        return std::nullopt;
    }
    std::map<std::string, std::string> gezet;
    // The array ends at a null keyword and lists each option libpq knows; `val` is null for those
    // the line does not set. Skipping these lets Maak see which defaults it may still fill in.
    for (const PQconninfoOption* o = opties; o->keyword != nullptr; ++o)
        if (o->val != nullptr)
            gezet[o->keyword] = o->val;
    PQconninfoFree(opties);
    return gezet;
}

// Whether `host` is a name no resolver knows (not: one that cannot be reached).
bool Onbekend(const std::string& host)
{
    // libpq takes a host that starts with '/' or '@' as a Unix socket, so there is no name to look
    // up.
    if (host.empty() || host.front() == '/' || host.front() == '@')
        return false;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* adressen = nullptr;
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &adressen);
    if (adressen)
        freeaddrinfo(adressen);
    // Only answers that say the name does not exist count. A resolver that fails for the moment
    // (EAI_AGAIN) gives false, so Maak goes on to Antwoordt instead of blaming the name.
    return rc == EAI_NONAME || rc == EAI_FAIL || rc == EAI_NODATA;
}

// Whether something accepts a TCP connection at host:port within `ms`: tells a server that
// refused us from one that is not there.
bool Antwoordt(const std::string& host, const std::string& poort, int ms)
{
    if (host.empty() || host.front() == '/' || host.front() == '@')
        return false;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* adressen = nullptr;
    // An empty port means 5432, PostgreSQL's usual one.
    if (getaddrinfo(host.c_str(), poort.empty() ? "5432" : poort.c_str(), &hints, &adressen) != 0)
        return false;
    bool ja = false;
    // Tries the addresses in turn and stops at the first that accepts. `ms` holds for each
    // address: with two silent ones and 2000 ms this takes up to four seconds.
    for (const addrinfo* a = adressen; a != nullptr && !ja; a = a->ai_next) {
        // Non-blocking, so that connect returns at once and poll below sets the limit instead of
        // the system's much longer one.
        const int s = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0)
            continue;
        if (connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            ja = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            int fout = 0;
            socklen_t lengte = sizeof fout;
            // A refused connection makes the socket writable too, so poll alone proves nothing:
            // SO_ERROR must be 0 as well. On a timeout poll returns 0 and the answer is no.
            ja =
                poll(&p, 1, ms) == 1 && getsockopt(s, SOL_SOCKET, SO_ERROR, &fout, &lengte) == 0 && fout == 0;
        }
        close(s);
    }
    freeaddrinfo(adressen);
    return ja;
}

} // namespace

std::optional<std::string> KeurRegel(const std::string& regel)
{
    std::string fout;
    const auto gezet = Lees(regel, fout);
    if (!gezet)
        return Vul(Vertaal("Gedeeld", "De regel voor de gedeelde opslag is niet te lezen: %1"), {fout});
    if (gezet->count("password") != 0)
        return Vertaal("Gedeeld", "Een wachtwoord hoort niet in deze regel. Tintavo leest het uit ~/.pgpass; "
                                  "zet het daar met \"tintavo-klas wachtwoord\".");
    return std::nullopt;
}

void Uitslag::Weg::operator()(PGresult* r) const
{
    PQclear(r);
}

// PGRES_TUPLES_OK covers a query that found no rows, so true does not mean there is a row to read.
// Without a result libpq reports a fatal error, and this is false.
bool Uitslag::Goed() const
{
    const ExecStatusType s = PQresultStatus(m_r.get());
    return m_r && (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK);
}

int Uitslag::Rijen() const
{
    return m_r ? PQntuples(m_r.get()) : 0;
}

// A copy, so it outlives the result. NULL and an empty text both come out as ""; Leeg tells them
// apart.
std::string Uitslag::Veld(int rij, int kolom) const
{
    const char* v = m_r ? PQgetvalue(m_r.get(), rij, kolom) : nullptr;
    return v ? v : "";
}

bool Uitslag::Leeg(int rij, int kolom) const
{
    return !m_r || PQgetisnull(m_r.get(), rij, kolom) != 0;
}

// The five-character code by which Maak tells one server error from another without reading its
// text, which depends on the server's language. Empty when the result carries none.
std::string Uitslag::Sqlstate() const
{
    const char* s = m_r ? PQresultErrorField(m_r.get(), PG_DIAG_SQLSTATE) : nullptr;
    return s ? s : "";
}

std::string Uitslag::Fout() const
{
    return m_r ? ZonderRegeleinde(PQresultErrorMessage(m_r.get())) : std::string();
}

// Also needed for an attempt that failed: libpq still hands back an object then, and only PQfinish
// frees it.
void Verbinding::Weg::operator()(PGconn* c) const
{
    PQfinish(c);
}

// PQstatus gives the last state libpq knows and sends nothing, so a server that has gone away
// shows only after a statement failed.
bool Verbinding::Open() const
{
    return m_c && PQstatus(m_c.get()) == CONNECTION_OK;
}

// Leaves m_melding, m_waar and m_versie as they are, so the reason for a failed Maak can still be
// read after the connection is closed.
void Verbinding::Sluit()
{
    m_c.reset();
}

// The values travel apart from the SQL as text, for $1, $2 and so on, so they need no quoting. The
// pointers lean on `parameters`, which outlives this blocking call. The server infers the types,
// and the final 0 asks for text results, which Veld reads.
Uitslag Verbinding::Voer(const std::string& sql, const std::vector<std::string>& parameters) const
{
    std::vector<const char*> waarden;
    waarden.reserve(parameters.size());
    for (const std::string& p : parameters)
        waarden.push_back(p.c_str());
    return Uitslag(PQexecParams(m_c.get(), sql.c_str(), static_cast<int>(waarden.size()), nullptr,
                                waarden.data(), nullptr, nullptr, 0));
}

// Unlike Voer this takes several statements in one string, as PQexec allows, but no parameters.
// When the failed call left no text in a result, the connection's own message is used.
bool Verbinding::VoerUit(const std::string& sql, std::string* fout) const
{
    const Uitslag u(PQexec(m_c.get(), sql.c_str()));
    if (!u.Goed() && fout != nullptr)
        *fout = u.Fout().empty() ? ZonderRegeleinde(PQerrorMessage(m_c.get())) : u.Fout();
    return u.Goed();
}

// Closes the old connection, checks the line, connects, then compares the schema version. On each
// failure past the line check the connection is closed again, so Open is true only after Goed.
// With keurSchema false it stops once connected and m_versie stays 0, which allows work on a
// database that has no tables yet.
Waarom Verbinding::Maak(const std::string& regel, bool keurSchema)
{
    Sluit();
    m_versie = 0;
    m_waar.clear();
    m_melding.clear();
    if (const auto fout = KeurRegel(regel)) {
        m_melding = *fout;
        return Waarom::OngeldigeRegel;
    }
    std::string leesfout;
    auto gezet = Lees(regel, leesfout).value_or(std::map<std::string, std::string>{});
    // emplace leaves a key that is already there, so the line wins: with connect_timeout=20 in it,
    // 20 stays and the default 5 is dropped.
    for (const auto& [sleutel, waarde] : Standaarden)
        gezet.emplace(sleutel, waarde);
    std::vector<const char*> sleutels;
    std::vector<const char*> waarden;
    for (const auto& [sleutel, waarde] : gezet) {
        // These pointers lean on the strings in `gezet`, which must not change until
        // PQconnectdbParams has returned.
        sleutels.push_back(sleutel.c_str());
        waarden.push_back(waarde.c_str());
    }
    // libpq reads both arrays up to a null keyword. The 0 in the call below makes it take dbname
    // as a plain name and not as a connection string to expand.
    sleutels.push_back(nullptr);
    waarden.push_back(nullptr);
    m_c.reset(PQconnectdbParams(sleutels.data(), waarden.data(), 0));

    const char* host = m_c ? PQhost(m_c.get()) : nullptr;
    const char* poort = m_c ? PQport(m_c.get()) : nullptr;
    const std::string h = host ? host : "";
    const std::string p = poort ? poort : "";
    // For the messages: host "school" with port 5433 gives "school:5433", a socket directory stays
    // without its port, and no host becomes "localhost".
    m_waar = h.empty() ? std::string("localhost") : h;
    if (!p.empty() && !h.empty() && h.front() != '/')
        m_waar += ":" + p;

    // The order of the cases matters. What libpq knows about the password is asked first, as it
    // needs no network. Then the name is looked up, because Antwoordt also fails on an unknown
    // name and would report it as a silent server. What is left is a server that answers but
    // refuses, or a socket, and there libpq's own text is shown.
    if (!Open()) {
        const std::string libpq = m_c ? ZonderRegeleinde(PQerrorMessage(m_c.get())) : std::string();
        Waarom waarom = Waarom::Fout;
        if (!m_c) {
            // libpq could not be loaded, or had no memory left
            m_melding = Vul(Vertaal("Gedeeld", "De gedeelde opslag op %1 gaf een fout: %2"), {m_waar, libpq});
        } else if (PQconnectionNeedsPassword(m_c.get()) != 0) {
            waarom = Waarom::Wachtwoord;
            m_melding =
                Vul(Vertaal("Gedeeld", "Er is geen wachtwoord voor de gedeelde opslag op %1 gevonden. Zet "
                                       "het in ~/.pgpass met \"tintavo-klas wachtwoord\"."),
                    {m_waar});
        } else if (PQconnectionUsedPassword(m_c.get()) != 0) {
            waarom = Waarom::Wachtwoord;
            m_melding =
                Vul(Vertaal("Gedeeld", "De server van de gedeelde opslag op %1 weigert het wachtwoord. "
                                       "Zet het juiste in ~/.pgpass met \"tintavo-klas wachtwoord\"."),
                    {m_waar});
        } else if (Onbekend(h)) {
            waarom = Waarom::GeenServer;
            m_melding =
                Vul(Vertaal("Gedeeld", "De server \"%1\" van de gedeelde opslag is niet gevonden. Kijk de "
                                       "naam na in \"Gedeelde opslag\"."),
                    {h});
        } else if (!h.empty() && h.front() != '/' && !Antwoordt(h, p, 2000)) {
            waarom = Waarom::Onbereikbaar;
            m_melding =
                Vul(Vertaal("Gedeeld", "De server van de gedeelde opslag op %1 antwoordt niet."), {m_waar});
        } else {
            waarom = Waarom::GeenToegang;
            m_melding =
                Vul(Vertaal("Gedeeld", "De server van de gedeelde opslag op %1 laat deze computer niet "
                                       "toe: %2"),
                    {m_waar, libpq});
        }
        // Only now, since the cases above still question m_c; the message already holds its own
        // copy of the text.
        Sluit();
        return waarom;
    }
    if (!keurSchema) {
        m_melding.clear();
        return Waarom::Goed;
    }
    const Uitslag versie = Voer("SELECT versie FROM tintavo.versie");
    if (!versie.Goed() || versie.Rijen() != 1) {
        const std::string staat = versie.Sqlstate();
        Waarom waarom = Waarom::Fout;
        // PostgreSQL's codes for a missing table and a missing schema; a versie table without a
        // row counts as not set up as well. 42501 below means the role lacks the right to read it.
        if (staat == "42P01" || staat == "3F000" || (versie.Goed() && versie.Rijen() == 0)) {
            waarom = Waarom::NietOpgezet;
            m_melding =
                Vul(Vertaal("Gedeeld", "De database van de gedeelde opslag op %1 is nog niet opgezet: voer "
                                       "daar \"tintavo-klas opzetten\" uit."),
                    {m_waar});
        } else if (staat == "42501") {
            waarom = Waarom::GeenToegang;
            m_melding =
                Vul(Vertaal("Gedeeld", "De server van de gedeelde opslag op %1 laat deze computer niet "
                                       "toe: %2"),
                    {m_waar, versie.Fout()});
        } else {
            m_melding =
                Vul(Vertaal("Gedeeld", "De gedeelde opslag op %1 gaf een fout: %2"), {m_waar, versie.Fout()});
        }
        Sluit();
        return waarom;
    }
    // Kept when the versions differ, although the connection is closed. Higher and lower are both
    // refused: with SchemaVersie 1, a server at 2 gives AndereVersie and nothing is written to it.
    m_versie = std::atoi(versie.Veld(0, 0).c_str());
    if (m_versie != SchemaVersie) {
        m_melding =
            Vul(Vertaal("Gedeeld", "De gedeelde opslag op %1 heeft schemaversie %2; deze Tintavo kent "
                                   "versie %3. Er wordt niets naar geschreven: werk Tintavo of de gedeelde "
                                   "opslag bij."),
                {m_waar, std::to_string(m_versie), std::to_string(SchemaVersie)});
        Sluit();
        return Waarom::AndereVersie;
    }
    m_melding.clear();
    return Waarom::Goed;
}

} // namespace tintavo::gedeeld
