// GeluidProxy without a sound server: where it finds a sound, that it never waits, and that a
// broken file is silent and the next sound plays.  What it hands to the sink is checked through
// its Afgehandeld report; tst_geluidserver listens to the real thing.
#include "geluidproxy.h"
#include "testgeluiden.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tintavo;
using namespace testgeluiden;

namespace {

// One Afgehandeld report, unpacked. A sound that was not found has an empty `pad` and 0 bytes, a
// broken file that was found has its `pad` and 0 bytes, and SpeelEnWacht() puts -1 in `bytes` when
// no report came, so that a timeout does not pass for silence.
struct Uitkomst {
    QString bestand;
    QString pad;
    qint64 bytes = 0;
};

// Takes the signal's arguments by position, so a change in the order or number of Afgehandeld's
// parameters must be followed here.
Uitkomst Lees(const QList<QVariant>& melding)
{
    return {melding.at(0).toString(), melding.at(1).toString(), melding.at(2).toLongLong()};
}

} // namespace

// QTest calls init() and cleanup() around every row of a _data table too, so the files one row
// writes are gone from the search folders of the next.
class TstGeluidProxy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every test starts in an empty folder of its own, which is also the current directory;
    // its "data" is the user's data folder, with no sound folder in it yet.
    void init()
    {
        // The previous test's folder is deleted by this assignment; cleanup() has by then moved
        // the current directory out of it.
        m_tijdelijk = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tijdelijk->isValid());
        m_vorigeMap = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_tijdelijk->path()));
        // Set before a test makes its GeluidProxy, so that the default search folders lead here
        // and not to recordings of whoever runs the tests.
        qputenv("XDG_DATA_HOME", QFile::encodeName(Pad("data")));
    }
    void cleanup()
    {
        qunsetenv("XDG_DATA_HOME");
        QVERIFY(QDir::setCurrent(m_vorigeMap));
    }

    void speelKeertTerugVoordatHetGeluidAfgehandeldIs()
    {
        QVERIFY(Toon("eigen/Rood.wav"));
        GeluidProxy geluid({Pad("eigen")});
        QSignalSpy spy(&geluid, &GeluidProxy::Afgehandeld);
        geluid.Speel("Rood.wav");
        QCOMPARE(spy.count(), 0); // the playback thread reports later, through the event loop
        // QTRY_COMPARE runs the event loop while it waits, which lets the report in.
        QTRY_COMPARE(spy.count(), 1);
        const Uitkomst u = Lees(spy.at(0));
        QCOMPARE(u.bestand, "Rood.wav");
        QCOMPARE(u.pad, Pad("eigen/Rood.wav"));
        QVERIFY(u.bytes > 0);
    }

    // The lists are compared as text and in order, hence cleanPath: for a program in /usr/bin the
    // third folder is /usr/share/tintavo/geluiden, without the "..".
    void standaardZoekmappenZijnHuidigeEigenGeinstalleerdeEnBouwmap()
    {
        const QString programma = QCoreApplication::applicationDirPath();
        QCOMPARE(
            GeluidProxy::StandaardZoekmappen(),
            QStringList({".", Pad("data/tintavo/geluiden"),
                         QDir::cleanPath(programma + "/../share/tintavo/geluiden"), TINTAVO_TEST_GELUIDEN}));
    }

    void geluidWordtGezochtInHuidigeDanEigenDanGeinstalleerdeDanBouwmap_data()
    {
        // Which folders hold "Rood.wav" (c current, e the user's own, i installed, b build tree),
        // and which is played.
        QTest::addColumn<QString>("waar");
        // One letter out of `waar`, or empty when nothing may be found.
        QTest::addColumn<QString>("gespeeld");
        QTest::newRow("everywhere: the one in the current directory") << "ceib"
                                                                      << "c";
        QTest::newRow("own, installed and build tree: a parent's own recording") << "eib"
                                                                                 << "e";
        QTest::newRow("own and build tree: a parent's own recording") << "eb"
                                                                      << "e";
        QTest::newRow("installed and build tree: the installed one") << "ib"
                                                                     << "i";
        QTest::newRow("current and build tree: the current one") << "cb"
                                                                 << "c";
        QTest::newRow("only in the build tree") << "b"
                                                << "b";
        QTest::newRow("nowhere: silence") << ""
                                          << "";
    }
    void geluidWordtGezochtInHuidigeDanEigenDanGeinstalleerdeDanBouwmap()
    {
        QFETCH(QString, waar);
        QFETCH(QString, gespeeld);
        const QMap<QChar, QString> mappen{
            {u'c', "."}, {u'e', "data/tintavo/geluiden"}, {u'i', "geinstalleerd"}, {u'b', "bouw"}};
        // Both folders exist in every row, with or without a sound in them; the user's own is made
        // by Toon() only in rows with an "e".
        QVERIFY(QDir().mkpath("geinstalleerd") && QDir().mkpath("bouw"));
        for (const QChar m : waar)
            QVERIFY(Toon(mappen[m] + "/Rood.wav"));
        // Only the first two default folders are kept. The real installed and build folders have
        // contents the test does not control, so two folders of its own take their places in the
        // order.
        QStringList zoekmappen = GeluidProxy::StandaardZoekmappen().mid(0, 2);
        zoekmappen << Pad("geinstalleerd") << Pad("bouw");
        GeluidProxy geluid(zoekmappen);

        const Uitkomst u = SpeelEnWacht(geluid, "Rood.wav");
        if (gespeeld.isEmpty()) {
            QCOMPARE(u.pad, QString());
            QCOMPARE(u.bytes, 0);
        } else {
            // The tones are all alike, so only the path tells which was played. Canonical paths
            // make "./Rood.wav" and its absolute form equal.
            QCOMPARE(QFileInfo(u.pad).canonicalFilePath(),
                     QFileInfo(mappen[gespeeld.at(0)] + "/Rood.wav").canonicalFilePath());
            // Two files that do not exist would both have an empty canonical path and compare
            // equal; the byte count rules that out.
            QVERIFY(u.bytes > 0);
        }
    }

    void opnamenUitDeBouwmapWordenStandaardGevonden()
    {
        GeluidProxy geluid;
        const Uitkomst u = SpeelEnWacht(geluid, "Lichtoranje.wav");
        QCOMPARE(QFileInfo(u.pad).canonicalFilePath(),
                 QFileInfo(QStringLiteral(TINTAVO_TEST_GELUIDEN "/Lichtoranje.wav")).canonicalFilePath());
        QVERIFY(u.bytes > 0);
    }

    void opnameVanTijdensHetDraaienSpeeltBijHetVolgendeNoemen()
    {
        GeluidProxy geluid; // made while the user's own folder does not exist yet
        QCOMPARE(QFileInfo(SpeelEnWacht(geluid, "Rood.wav").pad).canonicalFilePath(),
                 QFileInfo(QStringLiteral(TINTAVO_TEST_GELUIDEN "/Rood.wav")).canonicalFilePath());

        // The folder and the file appear while the proxy lives, so this passes only if a press
        // looks on disk again and does not reuse the path found before.
        QVERIFY(Toon("data/tintavo/geluiden/Rood.wav"));
        QCOMPARE(SpeelEnWacht(geluid, "Rood.wav").pad, Pad("data/tintavo/geluiden/Rood.wav"));

        QVERIFY(QFile::remove(Pad("data/tintavo/geluiden/Rood.wav")));
        QCOMPARE(QFileInfo(SpeelEnWacht(geluid, "Rood.wav").pad).canonicalFilePath(),
                 QFileInfo(QStringLiteral(TINTAVO_TEST_GELUIDEN "/Rood.wav")).canonicalFilePath());
    }

    void kapotBestandIsStilEnHetVolgendeGeluidSpeelt_data()
    {
        QTest::addColumn<QString>("naam");
        // Whether the file is written at all; it also decides if the report must carry a path.
        QTest::addColumn<bool>("bestaat");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("missing") << "Kapot.wav" << false << QByteArray();
        QTest::newRow("empty") << "Kapot.wav" << true << QByteArray();
        // The length is given because the text holds zero bytes: without it the array would end at
        // the first of them, after 6 bytes instead of 16.
        QTest::newRow("cut off in the header")
            << "Kapot.wav" << true << QByteArray("RIFF\x24\x10\x00\x00WAVEfmt ", 16);
        QTest::newRow("not a sound") << "Kapot.wav" << true << QByteArray("geen geluid");
        QTest::newRow("no name at all") << "" << false << QByteArray();
    }
    void kapotBestandIsStilEnHetVolgendeGeluidSpeelt()
    {
        QFETCH(QString, naam);
        QFETCH(bool, bestaat);
        QFETCH(QByteArray, inhoud);
        if (bestaat)
            QVERIFY(SchrijfBytes(naam, inhoud));
        QVERIFY(Toon("Groen.wav"));
        GeluidProxy geluid({"."});

        const Uitkomst kapot = SpeelEnWacht(geluid, naam.toStdString());
        QCOMPARE(kapot.bytes, 0);
        QCOMPARE(kapot.pad.isEmpty(), !bestaat);
        // Played on the same proxy, to show that the failure before it did not stop the playback.
        const Uitkomst volgende = SpeelEnWacht(geluid, "Groen.wav");
        QCOMPARE(volgende.bestand, "Groen.wav");
        QVERIFY(volgende.bytes > 0);
    }

    void opgestapeldeVerzoekenSpelenAlleenHetNieuwste()
    {
        for (const char* naam : {"Rood.wav", "Groen.wav", "Blauw.wav", "Geel.wav"})
            QVERIFY(Toon(naam));
        GeluidProxy geluid({"."});
        QSignalSpy spy(&geluid, &GeluidProxy::Afgehandeld);
        for (const char* naam : {"Rood.wav", "Groen.wav", "Blauw.wav", "Geel.wav"})
            geluid.Speel(naam);
        // Waits for the newest name and not for a number of reports, as how many earlier presses
        // are still taken up depends on timing.
        QTRY_VERIFY(!spy.isEmpty() && Lees(spy.last()).bestand == "Geel.wav");
        // Any reported before it come in the order asked, and none twice.
        QStringList gemeld;
        for (const auto& m : spy)
            gemeld << Lees(m).bestand;
        // Cut down to the names that were reported, in the order asked. Reports of Rood, Geel
        // leave Rood, Geel and pass; Rood, Rood, Geel leave the same two and fail, as do Groen,
        // Rood, Geel, which leave Rood, Groen, Geel.
        QStringList verwacht{"Rood.wav", "Groen.wav", "Blauw.wav", "Geel.wav"};
        verwacht.erase(std::remove_if(verwacht.begin(), verwacht.end(),
                                      [&](const QString& n) { return !gemeld.contains(n); }),
                       verwacht.end());
        QCOMPARE(gemeld, verwacht);
    }

    void klaarmakenZonderApparaatLaatHetGeluidZoalsHetWas()
    {
        QVERIFY(Toon("Rood.wav"));
        GeluidProxy geluid({"."});
        geluid.MaakKlaar();
        const Uitkomst u = SpeelEnWacht(geluid, "Rood.wav");
        QCOMPARE(u.pad, "./Rood.wav");
        // 0.3 s at 22050 Hz is 6615 frames, doubled to 13230 at 44.1 kHz; at 4 bytes a frame that
        // makes 52920 bytes.
        QCOMPARE(u.bytes, qint64(std::ceil(0.3 * 22050) * 2) * 4); // as 44.1 kHz stereo 16-bit
    }

    // Nothing is compared after the reset: the test passes when the destructor returns, and a hang
    // or a crash fails it.
    void sluitenTerwijlEenGeluidSpeeltEindigtNetjes()
    {
        QVERIFY(Toon("Lang.wav", 5.0));
        auto geluid = std::make_unique<GeluidProxy>(QStringList{"."});
        QSignalSpy spy(geluid.get(), &GeluidProxy::Afgehandeld);
        geluid->Speel("Lang.wav");
        QVERIFY(spy.wait(5000));
        geluid->Speel("Lang.wav"); // still being dealt with when the object goes
        geluid.reset();
    }

private:
    // `naam` must be relative, as filePath() refuses an absolute one; the file need not exist.
    QString Pad(const QString& naam) const { return m_tijdelijk->filePath(naam); }

    // Makes the folder first, since libsndfile creates the file but not the directories above it.
    bool Toon(const QString& naam, double seconden = 0.3)
    {
        const QString pad = Pad(naam);
        return QDir().mkpath(QFileInfo(pad).path())
               && SchrijfToon(pad, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, seconden);
    }

    // The spy is made before the press so that the report cannot slip by. It takes the first
    // report that comes, so an earlier press on the same proxy must have been reported already, or
    // its report would be taken for this one.
    static Uitkomst SpeelEnWacht(GeluidProxy& geluid, const std::string& bestand)
    {
        QSignalSpy spy(&geluid, &GeluidProxy::Afgehandeld);
        geluid.Speel(bestand);
        if (!spy.wait(5000))
            return {QStringLiteral("(no report within 5 s)"), {}, -1};
        return Lees(spy.at(0));
    }

    std::unique_ptr<QTemporaryDir> m_tijdelijk;
    QString m_vorigeMap;
};

// Gives the tests a QCoreApplication without a display, needed for the event loop and for
// applicationDirPath().
QTEST_GUILESS_MAIN(TstGeluidProxy)
#include "tst_geluidproxy.moc"
