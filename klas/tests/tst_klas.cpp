// tintavo-klas as the school's IT person and each computer run it, against a real PostgreSQL 15
// on 127.0.0.1 that logs every statement: the line it prints works with the password that
// "wachtwoord" puts in the password file, the computers' role can do what Tintavo does and
// nothing more, and the password is in no output and in no line of the server's log.
#include "postgres.h"

#include <QtTest>

#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

using tintavo::test::Postgres;

namespace {

// What one run of a program gave. The code stays -1 when the program did not end by itself, which
// is none of the codes the tests expect from tintavo-klas.
struct Uitkomst {
    int code = -1;
    QString uit;
    QString fout;
};

} // namespace

// The tests share one server, one home and one password file, and they run in the order of the
// slots. The role tintavo_computer belongs to the whole server and not to one database, so each
// successful opzetten changes the password for the databases of earlier tests too. The first test
// needs the password file to be absent at its start, so no test that runs "wachtwoord" may come
// before it.
class TestKlas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opzettenGeeftDeRegelWaarmeeDeComputerVerbindt();
    void eenTweedeOpzettenHoudtDeGegevensEnZetHetNieuweWachtwoord();
    void deRolVanDeComputersKanNietsWeggooienVeranderenOfMaken_data();
    void deRolVanDeComputersKanNietsWeggooienVeranderenOfMaken();
    void eenAndereSchemaversieWordtGeweigerdEnBlijftZoalsHijIs_data();
    void eenAndereSchemaversieWordtGeweigerdEnBlijftZoalsHijIs();
    void eenLeegWachtwoordVeranderdNiets();
    void opEenTerminalWordtHetWachtwoordTweeKeerGevraagdZonderEcho_data();
    void opEenTerminalWordtHetWachtwoordTweeKeerGevraagdZonderEcho();
    void verkeerdGebruikToontDeUitleg_data();
    void verkeerdGebruikToontDeUitleg();

private:
    // tintavo-klas with `argumenten`, `invoer` on stdin (no terminal), as a computer whose home
    // and password file are scratch; as the server's superuser for opzetten.
    Uitkomst Klas(const QStringList& argumenten, const QByteArray& invoer = {});
    QProcessEnvironment Omgeving() const;
    // Sets up `database` with `wachtwoord` and puts it in the password file; the printed line.
    QString ZetOp(const QString& database, const QByteArray& wachtwoord);
    // psql as the computers' role, with the line and the password file.
    Uitkomst AlsComputer(const QString& regel, const QString& sql);
    // The line without a password, with the fields in the order opzetten prints them: tests use it
    // both as the text to expect and as the argument for the other commands.
    QString Regel(const QString& database) const
    {
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=tintavo_computer")
            .arg(m_pg.Poort())
            .arg(database);
    }
    // Empty when the log cannot be opened, so the absence of a password means something only after
    // a check that the log holds statements.
    QByteArray ServerLog() const
    {
        QFile log(m_pg.Log());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    Postgres m_pg;
    QTemporaryDir m_thuis;
    // Only the path is set at the start; the file comes into being when a test or "wachtwoord"
    // writes it.
    QString m_pgpass;
};

void TestKlas::initTestCase()
{
    // Every statement in the log: a password sent as it was typed would be seen there.
    m_pg.ZetInstelling("log_statement", "all");
    QVERIFY2(m_pg.Start(), qPrintable(m_pg.Fout()));
    QVERIFY(m_thuis.isValid());
    // Not called .pgpass, so a program that went by HOME instead of PGPASSFILE would write
    // elsewhere and the checks on this path would fail.
    m_pgpass = m_thuis.filePath("pgpass-bestand");
}

QProcessEnvironment TestKlas::Omgeving() const
{
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    // Settings of whoever runs the tests must not leak in: a PGPASSWORD would go before the
    // password file, and an LC_ALL or LC_MESSAGES before the LANG set below. keys() gives a list
    // of its own, so removing while looping does not disturb the loop.
    for (const QString& sleutel : omgeving.keys()) {
        if (sleutel.startsWith("PG") || sleutel.startsWith("LC_") || sleutel.startsWith("XDG_"))
            omgeving.remove(sleutel);
    }
    omgeving.insert("LANG", "C.UTF-8");
    // LANGUAGE can outrank LANG in the choice of translations, and the tests compare literal Dutch
    // texts.
    omgeving.remove("LANGUAGE");
    omgeving.insert("HOME", m_thuis.path());
    omgeving.insert("PGPASSFILE", m_pgpass);
    // opzetten reaches the server with libpq's environment, as the superuser.
    omgeving.insert("PGHOST", "127.0.0.1");
    omgeving.insert("PGPORT", QString::number(m_pg.Poort()));
    omgeving.insert("PGUSER", "postgres");
    // A database that is there before opzetten has made its own. The commands that get a line are
    // not affected by these four, as libpq lets host, port, dbname and user in the line go before
    // the environment.
    omgeving.insert("PGDATABASE", "postgres");
    return omgeving;
}

Uitkomst TestKlas::Klas(const QStringList& argumenten, const QByteArray& invoer)
{
    QProcess klas;
    klas.setProcessEnvironment(Omgeving());
    klas.start(TINTAVO_KLAS, argumenten);
    klas.write(invoer);
    // Ends stdin after `invoer`, so a read beyond it meets the end of the input instead of waiting
    // until the time limit. With no `invoer` the program finds stdin empty at once.
    klas.closeWriteChannel();
    Uitkomst uitkomst;
    // A crash and a program that could not be started end up here as well as one that takes over
    // two minutes; all leave the code at -1.
    if (!klas.waitForFinished(120000) || klas.exitStatus() != QProcess::NormalExit) {
        klas.kill();
        klas.waitForFinished(5000);
        uitkomst.fout = "tintavo-klas hield niet op";
        return uitkomst;
    }
    uitkomst.code = klas.exitCode();
    uitkomst.uit = QString::fromUtf8(klas.readAllStandardOutput());
    uitkomst.fout = QString::fromUtf8(klas.readAllStandardError());
    return uitkomst;
}

// Runs opzetten and then "wachtwoord" with the same password, so the server and the password file
// agree afterwards. A failure is reported as an empty line and not with QVERIFY, which returns
// without a value and so fits only void functions; callers check for it.
QString TestKlas::ZetOp(const QString& database, const QByteArray& wachtwoord)
{
    const Uitkomst opgezet =
        Klas({"opzetten", "--database", database, "--server", "127.0.0.1"}, wachtwoord + "\n");
    if (opgezet.code != 0) {
        qWarning("%s\n%s", qPrintable(opgezet.uit), qPrintable(opgezet.fout));
        return {};
    }
    const Uitkomst gezet = Klas({"wachtwoord", Regel(database)}, wachtwoord + "\n");
    if (gezet.code != 0) {
        qWarning("%s", qPrintable(gezet.fout));
        return {};
    }
    return Regel(database);
}

Uitkomst TestKlas::AlsComputer(const QString& regel, const QString& sql)
{
    QProcess psql;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    for (const QString& sleutel : omgeving.keys()) {
        if (sleutel.startsWith("PG"))
            omgeving.remove(sleutel);
    }
    omgeving.insert("PGPASSFILE", m_pgpass);
    omgeving.insert("LANG", "C.UTF-8");
    psql.setProcessEnvironment(omgeving);
    // -X keeps a personal psqlrc out, and -w makes a missing password an error instead of a
    // question nobody answers. VERBOSITY=verbose puts the SQLSTATE in the error text, which the
    // test of the refused statements looks for. Several statements in one -c run as one
    // transaction, so either all of them take effect or none does.
    psql.start("psql", {"-X", "-w", "-q", "-v", "ON_ERROR_STOP=1", "-v", "VERBOSITY=verbose", "-d", regel,
                        "-c", sql});
    Uitkomst uitkomst;
    if (!psql.waitForFinished(60000)) {
        psql.kill();
        psql.waitForFinished(5000);
        // The code is still -1 and the error text empty, so a check for an SQLSTATE fails too.
        return uitkomst;
    }
    uitkomst.code = psql.exitCode();
    uitkomst.uit = QString::fromUtf8(psql.readAllStandardOutput());
    uitkomst.fout = QString::fromUtf8(psql.readAllStandardError());
    return uitkomst;
}

void TestKlas::opzettenGeeftDeRegelWaarmeeDeComputerVerbindt()
{
    // libpq's password file escapes ':' and '\'; the rest goes as it is.
    const QByteArray wachtwoord = "Kl:eu\\ren 1 ü";
    const Uitkomst opgezet = Klas({"opzetten", "--server", "127.0.0.1"}, wachtwoord + "\n");
    QVERIFY2(opgezet.code == 0, qPrintable(opgezet.uit + opgezet.fout));
    // The port is the one it connected to; the database is tintavo unless asked otherwise.
    const QString regel = Regel("tintavo");
    // The heading, the indent and the newline right after the user are part of the comparison, so
    // anything added to the line, such as a password, makes this fail.
    QVERIFY2(opgezet.uit.contains("\"Gedeelde opslag\":\n    " + regel + "\n"), qPrintable(opgezet.uit));
    QVERIFY2(opgezet.uit.contains("tintavo-klas wachtwoord \"" + regel + "\""), qPrintable(opgezet.uit));
    QVERIFY2(opgezet.uit.contains("listen_addresses") && opgezet.uit.contains("scram-sha-256")
                 && opgezet.uit.contains("sslmode=require"),
             qPrintable(opgezet.uit));

    // Without the password the computer hears where to put it.
    const Uitkomst zonder = Klas({"controleren", regel});
    QCOMPARE(zonder.code, 1);
    QVERIFY2(zonder.uit.contains("Er is geen wachtwoord voor de gedeelde opslag op 127.0.0.1:"),
             qPrintable(zonder.uit));

    // The password file keeps what the computer had in it.
    QFile bestand(m_pgpass);
    // Made with the ordinary permissions of a new file, so the 0600 found below must come from
    // "wachtwoord".
    QVERIFY(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bestand.write("# thuis\nthuis.example:5432:*:*:iets\n");
    bestand.close();
    const Uitkomst gezet = Klas({"wachtwoord", regel}, wachtwoord + "\n");
    QVERIFY2(gezet.code == 0, qPrintable(gezet.fout));
    QVERIFY2(gezet.uit.contains(m_pgpass), qPrintable(gezet.uit));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(m_pgpass).constData(), &info), 0);
    // The mask drops the file type from st_mode and keeps the permission bits with setuid, setgid
    // and sticky.
    QCOMPARE(info.st_mode & 07777, mode_t{0600});
    QVERIFY(bestand.open(QIODevice::ReadOnly));
    // startsWith shows that both old lines are unchanged and still in front; the new one can only
    // come after them.
    QVERIFY(bestand.readAll().startsWith("# thuis\nthuis.example:5432:*:*:iets\n"));
    bestand.close();

    const Uitkomst gecontroleerd = Klas({"controleren", regel});
    QVERIFY2(gecontroleerd.code == 0, qPrintable(gecontroleerd.uit + gecontroleerd.fout));
    // Each step has to report for itself, because exit code 0 alone would not show that a step was
    // left out. The port is left off the first text as it differs from run to run.
    for (const char* regelUit :
         {"Verbinding met 127.0.0.1:", "Schemaversie 1: in orde.",
          "Een kind en een antwoord toevoegen, lezen en verwijderen (teruggedraaid): in orde.",
          "Geen eigenaar van het schema of de tabellen: in orde.", "Geen superuser: in orde.",
          "Kan niets nieuws maken in het schema tintavo: in orde.",
          "Deze computer kan de gedeelde opslag gebruiken."})
        QVERIFY2(gecontroleerd.uit.contains(regelUit), qPrintable(gecontroleerd.uit));
    // The check left nothing behind.
    QCOMPARE(m_pg.Vraag(
                 "SELECT (SELECT count(*) FROM tintavo.antwoorden) + (SELECT count(*) FROM tintavo.kinderen) "
                 "+ (SELECT count(*) FROM tintavo.wijzigingen)",
                 "tintavo"),
             QStringLiteral("0"));

    // The password is in no output, and the server saw only its verifier.
    for (const Uitkomst& u : {opgezet, zonder, gezet, gecontroleerd})
        QVERIFY2(!(u.uit + u.fout).toUtf8().contains(wachtwoord), qPrintable(u.uit + u.fout));
    const QByteArray log = ServerLog();
    QVERIFY2(log.contains("PASSWORD 'SCRAM-SHA-256$"), "the server's log holds no statements");
    QVERIFY(!log.contains(wachtwoord));
    // The start alone is looked for as well: had the statement been logged with its backslash
    // doubled, the search for the whole password would miss it.
    QVERIFY(!log.contains("Kl:eu"));
}

void TestKlas::eenTweedeOpzettenHoudtDeGegevensEnZetHetNieuweWachtwoord()
{
    // A database of its own, because the TEMP right given to PUBLIC below would let the computers'
    // role make a temporary table, which a later test on the database tintavo expects to be
    // refused.
    const QString regel = ZetOp("tweede", "eerste wachtwoord");
    QVERIFY(!regel.isEmpty());
    QVERIFY2(AlsComputer(regel, "INSERT INTO tintavo.kinderen (naam) VALUES ('Noor'); "
                                "INSERT INTO tintavo.antwoorden VALUES "
                                "('pc1', 1, '2026-12-18T08:00:00', 'Noor', 'Noem', 'Wit', 'Wit', true, true)")
                     .code
                 == 0,
             "the computers' role cannot add a child and an answer");

    // What the school's IT person changed by hand stays as well.
    QVERIFY2(m_pg.Sql("GRANT TEMP ON DATABASE tweede TO PUBLIC"), qPrintable(m_pg.Fout()));
    // The rights on the database and on what is in the schema, as one text to compare before and
    // after. Sorting by name keeps the order the same in both; an entry without rights of its own
    // gives NULL, which string_agg leaves out.
    const auto rechten = [this] {
        return m_pg.Vraag("SELECT datacl FROM pg_database WHERE datname = 'tweede'") + " "
               + m_pg.Vraag("SELECT string_agg(relname || relacl::text, ' ' ORDER BY relname) FROM pg_class "
                            "WHERE relnamespace = 'tintavo'::regnamespace",
                            "tweede");
    };
    const QString rechtenVoor = rechten();
    // In an access list an empty name before '=' is PUBLIC and T is TEMP. Without this check the
    // later comparison could succeed on a grant that never took effect.
    QVERIFY(rechtenVoor.contains("=T"));

    const Uitkomst opnieuw =
        Klas({"opzetten", "--database", "tweede", "--server", "127.0.0.1"}, "tweede wachtwoord\n");
    QVERIFY2(opnieuw.code == 0, qPrintable(opnieuw.uit + opnieuw.fout));
    QVERIFY2(opnieuw.uit.contains("had de gedeelde opslag al"), qPrintable(opnieuw.uit));
    QCOMPARE(m_pg.Vraag("SELECT naam FROM tintavo.kinderen", "tweede"), QStringLiteral("Noor"));
    // Equality catches both a right taken away and one added by the second opzetten.
    QCOMPARE(rechten(), rechtenVoor);
    QCOMPARE(m_pg.Vraag("SELECT computer, rij, kind FROM tintavo.antwoorden", "tweede"),
             QStringLiteral("pc1|1|Noor"));

    // The file still holds the first password: the server refuses it, in Dutch.
    const Uitkomst oud = Klas({"controleren", regel});
    QCOMPARE(oud.code, 1);
    QVERIFY2(oud.uit.contains("De server van de gedeelde opslag op 127.0.0.1:" + QString::number(m_pg.Poort())
                              + " weigert het wachtwoord."),
             qPrintable(oud.uit));
    // No check may be reported as passed when the connection itself was refused.
    QVERIFY(!oud.uit.contains(": in orde"));

    // The key is the same, so the old line has to be replaced where it stands: libpq uses the
    // first line that matches, and a new one added after it would not be read.
    QCOMPARE(Klas({"wachtwoord", regel}, "tweede wachtwoord\n").code, 0);
    const Uitkomst nieuw = Klas({"controleren", regel});
    QVERIFY2(nieuw.code == 0, qPrintable(nieuw.uit));
    QVERIFY(!ServerLog().contains("tweede wachtwoord"));
}

// Each row is a statement the computers' role must be refused. DROP, ALTER and CREATE INDEX need
// ownership of the table, TRUNCATE and UPDATE a right on it, and the others a right on the schema
// or the database or an attribute of the role.
void TestKlas::deRolVanDeComputersKanNietsWeggooienVeranderenOfMaken_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("tabel weggooien") << "DROP TABLE tintavo.antwoorden";
    QTest::newRow("tabel veranderen") << "ALTER TABLE tintavo.kinderen ADD COLUMN x int";
    QTest::newRow("tabel leegmaken") << "TRUNCATE tintavo.antwoorden";
    QTest::newRow("tabel maken in tintavo") << "CREATE TABLE tintavo.x (n int)";
    QTest::newRow("tabel maken in public") << "CREATE TABLE public.x (n int)";
    // PostgreSQL gives PUBLIC the TEMP right on a new database, so this row passes only when that
    // default has been withdrawn.
    QTest::newRow("tijdelijke tabel maken") << "CREATE TEMP TABLE x (n int)";
    QTest::newRow("schema maken") << "CREATE SCHEMA x";
    QTest::newRow("versie veranderen") << "UPDATE tintavo.versie SET versie = 2";
    // Answers may be added and deleted, as controleren itself tries, but not changed.
    QTest::newRow("antwoord veranderen") << "UPDATE tintavo.antwoorden SET goed = false";
    QTest::newRow("wijzigingen vergeten") << "DELETE FROM tintavo.wijzigingen";
    QTest::newRow("index maken") << "CREATE INDEX ON tintavo.antwoorden (tijd)";
    QTest::newRow("rol maken") << "CREATE ROLE x";
    // The only statement in its -c, so it runs outside a transaction block; inside one the server
    // would refuse it with another SQLSTATE.
    QTest::newRow("database maken") << "CREATE DATABASE x";
}

void TestKlas::deRolVanDeComputersKanNietsWeggooienVeranderenOfMaken()
{
    QFETCH(QString, sql);
    // Runs again for each row, so after the first time it goes over a database that is already set
    // up.
    const QString regel = ZetOp("tintavo", "rechten");
    QVERIFY(!regel.isEmpty());
    // What Tintavo does goes through the same way.
    const Uitkomst lezen = AlsComputer(regel, "SELECT count(*) FROM tintavo.antwoorden");
    // Shows that the role can log in and read, so the refusal that follows is about the statement
    // and not about the connection.
    QVERIFY2(lezen.code == 0, qPrintable(lezen.fout));

    const Uitkomst geweigerd = AlsComputer(regel, sql);
    // A psql that hung would pass this with its -1; the SQLSTATE below is what tells a refusal
    // apart.
    QVERIFY(geweigerd.code != 0);
    // insufficient_privilege: the server refused it, not a typo in the statement.
    QVERIFY2(geweigerd.fout.contains("ERROR:  42501:"), qPrintable(geweigerd.fout));
}

// Each row has its own database, since the damaged version stays in it. `opzetten` and
// `controleren` are parts of the message each command must give: the first is looked for on
// stderr, the second on stdout.
void TestKlas::eenAndereSchemaversieWordtGeweigerdEnBlijftZoalsHijIs_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("verander");
    QTest::addColumn<QString>("opzetten");
    QTest::addColumn<QString>("controleren");
    QTest::newRow("nieuwer")
        << "nieuwer"
        << "UPDATE tintavo.versie SET versie = 2"
        << "De database \"nieuwer\" heeft schemaversie 2; dit tintavo-klas kent versie 1."
        << "heeft schemaversie 2; deze Tintavo kent versie 1.";
    // An empty version table counts as unreadable for opzetten, while controleren calls the same
    // database not yet set up.
    QTest::newRow("zonder versie") << "zonderversie"
                                   << "DELETE FROM tintavo.versie"
                                   << "heeft al een schema tintavo, maar zonder leesbare schemaversie."
                                   << "is nog niet opgezet";
}

void TestKlas::eenAndereSchemaversieWordtGeweigerdEnBlijftZoalsHijIs()
{
    QFETCH(QString, database);
    QFETCH(QString, verander);
    QFETCH(QString, opzetten);
    QFETCH(QString, controleren);
    const QString regel = ZetOp(database, "voor de versie");
    QVERIFY(!regel.isEmpty());
    // Done as the superuser, because the computers' role may not change the version.
    QVERIFY2(m_pg.Sql(verander, database), qPrintable(m_pg.Fout()));
    // The stored verifier holds a random salt, so setting even the same password again would give
    // another text. Equal texts before and after therefore mean that the role was not touched,
    // which matters to the other databases that use it.
    const QString wachtwoordVoor =
        m_pg.Vraag("SELECT rolpassword FROM pg_authid WHERE rolname = 'tintavo_computer'");
    // With an empty table count is 0 and max is NULL, so a version row put back by opzetten would
    // show as well as a changed number.
    const QString versieVoor = m_pg.Vraag("SELECT count(*), max(versie) FROM tintavo.versie", database);
    QVERIFY(!wachtwoordVoor.isEmpty());

    const Uitkomst opgezet = Klas({"opzetten", "--database", database}, "ander wachtwoord\n");
    QCOMPARE(opgezet.code, 1);
    QVERIFY2(opgezet.fout.contains(opzetten), qPrintable(opgezet.fout));
    QVERIFY2(opgezet.fout.contains("Er is niets veranderd"), qPrintable(opgezet.fout));
    // The line for the computers must not appear after a refusal, or someone could go on with it.
    QVERIFY(!opgezet.uit.contains("Gedeelde opslag"));
    QCOMPARE(m_pg.Vraag("SELECT rolpassword FROM pg_authid WHERE rolname = 'tintavo_computer'"),
             wachtwoordVoor);
    QCOMPARE(m_pg.Vraag("SELECT count(*), max(versie) FROM tintavo.versie", database), versieVoor);

    // The password file still fits, as the role kept its password; the check thus gets past the
    // connection and fails on the schema.
    const Uitkomst gecontroleerd = Klas({"controleren", regel});
    QCOMPARE(gecontroleerd.code, 1);
    QVERIFY2(gecontroleerd.uit.contains(controleren), qPrintable(gecontroleerd.uit));
    QVERIFY2(gecontroleerd.uit.contains("Schema: niet in orde."), qPrintable(gecontroleerd.uit));
}

void TestKlas::eenLeegWachtwoordVeranderdNiets()
{
    // An empty line here and no line at all for "wachtwoord" below: both count as an empty
    // password.
    const Uitkomst opgezet = Klas({"opzetten", "--database", "leeg"}, "\n");
    QCOMPARE(opgezet.code, 1);
    QVERIFY2(opgezet.fout.contains("Een leeg wachtwoord kan niet."), qPrintable(opgezet.fout));
    // The refusal has to come before anything is made on the server.
    QCOMPARE(m_pg.Vraag("SELECT count(*) FROM pg_database WHERE datname = 'leeg'"), QStringLiteral("0"));

    // Earlier tests leave the file behind; it has to be gone for its absence at the end to show
    // that nothing was written.
    QFile::remove(m_pgpass);
    const Uitkomst gezet = Klas({"wachtwoord", Regel("leeg")}, "");
    QCOMPARE(gezet.code, 1);
    QVERIFY2(gezet.fout.contains("Een leeg wachtwoord kan niet."), qPrintable(gezet.fout));
    QVERIFY(!QFile::exists(m_pgpass));
}

void TestKlas::opEenTerminalWordtHetWachtwoordTweeKeerGevraagdZonderEcho_data()
{
    QTest::addColumn<QByteArray>("tweede");
    QTest::addColumn<int>("code");
    // Terminal-1 is not the role's password on the server at this point, so code 0 also shows that
    // "wachtwoord" does not depend on the server accepting it.
    QTest::newRow("twee keer hetzelfde") << QByteArray("Terminal-1") << 0;
    QTest::newRow("twee verschillende") << QByteArray("Terminal-2") << 1;
}

// QProcess gives the program a pipe, on which it reads one line. The second question and the
// switching off of the echo need a real terminal, hence the pseudo-terminal here.
void TestKlas::opEenTerminalWordtHetWachtwoordTweeKeerGevraagdZonderEcho()
{
    QFETCH(QByteArray, tweede);
    QFETCH(int, code);
    // The first row leaves a file with Terminal-1, and the second expects none.
    QFile::remove(m_pgpass);
    // Everything the child needs is made before the fork.
    const QByteArray programma = TINTAVO_KLAS;
    const QByteArray regel = Regel("tintavo").toUtf8();
    std::vector<QByteArray> omgeving;
    for (const QString& paar : Omgeving().toStringList())
        omgeving.push_back(paar.toUtf8());
    std::vector<char*> envp;
    // envp holds pointers into `omgeving`, which has to stay alive and unchanged until execve; the
    // list ends with a null pointer, as execve requires.
    for (QByteArray& paar : omgeving)
        envp.push_back(paar.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>("tintavo-klas"), const_cast<char*>("wachtwoord"),
                            const_cast<char*>(regel.constData()), nullptr};

    int terminal = -1;
    // The null arguments leave the new terminal at its default settings, in which it echoes, so a
    // screen without the password is the program's own doing.
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    QVERIFY(pid >= 0);
    if (pid == 0) {
        execve(programma.constData(), argv.data(), envp.data());
        // _exit skips the exit handlers and buffers copied from the test process. The first
        // question then never appears and the wait for it fails.
        _exit(127);
    }
    // All the terminal shows, until `tot` appears or (with none) the program ends.
    QByteArray scherm;
    // `scherm` keeps growing over the calls, so a text that was already shown counts as found.
    // That works here because the two questions differ.
    const auto leesTot = [&](const QByteArray& tot) {
        const QDeadlineTimer deadline(60000);
        while ((tot.isEmpty() || !scherm.contains(tot)) && !deadline.hasExpired()) {
            pollfd p{terminal, POLLIN, 0};
            // Waits in steps of 100 ms so that the deadline is looked at even when the program
            // shows nothing.
            if (poll(&p, 1, 100) <= 0)
                continue;
            char buffer[512];
            const ssize_t n = read(terminal, buffer, sizeof buffer);
            // Once the program has ended and its side of the terminal is closed, read on Linux
            // fails with EIO; that is the normal way out when `tot` is empty.
            if (n <= 0 && errno != EINTR && errno != EAGAIN)
                return false;
            if (n > 0)
                scherm.append(buffer, n);
        }
        return !tot.isEmpty() && scherm.contains(tot);
    };
    QVERIFY2(leesTot("Wachtwoord voor de computers: "), scherm.constData());
    // Typed only after the question has appeared: before that the echo may still be on and the
    // terminal would show the password. The 11 bytes are the ten of Terminal-1 and the newline.
    QVERIFY(write(terminal, "Terminal-1\n", 11) == 11);
    QVERIFY2(leesTot("Nog eens hetzelfde wachtwoord: "), scherm.constData());
    const QByteArray nogEens = tweede + '\n';
    QVERIFY(write(terminal, nogEens.constData(), nogEens.size()) == nogEens.size());
    // Reads to the end to have the last messages in `scherm`; with an empty `tot` the result is
    // always false and says nothing.
    leesTot({});
    // Comes before waitpid: closing this side hangs up the terminal, so a program that is still
    // waiting for input gets SIGHUP and the wait can end.
    close(terminal);
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    // False when a signal ended the program; the exit code below has a meaning only after a normal
    // exit.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), code);
    // The terminal did not echo what was typed.
    QVERIFY2(!scherm.contains("Terminal-"), scherm.constData());
    if (code == 0) {
        QFile bestand(m_pgpass);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        // The host and port are left out because the port varies. Terminal-1 has no ':' or '\', so
        // it stands in the file as typed.
        QVERIFY(bestand.readAll().endsWith(":tintavo:tintavo_computer:Terminal-1\n"));
    } else {
        QVERIFY2(scherm.contains("De twee wachtwoorden zijn niet gelijk."), scherm.constData());
        QVERIFY(!QFile::exists(m_pgpass));
    }
}

// Code 2 is for a wrong use and 0 for help that was asked for, also when --help follows a command.
void TestKlas::verkeerdGebruikToontDeUitleg_data()
{
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<int>("code");
    QTest::newRow("niets") << QStringList{} << 2;
    QTest::newRow("onbekende opdracht") << QStringList{"opruimen"} << 2;
    QTest::newRow("controleren zonder regel") << QStringList{"controleren"} << 2;
    QTest::newRow("wachtwoord met twee regels") << QStringList{"wachtwoord", "host=a", "host=b"} << 2;
    QTest::newRow("poort geen getal") << QStringList{"opzetten", "--poort", "vijf"} << 2;
    QTest::newRow("optie zonder waarde") << QStringList{"opzetten", "--server"} << 2;
    QTest::newRow("onbekende optie") << QStringList{"opzetten", "--snel", "ja"} << 2;
    QTest::newRow("uitleg gevraagd") << QStringList{"--help"} << 0;
    QTest::newRow("uitleg bij een opdracht") << QStringList{"opzetten", "--help"} << 0;
}

void TestKlas::verkeerdGebruikToontDeUitleg()
{
    QFETCH(QStringList, argumenten);
    QFETCH(int, code);
    const Uitkomst u = Klas(argumenten, "niet gelezen\n");
    QCOMPARE(u.code, code);
    // Help that was asked for is output; after a wrong use it belongs on stderr, away from what a
    // script might read.
    const QString uitleg = code == 0 ? u.uit : u.fout;
    // The whole use is expected each time, also when the arguments named a single command.
    for (const char* opdracht :
         {"Gebruik:", "tintavo-klas opzetten [--database NAAM] [--server NAAM] [--poort N]",
          "tintavo-klas wachtwoord \"REGEL\"", "tintavo-klas controleren \"REGEL\""})
        QVERIFY2(uitleg.contains(opdracht), qPrintable(uitleg));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestKlas)
#include "tst_klas.moc"
