// A real PostgreSQL 15 server for tests, private to the test that starts it: a fresh cluster in a
// scratch folder, listening on 127.0.0.1 only, on a free port, its socket in the scratch folder.
// Nothing outside the scratch folder is touched, and the folder goes with the fixture.
//
//   Postgres pg;
//   QVERIFY2(pg.Start(), qPrintable(pg.Fout()));
//   QVERIFY2(pg.Sql("CREATE ROLE ..."), qPrintable(pg.Fout()));
//   ... connect with pg.Superregel(), or "host=127.0.0.1 port=<pg.Poort()> ..."
//   pg.Dood(); pg.Start(); // a crash and the same cluster again, on the same port
//
// PostgreSQL refuses to run as root, and CI runs the tests as root: then the scratch folder
// belongs to the user nobody, and initdb and postgres run as nobody.  Another user runs them as
// itself.  psql (Sql) runs as the test's own user: it reaches the server over TCP.
//
// The superuser is `postgres`.  pg_hba.conf lets it and every local socket in without a
// password; every other role on 127.0.0.1 needs its password (scram-sha-256), as on a school's
// server.  The server's log (stdout and stderr) is Log(); on a failed Start its tail is in Fout().
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace tintavo::test {

class Postgres {
public:
    Postgres() = default;
    Postgres(const Postgres&) = delete;
    Postgres& operator=(const Postgres&) = delete;
    ~Postgres() { Stop(); }

    // A setting for the server (postgresql.conf's name and value), given from the next Start on:
    // ZetInstelling("log_statement", "all").
    void ZetInstelling(const QString& naam, const QString& waarde)
    {
        m_instellingen.append(QStringLiteral("-c"));
        m_instellingen.append(naam + QLatin1Char('=') + waarde);
    }

    // Makes the cluster the first time, then starts the server; true once it accepts
    // connections.  Again after Stop or Dood: the same cluster on the same port.
    bool Start()
    {
        m_fout.clear();
        if (Draait())
            return true;
        if (!m_map && !MaakCluster())
            return false;
        const bool eersteKeer = m_poort == 0;
        // A free port is only free until someone takes it: the first start tries a few.
        for (int poging = 0; poging < (eersteKeer ? 5 : 1); ++poging) {
            if (eersteKeer)
                m_poort = VrijePoort();
            if (m_poort == 0) {
                m_fout = QStringLiteral("geen vrije poort op 127.0.0.1");
                return false;
            }
            if (StartServer())
                return true;
            if (!eersteKeer || !LogZegt("could not bind"))
                break;
        }
        m_fout += QStringLiteral("\n--- einde van het log ---\n") + Staart();
        return false;
    }

    // Fast shutdown (SIGINT): the server ends its sessions and stops; waits until it is gone.
    void Stop()
    {
        if (!m_server)
            return;
        if (m_server->state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(m_server->processId()), SIGINT);
            if (!m_server->waitForFinished(60000)) {
                ::kill(static_cast<pid_t>(m_server->processId()), SIGKILL);
                m_server->waitForFinished(10000);
            }
        }
        m_server.reset();
        WachtTotPoortVrij();
    }

    // A crash: SIGKILL to the postmaster.  Its sessions notice it and end by themselves;
    // returns once they and the postmaster are gone and the port is free.
    void Dood()
    {
        if (!m_server)
            return;
        if (m_server->state() != QProcess::NotRunning) {
            const auto postmaster = static_cast<pid_t>(m_server->processId());
            const std::vector<pid_t> kinderen = Kinderen(postmaster);
            ::kill(postmaster, SIGKILL);
            m_server->waitForFinished(30000);
            const QDeadlineTimer deadline(60000);
            for (const pid_t kind : kinderen) {
                while (!deadline.hasExpired() && (::kill(kind, 0) == 0 || errno != ESRCH))
                    QThread::msleep(20);
            }
        }
        m_server.reset();
        WachtTotPoortVrij();
    }

    bool Draait() const { return m_server && m_server->state() == QProcess::Running; }
    int Poort() const { return m_poort; }
    // The scratch folder: the cluster (Map()/data), the socket and the log.
    QString Map() const { return m_map ? m_map->path() : QString(); }
    QString Log() const { return Map() + QStringLiteral("/postgres.log"); }

    // libpq's line for the superuser, over TCP.
    QString Superregel(const QString& database = QStringLiteral("postgres")) const
    {
        return QStringLiteral("host=127.0.0.1 port=%1 user=postgres dbname=%2").arg(m_poort).arg(database);
    }

    // Runs `sql` (one or more statements) as the superuser through psql, stopping at the first
    // error; false with Fout() when one failed.
    bool Sql(const QString& sql, const QString& database = QStringLiteral("postgres"))
    {
        return Psql(sql, database, nullptr);
    }

    // The rows of a query as psql prints them unaligned: fields split by '|', one row a line.
    // Empty, with Fout(), when it failed.
    QString Vraag(const QString& sql, const QString& database = QStringLiteral("postgres"))
    {
        QString uit;
        return Psql(sql, database, &uit) ? uit.trimmed() : QString();
    }

    // What failed last: the command and its output, or the tail of the server's log.
    QString Fout() const { return m_fout; }

private:
    static bool AlsRoot() { return ::geteuid() == 0; }

    static QString Bin(const char* programma)
    {
        return QStringLiteral("/usr/lib/postgresql/15/bin/") + QLatin1String(programma);
    }

    // The program and its arguments as nobody when the test runs as root.  setpriv does not
    // fork: the process started is the program itself, so its pid is the postmaster's.
    static std::pair<QString, QStringList> AlsEigenaar(const QString& programma,
                                                       const QStringList& argumenten)
    {
        if (!AlsRoot())
            return {programma, argumenten};
        QStringList alles{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), QStringLiteral("--")};
        alles.append(programma);
        alles.append(argumenten);
        return {QStringLiteral("/usr/bin/setpriv"), alles};
    }

    // The environment of the server's programs and of psql: none of the test's own PG...
    // settings (a test sets PGHOST, PGPASSFILE for the program it tests), messages in English.
    static QProcessEnvironment Omgeving()
    {
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        for (const QString& sleutel : omgeving.keys()) {
            if (sleutel.startsWith(QLatin1String("PG")) || sleutel.startsWith(QLatin1String("LC_")))
                omgeving.remove(sleutel);
        }
        omgeving.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        omgeving.insert(QStringLiteral("LANGUAGE"), QStringLiteral("C"));
        return omgeving;
    }

    bool MaakCluster()
    {
        // As root the folder must be reachable for nobody: /tmp is, whatever TMPDIR says.
        auto map = AlsRoot() ? std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/tintavo-postgres-XXXXXX"))
                             : std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                               + QStringLiteral("/tintavo-postgres-XXXXXX"));
        if (!map->isValid()) {
            m_fout = QStringLiteral("geen tijdelijke map: ") + map->errorString();
            return false;
        }
        if (AlsRoot() && ::chown(QFile::encodeName(map->path()).constData(), 65534, 65534) != 0) {
            m_fout = QStringLiteral("chown nobody %1 mislukt").arg(map->path());
            return false;
        }
        const QString data = map->path() + QStringLiteral("/data");
        const auto [programma, argumenten] = AlsEigenaar(
            Bin("initdb"), {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("postgres"),
                            QStringLiteral("--auth=trust"), QStringLiteral("--encoding=UTF8"),
                            QStringLiteral("--no-locale"), QStringLiteral("--no-sync")});
        QProcess initdb;
        initdb.setProcessEnvironment(Omgeving());
        initdb.setWorkingDirectory(map->path());
        initdb.setProcessChannelMode(QProcess::MergedChannels);
        initdb.start(programma, argumenten);
        if (!initdb.waitForFinished(180000) || initdb.exitStatus() != QProcess::NormalExit
            || initdb.exitCode() != 0) {
            m_fout = QStringLiteral("initdb mislukt: ") + QString::fromLocal8Bit(initdb.readAll());
            initdb.kill();
            initdb.waitForFinished(5000);
            return false;
        }
        QFile hba(data + QStringLiteral("/pg_hba.conf"));
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || hba.write("local all all trust\n"
                         "host all postgres 127.0.0.1/32 trust\n"
                         "host all all 127.0.0.1/32 scram-sha-256\n")
                   < 0) {
            m_fout = QStringLiteral("pg_hba.conf niet geschreven: ") + hba.errorString();
            return false;
        }
        m_map = std::move(map);
        return true;
    }

    bool StartServer()
    {
        QStringList argumenten{QStringLiteral("-D"), Map() + QStringLiteral("/data"), QStringLiteral("-p"),
                               QString::number(m_poort), QStringLiteral("-c"),
                               QStringLiteral("listen_addresses=127.0.0.1"), QStringLiteral("-c"),
                               QStringLiteral("unix_socket_directories=") + Map(),
                               // a crash of the test's machine loses nothing a test keeps
                               QStringLiteral("-c"), QStringLiteral("fsync=off")};
        argumenten.append(m_instellingen);
        const auto [programma, alles] = AlsEigenaar(Bin("postgres"), argumenten);
        // A start after Dood may meet sessions of the killed server still leaving: the new
        // postmaster then refuses to start, and is tried again until the deadline.
        const QDeadlineTimer deadline(120000);
        while (true) {
            m_server = std::make_unique<QProcess>();
            m_server->setProcessEnvironment(Omgeving());
            m_server->setWorkingDirectory(Map());
            m_server->setProcessChannelMode(QProcess::MergedChannels);
            m_server->setStandardOutputFile(Log(), QIODevice::Append);
            m_server->start(programma, alles);
            if (!m_server->waitForStarted(30000)) {
                m_fout = QStringLiteral("postgres start niet: ") + m_server->errorString();
                m_server.reset();
                return false;
            }
            while (!deadline.hasExpired() && m_server->state() == QProcess::Running) {
                if (KlaarVoorVerbindingen())
                    return true;
                m_server->waitForFinished(100);
            }
            if (m_server->state() == QProcess::Running) {
                m_fout = QStringLiteral("postgres aanvaardt geen verbindingen na 120 s");
                Stop();
                return false;
            }
            m_server.reset();
            if (deadline.hasExpired() || !LogZegt("pre-existing shared memory block")) {
                m_fout = QStringLiteral("postgres hield op bij het starten");
                return false;
            }
            QThread::msleep(100);
        }
    }

    bool KlaarVoorVerbindingen() const
    {
        QProcess isready;
        isready.setProcessEnvironment(Omgeving());
        isready.start(QStringLiteral("/usr/bin/pg_isready"),
                      {QStringLiteral("-q"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                       QStringLiteral("-p"), QString::number(m_poort), QStringLiteral("-U"),
                       QStringLiteral("postgres"), QStringLiteral("-d"), QStringLiteral("postgres"),
                       QStringLiteral("-t"), QStringLiteral("2")});
        return isready.waitForFinished(10000) && isready.exitStatus() == QProcess::NormalExit
               && isready.exitCode() == 0;
    }

    bool Psql(const QString& sql, const QString& database, QString* uit)
    {
        m_fout.clear();
        QProcess psql;
        psql.setProcessEnvironment(Omgeving());
        QStringList argumenten{QStringLiteral("-X"), QStringLiteral("-q"),
                               QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                               QStringLiteral("-d"), Superregel(database)};
        if (uit != nullptr)
            argumenten << QStringLiteral("-A") << QStringLiteral("-t");
        argumenten << QStringLiteral("-f") << QStringLiteral("-");
        psql.start(QStringLiteral("/usr/bin/psql"), argumenten);
        psql.write(sql.toUtf8());
        psql.closeWriteChannel();
        if (!psql.waitForFinished(120000) || psql.exitStatus() != QProcess::NormalExit
            || psql.exitCode() != 0) {
            m_fout = QStringLiteral("psql mislukt (%1): %2\n%3")
                         .arg(sql, QString::fromUtf8(psql.readAllStandardError()),
                              QString::fromUtf8(psql.readAllStandardOutput()));
            psql.kill();
            psql.waitForFinished(5000);
            return false;
        }
        if (uit != nullptr)
            *uit = QString::fromUtf8(psql.readAllStandardOutput());
        return true;
    }

    // A port on 127.0.0.1 that nobody listens on now; 0 when none is found.
    static int VrijePoort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0)
            return 0;
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adres.sin_port = 0;
        socklen_t lengte = sizeof adres;
        int poort = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0
            && ::getsockname(s, reinterpret_cast<sockaddr*>(&adres), &lengte) == 0)
            poort = ntohs(adres.sin_port);
        ::close(s);
        return poort;
    }

    // Whether something still listens on the port: a bind to it fails then.
    bool PoortBezet() const
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0)
            return false;
        const int ja = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adres.sin_port = htons(static_cast<uint16_t>(m_poort));
        const bool bezet = ::bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0;
        ::close(s);
        return bezet;
    }

    void WachtTotPoortVrij() const
    {
        const QDeadlineTimer deadline(60000);
        while (m_poort != 0 && PoortBezet() && !deadline.hasExpired())
            QThread::msleep(20);
    }

    // The processes whose parent is `ouder`, from /proc.
    static std::vector<pid_t> Kinderen(pid_t ouder)
    {
        std::vector<pid_t> kinderen;
        const QStringList mappen = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& naam : mappen) {
            bool getal = false;
            const pid_t pid = naam.toInt(&getal);
            if (!getal)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(naam));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (name) state ppid ...": the name may hold spaces and parentheses.
            const QByteArray regel = stat.readAll();
            const QList<QByteArray> velden = regel.mid(regel.lastIndexOf(')') + 2).split(' ');
            if (velden.size() > 1 && velden.at(1).toInt() == ouder)
                kinderen.push_back(pid);
        }
        return kinderen;
    }

    QString Staart() const
    {
        QFile log(Log());
        if (!log.open(QIODevice::ReadOnly))
            return QString();
        const qint64 grootte = log.size();
        log.seek(grootte > 4000 ? grootte - 4000 : 0);
        return QString::fromUtf8(log.readAll());
    }

    bool LogZegt(const char* tekst) const { return Staart().contains(QLatin1String(tekst)); }

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<QProcess> m_server;
    QStringList m_instellingen;
    int m_poort = 0;
    QString m_fout;
};

} // namespace tintavo::test
