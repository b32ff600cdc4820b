// A long recording of a parent's own, heard through a real sound server (scripts/met-geluidserver):
// a new sound cuts it off at once, and left alone it plays to its very end while the program's
// memory stays where it was.  The end is only heard after the whole two minutes, so this test
// takes that long.
#include "geluidproxy.h"
#include "sinkopname.h"
#include "testgeluiden.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tintavo;
using namespace testgeluiden;

namespace {

constexpr double Seconden = 120.0;   // the long recording: a low tone ...
constexpr double SlotSeconden = 1.5; // ... and a high one at its end
constexpr double Laag = 440.0, Hoog = 1320.0, Ander = 880.0;

// Resident memory of this process, in bytes.
qint64 Rss()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray regel = status.readLine(); !regel.isEmpty(); regel = status.readLine())
        if (regel.startsWith("VmRSS:"))
            return regel.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

} // namespace

class TstLangGeluid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "run this test through scripts/met-geluidserver");
        QVERIFY(m_map.isValid());
        QVERIFY(SchrijfToon(m_map.filePath("Lang.wav"), 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, Seconden,
                            Laag, 0.5, Hoog, SlotSeconden));
        QVERIFY(
            SchrijfToon(m_map.filePath("Ander.wav"), 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.0, Ander));
        m_geluid = std::make_unique<GeluidProxy>(QStringList{m_map.path()});
        // Ten seconds are kept of what is heard: enough to judge, and little memory.
        m_opname = std::make_unique<Opname>(10);
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->Aantal() >= 100 * Ms, 10000);
    }
    void cleanupTestCase()
    {
        m_geluid.reset();
        m_opname.reset();
    }

    void nieuwGeluidBreektEenLangeOpnameMeteenAf()
    {
        m_geluid->Speel("Lang.wav");
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->SterkteLaatste(Laag, 100) > 0.3, 3000);
        m_geluid->Speel("Ander.wav");
        QTRY_VERIFY2_WITH_TIMEOUT(m_opname->SterkteLaatste(Ander, 100) > 0.3
                                      && m_opname->SterkteLaatste(Laag, 100) < 0.01,
                                  qPrintable(QString("%1 Hz at %2, %3 Hz at %4")
                                                 .arg(Ander)
                                                 .arg(m_opname->SterkteLaatste(Ander, 100))
                                                 .arg(Laag)
                                                 .arg(m_opname->SterkteLaatste(Laag, 100))),
                                  1000);
        // The short sound ends, and the long one does not come back.
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 3000);
        const std::size_t stil = m_opname->Aantal();
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->Aantal() >= stil + 500 * Ms, 3000);
        QCOMPARE_LT(m_opname->Rms(stil, stil + 500 * Ms), Stil);
    }

    void langeOpnameKlinktTotHetEindeInWeinigGeheugen()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
        // Resident memory before the sound, and the most it reaches while the sound plays.
        const qint64 ervoor = Rss();
        qint64 meest = ervoor;
        QTimer meter;
        QObject::connect(&meter, &QTimer::timeout, [&] { meest = std::max(meest, Rss()); });
        meter.start(100);

        QSignalSpy doorgegeven(m_geluid.get(), &GeluidProxy::Doorgegeven);
        QElapsedTimer klok;
        klok.start();
        m_geluid->Speel("Lang.wav");
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->SterkteLaatste(Laag, 100) > 0.3, 3000);

        // The whole sound goes to the sink, two minutes after it began ...
        QVERIFY(doorgegeven.wait(int(Seconden * 1000) + 30000));
        const qint64 bytes = doorgegeven.at(0).at(0).toLongLong();
        const qint64 meestGebufferd = doorgegeven.at(0).at(1).toLongLong();
        QCOMPARE(bytes, qint64(Seconden) * 44100 * 4); // as 44.1 kHz stereo 16-bit
        // The server is handed the first six seconds at once, so that no name runs dry on a
        // busy machine; the rest as it is heard.
        QVERIFY2(klok.elapsed() > qint64(Seconden * 1000) - 8000, "handed over as it is heard, not at once");
        // ... and its last second and a half, the high tone, is heard, after the low one.
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->SterkteLaatste(Hoog, 500) > 0.3, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
        std::size_t hoog = 0;
        const std::size_t eind = m_opname->Aantal();
        for (std::size_t i = eind - 5000 * Ms; i + 10 * Ms <= eind; i += 10 * Ms)
            hoog += Sterkte(Venster(i), 0, 10 * Ms, Hoog, Rate) > 0.3 ? 1 : 0;
        QVERIFY2(hoog >= 140 && hoog <= 152,
                 qPrintable(QString("%1 windows of 10 ms with the high tone").arg(hoog)));
        meter.stop();

        // What the program held did not grow with the sound: the decoder kept a few blocks,
        // and the process's memory stayed well below the 21 MB of the whole decoded sound.
        QVERIFY2(meestGebufferd <= 256 * 1024, qPrintable(QString::number(meestGebufferd)));
        qInfo("resident memory grew by %lld kB while the sound played", (meest - ervoor) / 1024);
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer keeps every freed block in quarantine for a while, so under it the
        // process grows with each block decoded however little the program holds; the
        // decoder's own figure above is the measure there.
        QVERIFY2(meest - ervoor < 4 * 1024 * 1024,
                 qPrintable(QString("resident memory grew by %1 kB while the sound played")
                                .arg((meest - ervoor) / 1024)));
#endif
    }

private:
    // The 10 ms of recording from sample `van` on.
    std::vector<float> Venster(std::size_t van) const
    {
        std::vector<float> uit(10 * Ms);
        for (std::size_t i = 0; i < uit.size(); ++i)
            uit[i] = m_opname->Sample(van + i);
        return uit;
    }

    QTemporaryDir m_map;
    std::unique_ptr<GeluidProxy> m_geluid;
    std::unique_ptr<Opname> m_opname;
};

QTEST_GUILESS_MAIN(TstLangGeluid)
#include "tst_langgeluid.moc"
