// The shared record against a real PostgreSQL 15: answers once each whatever fails, the group
// shared between computers, the whole school's answers read, and what the adult is told.
#include "gedeeldeopslag.h"
#include "opslag.h"
#include "schoolserver.h"
#include "voortgang.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <random>

using tintavo::AntwoordRij;
using tintavo::GedeeldeOpslag;
using tintavo::Opslag;
using tintavo::test::Schoolserver;

namespace {

// One computer of the school: its own record and the shared record over it.
struct Computer {
    // The file is named after `naam`, so two Computers of one name in one folder would open the
    // same record. The tests give each its own name, which is also the start of the id the queries
    // look for.
    Computer(const QString& map, const std::string& naam, const std::string& regel)
        : opslag((map + "/" + QString::fromStdString(naam) + ".db").toStdString()), gedeeld(opslag), id(naam)
    {
        // The record is opened first and the callback set before the line, so the first group list
        // that comes in already has a receiver.
        opslag.Open();
        gedeeld.ZetBijGroep([this](GedeeldeOpslag::Kinderlijst lijst, long long) {
            const std::lock_guard slot(m_slot);
            m_groep = std::move(lijst);
        });
        gedeeld.ZetRegel(regel, naam);
    }
    // m_slot and m_groep are declared after gedeeld and so are destroyed before it. The callback
    // uses both, and has to be taken away while they still exist.
    ~Computer() { gedeeld.ZetBijGroep(nullptr); }
    Computer(const Computer&) = delete;
    Computer& operator=(const Computer&) = delete;
    // `goed` follows from the two colours: asked "Geel" and chosen "Oranje" gives false. One side
    // is made a std::string because == on two char pointers would compare addresses, not text.
    void Schrijf(const std::string& kind, const char* modus, const char* gevraagd, const char* gekozen,
                 std::string tijd = {})
    {
        AntwoordRij r;
        r.tijd = std::move(tijd);
        r.kind = kind;
        r.modus = modus;
        r.gevraagd = gevraagd;
        r.gekozen = gekozen;
        r.goed = std::string(gevraagd) == gekozen;
        gedeeld.Schrijf(std::move(r));
    }
    // Returns a copy made under the lock, so a test can compare or walk the list while a newer one
    // arrives.
    GedeeldeOpslag::Kinderlijst Groep()
    {
        const std::lock_guard slot(m_slot);
        return m_groep;
    }
    // Turns the callback into a plain return value. The callback holds `p` by reference, which
    // works because get() keeps this frame alive until the value is set. get() has no timeout: a
    // callback that never came would block the test here.
    std::vector<AntwoordRij> Lees(const std::string& kind)
    {
        std::promise<std::vector<AntwoordRij>> p;
        auto f = p.get_future();
        gedeeld.LeesLaatste(kind, -1,
                            [&p](std::vector<AntwoordRij> rijen) { p.set_value(std::move(rijen)); });
        return f.get();
    }
    // Waits in the same way as Lees. The result is read by index: element i holds the rows of
    // kinderen[i].
    std::vector<std::vector<AntwoordRij>> LeesGroep(const std::vector<std::string>& kinderen)
    {
        std::promise<std::vector<std::vector<AntwoordRij>>> p;
        auto f = p.get_future();
        gedeeld.LeesGroep(kinderen, [&p](auto rijen) { p.set_value(std::move(rijen)); });
        return f.get();
    }

    // Must stay above gedeeld, which is constructed on it. Members are destroyed in reverse order,
    // so the record also outlives the shared record that uses it.
    Opslag opslag;
    GedeeldeOpslag gedeeld;
    std::string id;

private:
    // Guards m_groep, which the callback replaces while the test reads it through Groep().
    std::mutex m_slot;
    GedeeldeOpslag::Kinderlijst m_groep;
};

// The text for the adult at this moment, empty when there is nothing to tell. It changes while the
// server comes and goes, so tests mostly poll it with QTRY_... and do not read it once.
QString Melding(const Computer& c)
{
    return QString::fromStdString(c.gedeeld.Stand().melding);
}

} // namespace

// QtTest runs the slots in the order declared here, all against one server and one database. Tests
// stay apart by the prefix of their computer names, and one that stops the server, changes the
// password, or alters the schema version puts it back at its end.
class TestGedeeldeOpslag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void elkAntwoordKomtEenKeerAanOokAlsDeServerWegIs();
    void eenServerDieSneuveltMiddenInEenPartijVerliestNietsEnVerdubbeltNiets();
    void eenComputerDieSneuveltTussenCommitEnMerkStuurtNietsDubbel();
    void eenVerbindingDieNietLuktZegtWaaromInHetNederlandsEnSpelenGaatDoor_data();
    void eenVerbindingDieNietLuktZegtWaaromInHetNederlandsEnSpelenGaatDoor();
    void eenSchemaVanEenAndereVersieWordtGeweigerd_data();
    void eenSchemaVanEenAndereVersieWordtGeweigerd();
    void deGroepIsGedeeldEnEenNaamIsEenKind();
    void watEenComputerOfflineGafVolgtEenHernoemingOfVergetenDaarna();
    void eenKindsAntwoordenKomenVanDeHeleSchool();
    void deGroepLeestVanDeServerWatDeGroepWeergaveToont();

private:
    // Started once in initTestCase and kept for all tests, so rows of earlier tests are still
    // there. Counts over the answers therefore filter on `computer`.
    Schoolserver m_school;
    QTemporaryDir m_map;
};

// When this fails QtTest skips the test functions, so none of them has to check that the server
// exists.
void TestGedeeldeOpslag::initTestCase()
{
    // The messages are checked in Dutch, as the program writes them without a translator.
    QVERIFY2(m_school.Start(), qPrintable(m_school.Fout()));
}

void TestGedeeldeOpslag::elkAntwoordKomtEenKeerAanOokAlsDeServerWegIs()
{
    // These 50 answers are drained before the server stops. What waits later is then exactly the
    // 70 written during the outage.
    Computer a(m_map.path(), "a-weg", m_school.Regel());
    for (int i = 0; i < 50; ++i)
        a.Schrijf("Sam", "Aanwijzen", "Rood", i % 3 ? "Rood" : "Geel");
    QVERIFY(a.gedeeld.WachtTotVerzonden(std::chrono::seconds(60)));
    QTRY_VERIFY(a.gedeeld.Bereikt());

    m_school.Server().Stop();
    for (int i = 0; i < 70; ++i)
        a.Schrijf("Sam", "Aanwijzen", "Blauw", "Blauw");
    QTRY_VERIFY_WITH_TIMEOUT(Melding(a).contains("De gedeelde opslag is sinds"), 30000);
    QVERIFY2(Melding(a).contains("wachten op deze computer"), qPrintable(Melding(a)));
    // The count in the message grows as answers are queued, so the test waits for the final 70 and
    // does not accept the first number shown.
    QTRY_VERIFY_WITH_TIMEOUT(Melding(a).contains("70 antwoorden wachten om naar de gedeelde opslag te gaan"),
                             30000);
    // Play goes on: the local record has every answer.
    a.opslag.Wacht();
    // 50 from before the outage and 70 during it.
    QCOMPARE(a.opslag.Rijen("Sam").size(), std::size_t{120});

    // The server returns on the same port, so the line that `a` already has leads to it again
    // without a new ZetRegel.
    QVERIFY2(m_school.Server().Start(), qPrintable(m_school.Fout()));
    QVERIFY(a.gedeeld.WachtTotVerzonden(std::chrono::seconds(90)));
    QTRY_COMPARE_WITH_TIMEOUT(Melding(a), QString(), 10000);
    // Two numbers, two promises: a lost answer would lower both, and one stored twice under the
    // same `rij` would raise only the first, giving 121|120.
    QCOMPARE(m_school.Vraag("SELECT count(*), count(DISTINCT rij) FROM tintavo.antwoorden WHERE computer LIKE"
                            " 'a-weg.%'"),
             QStringLiteral("120|120"));
    QCOMPARE(
        m_school.Vraag("SELECT count(*) FROM tintavo.antwoorden WHERE computer LIKE 'a-weg.%' AND gevraagd ="
                       " 'Blauw'"),
        QStringLiteral("70"));
}

void TestGedeeldeOpslag::eenServerDieSneuveltMiddenInEenPartijVerliestNietsEnVerdubbeltNiets()
{
    // A week offline: the answers wait, then drain while the server is killed once in the middle.
    constexpr int Aantal = 5000;
    // Stopped before the computer exists, so none of the answers can leave early and the whole
    // queue is there to drain.
    m_school.Server().Stop();
    Computer a(m_map.path(), "a-dood", m_school.Regel());
    for (int i = 0; i < Aantal; ++i)
        a.Schrijf("Noor", "Oefening 1", "Geel", "Geel");
    a.opslag.Wacht();
    QVERIFY2(m_school.Server().Start(), qPrintable(m_school.Fout()));
    // Vraag gives an empty string when psql fails, and toInt makes that 0, so polling just goes on
    // until the server answers.
    const auto aangekomen = [this] {
        return m_school.Vraag("SELECT count(*) FROM tintavo.antwoorden WHERE computer LIKE 'a-dood.%'")
            .toInt();
    };
    // Waits for the first committed rows, so the kill falls after sending has begun. The checks
    // below hold wherever in the queue it lands.
    QTRY_VERIFY_WITH_TIMEOUT(aangekomen() > 0, 90000);
    m_school.Server().Dood();
    QVERIFY2(m_school.Server().Start(), qPrintable(m_school.Fout()));
    QVERIFY(a.gedeeld.WachtTotVerzonden(std::chrono::seconds(120)));
    // Reads 5000|5000|1|5000. As many different numbers as the range 1 to 5000 can hold means no
    // gap and no double.
    QCOMPARE(m_school.Vraag(
                 "SELECT count(*), count(DISTINCT rij), min(rij), max(rij) FROM tintavo.antwoorden WHERE"
                 " computer LIKE 'a-dood.%'"),
             QStringLiteral("%1|%1|1|%1").arg(Aantal));
}

void TestGedeeldeOpslag::eenComputerDieSneuveltTussenCommitEnMerkStuurtNietsDubbel()
{
    // The helper program has to stand in the same folder as this test's own program. It inherits
    // the environment, and with it PGPASSFILE.
    const QString schrijver = QCoreApplication::applicationDirPath() + "/tintavo-proefschrijver";
    const QString bestand = m_map.filePath("gesneuveld.db");
    const QString regel = QString::fromStdString(m_school.Regel());
    QProcess eerst;
    eerst.start(schrijver, {bestand, regel, "c-gesneuveld", "1200", "--dood-na-commit"});
    QVERIFY(eerst.waitForFinished(120000));
    // QProcess reports a death by signal as CrashExit. A normal exit would mean the hook after the
    // commit never ran and the case was not tested.
    QCOMPARE(eerst.exitStatus(), QProcess::CrashExit); // killed right after the server's commit
    const int eersteKeer =
        m_school.Vraag("SELECT count(*) FROM tintavo.antwoorden WHERE computer LIKE 'c-gesneuveld.%'")
            .toInt();
    QVERIFY2(eersteKeer > 0, "the first batch was not committed before the kill");

    // Started again: the batch whose mark was lost is sent again, and kept once.  Every answer
    // the file holds is on the server (those still on their way to the file when the process
    // was killed were never confirmed).
    QProcess weer;
    // Same file and same computer name, but 0 new answers: this run only sends what the first one
    // left behind.
    weer.start(schrijver, {bestand, regel, "c-gesneuveld", "0"});
    QVERIFY(weer.waitForFinished(180000));
    QCOMPARE(weer.exitCode(), 0);
    // Opened once the second writer has ended, so the count is of a file that no longer changes.
    Opslag bewaard(bestand.toStdString());
    bewaard.Open();
    const auto rijen = static_cast<int>(bewaard.RijenNa(0).size());
    QVERIFY(rijen >= eersteKeer);
    // Count, distinct count and highest number must all equal the rows in the file. With 900 rows
    // that is 900|900|900; a batch stored twice would raise only the first.
    QCOMPARE(
        m_school.Vraag("SELECT count(*), count(DISTINCT rij), max(rij) FROM tintavo.antwoorden WHERE computer"
                       " LIKE 'c-gesneuveld.%'"),
        QStringLiteral("%1|%1|%1").arg(rijen));
}

void TestGedeeldeOpslag::eenVerbindingDieNietLuktZegtWaaromInHetNederlandsEnSpelenGaatDoor_data()
{
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QString>("wachtwoord");
    QTest::addColumn<QString>("melding");
    const QString goed = QString::fromStdString(m_school.Regel());
    // The line is right here; only the pgpass file gets another password than the role has.
    QTest::newRow("verkeerd wachtwoord") << goed << "fout"
                                         << "weigert het wachtwoord";
    // The empty string is a sign to the test function to offer no password at all, not an empty
    // one.
    QTest::newRow("geen wachtwoord") << goed << ""
                                     << "geen wachtwoord";
    // Names under .invalid are reserved and never resolve, so the lookup fails on any network.
    QTest::newRow("onbekende server")
        << "host=geen-server.invalid dbname=tintavo user=tintavo_computer" << Schoolserver::Wachtwoord
        << "\"geen-server.invalid\" van de gedeelde opslag is niet gevonden";
    QTest::newRow("niemand thuis") << "host=127.0.0.1 port=1 dbname=tintavo user=tintavo_computer"
                                   << Schoolserver::Wachtwoord << "op 127.0.0.1:1 antwoordt niet";
}

void TestGedeeldeOpslag::eenVerbindingDieNietLuktZegtWaaromInHetNederlandsEnSpelenGaatDoor()
{
    QFETCH(QString, regel);
    QFETCH(QString, wachtwoord);
    QFETCH(QString, melding);
    // /dev/null holds no entries, so libpq finds no password for the role.
    if (wachtwoord.isEmpty())
        qputenv("PGPASSFILE", "/dev/null");
    else
        QVERIFY(m_school.ZetWachtwoord(wachtwoord));
    // Five letters of the tag keep the records apart: a-verke, a-geen (with its space), a-onbek
    // and a-niema. Each row thus starts with an empty file, which the count of one below relies
    // on.
    Computer a(m_map.path(), "a-" + std::string(QTest::currentDataTag()).substr(0, 5), regel.toStdString());
    a.Schrijf("Sam", "Aanwijzen", "Wit", "Wit");
    QTRY_VERIFY_WITH_TIMEOUT(Melding(a).contains(melding), 30000);
    QVERIFY2(Melding(a).contains("Spelen gaat gewoon door"), qPrintable(Melding(a)));
    QVERIFY(!a.gedeeld.Bereikt());
    // The answer is kept here, and read from here.
    const std::vector<AntwoordRij> rijen = a.Lees("Sam");
    QCOMPARE(rijen.size(), std::size_t{1});
    QCOMPARE(rijen.front().gevraagd, std::string("Wit"));
    // Writes the right password and also points PGPASSFILE back at the file after the /dev/null
    // row. Later tests connect with it.
    QVERIFY(m_school.ZetWachtwoord(Schoolserver::Wachtwoord));
}

void TestGedeeldeOpslag::eenSchemaVanEenAndereVersieWordtGeweigerd_data()
{
    QTest::addColumn<int>("versie");
    QTest::newRow("ouder") << 0;
    // Derived from the constant, so the row stays one version ahead when the schema moves on.
    QTest::newRow("nieuwer") << tintavo::gedeeld::SchemaVersie + 1;
}

void TestGedeeldeOpslag::eenSchemaVanEenAndereVersieWordtGeweigerd()
{
    QFETCH(int, versie);
    // Done as the superuser, since this plays the administrator's side. The computer is made
    // afterwards and meets the other version on its first connection.
    QVERIFY2(m_school.Sql(QStringLiteral("UPDATE tintavo.versie SET versie = %1").arg(versie)),
             qPrintable(m_school.Fout()));
    const std::string id = "a-versie-" + std::to_string(versie);
    {
        // The inner block destroys this computer before the version is put back. Otherwise its
        // waiting answer and group change could still be sent once the version fits again, and the
        // zeros below would not hold.
        Computer a(m_map.path(), id, m_school.Regel());
        a.Schrijf("Sam", "Aanwijzen", "Zwart", "Zwart");
        // A group change goes to another table than an answer, so both kinds of writing are tried.
        a.gedeeld.Groep("voeg", "Versie", "uil");
        QTRY_VERIFY_WITH_TIMEOUT(Melding(a).contains(QStringLiteral("heeft schemaversie %1").arg(versie)),
                                 30000);
        QVERIFY2(Melding(a).contains("Er wordt niets naar geschreven"), qPrintable(Melding(a)));
    }
    QVERIFY(m_school.Sql(
        QStringLiteral("UPDATE tintavo.versie SET versie = %1").arg(tintavo::gedeeld::SchemaVersie)));
    QCOMPARE(
        m_school.Vraag(QStringLiteral("SELECT count(*) FROM tintavo.antwoorden WHERE computer LIKE '%1.%'")
                           .arg(QString::fromStdString(id))),
        QStringLiteral("0"));
    QCOMPARE(m_school.Vraag("SELECT count(*) FROM tintavo.kinderen WHERE naam = 'Versie'"),
             QStringLiteral("0"));
}

void TestGedeeldeOpslag::deGroepIsGedeeldEnEenNaamIsEenKind()
{
    Computer a(m_map.path(), "g-a", m_school.Regel());
    Computer b(m_map.path(), "g-b", m_school.Regel());
    // Both must be connected first, so that the additions below really meet on the server.
    QTRY_VERIFY_WITH_TIMEOUT(a.gedeeld.Bereikt() && b.gedeeld.Bereikt(), 30000);
    // Two computers add a child of the same name at the same moment, and each another child
    // with the same picture.
    a.gedeeld.Groep("voeg", "Sam", "leeuw");
    b.gedeeld.Groep("voeg", "Sam", "leeuw");
    a.gedeeld.Groep("voeg", "Ilias", "boot");
    b.gedeeld.Groep("voeg", "Yara", "boot");
    // Four additions, three children: the second Sam falls together with the first. The count
    // covers the whole table, so it must be empty when this test begins.
    QTRY_COMPARE_WITH_TIMEOUT(m_school.Vraag("SELECT count(*) FROM tintavo.kinderen"), QStringLiteral("3"),
                              30000);
    QCOMPARE(m_school.Vraag("SELECT count(*) FROM tintavo.kinderen WHERE naam = 'Sam'"), QStringLiteral("1"));
    // Ilias and Yara both asked for "boot", so three different pictures means that one of them was
    // given another.
    QCOMPARE(m_school.Vraag("SELECT count(DISTINCT plaatje) FROM tintavo.kinderen"), QStringLiteral("3"));
    // Each computer gets the same group, within the poll.
    QTRY_COMPARE_WITH_TIMEOUT(a.Groep().size(), std::size_t{3}, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(b.Groep(), a.Groep(), 15000);

    // A child renamed on one computer, with its answers, shows on the other.
    a.Schrijf("Ilias", "Aanwijzen", "Roze", "Roze");
    // Called right after the answer, without waiting for it to be sent. Whichever goes first, the
    // answer must end up under the new name.
    a.gedeeld.Hernoem("Ilias", "Elias");
    const auto heeft = [](const GedeeldeOpslag::Kinderlijst& groep, const char* naam) {
        return std::any_of(groep.begin(), groep.end(), [naam](const auto& k) { return k.first == naam; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(heeft(b.Groep(), "Elias"), 15000);
    QVERIFY(a.gedeeld.WachtTotVerzonden(std::chrono::seconds(30)));
    // string_agg joins every row's name, so a bare "Elias" also proves there is just one answer;
    // two would read "Elias,Elias".
    QCOMPARE(
        m_school.Vraag("SELECT string_agg(kind, ',') FROM tintavo.antwoorden WHERE computer LIKE 'g-a.%'"),
        QStringLiteral("Elias"));
    a.gedeeld.Groep("verwijder", "Yara", {});
    QTRY_COMPARE_WITH_TIMEOUT(b.Groep().size(), std::size_t{2}, 15000);
    // Leaves the table empty again, since the group is shared by the whole school and not tied to
    // a computer's prefix.
    QVERIFY(m_school.Sql("DELETE FROM tintavo.kinderen"));
}

void TestGedeeldeOpslag::watEenComputerOfflineGafVolgtEenHernoemingOfVergetenDaarna()
{
    // B plays offline (nothing listens where its line leads) while A renames one child and
    // forgets another's answers; then B's answers reach the server.
    const QString uurGeleden = QDateTime::currentDateTimeUtc().addSecs(-3600).toString(Qt::ISODateWithMs);
    Computer b(m_map.path(), "o-b", "host=127.0.0.1 port=1 dbname=tintavo user=tintavo_computer");
    b.Schrijf("Tess", "Aanwijzen", "Rood", "Rood", uurGeleden.toStdString());
    b.Schrijf("Mo", "Aanwijzen", "Geel", "Geel", uurGeleden.toStdString());
    Computer a(m_map.path(), "o-a", m_school.Regel());
    a.Schrijf("Tess", "Aanwijzen", "Wit", "Wit", uurGeleden.toStdString());
    a.Schrijf("Mo", "Aanwijzen", "Zwart", "Zwart", uurGeleden.toStdString());
    QVERIFY(a.gedeeld.WachtTotVerzonden(std::chrono::seconds(30)));
    // Both act on what was given up to now: the hour-old answers of `a` already on the server, and
    // those of `b` that arrive later.
    a.gedeeld.Hernoem("Tess", "Tessa");
    a.gedeeld.Vergeet("Mo");
    // After that, a new child takes the old name, and Mo plays again: theirs stay as given.
    a.Schrijf("Tess", "Aanwijzen", "Blauw", "Blauw");
    a.Schrijf("Mo", "Aanwijzen", "Groen", "Groen");
    QVERIFY(a.gedeeld.WachtTotVerzonden(std::chrono::seconds(30)));

    // The same computer name with a line that works: the two answers queued so far now go to the
    // server.
    b.gedeeld.ZetRegel(m_school.Regel(), "o-b");
    QVERIFY(b.gedeeld.WachtTotVerzonden(std::chrono::seconds(60)));
    // Six answers went in and four remain. The old Rood and Wit moved from Tess to Tessa, Mo's old
    // Geel and Zwart are gone, and the later Blauw and Groen kept their names.
    QCOMPARE(m_school.Vraag("SELECT string_agg(kind || ':' || gevraagd, ',' ORDER BY kind, gevraagd) FROM"
                            " tintavo.antwoorden WHERE computer LIKE 'o-%'"),
             QStringLiteral("Mo:Groen,Tess:Blauw,Tessa:Rood,Tessa:Wit"));
}

void TestGedeeldeOpslag::eenKindsAntwoordenKomenVanDeHeleSchool()
{
    Computer a(m_map.path(), "s-a", m_school.Regel());
    Computer b(m_map.path(), "s-b", m_school.Regel());
    // Fixed times, with b's answer between the two of `a`. The expected order can then only come
    // from sorting by time across computers, not from the order of arrival.
    a.Schrijf("Lotte", "Aanwijzen", "Rood", "Rood", "2026-12-01T09:00:00.000Z");
    b.Schrijf("Lotte", "Aanwijzen", "Geel", "Oranje", "2026-12-01T09:01:00.000Z");
    a.Schrijf("Lotte", "Aanwijzen", "Blauw", "Blauw", "2026-12-01T09:02:00.000Z");
    QVERIFY(a.gedeeld.WachtTotVerzonden(std::chrono::seconds(30)));
    // The read below goes through `a`, but can only show Geel once `b` has delivered it.
    QVERIFY(b.gedeeld.WachtTotVerzonden(std::chrono::seconds(30)));
    std::vector<std::string> gevraagd;
    for (const AntwoordRij& r : a.Lees("Lotte"))
        gevraagd.push_back(r.gevraagd);
    QCOMPARE(gevraagd, (std::vector<std::string>{"Rood", "Geel", "Blauw"}));

    // The server away: this computer's own answers, and the view says so.
    m_school.Server().Stop();
    a.Schrijf("Lotte", "Aanwijzen", "Wit", "Wit", "2026-12-01T09:03:00.000Z");
    // Both conditions are awaited, because the read below must find the server marked as away to
    // fall back on the local record.
    QTRY_VERIFY_WITH_TIMEOUT(!a.gedeeld.Bereikt() && !Melding(a).isEmpty(), 30000);
    QVERIFY2(Melding(a).contains("komt alleen van deze computer"), qPrintable(Melding(a)));
    gevraagd.clear();
    for (const AntwoordRij& r : a.Lees("Lotte"))
        gevraagd.push_back(r.gevraagd);
    // Geel is missing because it was given on `b`; Wit, written during the outage, is there.
    QCOMPARE(gevraagd, (std::vector<std::string>{"Rood", "Blauw", "Wit"}));
    QVERIFY2(m_school.Server().Start(), qPrintable(m_school.Fout()));
}

void TestGedeeldeOpslag::deGroepLeestVanDeServerWatDeGroepWeergaveToont()
{
    // Many answers over a month: points, boards of exercise 2 (several marks of one colour
    // each), old and recent.  What the group's view makes of the server's read is what it makes
    // of every row.
    Computer a(m_map.path(), "w-a", m_school.Regel());
    // A fixed seed: std::mt19937 gives the same numbers on every platform, so a failure can be
    // repeated.
    std::mt19937 toeval(20261218);
    const char* modi[] = {"Aanwijzen", "Oefening 1", "Oefening 2"};
    std::vector<std::string> kinderen{"Mila", "Ben"};
    // Taken once, so that the rows' times and the seven-day limit below count from the same
    // moment.
    const auto nu = QDateTime::currentDateTimeUtc();
    int minuut = 0;
    for (int i = 0; i < 3000; ++i) {
        // About one answer in ten goes to Ben, so the test has a child with many rows and one with
        // few.
        const std::string kind = kinderen[toeval() % 10 == 0 ? 1 : 0];
        const char* modus = modi[toeval() % 3];
        const int k = 1 + static_cast<int>(toeval() % 26);
        const int marks = std::string(modus) == "Oefening 2" ? 1 + static_cast<int>(toeval() % 5) : 1;
        for (int m = 0; m < marks; ++m) {
            // Three times in four the right colour; otherwise any of the 26, which may by chance
            // be the right one too.
            const int gekozen = toeval() % 4 ? k : 1 + static_cast<int>(toeval() % 26);
            // `minuut` counts marks, and each lies 600 seconds after the one before. The first is
            // at 30 days ago plus ten minutes, and 144 marks fill a day.
            const QString tijd = nu.addSecs(-30LL * 24 * 3600 + 600LL * ++minuut).toString(Qt::ISODateWithMs);
            a.Schrijf(kind, modus, std::string(tintavo::KleurNaam(k)).c_str(),
                      std::string(tintavo::KleurNaam(gekozen)).c_str(), tijd.toStdString());
        }
    }
    QVERIFY(a.gedeeld.WachtTotVerzonden(std::chrono::seconds(60)));
    QTRY_VERIFY(a.gedeeld.Bereikt());
    // Read only after everything is sent and the server is reached, so that this is the server's
    // answer and not the local fallback.
    const auto server = a.LeesGroep(kinderen);
    const auto lokaal = [&] {
        std::promise<std::vector<std::vector<AntwoordRij>>> p;
        auto f = p.get_future();
        // The same question to the local record directly, as the measure for the server's read.
        a.opslag.LeesGroep(kinderen, [&p](auto rijen) { p.set_value(std::move(rijen)); });
        return f.get();
    }();
    QCOMPARE(server.size(), std::size_t{2});
    std::vector<int> alle;
    for (int k = 1; k <= 26; ++k)
        alle.push_back(k);
    const std::string vanaf = nu.addDays(-7).toString(Qt::ISODateWithMs).toStdString();
    for (std::size_t i = 0; i < kinderen.size(); ++i) {
        // Only Mila is checked for this; Ben's rows may be few enough to come over whole.
        if (i == 0) // not every row of a child who played much: what the view shows
            QVERIFY(server[i].size() < lokaal[i].size());
        const tintavo::Overzicht s = tintavo::MaakOverzicht(server[i], alle, vanaf);
        const tintavo::Overzicht l = tintavo::MaakOverzicht(lokaal[i], alle, vanaf);
        QCOMPARE(s.antwoorden7, l.antwoorden7);
        QCOMPARE(s.Bekend(), l.Bekend());
        // The casts let QCOMPARE print the two values as numbers when they differ.
        for (std::size_t k = 0; k < l.kleuren.size(); ++k)
            QCOMPARE(static_cast<int>(s.kleuren[k].kennis), static_cast<int>(l.kleuren[k].kennis));
    }
}

// Makes a QCoreApplication without a GUI, so the test runs without a display and
// applicationDirPath() has an answer.
QTEST_GUILESS_MAIN(TestGedeeldeOpslag)
#include "tst_gedeeldeopslag.moc"
