/*
 * Sets up a shared PostgreSQL storage for the computers that play Tintavo, stores its password on
 * such a computer, and tries out whether that computer can use it. Voer reads the arguments and
 * hands over to Opzetten, Wachtwoord or Controleren, whose result it passes on: 0 for success, 1
 * for a failure or refusal; wrong usage gives 2. The three are tied together by one libpq
 * connection line: Opzetten prints it without the password, and the other two take it as their
 * argument. Checks that can refuse the work come before the password question where possible, so
 * that little is changed by a run that fails.
 */
#include "klas.h"

#include "pgpass.h"
#include "schema.h"
#include "verbinding.h"

#include <QSysInfo>

#include <algorithm>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>

#include <termios.h>
#include <unistd.h>

namespace tintavo::klas {
namespace {

using gedeeld::Uitslag;
using gedeeld::Verbinding;
using gedeeld::Waarom;

// Flushed at once, so these lines keep their order beside those of Meld when both streams end up
// on the same terminal.
void Zeg(const QString& tekst)
{
    std::fputs((tekst + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Goes to stderr, so that output sent to a file or a pipe holds only what Zeg writes.
void Meld(const QString& tekst)
{
    std::fputs((tekst + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

QString Q(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

// SQL's quoting of a name and of a string.
std::string Naam(const std::string& naam)
{
    // A name cannot be a query parameter in statements such as CREATE ROLE, so it is quoted here.
    // A double quote inside is doubled: a"b becomes "a""b".
    std::string uit = "\"";
    for (const char c : naam)
        uit += c == '"' ? std::string("\"\"") : std::string(1, c);
    return uit + '"';
}

std::string Letterlijk(const std::string& tekst)
{
    // Only the single quote is doubled. A backslash passes unchanged, which is right while the
    // server has standard_conforming_strings on, its default.
    std::string uit = "'";
    for (const char c : tekst)
        uit += c == '\'' ? std::string("''") : std::string(1, c);
    return uit + '\'';
}

// A value in libpq's line: quoted, with ' and \ escaped.
std::string RegelWaarde(const std::string& waarde)
{
    // Unlike SQL, a connection line escapes with a backslash, so Letterlijk cannot serve here:
    // a'b\c becomes 'a\'b\\c'.
    std::string uit = "'";
    for (const char c : waarde) {
        if (c == '\'' || c == '\\')
            uit += '\\';
        uit += c;
    }
    return uit + '\'';
}

// A value as it stands in the printed line: bare where libpq reads it so, else quoted.
QString InRegel(const QString& waarde)
{
    // An empty value is not bare either: without its quotes there would be nothing after the
    // equals sign to read as the value. A name such as school stays as it is, while "school 1" is
    // printed as 'school 1'.
    const bool kaal = !waarde.isEmpty() && std::none_of(waarde.begin(), waarde.end(), [](QChar c) {
        return c.isSpace() || c == QLatin1Char('\'') || c == QLatin1Char('\\') || c == QLatin1Char('=');
    });
    return kaal ? waarde : QString::fromStdString(RegelWaarde(waarde.toStdString()));
}

// The terminal as it was before the echo went off: a Ctrl+C while the password is typed must
// not leave it silent.
termios g_terminal{};

// Puts the echo back, then lets the signal do its usual work: with the default action restored,
// raising it again ends the program by that signal, and the shell sees it as interrupted rather
// than as a normal exit.
extern "C" void HerstelTerminal(int signaal)
{
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_terminal);
    std::signal(signaal, SIG_DFL);
    std::raise(signaal);
}

// The echo goes off before the question shows: what is typed after it never appears.
std::optional<std::string> VraagZonderEcho(const QString& vraag)
{
    // False when stdin has no terminal settings to read. The question is then still asked, but
    // g_terminal holds nothing valid, so neither the handlers nor the restore below may be used.
    const bool stil = tcgetattr(STDIN_FILENO, &g_terminal) == 0;
    if (stil) {
        // The handlers come after g_terminal is filled, because they write it back, and before the
        // echo goes off, so there is no moment in which a Ctrl+C leaves the terminal silent.
        std::signal(SIGINT, HerstelTerminal);
        std::signal(SIGTERM, HerstelTerminal);
        termios zonderEcho = g_terminal;
        zonderEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also drops what was typed before the question, so stray earlier keys do not
        // become part of the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &zonderEcho);
    }
    // The question goes to stderr, so it stays visible when stdout is redirected.
    std::fputs(vraag.toUtf8().constData(), stderr);
    std::fflush(stderr);
    std::string regel;
    const bool gelezen = static_cast<bool>(std::getline(std::cin, regel));
    if (stil) {
        // The old settings return before the default signal actions do; the other way round, a
        // Ctrl+C in between would end the program with the echo still off.
        tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
    // The Enter that ended the password was not echoed, so the cursor is still on the question's
    // line.
    std::fputs("\n", stderr);
    // Nothing at all means the input ended or failed; an Enter alone gives an empty string
    // instead. LeesWachtwoord refuses both.
    if (!gelezen)
        return std::nullopt;
    return regel;
}

// The computers' password: twice without echo on a terminal, else one line from stdin.
std::optional<std::string> LeesWachtwoord()
{
    std::optional<std::string> wachtwoord;
    if (isatty(STDIN_FILENO) != 0) {
        wachtwoord = VraagZonderEcho(Klas::tr("Wachtwoord voor de computers: "));
        // An empty first answer skips the second question and falls through to the refusal of
        // empty passwords at the end.
        if (wachtwoord && !wachtwoord->empty()) {
            const auto nogEens = VraagZonderEcho(Klas::tr("Nog eens hetzelfde wachtwoord: "));
            if (!nogEens || *nogEens != *wachtwoord) {
                Meld(Klas::tr("De twee wachtwoorden zijn niet gelijk. Er is niets veranderd."));
                return std::nullopt;
            }
        }
    } else {
        std::string regel;
        if (std::getline(std::cin, regel)) {
            // getline takes off only the newline, so a line from a file with CRLF endings would
            // otherwise carry a carriage return into the password.
            if (!regel.empty() && regel.back() == '\r')
                regel.pop_back();
            wachtwoord = regel;
        }
    }
    // Each refusal here has told the user why, so callers only have to stop. They must call this
    // before changing anything, or the words "Er is niets veranderd" would be untrue.
    if (!wachtwoord || wachtwoord->empty()) {
        Meld(Klas::tr("Een leeg wachtwoord kan niet. Er is niets veranderd."));
        return std::nullopt;
    }
    return wachtwoord;
}

// The schema's state in a database: nothing when it has no schema tintavo, else its version
// (0 when none can be read).
std::optional<int> SchemaIn(const Verbinding& db, std::string& fout)
{
    // to_regclass gives NULL for a table that does not exist, where selecting from it would be an
    // error. That matters in Opzetten, which also calls this inside a transaction: an error there
    // would abort the whole of it.
    const Uitslag u = db.Voer("SELECT EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = $1), "
                              "to_regclass('tintavo.versie') IS NOT NULL",
                              {gedeeld::Schema});
    if (!u.Goed() || u.Rijen() != 1) {
        // The 0 returned with it is no version: callers must look at `fout` before they look at
        // the result.
        fout = u.Fout();
        return 0;
    }
    if (u.Veld(0, 0) != "t")
        return std::nullopt;
    if (u.Veld(0, 1) != "t")
        return 0;
    // A missing row, more than one row or a NULL counts as unreadable and gives 0 with `fout` left
    // empty; callers then refuse the database through AndereVersie.
    const Uitslag versie = db.Voer("SELECT versie FROM tintavo.versie");
    if (!versie.Goed() || versie.Rijen() != 1 || versie.Leeg(0, 0))
        return 0;
    return std::atoi(versie.Veld(0, 0).c_str());
}

QString AndereVersie(const QString& database, int versie)
{
    // Version 0 is what SchemaIn gives for a schema without a readable version, so it gets its own
    // text instead of being shown as a number.
    return versie == 0
               ? Klas::tr("De database \"%1\" heeft al een schema tintavo, maar zonder leesbare "
                          "schemaversie. Er is niets veranderd.")
                     .arg(database)
               : Klas::tr("De database \"%1\" heeft schemaversie %2; dit tintavo-klas kent versie %3. "
                          "Er is niets veranderd: werk eerst tintavo-klas of de database bij.")
                     .arg(database)
                     .arg(versie)
                     .arg(gedeeld::SchemaVersie);
}

// The statements in `sql`, or a message that says which step failed.
bool Stap(const Verbinding& v, const std::string& sql, const QString& wat)
{
    // `sql` may hold several statements, separated by semicolons. On false the user has already
    // been told, so callers just return.
    std::string fout;
    if (v.VoerUit(sql, &fout))
        return true;
    Meld(Klas::tr("%1 is mislukt: %2").arg(wat, Q(fout)));
    return false;
}

std::string Vervang(std::string tekst, const std::string& wat, const std::string& door)
{
    // The search goes on behind the inserted text, so a `door` that contains `wat` is not replaced
    // again. `wat` must not be empty: find would then keep matching and the loop would not end.
    for (std::size_t i = tekst.find(wat); i != std::string::npos; i = tekst.find(wat, i + door.size()))
        tekst.replace(i, wat.size(), door);
    return tekst;
}

} // namespace

QString Gebruik()
{
    return Klas::tr("Gebruik:\n"
                    "  tintavo-klas opzetten [--database NAAM] [--server NAAM] [--poort N]\n"
                    "      Zet de gedeelde opslag op, op de computer met PostgreSQL, als superuser van\n"
                    "      PostgreSQL (sudo -u postgres tintavo-klas opzetten). Vraagt het wachtwoord voor\n"
                    "      de computers en toont de regel voor \"Gedeelde opslag\".\n"
                    "  tintavo-klas wachtwoord \"REGEL\"\n"
                    "      Zet op een computer het wachtwoord voor de gedeelde opslag in ~/.pgpass.\n"
                    "  tintavo-klas controleren \"REGEL\"\n"
                    "      Kijkt na of deze computer de gedeelde opslag kan gebruiken zoals Tintavo.\n"
                    "  tintavo-klas --help\n"
                    "      Toont deze uitleg.");
}

// Works in stages: check the server and any existing schema, ask the password, make the roles,
// make the database and its tables, print the line. The roles and the database are not in the
// transaction that makes the tables, so a run that stops halfway can leave them behind. That is
// why each is looked up first: a next run finds them and carries on from there.
int Opzetten(const OpzetOpties& opties)
{
    const std::string database = opties.database.toStdString();
    const std::string eigenaar = gedeeld::RolEigenaar;
    const std::string computer = gedeeld::RolComputer;

    // As the superuser, with libpq's own defaults and environment (PGHOST, PGPORT, PGUSER).
    Verbinding beheer;
    const Waarom waarom = beheer.Maak("", false);
    if (waarom != Waarom::Goed) {
        Meld(Klas::tr("Geen verbinding met PostgreSQL op %1. Voer dit uit op de computer met PostgreSQL, als "
                      "superuser: sudo -u postgres tintavo-klas opzetten")
                 .arg(Q(beheer.Waar())));
        Meld(Q(beheer.Melding()));
        return 1;
    }
    const Uitslag super = beheer.Voer("SELECT rolsuper FROM pg_roles WHERE rolname = current_user");
    if (!super.Goed() || super.Rijen() != 1 || super.Veld(0, 0) != "t") {
        Meld(Klas::tr("Dit vraagt een superuser van PostgreSQL: sudo -u postgres tintavo-klas opzetten"));
        return 1;
    }
    // Quoted as a value, so a database name with a space, a quote or an equals sign remains one
    // name and cannot add keywords to the line.
    const std::string dbRegel = "dbname=" + RegelWaarde(database);

    // A database whose schema is of another version is left as it is, the password too.
    const bool dbBestaat =
        beheer.Voer("SELECT 1 FROM pg_database WHERE datname = $1", {database}).Rijen() == 1;
    // True only when the database already holds a schema of this version. A database that does not
    // exist, or one without the schema, leaves it false.
    bool opgezet = false;
    if (dbBestaat) {
        // A PostgreSQL connection belongs to one database, so looking inside this one takes a
        // second connection beside `beheer`.
        Verbinding db;
        if (db.Maak(dbRegel, false) != Waarom::Goed) {
            Meld(Q(db.Melding()));
            return 1;
        }
        std::string fout;
        const std::optional<int> versie = SchemaIn(db, fout);
        // Tested before the version, since a question that failed also returns 0 and would be
        // reported as a schema without a version.
        if (!fout.empty()) {
            Meld(Q(fout));
            return 1;
        }
        if (versie && *versie != gedeeld::SchemaVersie) {
            Meld(AndereVersie(opties.database, *versie));
            return 1;
        }
        opgezet = versie.has_value();
    }

    // The last point at which nothing has been changed yet; the statements that follow alter the
    // server.
    const std::optional<std::string> wachtwoord = LeesWachtwoord();
    if (!wachtwoord)
        return 1;

    // The roles.  The password goes to the server as a SCRAM verifier made here: the typed
    // password is in no statement, so in no log of the server either.
    if (beheer.Voer("SELECT 1 FROM pg_roles WHERE rolname = $1", {eigenaar}).Rijen() == 0
        && !Stap(beheer, "CREATE ROLE " + Naam(eigenaar) + " NOLOGIN",
                 Klas::tr("De rol %1 maken").arg(Q(eigenaar))))
        return 1;
    // With the algorithm named, the result does not depend on the server's password_encryption
    // setting. The string belongs to libpq: it is copied into `verifier` and then released with
    // PQfreemem.
    char* verificatie =
        PQencryptPasswordConn(*beheer, wachtwoord->c_str(), computer.c_str(), "scram-sha-256");
    if (verificatie == nullptr) {
        Meld(Klas::tr("Het wachtwoord kon niet versleuteld worden: %1")
                 .arg(QString::fromUtf8(PQerrorMessage(*beheer))));
        return 1;
    }
    const std::string verifier = verificatie;
    PQfreemem(verificatie);
    // Looked up before the role is made, and not afterwards: below it still has to say whether the
    // role was there before this run, because a fresh role has no rights on an existing schema
    // yet.
    const bool rolBestaat = beheer.Voer("SELECT 1 FROM pg_roles WHERE rolname = $1", {computer}).Rijen() == 1;
    if (!Stap(beheer,
              (rolBestaat ? "ALTER ROLE " : "CREATE ROLE ") + Naam(computer) + " LOGIN PASSWORD "
                  + Letterlijk(verifier),
              Klas::tr("Het wachtwoord van %1 zetten").arg(Q(computer))))
        return 1;

    // A schema of this version stays as it is: with the role already there, nothing but the
    // password is touched.
    bool nieuw = false;
    // Three cases meet here. Without a schema, everything is made. With a schema but a fresh role,
    // the tables stay and only rights are set. With both there, the block is skipped. CREATE
    // DATABASE has a Stap of its own, because PostgreSQL refuses it inside a transaction.
    if (!opgezet || !rolBestaat) {
        // The database, owned by the owner; only the computers may connect.
        if (!dbBestaat
            && !Stap(beheer, "CREATE DATABASE " + Naam(database) + " OWNER " + Naam(eigenaar),
                     Klas::tr("De database %1 maken").arg(opties.database)))
            return 1;
        // PostgreSQL lets PUBLIC connect to a new database by default, so granting CONNECT to the
        // computers shuts nobody out unless that is revoked first.
        if (!Stap(beheer,
                  "REVOKE ALL ON DATABASE " + Naam(database) + " FROM PUBLIC; GRANT CONNECT ON DATABASE "
                      + Naam(database) + " TO " + Naam(computer),
                  Klas::tr("De rechten op de database %1 zetten").arg(opties.database)))
            return 1;

        // The schema and its tables, made by the owner, in one transaction.
        Verbinding db;
        if (db.Maak(dbRegel, false) != Waarom::Goed) {
            Meld(Q(db.Melding()));
            return 1;
        }
        // The transaction opened here runs on through the Stap calls below, up to the COMMIT in
        // the last one. A return before that leaves it uncommitted, and the server undoes it when
        // the connection ends. Before PostgreSQL 15 every user could create tables in the schema
        // public.
        if (!Stap(db, "BEGIN; REVOKE CREATE ON SCHEMA public FROM PUBLIC",
                  Klas::tr("Het schema public afschermen")))
            return 1;
        std::string fout;
        // Asked again, inside the transaction: the first look came before the wait for the
        // password, and the database may have changed since.
        const std::optional<int> versie = SchemaIn(db, fout);
        if (!fout.empty()) {
            Meld(Q(fout));
            return 1;
        }
        if (versie && *versie != gedeeld::SchemaVersie) {
            Meld(AndereVersie(opties.database, *versie));
            return 1;
        }
        nieuw = !versie;
        // The superuser makes the schema and then takes on the owner's role, so that the tables
        // belong to the owner and not to the superuser. MaakTabellen has to end with its own
        // semicolon, since RESET ROLE is joined straight on to it.
        if (nieuw
            && !Stap(db,
                     "CREATE SCHEMA " + Naam(gedeeld::Schema) + " AUTHORIZATION " + Naam(eigenaar)
                         + "; SET LOCAL ROLE " + Naam(eigenaar) + ";" + gedeeld::MaakTabellen + "RESET ROLE",
                     Klas::tr("De tabellen maken")))
            return 1;
        // Runs for an existing schema too, for the sake of a fresh role. The owner grants the
        // rights on its own tables, with %1 in the text standing for the quoted role.
        // RechtenComputers must also end with a semicolon. COMMIT comes last, so tables and rights
        // appear together or not at all.
        if (!Stap(db,
                  "SET LOCAL ROLE " + Naam(eigenaar) + ";"
                      + Vervang(gedeeld::RechtenComputers, "%1", Naam(computer)) + "RESET ROLE; COMMIT",
                  Klas::tr("De rechten van de computers zetten")))
            return 1;
    }

    // The line is meant for other computers, so it needs a name they can look up, even though this
    // run may itself be connected through a local socket.
    const QString server = opties.server.isEmpty() ? QSysInfo::machineHostName() : opties.server;
    // The port of the connection in use, so a server on 5433 gives a line with 5433. The option
    // --poort goes before it, and 5432 is used when libpq reports none.
    const char* verbondenPoort = PQport(*beheer);
    const QString poort = opties.poort ? QString::number(*opties.poort)
                                       : (verbondenPoort != nullptr && *verbondenPoort != '\0'
                                              ? QString::fromUtf8(verbondenPoort)
                                              : QStringLiteral("5432"));
    // One arg call fills the four places in a single pass, so a %2 inside a server name is not
    // taken for a place to fill.
    const QString regel = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                              .arg(InRegel(server), poort, InRegel(opties.database), Q(computer));

    Zeg(nieuw ? Klas::tr("De gedeelde opslag is opgezet in de database \"%1\" (schemaversie %2).")
                    .arg(opties.database)
                    .arg(gedeeld::SchemaVersie)
              : Klas::tr("De database \"%1\" had de gedeelde opslag al (schemaversie %2): die blijft zoals "
                         "hij is; het wachtwoord van de computers is opnieuw gezet.")
                    .arg(opties.database)
                    .arg(gedeeld::SchemaVersie));
    Zeg(QString());
    Zeg(Klas::tr("Plak deze regel op elke computer in het veld \"Gedeelde opslag\":"));
    Zeg(QStringLiteral("    ") + regel);
    Zeg(QString());
    Zeg(Klas::tr("Het wachtwoord staat niet in die regel. Zet het op elke computer, als de gebruiker die "
                 "Tintavo speelt, met:"));
    Zeg(QStringLiteral("    tintavo-klas wachtwoord \"%1\"").arg(regel));
    Zeg(Klas::tr("of zet de regel met het wachtwoord als dienst in pg_service.conf en plak dan "
                 "\"service=NAAM\"."));
    Zeg(Klas::tr("Kijk het daarna na met: tintavo-klas controleren \"%1\"").arg(regel));
    Zeg(QString());
    Zeg(Klas::tr("PostgreSQL moet op het netwerk van de school luisteren: zet listen_addresses in "
                 "postgresql.conf, en laat de computers toe in pg_hba.conf, bijvoorbeeld met"));
    Zeg(QStringLiteral("    hostssl %1 %2 192.168.0.0/16 scram-sha-256").arg(opties.database, Q(computer)));
    Zeg(Klas::tr("Met sslmode=require in de regel verbindt een computer alleen over TLS."));
    return 0;
}

// Works out under which host, port, database and user libpq will search the password file, then
// writes the password under that key. A key that differs from libpq's own would be stored without
// complaint and never be found when connecting.
int Wachtwoord(const std::string& regel)
{
    if (const auto fout = gedeeld::KeurRegel(regel)) {
        Meld(Q(*fout));
        return 1;
    }
    // Where the line leads, as libpq will look it up in the file: the line's own keywords over
    // libpq's defaults and environment.
    std::map<std::string, std::string> waarden;
    // The defaults go in first and the line's keywords over them. With PGPORT=5433 set and a line
    // without port=, the key gets 5433; with port=5432 in the line it gets 5432. Both arrays end
    // at an entry without a keyword and must be given back with PQconninfoFree.
    if (PQconninfoOption* standaard = PQconndefaults()) {
        for (const PQconninfoOption* o = standaard; o->keyword != nullptr; ++o)
            if (o->val != nullptr)
                waarden[o->keyword] = o->val;
        PQconninfoFree(standaard);
    }
    if (PQconninfoOption* eigen = PQconninfoParse(regel.c_str(), nullptr)) {
        for (const PQconninfoOption* o = eigen; o->keyword != nullptr; ++o)
            if (o->val != nullptr)
                waarden[o->keyword] = o->val;
        PQconninfoFree(eigen);
    }
    if (waarden.count("service") != 0 && !waarden["service"].empty()) {
        Meld(Klas::tr(
            "Deze regel noemt een dienst uit pg_service.conf: zet het wachtwoord daar bij die dienst "
            "(password=...), of gebruik een regel met host=, port=, dbname= en user=."));
        return 1;
    }
    PgpassSleutel sleutel;
    // The order in which libpq chooses for its lookup: host if there is one, else hostaddr. A
    // keyword that is missing from the map reads as an empty string here.
    sleutel.host = waarden["host"].empty() ? waarden["hostaddr"] : waarden["host"];
    // libpq looks a connection through its default socket up as "localhost".
    if (sleutel.host.empty() || sleutel.host == "/var/run/postgresql")
        sleutel.host = "localhost";
    sleutel.poort = waarden["port"].empty() ? std::string("5432") : waarden["port"];
    sleutel.gebruiker = waarden["user"];
    // As in libpq, a line without dbname= means the database with the same name as the user.
    sleutel.database = waarden["dbname"].empty() ? sleutel.gebruiker : waarden["dbname"];

    const std::string pad = PgpassPad();
    if (pad.empty()) {
        Meld(Klas::tr("Er is geen thuismap om ~/.pgpass in te zetten; zet PGPASSFILE."));
        return 1;
    }
    const std::optional<std::string> wachtwoord = LeesWachtwoord();
    if (!wachtwoord)
        return 1;
    std::string inhoud;
    // A file that does not exist yet leaves `inhoud` empty. It is read whole, in blocks of 4096
    // bytes, because the new text is built from the old.
    if (FILE* f = std::fopen(pad.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            inhoud.append(buffer, n);
        std::fclose(f);
    }
    std::string fout;
    if (!SchrijfPgpass(pad, MetPgpassRegel(inhoud, sleutel, *wachtwoord), fout)) {
        Meld(Klas::tr("%1 kon niet geschreven worden: %2").arg(Q(pad), Q(fout)));
        return 1;
    }
    Zeg(Klas::tr("Het wachtwoord voor %1 op %2:%3 (database %4) staat in %5.")
            .arg(Q(sleutel.gebruiker), Q(sleutel.host), Q(sleutel.poort), Q(sleutel.database), Q(pad)));
    return 0;
}

// Reports each part on stdout, the failures too, since the report is what this command is for. It
// needs a working connection and a matching schema before it can try the rest; after that every
// check runs, even when an earlier one failed, and only a full pass returns 0.
int Controleren(const std::string& regel)
{
    Verbinding v;
    const Waarom waarom = v.Maak(regel, true);
    // In these two cases the connection itself worked, so it is reported as in order and only the
    // schema as wrong.
    if (waarom == Waarom::AndereVersie || waarom == Waarom::NietOpgezet) {
        Zeg(Klas::tr("Verbinding met %1: in orde.").arg(Q(v.Waar())));
        Zeg(Klas::tr("Schema: niet in orde. %1").arg(Q(v.Melding())));
        return 1;
    }
    if (waarom != Waarom::Goed) {
        Zeg(Klas::tr("Verbinding: niet in orde. %1").arg(Q(v.Melding())));
        return 1;
    }
    Zeg(PQsslInUse(*v) != 0 ? Klas::tr("Verbinding met %1: in orde, over TLS.").arg(Q(v.Waar()))
                            : Klas::tr("Verbinding met %1: in orde, zonder TLS (sslmode=require in de regel "
                                       "eist TLS).")
                                  .arg(Q(v.Waar())));
    Zeg(Klas::tr("Schemaversie %1: in orde.").arg(v.GevondenVersie()));

    // Once false it stays false, so one failed check decides the last line and the exit status,
    // whatever follows.
    bool alles = true;
    const auto meld = [&alles](bool goed, const QString& wat, const std::string& fout = {}) {
        alles = alles && goed;
        Zeg(goed ? Klas::tr("%1: in orde.").arg(wat)
                 : (fout.empty() ? Klas::tr("%1: niet in orde.").arg(wat)
                                 : Klas::tr("%1: niet in orde. %2").arg(wat, Q(fout))));
    };

    // What Tintavo does, tried in a transaction that is rolled back: nothing stays behind.
    {
        // Serves both as computer and as child in the trial rows, so the statements below can find
        // their own rows by it.
        const std::string wie = "tintavo-klas controleren";
        std::string fout;
        bool goed = v.VoerUit("BEGIN", &fout);
        // After a first failure the other statements are skipped. PostgreSQL would refuse them
        // anyway in an aborted transaction, and that general error would replace the one that
        // tells the cause.
        const auto voer = [&](const std::string& sql, const std::vector<std::string>& parameters, int rijen) {
            if (!goed)
                return;
            const Uitslag u = v.Voer(sql, parameters);
            // A SELECT is counted by its rows; INSERT, UPDATE and DELETE return none, so for those
            // the count comes from PQcmdTuples. An UPDATE that touches one row has Rijen 0 and "1"
            // there, and passes with `rijen` 1. One that runs but touches nothing fails. A
            // negative `rijen` accepts any count.
            goed = u.Goed() && (rijen < 0 || u.Rijen() == rijen || std::atoi(PQcmdTuples(*u)) == rijen);
            if (!goed)
                fout = u.Fout();
        };
        // The order matters: the SELECT with the join finds its one row only because the child and
        // the answer were added before it, and the answer is deleted before the child it names.
        voer("INSERT INTO tintavo.kinderen (naam, plaatje) VALUES ($1, '')", {wie}, 1);
        voer("UPDATE tintavo.kinderen SET plaatje = 'controle' WHERE naam = $1", {wie}, 1);
        voer("INSERT INTO tintavo.antwoorden (computer, rij, tijd, kind, modus, gevraagd, gekozen, goed, "
             "vraag) "
             "VALUES ($1, 1, '2000-01-01T00:00:00', $1, 'controle', 'Wit', 'Wit', true, true)",
             {wie}, 1);
        voer("INSERT INTO tintavo.wijzigingen (computer, nr) VALUES ($1, 1)", {wie}, 1);
        voer("SELECT a.kind FROM tintavo.antwoorden a JOIN tintavo.kinderen k ON k.naam = a.kind "
             "WHERE a.computer = $1",
             {wie}, 1);
        voer("SELECT 1 FROM tintavo.wijzigingen WHERE computer = $1", {wie}, 1);
        voer("DELETE FROM tintavo.antwoorden WHERE computer = $1", {wie}, 1);
        voer("DELETE FROM tintavo.kinderen WHERE naam = $1", {wie}, 1);
        // Needed after a failure as well: it ends the aborted transaction, without which the
        // questions below would be refused on this same connection.
        v.VoerUit("ROLLBACK");
        meld(goed, Klas::tr("Een kind en een antwoord toevoegen, lezen en verwijderen (teruggedraaid)"),
             fout);
    }

    // What it must not be able to do.
    // Nothing when the question could not be asked: that is not in order either.
    const auto ja = [&v](const std::string& sql) -> std::optional<bool> {
        const Uitslag u = v.Voer(sql);
        if (!u.Goed() || u.Rijen() != 1)
            return std::nullopt;
        return u.Veld(0, 0) == "t";
    };
    const auto nee = [](const std::optional<bool>& antwoord) { return antwoord.has_value() && !*antwoord; };
    // Membership counts as well as ownership, direct or through another role, because a member can
    // take on the owner's role and change the tables. A superuser counts as a member of every
    // role, so such a user fails this check and the next.
    const auto eigenaar = ja("SELECT EXISTS (SELECT 1 FROM pg_namespace n WHERE n.nspname = 'tintavo' AND "
                             "pg_has_role(n.nspowner, 'MEMBER')) OR EXISTS (SELECT 1 FROM pg_class c JOIN "
                             "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'tintavo' AND "
                             "pg_has_role(c.relowner, 'MEMBER'))");
    meld(nee(eigenaar), Klas::tr("Geen eigenaar van het schema of de tabellen"));
    const auto super = ja("SELECT rolsuper FROM pg_roles WHERE rolname = current_user");
    meld(nee(super), Klas::tr("Geen superuser"));
    const auto maken = ja("SELECT has_schema_privilege('tintavo', 'CREATE')");
    meld(nee(maken), Klas::tr("Kan niets nieuws maken in het schema tintavo"));

    Zeg(alles ? Klas::tr("Deze computer kan de gedeelde opslag gebruiken.")
              : Klas::tr("Niet alles is in orde: kijk na wat hierboven niet in orde is."));
    return alles ? 0 : 1;
}

// The entry point for the command line, with the program's own name already taken off: the first
// argument is the command. A request for help wins wherever it stands, even beside a wrong
// command.
int Voer(const QStringList& argumenten)
{
    if (argumenten.contains(QLatin1String("--help")) || argumenten.contains(QLatin1String("-h"))) {
        Zeg(Gebruik());
        return 0;
    }
    // Shows the reason, if there is one, with the usage text on stderr, and gives 2, so a usage
    // error can be told from a command that failed with 1.
    const auto fout = [](const QString& waarom) {
        if (!waarom.isEmpty())
            Meld(waarom);
        Meld(Gebruik());
        return 2;
    };
    if (argumenten.isEmpty())
        return fout(QString());
    const QString opdracht = argumenten.first();
    if (opdracht == QLatin1String("wachtwoord") || opdracht == QLatin1String("controleren")) {
        // The line holds spaces, so without quotes in the shell it arrives as several arguments;
        // that is what the message points at.
        if (argumenten.size() != 2)
            return fout(Klas::tr("\"%1\" vraagt één regel voor de gedeelde opslag, tussen aanhalingstekens.")
                            .arg(opdracht));
        const std::string regel = argumenten.at(1).toStdString();
        return opdracht == QLatin1String("wachtwoord") ? Wachtwoord(regel) : Controleren(regel);
    }
    if (opdracht != QLatin1String("opzetten"))
        return fout(Klas::tr("Onbekende opdracht: %1").arg(opdracht));

    OpzetOpties opties;
    opties.database = QString::fromLatin1(gedeeld::StandaardDatabase);
    for (qsizetype i = 1; i < argumenten.size(); ++i) {
        QString optie = argumenten.at(i);
        QString waarde;
        // Both --poort=5433 and --poort 5433 are accepted. In the first the equals sign is at 7,
        // so the value is what starts at 8 and the option is cut back to --poort. Only the first
        // equals sign splits, so a value may contain others.
        if (const qsizetype is = optie.indexOf(QLatin1Char('='));
            optie.startsWith(QLatin1String("--")) && is > 0) {
            waarde = optie.mid(is + 1);
            optie.truncate(is);
        } else if (i + 1 < argumenten.size()) {
            // Moves `i` on to the value as well, so the loop does not read it as the next option.
            waarde = argumenten.at(++i);
        } else {
            return fout(Klas::tr("%1 vraagt een waarde.").arg(optie));
        }
        // PostgreSQL cuts names off at 63 bytes, and a shortened name would no longer match the
        // lookup in pg_database. The bytes of the UTF-8 form are counted, not the characters: an é
        // takes two. A name that is too long or empty ends in the last branch as a usage error.
        if (optie == QLatin1String("--database") && !waarde.isEmpty() && waarde.toUtf8().size() < 64) {
            opties.database = waarde;
        } else if (optie == QLatin1String("--server") && !waarde.isEmpty()) {
            opties.server = waarde;
        } else if (optie == QLatin1String("--poort")) {
            bool getal = false;
            const int poort = waarde.toInt(&getal);
            if (!getal || poort < 1 || poort > 65535)
                return fout(Klas::tr("--poort vraagt een getal van 1 tot 65535."));
            opties.poort = poort;
        } else {
            return fout(Klas::tr("Onbekende of lege optie: %1").arg(argumenten.at(i)));
        }
    }
    return Opzetten(opties);
}

} // namespace tintavo::klas
