// ~/.pgpass, where libpq finds the password for a connection: one line per server,
// "host:port:database:user:password", ':' and '\' escaped with '\'.  tintavo-klas writes the
// computers' password there so that it is never in Tintavo's own settings nor in the line.
#pragma once

#include <string>
#include <string_view>

namespace tintavo::klas {

struct PgpassSleutel {
    std::string host;
    std::string poort;
    std::string database;
    std::string gebruiker;
};

// A field as libpq reads it back: ':' and '\' behind a '\'.
std::string PgpassVeld(std::string_view veld);

// `inhoud` with the password for `sleutel`: the first line with the same four fields (as libpq
// reads them) gets it, later ones with them go, every other line (comments, other servers)
// stays as it was; with none, the line is added at the end.  Ends with a newline.
std::string MetPgpassRegel(std::string_view inhoud, const PgpassSleutel& sleutel,
                           std::string_view wachtwoord);

// The file libpq reads: $PGPASSFILE, else ~/.pgpass.  Empty when neither can be told.
std::string PgpassPad();

// Writes `inhoud` to `pad` whole or not at all (a file beside it, then a rename), readable by
// its owner alone (0600) from the first byte on.  False with `fout` when it could not.
bool SchrijfPgpass(const std::string& pad, std::string_view inhoud, std::string& fout);

} // namespace tintavo::klas
