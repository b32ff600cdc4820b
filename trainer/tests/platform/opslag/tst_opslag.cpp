// The record of answers on a real SQLite file.  The same program is also the writer that the
// kill and the two-writer tests start as a child process, and the other program that holds the
// file locked (see main).
#include "fakes.h"
#include "opslag.h"
#include "taal.h"
#include "vertaling.h"
#include "voortgangantwoorden.h"
#include "voortgangbeheer.h"

#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <map>
#include <numeric>
#include <random>
#include <thread>

using namespace tintavo;

namespace {

AntwoordRij Rij(const std::string& kind, int n)
{
    AntwoordRij r;
    r.kind = kind;
    r.modus = "Aanwijzen";
    r.gevraagd = "Rood";
    r.gekozen = n % 3 ? "Rood" : "Donker rood";
    r.goed = n % 3 != 0;
    r.tijd = Opslag::Nu();
    return r;
}

// The writer: answers under `kind`, numbered from 0 in the place of tijd, each reported on stdout
// once given; `aantal` of them (-1: until killed), `pauzeMs` apart.
int Schrijver(const char* pad, const char* kind, int aantal, int pauzeMs)
{
    Opslag opslag(pad);
    opslag.Open();
    for (int n = 0; aantal < 0 || n < aantal; ++n) {
        AntwoordRij r = Rij(kind, n);
        r.tijd = std::to_string(n);
        opslag.Schrijf(r);
        std::printf("%d\n", n);
        std::fflush(stdout);
        if (pauzeMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauzeMs));
    }
    return 0;
}

// Another program that holds the file: it takes it with BEGIN EXCLUSIVE, says "vast" on stdout,
// and lets go once a line comes in on stdin.
int Houder(const char* pad)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(pad, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_busy_timeout(db, 30000);
    if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 2;
    std::printf("vast\n");
    std::fflush(stdout);
    char regel[16];
    if (std::fgets(regel, sizeof regel, stdin) == nullptr)
        return 3;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

// Runs `sql` on the file with a connection of its own.
void Voer(const QString& pad, const char* sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open_v2(pad.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);
}

// A small file system of its own (tmpfs), where this process may mount one: a disk that can be
// filled, or made read-only, for real.
struct EigenSchijf {
    QTemporaryDir map;
    QByteArray opties;
    bool aan = false;
    explicit EigenSchijf(const char* grootte) : opties(QByteArray("size=") + grootte)
    {
        aan = map.isValid()
              && ::mount("tmpfs", QFile::encodeName(map.path()).constData(), "tmpfs", 0, opties.constData())
                     == 0;
    }
    ~EigenSchijf()
    {
        if (aan)
            ::umount2(QFile::encodeName(map.path()).constData(), MNT_DETACH);
    }
    EigenSchijf(const EigenSchijf&) = delete;
    EigenSchijf& operator=(const EigenSchijf&) = delete;
    bool AlleenLezen()
    {
        return ::mount("tmpfs", QFile::encodeName(map.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       opties.constData())
               == 0;
    }
    QString Pad(const char* naam) const { return map.filePath(QString::fromUtf8(naam)); }
};

// Mounting needs root.  Another user runs the test function again in a user and mount namespace
// of its own (unshare), where it may mount on its own: its exit code, or -1 when the system
// allows no such namespace (or this already is one).
int InEigenNaamruimte(const char* functie)
{
    if (qEnvironmentVariableIsSet("TINTAVO_EIGEN_NAAMRUIMTE"))
        return -1;
    const QStringList naamruimte{QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                 QStringLiteral("--mount")};
    QProcess proef;
    proef.start(QStringLiteral("unshare"), naamruimte + QStringList{QStringLiteral("true")});
    if (!proef.waitForFinished(30000) || proef.exitStatus() != QProcess::NormalExit || proef.exitCode() != 0)
        return -1;
    QProcess p;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("TINTAVO_EIGEN_NAAMRUIMTE"), QStringLiteral("1"));
    p.setProcessEnvironment(omgeving);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral("unshare"),
            naamruimte + QStringList{QCoreApplication::applicationFilePath(), QString::fromLatin1(functie)});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return 99;
    return p.exitCode();
}

// Waits until `p` has said `regel` on stdout, for at most `ms`.
bool Zegt(QProcess* p, const QByteArray& regel, int ms)
{
    QElapsedTimer klok;
    klok.start();
    QByteArray gezegd;
    while (!gezegd.contains(regel + '\n') && klok.elapsed() < ms && p->state() != QProcess::NotRunning) {
        p->waitForReadyRead(100);
        gezegd += p->readAllStandardOutput();
    }
    gezegd += p->readAllStandardOutput();
    return gezegd.contains(regel + '\n');
}

// Reads the file with a connection of its own, as any SQLite tool would.
QStringList Lees(const QString& pad, const char* sql)
{
    QStringList uit;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(pad.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("kan niet openen")};
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList kolommen;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            kolommen << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        uit << kolommen.join(QLatin1Char('|'));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return uit;
}

QProcess* StartSchrijver(QObject* ouder, const QString& pad, const QString& kind, int aantal, int pauzeMs)
{
    auto* p = new QProcess(ouder);
    p->setProgram(QCoreApplication::applicationFilePath());
    p->setArguments(
        {QStringLiteral("--schrijver"), pad, kind, QString::number(aantal), QString::number(pauzeMs)});
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start();
    return p;
}

QByteArray Inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SchrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhoud);
}

} // namespace

class OpslagTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rijenInVolgorde()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("tintavo/voortgang.db")); // the folder is made
        {
            Opslag opslag(pad.toStdString());
            opslag.Schrijf(Rij("Noor", 0)); // before Open: kept and written once open
            opslag.Open();
            for (int n = 1; n < 50; ++n)
                opslag.Schrijf(Rij(n % 2 ? "Noor" : "Daan", n));
            opslag.Wacht();
            QVERIFY(opslag.Schrijfbaar());
            QCOMPARE(opslag.Melding(), std::string());
            const auto rijen = opslag.Rijen("Noor");
            QCOMPARE(rijen.size(), std::size_t{26}); // the first and the odd ones
            for (std::size_t i = 1; i < rijen.size(); ++i)
                QVERIFY(rijen[i - 1].id < rijen[i].id && rijen[i - 1].tijd <= rijen[i].tijd);
            QCOMPARE(rijen[0].gekozen, std::string("Donker rood"));
            QVERIFY(!rijen[0].goed);
        }
        QCOMPARE(Lees(pad, "SELECT sql FROM sqlite_master WHERE name = 'antwoorden'"),
                 QStringList{
                     QStringLiteral("CREATE TABLE antwoorden(id INTEGER PRIMARY KEY, tijd TEXT, kind TEXT, "
                                    "modus TEXT, gevraagd TEXT, gekozen TEXT, goed INTEGER)")});
        const QStringList alle =
            Lees(pad, "SELECT kind, modus, gevraagd, gekozen, goed FROM antwoorden ORDER BY id");
        QCOMPARE(alle.size(), 50);
        QCOMPARE(alle[0], QStringLiteral("Noor|Aanwijzen|Rood|Donker rood|0"));
        QCOMPARE(alle[2], QStringLiteral("Daan|Aanwijzen|Rood|Rood|1"));
        const QString tijd = Lees(pad, "SELECT tijd FROM antwoorden LIMIT 1").value(0);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"))
                     .match(tijd)
                     .hasMatch(),
                 qPrintable(tijd));
    }

    // The port: the child's name, the switch, and the weights from its earlier answers.
    void poortSchrijftAlsHetMag()
    {
        QTemporaryDir map;
        const std::string pad = map.filePath(QStringLiteral("voortgang.db")).toStdString();
        Opslag opslag(pad);
        opslag.Open();
        test::FakeVoortgangkeuzes keuzes; // the adult's switches
        VoortgangAntwoorden poort(opslag, keuzes);
        poort.ZetKind("Noor");
        poort.Beantwoord({Modus::Aanwijzen, 7, 6, false});
        keuzes.ZetBijhouden(false);
        poort.Beantwoord({Modus::Oefening1, 7, 7, true});
        keuzes.ZetBijhouden(true);
        poort.Beantwoord({Modus::Oefening2, 22, 12, false});
        opslag.Wacht();
        QCOMPARE(
            Lees(QString::fromStdString(pad), "SELECT kind, modus, gevraagd, gekozen, goed FROM antwoorden"),
            QStringList({QStringLiteral("Noor|Aanwijzen|Rood|Donker rood|0"),
                         QStringLiteral("Noor|Oefening 2|Paars|Donker blauw|0")}));
        QVERIFY(!poort.Gewichten());
        keuzes.ZetMoeilijkVaker(true);
        // Read back from the file for the child: Rood and Paars missed, Wit never asked.
        VoortgangAntwoorden later(opslag, keuzes);
        later.ZetKind("Noor");
        opslag.Wacht();
        const auto gewichten = later.Gewichten();
        QVERIFY(gewichten);
        QCOMPARE((*gewichten)[7], 24);
        QCOMPARE((*gewichten)[22], 24);
        QCOMPARE((*gewichten)[1], 8);
    }

    // A writer killed with SIGKILL while the child plays: every answer given more than a
    // second before the kill is in the file, and the file is whole.
    void doodGeschotenSchrijverVerliestNiets()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("voortgang.db"));
        QProcess* schrijver = StartSchrijver(this, pad, QStringLiteral("Noor"), -1, 2);
        QVERIFY(schrijver->waitForStarted());
        QElapsedTimer klok;
        klok.start();
        std::map<int, qint64> gegeven; // answer -> when it was reported
        QByteArray rest;
        while (gegeven.size() < 600 && klok.elapsed() < 30000) {
            schrijver->waitForReadyRead(100);
            rest += schrijver->readAllStandardOutput();
            qsizetype eind = 0;
            while ((eind = rest.indexOf('\n')) >= 0) {
                gegeven[rest.left(eind).toInt()] = klok.elapsed();
                rest.remove(0, eind + 1);
            }
        }
        QVERIFY(gegeven.size() >= 600);
        ::kill(static_cast<pid_t>(schrijver->processId()), SIGKILL);
        const qint64 gedood = klok.elapsed();
        QVERIFY(schrijver->waitForFinished(5000));
        QCOMPARE(schrijver->exitStatus(), QProcess::CrashExit);

        QCOMPARE(Lees(pad, "PRAGMA quick_check"), QStringList{QStringLiteral("ok")});
        QSet<int> bewaard;
        for (const QString& t : Lees(pad, "SELECT tijd FROM antwoorden WHERE kind = 'Noor'"))
            bewaard.insert(t.toInt());
        int ouder = 0;
        for (const auto& [n, wanneer] : gegeven) {
            if (gedood - wanneer > 1000) {
                ++ouder;
                QVERIFY2(bewaard.contains(n), qPrintable(QStringLiteral("answer %1 lost").arg(n)));
            }
        }
        QVERIFY(ouder > 100);
    }

    // Two Tintavo processes on one file at the same time: both keep every answer, in order.
    void tweeSchrijversTegelijk()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("voortgang.db"));
        QProcess* a = StartSchrijver(this, pad, QStringLiteral("A"), 400, 0);
        QProcess* b = StartSchrijver(this, pad, QStringLiteral("B"), 400, 0);
        QVERIFY(a->waitForFinished(60000));
        QVERIFY(b->waitForFinished(60000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        for (const char* sql : {"SELECT tijd FROM antwoorden WHERE kind = 'A' ORDER BY id",
                                "SELECT tijd FROM antwoorden WHERE kind = 'B' ORDER BY id"}) {
            const QStringList tijden = Lees(pad, sql);
            QCOMPARE(tijden.size(), 400);
            for (int n = 0; n < 400; ++n)
                QCOMPARE(tijden[n].toInt(), n);
        }
    }

    // Another Tintavo started at the same moment has the file open while this one turns it to
    // WAL: the switch is tried again until it goes, and the record is kept, not given up as not
    // writable.
    void eenAnderHoudtHetBestandEvenVast()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("voortgang.db"));
        sqlite3* ander = nullptr;
        QCOMPARE(sqlite3_open_v2(pad.toUtf8().constData(), &ander, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(ander, "CREATE TABLE iets(x); BEGIN IMMEDIATE; INSERT INTO iets VALUES(1);",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        std::thread laatLos([ander] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(ander, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(ander);
        });
        {
            Opslag opslag(pad.toStdString());
            opslag.Open();
            opslag.Schrijf(Rij("Noor", 0));
            opslag.Wacht();
            laatLos.join();
            QVERIFY(opslag.Schrijfbaar());
            QTRY_COMPARE_WITH_TIMEOUT(opslag.Melding(), std::string(), 30000);
        }
        QCOMPARE(Lees(pad, "PRAGMA journal_mode"), QStringList{QStringLiteral("wal")});
        QCOMPARE(Lees(pad, "SELECT kind FROM antwoorden"), QStringList{QStringLiteral("Noor")});
    }

    // Another program holds the file locked (BEGIN EXCLUSIVE) while the child plays, or already
    // when Tintavo starts: the answers, a rename and a child forgotten wait in order, the view
    // says why and how many, the history shows whenever the file can be read, and all is
    // written once the lock goes.
    void antwoordenWachtenOpEenSlot_data()
    {
        QTest::addColumn<bool>("openVoorSlot");
        QTest::addColumn<bool>("wal");
        QTest::newRow("geopend voor het slot") << true << true;
        QTest::newRow("gestart tijdens het slot") << false << true;
        QTest::newRow("gestart tijdens het slot, zonder WAL") << false << false;
    }
    void antwoordenWachtenOpEenSlot()
    {
        QFETCH(bool, openVoorSlot);
        QFETCH(bool, wal);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("voortgang.db"));
        const auto genummerd = [](const char* kind, int n) {
            AntwoordRij r = Rij(kind, n);
            r.tijd = std::to_string(n);
            return r;
        };
        {
            Opslag eerder(pad.toStdString());
            eerder.Open();
            for (int n = 0; n < 3; ++n)
                eerder.Schrijf(genummerd("Noor", n));
            eerder.Schrijf(genummerd("Daan", 9));
        }
        if (!wal)
            Voer(pad, "PRAGMA journal_mode=DELETE"); // as another SQLite tool may leave it
        Opslag opslag(pad.toStdString());
        if (openVoorSlot) {
            opslag.Open();
            opslag.Wacht();
        }
        QProcess houder; // gone before the record, should a check fail
        houder.setProgram(QCoreApplication::applicationFilePath());
        houder.setArguments({QStringLiteral("--houder"), pad});
        houder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        houder.start();
        QVERIFY(Zegt(&houder, "vast", 30000));
        opslag.Open();

        const std::string bezet =
            "Een ander programma houdt het bestand met de antwoorden bezet; de antwoorden "
            "wachten tot het vrij is.";
        opslag.Schrijf(genummerd("Noor", 3));
        QTRY_VERIFY_WITH_TIMEOUT(
            opslag.Stand().melding == bezet + " 1 antwoord wacht nog om bewaard te worden.", 30000);
        for (int n = 4; n < 7; ++n)
            opslag.Schrijf(genummerd("Noor", n));
        opslag.Hernoem("Noor", "Nora");
        opslag.Schrijf(genummerd("Nora", 7));
        opslag.Vergeet("Daan");
        opslag.Schrijf(genummerd("Daan", 8));
        QTRY_VERIFY_WITH_TIMEOUT(
            opslag.Stand().melding == bezet + " 6 antwoorden wachten nog om bewaard te worden.", 30000);
        QCOMPARE(opslag.Stand().wachtend, 6);
        QVERIFY(opslag.Schrijfbaar());
        // What the file holds shows while it is held, where SQLite can read it; the waiting
        // answers always.
        QVERIFY(opslag.Rijen("Noor").empty());
        const auto rijen = opslag.Rijen("Nora");
        const std::size_t gelezen = wal ? 3 : 0;
        QCOMPARE(rijen.size(), gelezen + 5);
        for (std::size_t i = 0; i < rijen.size(); ++i)
            QCOMPARE(rijen[i].tijd, std::to_string(i + 3 - gelezen));
        const auto daan = opslag.Rijen("Daan");
        QCOMPARE(daan.size(), std::size_t{1});
        QCOMPARE(daan[0].tijd, std::string("8"));

        houder.write("\n");
        houder.closeWriteChannel();
        QVERIFY(houder.waitForFinished(30000));
        QCOMPARE(houder.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(opslag.Stand().wachtend == 0 && opslag.Stand().melding.empty(), 30000);
        QCOMPARE(opslag.Rijen("Nora").size(), std::size_t{8});
        QCOMPARE(Lees(pad, "SELECT kind || ' ' || tijd FROM antwoorden ORDER BY id"),
                 QStringList({QStringLiteral("Nora 0"), QStringLiteral("Nora 1"), QStringLiteral("Nora 2"),
                              QStringLiteral("Nora 3"), QStringLiteral("Nora 4"), QStringLiteral("Nora 5"),
                              QStringLiteral("Nora 6"), QStringLiteral("Nora 7"), QStringLiteral("Daan 8")}));
        QCOMPARE(Lees(pad, "PRAGMA journal_mode"), QStringList{QStringLiteral("wal")});
    }

    // More answers than may wait while the file is held: the oldest wait and are written, the
    // ones beyond are counted, and the view says how many were not kept.
    void teveelWachtendeAntwoordenWordenGeteld()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("voortgang.db"));
        Opslag opslag(pad.toStdString());
        opslag.Open();
        opslag.Wacht();
        QProcess houder;
        houder.setProgram(QCoreApplication::applicationFilePath());
        houder.setArguments({QStringLiteral("--houder"), pad});
        houder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        houder.start();
        QVERIFY(Zegt(&houder, "vast", 30000));
        for (int n = 0; n < Opslag::MaxWachtend + 2; ++n) {
            AntwoordRij r = Rij("Noor", n);
            r.tijd = std::to_string(n);
            opslag.Schrijf(r);
        }
        const std::string verloren =
            "Er konden niet meer antwoorden wachten: 2 antwoorden zijn niet bewaard.";
        QTRY_VERIFY_WITH_TIMEOUT(opslag.Stand().melding.find(verloren) != std::string::npos, 30000);
        QCOMPARE(opslag.Stand().wachtend, Opslag::MaxWachtend);

        houder.write("\n");
        houder.closeWriteChannel();
        QVERIFY(houder.waitForFinished(30000));
        QTRY_COMPARE_WITH_TIMEOUT(opslag.Stand().wachtend, 0, 30000);
        QCOMPARE(opslag.Stand().melding, verloren); // for the rest of the run
        QCOMPARE(
            Lees(pad, "SELECT count(*), min(tijd + 0), max(tijd + 0) FROM antwoorden"),
            QStringList{QStringLiteral("%1|0|%2").arg(Opslag::MaxWachtend).arg(Opslag::MaxWachtend - 1)});
    }

    // The disk is full (a small file system of its own, filled up): play goes on, the view says
    // why the answers are not kept, they wait in order, and they are written once there is room.
    void volleSchijfLaatAntwoordenWachten()
    {
        EigenSchijf schijf("1m");
        if (!schijf.aan) {
            const int uit = InEigenNaamruimte("volleSchijfLaatAntwoordenWachten");
            if (uit < 0)
                QSKIP("This process may not mount a file system, not even in a namespace of its own, so "
                      "there is no disk here that can really be filled.");
            QCOMPARE(uit, 0);
            return;
        }
        const QString pad = schijf.Pad("voortgang.db");
        Opslag opslag(pad.toStdString());
        opslag.Open();
        for (int n = 0; n < 2; ++n) {
            AntwoordRij r = Rij("Noor", n);
            r.tijd = std::to_string(n);
            opslag.Schrijf(r);
        }
        opslag.Wacht();
        QCOMPARE(Lees(pad, "SELECT count(*) FROM antwoorden"), QStringList{QStringLiteral("2")});
        {
            // Fills every block that is left.
            const QByteArray vulsel = QFile::encodeName(schijf.Pad("vulsel"));
            const int fd = ::open(vulsel.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            QVERIFY(fd >= 0);
            const QByteArray blok(4096, 'x');
            while (::write(fd, blok.constData(), static_cast<std::size_t>(blok.size())) > 0) {
            }
            ::close(fd);
        }
        for (int n = 2; n < 32; ++n) {
            AntwoordRij r = Rij("Noor", n);
            r.tijd = std::to_string(n);
            opslag.Schrijf(r);
        }
        QTRY_VERIFY_WITH_TIMEOUT(opslag.Stand().melding.find("de schijf is vol") != std::string::npos, 30000);
        // The first answer the disk refused is said at once; the others join it as the worker
        // takes them.
        QTRY_VERIFY_WITH_TIMEOUT(opslag.Stand().wachtend > 1, 30000);
        const VoortgangStand stand = opslag.Stand();
        QVERIFY2(stand.melding.find(std::to_string(stand.wachtend)
                                    + " antwoorden wachten nog om bewaard te worden.")
                     != std::string::npos,
                 stand.melding.c_str());
        QCOMPARE(opslag.Rijen("Noor").size(), std::size_t{32});

        QVERIFY(QFile::remove(schijf.Pad("vulsel")));
        QTRY_VERIFY_WITH_TIMEOUT(opslag.Stand().wachtend == 0 && opslag.Stand().melding.empty(), 30000);
        const QStringList tijden = Lees(pad, "SELECT tijd FROM antwoorden WHERE kind = 'Noor' ORDER BY id");
        QCOMPARE(tijden.size(), 32);
        for (int n = 0; n < 32; ++n)
            QCOMPARE(tijden[n].toInt(), n);
    }

    // A record in a folder that cannot be written (a read-only file system): the answers from
    // now on are not kept and the view says so, but what the file holds is shown.
    void alleenLezenMapToontGeschiedenis()
    {
        EigenSchijf schijf("1m");
        if (!schijf.aan) {
            const int uit = InEigenNaamruimte("alleenLezenMapToontGeschiedenis");
            if (uit < 0)
                QSKIP("This process may not mount a file system, not even in a namespace of its own, so "
                      "there is no read-only one here (a folder's mode does not stop root from writing).");
            QCOMPARE(uit, 0);
            return;
        }
        const QString pad = schijf.Pad("voortgang.db");
        {
            Opslag eerder(pad.toStdString());
            eerder.Open();
            for (int n = 0; n < 3; ++n)
                eerder.Schrijf(Rij("Noor", n));
        }
        QVERIFY(schijf.AlleenLezen());
        Opslag opslag(pad.toStdString());
        opslag.Open();
        opslag.Schrijf(Rij("Noor", 3));
        opslag.Wacht();
        QVERIFY(!opslag.Schrijfbaar());
        const QString tekst = QString::fromStdString(opslag.Melding());
        QVERIFY2(tekst.startsWith(QStringLiteral("De antwoorden worden niet bewaard")), qPrintable(tekst));
        const auto rijen = opslag.Rijen("Noor");
        QCOMPARE(rijen.size(), std::size_t{3});
        QCOMPARE(rijen[0].gekozen, std::string("Donker rood"));
    }

    void onleesbaarBestandGaatOpzij_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("woord"); // in the aside file's name
        QTest::addColumn<QString>("melding");
        QTest::newRow("not a database") << "tekst"
                                        << "beschadigd"
                                        << "was beschadigd";
        QTest::newRow("a damaged page") << "beschadigd"
                                        << "beschadigd"
                                        << "was beschadigd";
        QTest::newRow("a damaged page, without WAL") << "beschadigdZonderWal"
                                                     << "beschadigd"
                                                     << "was beschadigd";
        QTest::newRow("a newer schema") << "nieuwer"
                                        << "nieuwere-versie"
                                        << "nieuwere Tintavo";
    }
    void onleesbaarBestandGaatOpzij()
    {
        QFETCH(QString, soort);
        QFETCH(QString, woord);
        QFETCH(QString, melding);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("voortgang.db"));
        if (soort == QLatin1String("tekst")) {
            SchrijfBestand(pad, QByteArray("Boodschappen: melk, brood\n").repeated(300));
        } else {
            {
                Opslag opslag(pad.toStdString());
                opslag.Open();
                for (int n = 0; n < 2000; ++n)
                    opslag.Schrijf(Rij("Noor", n));
            }
            if (soort == QLatin1String("beschadigdZonderWal"))
                Voer(pad, "PRAGMA journal_mode=DELETE");
            QByteArray inhoud = Inhoud(pad);
            QVERIFY(inhoud.size() > 4 * 4096);
            if (soort.startsWith(QLatin1String("beschadigd")))
                inhoud.replace(2 * 4096, 4096, QByteArray(4096, '\xA5'));
            else
                inhoud[63] = 2; // user_version, big-endian at offset 60
            SchrijfBestand(pad, inhoud);
        }
        const QByteArray voor = Inhoud(pad);

        Opslag opslag(pad.toStdString());
        opslag.Open();
        opslag.Schrijf(Rij("Daan", 1));
        opslag.Wacht();
        QVERIFY(opslag.Schrijfbaar());
        const QString tekst = QString::fromStdString(opslag.Melding());
        QVERIFY2(tekst.contains(melding), qPrintable(tekst));

        const QStringList opzij =
            QDir(map.path()).entryList({QStringLiteral("voortgang.%1-*.db").arg(woord)}, QDir::Files);
        QCOMPARE(opzij.size(), 1);
        QVERIFY2(tekst.contains(opzij[0]), qPrintable(tekst));
        QCOMPARE(Inhoud(map.filePath(opzij[0])), voor); // kept as it was, byte for byte
        QCOMPARE(opslag.Rijen("Daan").size(), std::size_t{1});
        QCOMPARE(opslag.Rijen("Noor").size(), std::size_t{0});
    }

    // "Wat kent de groep?" read in one pass over a seeded record of several children, against
    // plain SQL on the file: the answers of the last 7 days, and per colour known (its last three
    // asks right), unsure or not asked, as the group's CSV writes them.  Also while another
    // program holds the file, when a rename, a forgotten child and new answers still wait.
    void groepTegenGewoneSql_data()
    {
        QTest::addColumn<bool>("vastgehouden");
        QTest::newRow("het bestand is vrij") << false;
        QTest::newRow("een ander houdt het bestand vast") << true;
    }
    void groepTegenGewoneSql()
    {
        QFETCH(bool, vastgehouden);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("voortgang.db"));
        const std::vector<std::string> eerst{"Noor", "Daan", "Noor, de kleine", "Sem", "Zoë"};
        std::mt19937 toeval(20261218);
        const auto schrijf = [&toeval](Opslag& opslag, const std::string& kind, int dag) {
            AntwoordRij r;
            r.kind = kind;
            r.modus = toeval() % 2 ? "Aanwijzen" : "Oefening 1";
            // A few colours per child, so that some are asked often enough to be known.
            const int kleur = 1 + static_cast<int>(toeval() % 9) + static_cast<int>(kind.size() % 3) * 8;
            const bool goed = toeval() % 10 < 7;
            r.gevraagd = KleurNaam(kleur);
            r.gekozen = KleurNaam(goed ? kleur : kleur % AantalKleuren + 1);
            r.goed = goed;
            char tijd[32];
            std::snprintf(tijd, sizeof tijd, "2026-12-%02dT%02d:%02d:00.000Z", dag,
                          static_cast<int>(toeval() % 24), static_cast<int>(toeval() % 60));
            r.tijd = tijd;
            opslag.Schrijf(r);
        };
        {
            Opslag eerder(pad.toStdString());
            eerder.Open();
            for (int n = 0; n < 3000; ++n)
                schrijf(eerder, eerst[toeval() % 4], 1 + static_cast<int>(toeval() % 17)); // Zoë: none
            schrijf(eerder, "Weg", 5); // a child no longer in the group
        }
        Opslag opslag(pad.toStdString());
        opslag.Open();
        opslag.Wacht();
        QProcess houder; // gone before the record, should a check fail
        if (vastgehouden) {
            houder.setProgram(QCoreApplication::applicationFilePath());
            houder.setArguments({QStringLiteral("--houder"), pad});
            houder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            houder.start();
            QVERIFY(Zegt(&houder, "vast", 30000));
        }
        opslag.Hernoem("Daan", "Dana");
        opslag.Vergeet("Sem");
        for (int n = 0; n < 40; ++n)
            schrijf(opslag, n % 2 ? "Dana" : "Sem", 17);
        test::FakeVoortgangkeuzes keuzes;
        keuzes.kinderen = {"Noor", "Dana", "Noor, de kleine", "Sem", "Zoë"};
        VoortgangAntwoorden antwoorden(opslag, keuzes);
        Voortgangbeheer beheer(opslag, antwoorden, keuzes);
        if (vastgehouden)
            QTRY_VERIFY_WITH_TIMEOUT(opslag.Stand().wachtend == 40, 30000);
        std::vector<int> kleuren(AantalKleuren);
        std::iota(kleuren.begin(), kleuren.end(), 1);
        std::promise<std::vector<Groepsrij>> gelezen;
        beheer.LeesGroep(kleuren, "2026-12-11T00:00:00.000Z",
                         [&gelezen](std::vector<Groepsrij> groep) { gelezen.set_value(std::move(groep)); });
        auto klaar = gelezen.get_future();
        QCOMPARE(klaar.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        const std::vector<Groepsrij> groep = klaar.get();
        if (vastgehouden) {
            houder.write("\n");
            houder.closeWriteChannel();
            QVERIFY(houder.waitForFinished(30000));
            QTRY_VERIFY_WITH_TIMEOUT(opslag.Stand().wachtend == 0, 30000);
        }
        opslag.Wacht();

        // The same table from the file by SQL alone, once everything is in it.
        QStringList verwacht{QStringLiteral("naam,antwoorden_7_dagen,bekend")};
        for (int k : kleuren)
            verwacht[0] += QLatin1Char(',') + QString::fromUtf8(KleurNaam(k).data());
        const QStringList zeven = Lees(pad, "SELECT kind, count(*) FROM antwoorden"
                                            " WHERE tijd >= '2026-12-11T00:00:00.000Z' GROUP BY kind");
        const QStringList kennis =
            Lees(pad, "SELECT kind, gevraagd, CASE WHEN count(*) = 3 AND sum(goed) = 3"
                      " THEN 'bekend' ELSE 'onzeker' END FROM (SELECT kind, gevraagd,"
                      " goed, row_number() OVER (PARTITION BY kind, gevraagd ORDER BY id"
                      " DESC) AS n FROM antwoorden) WHERE n <= 3 GROUP BY kind, gevraagd");
        for (const std::string& kind : keuzes.kinderen) {
            const QString naam = QString::fromStdString(kind);
            QString aantal = QStringLiteral("0");
            for (const QString& r : zeven)
                if (r.section(QLatin1Char('|'), 0, -2) == naam)
                    aantal = r.section(QLatin1Char('|'), -1);
            QStringList cellen;
            int bekend = 0;
            for (int k : kleuren) {
                QString cel = QStringLiteral("niet_gevraagd");
                for (const QString& r : kennis)
                    if (r.section(QLatin1Char('|'), 0, -3) == naam
                        && r.section(QLatin1Char('|'), -2, -2) == QString::fromUtf8(KleurNaam(k).data()))
                        cel = r.section(QLatin1Char('|'), -1);
                bekend += cel == QStringLiteral("bekend") ? 1 : 0;
                cellen << cel;
            }
            const QString veld =
                naam.contains(QLatin1Char(',')) ? QLatin1Char('"') + naam + QLatin1Char('"') : naam;
            verwacht << QStringList{veld, aantal, QString::number(bekend)}.join(QLatin1Char(','))
                            + QLatin1Char(',') + cellen.join(QLatin1Char(','));
        }
        const QStringList tabel = QString::fromStdString(GroepCsv(groep, kleuren)).split(QLatin1Char('\n'));
        QCOMPARE(tabel.mid(0, tabel.size() - 1), verwacht);
        QCOMPARE(tabel.last(), QString());
        // The seed gives every kind of cell, and Sem's answers since being forgotten.
        QVERIFY(verwacht.join(QLatin1Char('\n')).contains(QStringLiteral(",bekend")));
        QVERIFY(verwacht.join(QLatin1Char('\n')).contains(QStringLiteral(",onzeker")));
        QCOMPARE(groep[3].overzicht.antwoorden, 20);
        QCOMPARE(groep[4].overzicht.antwoorden, 0);
    }

    // A folder that cannot be made, even by root: its parent is a plain file.
    void onschrijfbareMapSpeeltDoor()
    {
        QTemporaryDir map;
        SchrijfBestand(map.filePath(QStringLiteral("tintavo")), "geen map");
        const QString pad = map.filePath(QStringLiteral("tintavo/voortgang.db"));
        Opslag opslag(pad.toStdString());
        opslag.Open();
        test::FakeVoortgangkeuzes keuzes;
        VoortgangAntwoorden poort(opslag, keuzes);
        poort.ZetKind("Noor");
        poort.Beantwoord({Modus::Aanwijzen, 7, 6, false});
        opslag.Wacht();
        QVERIFY(!opslag.Schrijfbaar());
        const QString tekst = QString::fromStdString(opslag.Melding());
        QVERIFY2(tekst.startsWith(QStringLiteral("De antwoorden worden niet bewaard")), qPrintable(tekst));
        QVERIFY(opslag.Rijen("Noor").empty());
        QVERIFY(!QFileInfo::exists(pad));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--houder")
        return Houder(argv[2]);
    if (argc == 6 && QByteArray(argv[1]) == "--schrijver")
        return Schrijver(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]));
    QCoreApplication app(argc, argv);
    // The record's words as the program shows them: in Dutch, with Dutch plural forms.
    tintavo::ZetVertaler(&tintavo::VertaalMetQt);
    tintavo::ZetTaal(QStringLiteral("nl"));
    OpslagTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_opslag.moc"
