// The test server itself: what the tests of the shared record lean on.
#include "postgres.h"

#include <QtTest>

#include <sys/stat.h>

using tintavo::test::Postgres;

// Each test starts a Postgres of its own, so no table or role carries over between them. The first
// takes one server through a kill, a stop and two restarts, writing a row before each ending, and
// counts on port and rows staying the same. The other two look at what a client is told: whether a
// password is accepted over TCP, and which error a failed script leaves in Fout().
class TestProefPostgres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eenGedodeOfGestopteServerKomtTerugOpDezelfdePoortMetWatVastlag();
    void eenGewoneRolOpHetNetwerkMoetHaarWachtwoordGeven();
    void eenMisluktStatementZegtWatErMisging();
};

void TestProefPostgres::eenGedodeOfGestopteServerKomtTerugOpDezelfdePoortMetWatVastlag()
{
    Postgres pg;
    QVERIFY2(pg.Start(), qPrintable(pg.Fout()));
    const int poort = pg.Poort();
    QVERIFY(poort > 0);
    QVERIFY2(pg.Sql("CREATE TABLE t (n int); INSERT INTO t VALUES (1);"), qPrintable(pg.Fout()));
    if (::geteuid() == 0) {
        // PostgreSQL refuses root: the cluster is nobody's.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(pg.Map() + "/data").constData(), &info), 0);
        QCOMPARE(info.st_uid, uid_t{65534});
    }

    pg.Dood();
    QVERIFY(!pg.Draait());
    QVERIFY2(!pg.Sql("SELECT 1"), "the killed server still answers");
    QVERIFY2(pg.Start(), qPrintable(pg.Fout()));
    QCOMPARE(pg.Poort(), poort);
    // Row 1 had to survive the kill and row 2 the stop, so the final "1,2" covers both endings.
    QVERIFY2(pg.Sql("INSERT INTO t VALUES (2);"), qPrintable(pg.Fout()));

    pg.Stop();
    QVERIFY2(!pg.Sql("SELECT 1"), "the stopped server still answers");
    QVERIFY2(pg.Start(), qPrintable(pg.Fout()));
    QCOMPARE(pg.Poort(), poort);
    QCOMPARE(pg.Vraag("SELECT string_agg(n::text, ',' ORDER BY n) FROM t"), QStringLiteral("1,2"));

    QVERIFY(QFileInfo::exists(pg.Log()));
    {
        Postgres weg;
        QVERIFY2(weg.Start(), qPrintable(weg.Fout()));
        // pg still runs and holds its port, so a second server has to find another.
        QVERIFY(weg.Poort() != poort);
    }
    // weg has been destroyed by now; its cleanup must leave pg running.
    QVERIFY2(pg.Sql("SELECT 1"), qPrintable(pg.Fout()));
}

void TestProefPostgres::eenGewoneRolOpHetNetwerkMoetHaarWachtwoordGeven()
{
    Postgres pg;
    QVERIFY2(pg.Start(), qPrintable(pg.Fout()));
    QVERIFY2(pg.Sql("CREATE ROLE leerling LOGIN PASSWORD 'geheim'"), qPrintable(pg.Fout()));
    const auto psql = [&pg](const char* wachtwoord) {
        QProcess p;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert("PGPASSWORD", wachtwoord);
        omgeving.insert("PGPASSFILE", "/dev/null");
        p.setProcessEnvironment(omgeving);
        // With -w psql never prompts, so a refused password ends in a non-zero exit code instead
        // of a wait for input.
        p.start("psql",
                {"-X", "-w", "-d",
                 QStringLiteral("host=127.0.0.1 port=%1 user=leerling dbname=postgres").arg(pg.Poort()), "-c",
                 "SELECT 1"});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    // The right password goes first: it shows that psql and the connection work, so the failure
    // below comes from the password.
    QVERIFY(psql("geheim"));
    QVERIFY(!psql("fout"));
}

void TestProefPostgres::eenMisluktStatementZegtWatErMisging()
{
    Postgres pg;
    QVERIFY2(pg.Start(), qPrintable(pg.Fout()));
    QVERIFY(!pg.Sql("SELECT 1; SELECT * FROM bestaat_niet; CREATE TABLE na_de_fout (n int);"));
    QVERIFY2(pg.Fout().contains("bestaat_niet"), qPrintable(pg.Fout()));
    // psql stopped at the error: what came after it did not run.
    QCOMPARE(pg.Vraag("SELECT count(*) FROM pg_tables WHERE tablename = 'na_de_fout'"), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestProefPostgres)
#include "tst_proefpostgres.moc"
