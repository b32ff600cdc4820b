// A school's shared record for tests: a real PostgreSQL (postgres.h) with the database, roles
// and schema that tintavo-klas sets up, and the password of the computers' role in a pgpass
// file of its own (PGPASSFILE), where libpq finds it.
#pragma once

#include "postgres.h"
#include "schema.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tintavo::test {

class Schoolserver {
public:
    static constexpr const char* Wachtwoord = "kleuren-leren";

    // Starts the server and sets everything up; false with Fout() when that failed.
    bool Start()
    {
        if (!m_pg.Start())
            return false;
        const QString rechten = QString::fromLatin1(gedeeld::RechtenComputers).arg(gedeeld::RolComputer);
        return m_pg.Sql(QStringLiteral("CREATE ROLE tintavo_eigenaar NOLOGIN;"
                                       "CREATE ROLE tintavo_computer LOGIN PASSWORD '%1';"
                                       "CREATE DATABASE tintavo OWNER tintavo_eigenaar;")
                            .arg(Wachtwoord))
               && m_pg.Sql(QStringLiteral("REVOKE ALL ON DATABASE tintavo FROM PUBLIC;"
                                          "GRANT CONNECT ON DATABASE tintavo TO tintavo_computer;"
                                          "REVOKE CREATE ON SCHEMA public FROM PUBLIC;"
                                          "CREATE SCHEMA tintavo AUTHORIZATION tintavo_eigenaar;"
                                          "SET ROLE tintavo_eigenaar;")
                               + QString::fromLatin1(gedeeld::MaakTabellen) + rechten,
                           QStringLiteral("tintavo"))
               && ZetWachtwoord(QString::fromLatin1(Wachtwoord));
    }
    // The pgpass file holds `wachtwoord` for the computers' role from now on.
    bool ZetWachtwoord(const QString& wachtwoord)
    {
        QFile f(m_map.filePath(QStringLiteral("pgpass")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(QStringLiteral("127.0.0.1:%1:tintavo:tintavo_computer:%2\n")
                    .arg(m_pg.Poort())
                    .arg(wachtwoord)
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("PGPASSFILE", QFile::encodeName(f.fileName()));
        return true;
    }
    // What a computer pastes into "Gedeelde opslag".
    std::string Regel() const
    {
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=tintavo user=tintavo_computer")
            .arg(m_pg.Poort())
            .toStdString();
    }
    // One value the superuser reads from the shared record.
    QString Vraag(const QString& sql) { return m_pg.Vraag(sql, QStringLiteral("tintavo")); }
    bool Sql(const QString& sql) { return m_pg.Sql(sql, QStringLiteral("tintavo")); }
    Postgres& Server() { return m_pg; }
    QString Fout() const { return m_pg.Fout(); }

private:
    QTemporaryDir m_map;
    Postgres m_pg;
};

} // namespace tintavo::test
