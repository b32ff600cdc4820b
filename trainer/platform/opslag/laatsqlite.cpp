// SQLite, loaded when the record is first opened instead of when the program starts
// (laatladen.h says how).
//
// The record is opened a moment after the window's first frame; linked the usual way, SQLite
// would be loaded and relocated before that frame all the same, and its pages kept resident
// from the start.  So tintavo_opslag does not link libsqlite3: the functions the store calls are
// defined here and handed on to libsqlite3.so.0.  Should the library be missing, sqlite3_open_v2
// gives no connection and reports SQLITE_CANTOPEN, which the store treats as a record it cannot
// write.
#include "laatladen.h"

#include <sqlite3.h>

namespace {

// The library's own functions; all null where it could not be loaded.
struct Sqlite {
    static constexpr const char* Bibliotheek = "libsqlite3.so.0";

    decltype(&::sqlite3_open_v2) open_v2 = nullptr;
    decltype(&::sqlite3_close_v2) close_v2 = nullptr;
    decltype(&::sqlite3_db_readonly) db_readonly = nullptr;
    decltype(&::sqlite3_busy_timeout) busy_timeout = nullptr;
    decltype(&::sqlite3_exec) exec = nullptr;
    decltype(&::sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&::sqlite3_finalize) finalize = nullptr;
    decltype(&::sqlite3_step) step = nullptr;
    decltype(&::sqlite3_bind_int) bind_int = nullptr;
    decltype(&::sqlite3_bind_int64) bind_int64 = nullptr;
    decltype(&::sqlite3_bind_text) bind_text = nullptr;
    decltype(&::sqlite3_column_int) column_int = nullptr;
    decltype(&::sqlite3_column_int64) column_int64 = nullptr;
    decltype(&::sqlite3_column_text) column_text = nullptr;
    decltype(&::sqlite3_column_bytes) column_bytes = nullptr;

    template <typename Zoek> void Vul(Zoek zoek)
    {
        zoek(open_v2, "sqlite3_open_v2");
        zoek(close_v2, "sqlite3_close_v2");
        zoek(db_readonly, "sqlite3_db_readonly");
        zoek(busy_timeout, "sqlite3_busy_timeout");
        zoek(exec, "sqlite3_exec");
        zoek(prepare_v2, "sqlite3_prepare_v2");
        zoek(finalize, "sqlite3_finalize");
        zoek(step, "sqlite3_step");
        zoek(bind_int, "sqlite3_bind_int");
        zoek(bind_int64, "sqlite3_bind_int64");
        zoek(bind_text, "sqlite3_bind_text");
        zoek(column_int, "sqlite3_column_int");
        zoek(column_int64, "sqlite3_column_int64");
        zoek(column_text, "sqlite3_column_text");
        zoek(column_bytes, "sqlite3_column_bytes");
    }
};

const Sqlite& Laad()
{
    return tintavo::laatladen::Geladen<Sqlite>();
}

} // namespace

extern "C" {

// Every function below but sqlite3_open_v2 is handed a connection or statement, which only a
// loaded library can have made: without one they answer as SQLite does for a null one.

int sqlite3_open_v2(const char* bestand, sqlite3** db, int vlaggen, const char* vfs)
{
    const Sqlite& s = Laad();
    if (s.open_v2 == nullptr) {
        *db = nullptr;
        return SQLITE_CANTOPEN;
    }
    return s.open_v2(bestand, db, vlaggen, vfs);
}

int sqlite3_close_v2(sqlite3* db)
{
    const Sqlite& s = Laad();
    return s.close_v2 != nullptr ? s.close_v2(db) : SQLITE_OK;
}

int sqlite3_db_readonly(sqlite3* db, const char* naam)
{
    const Sqlite& s = Laad();
    return s.db_readonly != nullptr ? s.db_readonly(db, naam) : -1;
}

int sqlite3_busy_timeout(sqlite3* db, int ms)
{
    const Sqlite& s = Laad();
    return s.busy_timeout != nullptr ? s.busy_timeout(db, ms) : SQLITE_MISUSE;
}

int sqlite3_exec(sqlite3* db, const char* sql, int (*terug)(void*, int, char**, char**), void* gegeven,
                 char** fout)
{
    const Sqlite& s = Laad();
    return s.exec != nullptr ? s.exec(db, sql, terug, gegeven, fout) : SQLITE_MISUSE;
}

int sqlite3_prepare_v2(sqlite3* db, const char* sql, int lengte, sqlite3_stmt** stap, const char** rest)
{
    const Sqlite& s = Laad();
    if (s.prepare_v2 == nullptr) {
        *stap = nullptr;
        return SQLITE_MISUSE;
    }
    return s.prepare_v2(db, sql, lengte, stap, rest);
}

int sqlite3_finalize(sqlite3_stmt* stap)
{
    const Sqlite& s = Laad();
    return s.finalize != nullptr ? s.finalize(stap) : SQLITE_OK;
}

int sqlite3_step(sqlite3_stmt* stap)
{
    const Sqlite& s = Laad();
    return s.step != nullptr ? s.step(stap) : SQLITE_MISUSE;
}

int sqlite3_bind_int(sqlite3_stmt* stap, int plaats, int waarde)
{
    const Sqlite& s = Laad();
    return s.bind_int != nullptr ? s.bind_int(stap, plaats, waarde) : SQLITE_MISUSE;
}

int sqlite3_bind_int64(sqlite3_stmt* stap, int plaats, sqlite3_int64 waarde)
{
    const Sqlite& s = Laad();
    return s.bind_int64 != nullptr ? s.bind_int64(stap, plaats, waarde) : SQLITE_MISUSE;
}

int sqlite3_bind_text(sqlite3_stmt* stap, int plaats, const char* tekst, int lengte, void (*weg)(void*))
{
    const Sqlite& s = Laad();
    return s.bind_text != nullptr ? s.bind_text(stap, plaats, tekst, lengte, weg) : SQLITE_MISUSE;
}

int sqlite3_column_int(sqlite3_stmt* stap, int kolom)
{
    const Sqlite& s = Laad();
    return s.column_int != nullptr ? s.column_int(stap, kolom) : 0;
}

sqlite3_int64 sqlite3_column_int64(sqlite3_stmt* stap, int kolom)
{
    const Sqlite& s = Laad();
    return s.column_int64 != nullptr ? s.column_int64(stap, kolom) : 0;
}

const unsigned char* sqlite3_column_text(sqlite3_stmt* stap, int kolom)
{
    const Sqlite& s = Laad();
    return s.column_text != nullptr ? s.column_text(stap, kolom) : nullptr;
}

int sqlite3_column_bytes(sqlite3_stmt* stap, int kolom)
{
    const Sqlite& s = Laad();
    return s.column_bytes != nullptr ? s.column_bytes(stap, kolom) : 0;
}

} // extern "C"
