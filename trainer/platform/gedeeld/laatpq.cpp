// libpq, loaded when the first connection to the shared record is made instead of when the
// program starts (laatladen.h says how).
//
// Most computers never have a shared record; linked the usual way, libpq and what it brings
// (OpenSSL, Kerberos, LDAP) would be loaded before the window's first frame all the same.  So
// tintavo_gedeeld does not link libpq: the functions it calls are defined here and handed on to
// libpq.so.5.  Should the library be missing, PQconnectdbParams gives no connection, which the
// forwarder treats as a server it cannot reach.
#include "laatladen.h"

#include <libpq-fe.h>

namespace {

// Function pointers into libpq, one for each function the extern "C" part below hands on. The
// loader is given this type as a template argument: Bibliotheek names the library and Vul pairs
// each pointer with its symbol. A pointer that stays null means the function is not there, and the
// wrapper of that name then answers with its own fallback. A new libpq call needs a field here, a
// line in Vul and a wrapper.
struct Pq {
    static constexpr const char* Bibliotheek = "libpq.so.5";
    // decltype takes the signature from libpq-fe.h without calling anything, so a pointer cannot
    // drift from the header's declaration. The same holds for the fields below.
    decltype(&::PQconnectdbParams) connectdbParams = nullptr;
    decltype(&::PQfinish) finish = nullptr;
    decltype(&::PQstatus) status = nullptr;
    decltype(&::PQerrorMessage) errorMessage = nullptr;
    decltype(&::PQhost) host = nullptr;
    decltype(&::PQport) port = nullptr;
    decltype(&::PQconnectionNeedsPassword) connectionNeedsPassword = nullptr;
    decltype(&::PQconnectionUsedPassword) connectionUsedPassword = nullptr;
    decltype(&::PQsslInUse) sslInUse = nullptr;
    decltype(&::PQexec) exec = nullptr;
    decltype(&::PQexecParams) execParams = nullptr;
    decltype(&::PQresultStatus) resultStatus = nullptr;
    decltype(&::PQresultErrorMessage) resultErrorMessage = nullptr;
    decltype(&::PQresultErrorField) resultErrorField = nullptr;
    decltype(&::PQntuples) ntuples = nullptr;
    decltype(&::PQcmdTuples) cmdTuples = nullptr;
    decltype(&::PQgetvalue) getvalue = nullptr;
    decltype(&::PQgetisnull) getisnull = nullptr;
    decltype(&::PQclear) clear = nullptr;
    decltype(&::PQconninfoParse) conninfoParse = nullptr;
    decltype(&::PQconninfoFree) conninfoFree = nullptr;
    decltype(&::PQfreemem) freemem = nullptr;

    // `zoek` is called with a pointer to fill and the symbol's exact name. The names are plain
    // strings the compiler does not check against the fields, so a field and its string must be
    // kept in step by hand.
    template <typename Zoek> void Vul(Zoek zoek)
    {
        zoek(connectdbParams, "PQconnectdbParams");
        zoek(finish, "PQfinish");
        zoek(status, "PQstatus");
        zoek(errorMessage, "PQerrorMessage");
        zoek(host, "PQhost");
        zoek(port, "PQport");
        zoek(connectionNeedsPassword, "PQconnectionNeedsPassword");
        zoek(connectionUsedPassword, "PQconnectionUsedPassword");
        zoek(sslInUse, "PQsslInUse");
        zoek(exec, "PQexec");
        zoek(execParams, "PQexecParams");
        zoek(resultStatus, "PQresultStatus");
        zoek(resultErrorMessage, "PQresultErrorMessage");
        zoek(resultErrorField, "PQresultErrorField");
        zoek(ntuples, "PQntuples");
        zoek(cmdTuples, "PQcmdTuples");
        zoek(getvalue, "PQgetvalue");
        zoek(getisnull, "PQgetisnull");
        zoek(clear, "PQclear");
        zoek(conninfoParse, "PQconninfoParse");
        zoek(conninfoFree, "PQconninfoFree");
        zoek(freemem, "PQfreemem");
    }
};

// Each wrapper below comes through here, the parsing of a line included, so KeurRegel in
// verbinding.cpp already reaches the loader before any connection is tried.
const Pq& Laad()
{
    return tintavo::laatladen::Geladen<Pq>();
}

} // namespace

extern "C" {

// These definitions carry libpq's own names and C linkage, so callers include libpq-fe.h and call
// as usual. Null is also what libpq itself returns when it has no memory for a connection, so
// callers need one check for both.
PGconn* PQconnectdbParams(const char* const* sleutels, const char* const* waarden, int uitbreiden)
{
    const Pq& pq = Laad();
    return pq.connectdbParams != nullptr ? pq.connectdbParams(sleutels, waarden, uitbreiden) : nullptr;
}

void PQfinish(PGconn* c)
{
    const Pq& pq = Laad();
    if (pq.finish != nullptr)
        pq.finish(c);
}

// CONNECTION_BAD as the fallback keeps Verbinding::Open false: without the library no connection
// can pass for an open one.
ConnStatusType PQstatus(const PGconn* c)
{
    const Pq& pq = Laad();
    return pq.status != nullptr ? pq.status(c) : CONNECTION_BAD;
}

// May give null, as may PQhost, PQport and the two error texts of a result below; the callers in
// verbinding.cpp turn null into an empty string.
char* PQerrorMessage(const PGconn* c)
{
    const Pq& pq = Laad();
    return pq.errorMessage != nullptr ? pq.errorMessage(c) : nullptr;
}

char* PQhost(const PGconn* c)
{
    const Pq& pq = Laad();
    return pq.host != nullptr ? pq.host(c) : nullptr;
}

char* PQport(const PGconn* c)
{
    const Pq& pq = Laad();
    return pq.port != nullptr ? pq.port(c) : nullptr;
}

int PQconnectionNeedsPassword(const PGconn* c)
{
    const Pq& pq = Laad();
    return pq.connectionNeedsPassword != nullptr ? pq.connectionNeedsPassword(c) : 0;
}

int PQconnectionUsedPassword(const PGconn* c)
{
    const Pq& pq = Laad();
    return pq.connectionUsedPassword != nullptr ? pq.connectionUsedPassword(c) : 0;
}

int PQsslInUse(PGconn* c)
{
    const Pq& pq = Laad();
    return pq.sslInUse != nullptr ? pq.sslInUse(c) : 0;
}

// A null result is what libpq gives too when it cannot make one, and Uitslag::Goed counts it as
// failed.
PGresult* PQexec(PGconn* c, const char* sql)
{
    const Pq& pq = Laad();
    return pq.exec != nullptr ? pq.exec(c, sql) : nullptr;
}

PGresult* PQexecParams(PGconn* c, const char* sql, int n, const Oid* soorten, const char* const* waarden,
                       const int* lengtes, const int* vormen, int uitvorm)
{
    const Pq& pq = Laad();
    return pq.execParams != nullptr ? pq.execParams(c, sql, n, soorten, waarden, lengtes, vormen, uitvorm)
                                    : nullptr;
}

// The fallback must be an error status: PGRES_COMMAND_OK here would let a statement that never ran
// count as done.
ExecStatusType PQresultStatus(const PGresult* r)
{
    const Pq& pq = Laad();
    return pq.resultStatus != nullptr ? pq.resultStatus(r) : PGRES_FATAL_ERROR;
}

char* PQresultErrorMessage(const PGresult* r)
{
    const Pq& pq = Laad();
    return pq.resultErrorMessage != nullptr ? pq.resultErrorMessage(r) : nullptr;
}

char* PQresultErrorField(const PGresult* r, int veld)
{
    const Pq& pq = Laad();
    return pq.resultErrorField != nullptr ? pq.resultErrorField(r, veld) : nullptr;
}

int PQntuples(const PGresult* r)
{
    const Pq& pq = Laad();
    return pq.ntuples != nullptr ? pq.ntuples(r) : 0;
}

char* PQcmdTuples(PGresult* r)
{
    const Pq& pq = Laad();
    // PQcmdTuples returns a plain char*, so a string literal will not do; the buffer is static
    // because the caller reads it after the return.
    static char leeg[] = "";
    return pq.cmdTuples != nullptr ? pq.cmdTuples(r) : leeg;
}

char* PQgetvalue(const PGresult* r, int rij, int kolom)
{
    const Pq& pq = Laad();
    return pq.getvalue != nullptr ? pq.getvalue(r, rij, kolom) : nullptr;
}

// The fallback is 1, so a value that cannot be read counts as NULL and not as an empty text.
int PQgetisnull(const PGresult* r, int rij, int kolom)
{
    const Pq& pq = Laad();
    return pq.getisnull != nullptr ? pq.getisnull(r, rij, kolom) : 1;
}

void PQclear(PGresult* r)
{
    const Pq& pq = Laad();
    if (pq.clear != nullptr)
        pq.clear(r);
}

PQconninfoOption* PQconninfoParse(const char* regel, char** fout)
{
    const Pq& pq = Laad();
    if (pq.conninfoParse == nullptr) {
        // The caller reads its message pointer after a null return, so it is set here as libpq
        // would have set it; `fout` itself may be null when no message is wanted.
        if (fout != nullptr)
            *fout = nullptr;
        return nullptr;
    }
    return pq.conninfoParse(regel, fout);
}

void PQconninfoFree(PQconninfoOption* opties)
{
    const Pq& pq = Laad();
    if (pq.conninfoFree != nullptr)
        pq.conninfoFree(opties);
}

// Memory handed out by libpq, such as the message of PQconninfoParse, goes back through libpq's
// own function.
void PQfreemem(void* p)
{
    const Pq& pq = Laad();
    if (pq.freemem != nullptr)
        pq.freemem(p);
}

} // extern "C"
