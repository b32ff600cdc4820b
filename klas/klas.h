// tintavo-klas: the shared record of a school, set up on the computer that runs PostgreSQL and
// checked from each computer that uses it.
//
//   opzetten     on the server, as a PostgreSQL superuser: the roles, the database, the schema
//                and the computers' rights; prints the line for "Gedeelde opslag"
//   wachtwoord   on a computer: the computers' password into ~/.pgpass, never elsewhere
//   controleren  on a computer: connects as Tintavo does and tries what Tintavo will do
//
// Each command returns the program's exit code: 0 when it did what was asked, 1 when it could
// not (it has said why), 2 for a wrong use.  A password is read from the terminal without echo,
// or as one line from stdin when that is no terminal; it is never printed, logged or sent to
// the server as it was typed.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace tintavo::klas {

// The context of tintavo-klas's texts in the catalogues.
class Klas {
    Q_DECLARE_TR_FUNCTIONS(Klas)
};

struct OpzetOpties {
    QString database;         // "tintavo" unless --database says otherwise
    QString server;           // the host in the printed line; this machine's name when empty
    std::optional<int> poort; // the port in the printed line; the one connected to when empty
};

int Opzetten(const OpzetOpties& opties);
int Wachtwoord(const std::string& regel);
int Controleren(const std::string& regel);

// The arguments after the program's name: runs the command they name, or prints the use.
int Voer(const QStringList& argumenten);

// The use, in the adult's language.
QString Gebruik();

} // namespace tintavo::klas
