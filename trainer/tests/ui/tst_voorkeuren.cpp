// The user's settings file: what is remembered is read back, a new value is written whole, and
// a file that cannot be read is moved aside with its bytes intact, never deleted.
#include "voorkeuren.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tintavo;

class TestVoorkeuren : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void bestand_data();
    void bestand();

private:
    QTemporaryDir m_map;
    QString Pad() const { return m_map.filePath(QStringLiteral("tintavo/tintavo.ini")); }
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
    if (!inhoud.isEmpty()) {
        QFile f(Pad());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    {
        const auto voorkeuren = OpenVoorkeuren();
        QCOMPARE(voorkeuren->fileName(), Pad());
        QCOMPARE(voorkeuren->value(QStringLiteral("kindslot"), false).toBool(), kindslot);
        voorkeuren->setValue(QStringLiteral("kindslot"), !kindslot);
        voorkeuren->sync();
        QCOMPARE(voorkeuren->status(), QSettings::NoError);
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
    const auto weer = OpenVoorkeuren();
    QCOMPARE(weer->value(QStringLiteral("kindslot"), false).toBool(), !kindslot);
    if (inhoud.contains("ander"))
        QCOMPARE(weer->value(QStringLiteral("ander")).toInt(), 7);
}

QTEST_GUILESS_MAIN(TestVoorkeuren)
#include "tst_voorkeuren.moc"
