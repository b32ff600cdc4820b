// The user's settings file: what is remembered is read back, a new value is written whole, a
// file that cannot be read is moved aside with its bytes intact, never deleted, and a file as
// earlier Tintavos wrote it reads the same.
#include "voorkeuren.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <string>

using namespace tintavo;

class TestVoorkeuren : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void bestand_data();
    void bestand();
    void sleutels_data();
    void sleutels();
    void gewijzigd();
    void plaatjesBlijvenBewaard();

private:
    QTemporaryDir m_map;
    QString Pad() const { return m_map.filePath(QStringLiteral("tintavo/tintavo.ini")); }
    void SchrijfBestand(const QByteArray& inhoud);
    QByteArray Inhoud() const;
};

void TestVoorkeuren::initTestCase()
{
    QVERIFY(m_map.isValid());
    // Before the first QSettings of this process, which takes the folder once.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_map.path()));
}

void TestVoorkeuren::init()
{
    QDir(m_map.path()).removeRecursively();
    QDir().mkpath(m_map.filePath(QStringLiteral("tintavo")));
}

void TestVoorkeuren::SchrijfBestand(const QByteArray& inhoud)
{
    QFile f(Pad());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

QByteArray TestVoorkeuren::Inhoud() const
{
    QFile f(Pad());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestVoorkeuren::bestand_data()
{
    QTest::addColumn<QByteArray>("inhoud"); // empty: no file
    QTest::addColumn<bool>("kindslot");
    QTest::addColumn<bool>("opzij");
    QTest::newRow("geen bestand") << QByteArray() << false << false;
    QTest::newRow("kindslot onthouden") << QByteArray("[General]\nkindslot=true\n") << true << false;
    QTest::newRow("andere sleutels blijven")
        << QByteArray("[General]\nander=7\nkindslot=false\n") << false << false;
    QTest::newRow("beschadigd") << QByteArray("[General\nkindslot=true\n") << false << true;
}

void TestVoorkeuren::bestand()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(bool, kindslot);
    QFETCH(bool, opzij);
    if (!inhoud.isEmpty())
        SchrijfBestand(inhoud);
    {
        Voorkeuren voorkeuren;
        QCOMPARE(voorkeuren.Bestand(), Pad());
        QCOMPARE(voorkeuren.Kindslot(), kindslot);
        voorkeuren.ZetKindslot(!kindslot);
        QCOMPARE(voorkeuren.Status(), QSettings::NoError);
    }
    const QStringList opzijGezet = QDir(m_map.filePath(QStringLiteral("tintavo")))
                                       .entryList({QStringLiteral("tintavo.ini.beschadigd-*")});
    QCOMPARE(opzijGezet.size(), opzij ? 1 : 0);
    if (opzij) {
        QFile oud(m_map.filePath(QStringLiteral("tintavo/") + opzijGezet.front()));
        QVERIFY(oud.open(QIODevice::ReadOnly));
        QCOMPARE(oud.readAll(), inhoud);
    }
    // What was written reads back, and the other keys are still there.
    const Voorkeuren weer;
    QCOMPARE(weer.Kindslot(), !kindslot);
    if (inhoud.contains("ander"))
        QCOMPARE(QSettings(Pad(), QSettings::IniFormat).value(QStringLiteral("ander")).toInt(), 7);
}

// Every setting under the key and in the form users' files have it: read from such a file,
// and written back in the same form.
void TestVoorkeuren::sleutels_data()
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<bool>("kindslot");
    QTest::addColumn<QStringList>("kinderen");
    QTest::addColumn<bool>("bijhouden");
    QTest::addColumn<bool>("moeilijkVaker");
    QTest::newRow("nieuw: niets onthouden") << QByteArray() << false << QStringList() << true << false;
    QTest::newRow("alles gekozen") << QByteArray(
        "[General]\nkindslot=true\n\n[voortgang]\nbijhouden=false\nkinderen=Noor, Daan\n"
        "moeilijkVaker=true\n") << true
                                   << QStringList({QStringLiteral("Noor"), QStringLiteral("Daan")}) << false
                                   << true;
    QTest::newRow("een kind, met komma") << QByteArray("[voortgang]\nkinderen=\"Noor, groep 2\"\n") << false
                                         << QStringList({QStringLiteral("Noor, groep 2")}) << true << false;
    QTest::newRow("letters buiten ASCII")
        << QByteArray("[voortgang]\nkinderen=Élise, Zoë\n") << false
        << QStringList({QStringLiteral("Élise"), QStringLiteral("Zoë")}) << true << false;
}

void TestVoorkeuren::sleutels()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(bool, kindslot);
    QFETCH(QStringList, kinderen);
    QFETCH(bool, bijhouden);
    QFETCH(bool, moeilijkVaker);
    if (!inhoud.isEmpty())
        SchrijfBestand(inhoud);
    std::vector<std::string> namen;
    for (const QString& naam : kinderen)
        namen.push_back(naam.toStdString());
    {
        Voorkeuren voorkeuren;
        QCOMPARE(voorkeuren.Kindslot(), kindslot);
        QCOMPARE(voorkeuren.Kinderen(), namen);
        QCOMPARE(voorkeuren.Bijhouden(), bijhouden);
        QCOMPARE(voorkeuren.MoeilijkVaker(), moeilijkVaker);
        if (inhoud.isEmpty())
            return;
        // Written again, each in turn: any reader of the file finds what it found before.
        voorkeuren.ZetKindslot(kindslot);
        voorkeuren.ZetKinderen(namen);
        voorkeuren.ZetBijhouden(bijhouden);
        voorkeuren.ZetMoeilijkVaker(moeilijkVaker);
    }
    const QSettings gelezen(Pad(), QSettings::IniFormat);
    QCOMPARE(gelezen.value(QStringLiteral("voortgang/kinderen")).toStringList(), kinderen);
    QCOMPARE(gelezen.value(QStringLiteral("kindslot")).toBool(), kindslot);
    QCOMPARE(gelezen.value(QStringLiteral("voortgang/bijhouden")).toBool(), bijhouden);
    QCOMPARE(gelezen.value(QStringLiteral("voortgang/moeilijkVaker")).toBool(), moeilijkVaker);
}

// One signal per change, naming the setting; a value written again as it was is no change.
void TestVoorkeuren::gewijzigd()
{
    Voorkeuren voorkeuren;
    QSignalSpy spion(&voorkeuren, &Voorkeuren::Gewijzigd);
    voorkeuren.ZetBijhouden(true); // as a new file has it
    voorkeuren.ZetKindslot(false);
    voorkeuren.ZetKinderen({});
    QCOMPARE(spion.size(), 0);
    voorkeuren.ZetMoeilijkVaker(true);
    voorkeuren.ZetKinderen({"Noor"});
    voorkeuren.ZetKinderen({"Noor"});
    voorkeuren.ZetKindslot(true);
    QCOMPARE(spion.size(), 3);
    QCOMPARE(spion[0][0].value<Voorkeuren::Sleutel>(), Voorkeuren::Sleutel::MoeilijkVaker);
    QCOMPARE(spion[1][0].value<Voorkeuren::Sleutel>(), Voorkeuren::Sleutel::Kinderen);
    QCOMPARE(spion[2][0].value<Voorkeuren::Sleutel>(), Voorkeuren::Sleutel::Kindslot);
}

// Each child's picture, read back as written, whatever a name holds that the file's own syntax
// uses; a change is announced once.
void TestVoorkeuren::plaatjesBlijvenBewaard()
{
    const std::map<std::string, std::string> plaatjes{
        {"Noor", "leeuw"},         {"Zoë 👍🏽", "boot"}, {"Daan, groep 2", "appel"},
        {"a=b/c\\d;[e]", "giraf"}, {"\"Sem\"", "raket"},
    };
    {
        Voorkeuren voorkeuren;
        QVERIFY(voorkeuren.Plaatjes().empty());
        QSignalSpy spion(&voorkeuren, &Voorkeuren::Gewijzigd);
        voorkeuren.ZetPlaatjes(plaatjes);
        voorkeuren.ZetPlaatjes(plaatjes);
        QCOMPARE(spion.size(), 1);
        QCOMPARE(spion[0][0].value<Voorkeuren::Sleutel>(), Voorkeuren::Sleutel::Plaatjes);
    }
    Voorkeuren weer;
    QCOMPARE(weer.Plaatjes(), plaatjes);
}

QTEST_GUILESS_MAIN(TestVoorkeuren)
#include "tst_voorkeuren.moc"
