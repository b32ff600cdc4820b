// GeluidProxy heard through a real sound server.  Run by scripts/met-geluidserver, which starts a
// private PulseAudio with the null sink "tintavo_null"; this test records that sink's monitor
// with parec and checks what a listener would hear: the named colour, silence when nothing
// plays, silence for a broken file, and a new sound cutting off the one still playing.
#include "geluidproxy.h"
#include "sinkopname.h"
#include "testgeluiden.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tintavo;
using namespace testgeluiden;

class TstGeluidserver : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "run this test through scripts/met-geluidserver");
        QVERIFY(m_map.isValid());
        const QString opnamen = QStringLiteral(TINTAVO_TEST_GELUIDEN);
        QVERIFY(SchrijfToon(m_map.filePath("Laag.wav"), 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 10.0,
                            440.0, 0.5));
        QVERIFY(SchrijfToon(m_map.filePath("Hoog.wav"), 48000, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_24, 10.0,
                            1760.0, 0.5));
        QVERIFY(SchrijfToon(m_map.filePath("Seconde.wav"), 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.0,
                            440.0, 0.5));
        // 1001 frames at 48 kHz make 919.6875 at the sink's 44.1 kHz: no whole number of frames.
        QVERIFY(SchrijfToon(m_map.filePath("Oneven.wav"), 48000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                            1001.0 / 48000.0, 440.0, 0.5));
        QVERIFY(SchrijfToon(m_map.filePath("Tik.wav"), 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.06,
                            880.0, 0.5));
        const QByteArray rood = LeesBytes(opnamen + "/Rood.wav");
        QVERIFY(rood.size() > 1000);
        QVERIFY(SchrijfBytes(m_map.filePath("Kapot.wav"), rood.left(rood.size() / 2)));
        m_geluid = std::make_unique<GeluidProxy>(QStringList{m_map.path(), opnamen});

        m_opname = std::make_unique<Opname>();
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->Aantal() >= 100 * Ms, 10000);
    }
    void cleanupTestCase()
    {
        m_geluid.reset();
        m_opname.reset();
    }

    void alsNietsSpeeltIsHetStil()
    {
        const std::size_t begin = m_opname->Aantal();
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->Aantal() >= begin + 500 * Ms, 5000);
        QCOMPARE_LT(m_opname->Rms(begin, begin + 500 * Ms), Stil);
    }

    void klaarmakenVanHetApparaatIsStilEnHetEersteGeluidKlinkt()
    {
        GeluidProxy geluid({QStringLiteral(TINTAVO_TEST_GELUIDEN)});
        const std::size_t begin = m_opname->Aantal();
        geluid.MaakKlaar();
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->Aantal() >= begin + 500 * Ms, 5000);
        QCOMPARE_LT(m_opname->Rms(begin, begin + 500 * Ms), Stil);
        const std::size_t daarna = m_opname->Aantal();
        geluid.Speel("Blauw.wav");
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->EersteLuid(daarna).has_value(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
    }

    void eenGenoemdeKleurKlinkt()
    {
        const std::size_t begin = m_opname->Aantal();
        m_geluid->Speel("Rood.wav");
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->EersteLuid(begin).has_value(), 3000);
        qInfo("\"Rood.wav\" heard %zu ms after Speel", (*m_opname->EersteLuid(begin) - begin) / Ms);
        // It ends by itself: nothing loops.
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
    }

    void eenGeluidSpeeltTotHetEinde()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
        const std::size_t begin = m_opname->Aantal();
        m_geluid->Speel("Seconde.wav");
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->EersteLuid(begin).has_value(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
        // One second of tone: count the loud 10 ms windows.
        std::size_t luid = 0;
        for (std::size_t i = begin; i + 10 * Ms <= m_opname->Aantal(); i += 10 * Ms)
            luid += m_opname->Rms(i, i + 10 * Ms) > Luid ? 1 : 0;
        QVERIFY2(luid >= 97 && luid <= 102, qPrintable(QString("%1 loud windows of 10 ms").arg(luid)));
    }

    void geluidVanOnevenLengteWordtTotHetLaatsteFrameDoorgegeven()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
        QSignalSpy afgehandeld(m_geluid.get(), &GeluidProxy::Afgehandeld);
        QSignalSpy doorgegeven(m_geluid.get(), &GeluidProxy::Doorgegeven);
        m_geluid->Speel("Oneven.wav");
        QTRY_VERIFY_WITH_TIMEOUT(!doorgegeven.isEmpty(), 3000);
        QCOMPARE(afgehandeld.count(), 1);
        // The length reported is what was read and handed over, to the last frame.
        const qint64 bytes = afgehandeld.at(0).at(2).toLongLong();
        QCOMPARE(bytes, 920 * 4); // 16-bit stereo frames
        QCOMPARE(doorgegeven.at(0).at(0).toLongLong(), bytes);
    }

    void eenHeelKortGeluidKlinkt()
    {
        // 60 ms, shorter than what the server wants buffered before it starts a stream.
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
        const std::size_t begin = m_opname->Aantal();
        m_geluid->Speel("Tik.wav");
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->EersteLuid(begin).has_value(), 3000);
    }

    void elkGeluidVanEenLangeSessieKlinkt()
    {
        // A child clicks on and on: each of many sounds in a row is heard, none is lost.
        const char* namen[] = {"Rood.wav", "Goed.wav", "Lichtblauw.wav", "Fout.wav"};
        for (int i = 0; i < 16; ++i) {
            const std::size_t begin = m_opname->Aantal();
            m_geluid->Speel(namen[i % 4]);
            QTRY_VERIFY2_WITH_TIMEOUT(
                m_opname->EersteLuid(begin).has_value(),
                qPrintable(QString("sound %1 (%2) not heard").arg(i + 1).arg(namen[i % 4])), 3000);
        }
    }

    void kapotBestandIsStilEnHetVolgendeGeluidKlinkt()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
        QSignalSpy spy(m_geluid.get(), &GeluidProxy::Afgehandeld);
        m_geluid->Speel("Kapot.wav");
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(2).toLongLong(), 0);
        const std::size_t begin = m_opname->Aantal();
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->Aantal() >= begin + 500 * Ms, 5000);
        QCOMPARE_LT(m_opname->Rms(begin, begin + 500 * Ms), Stil);

        const std::size_t daarna = m_opname->Aantal();
        m_geluid->Speel("Groen.wav");
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->EersteLuid(daarna).has_value(), 3000);
    }

    void nieuwGeluidStoptHetGeluidDatNogSpeelt()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(300) < Stil, 5000);
        const auto sterkte = [&](double hz) { return m_opname->SterkteLaatste(hz, 100); };
        // The low tone plays ...
        m_geluid->Speel("Laag.wav");
        QTRY_VERIFY_WITH_TIMEOUT(sterkte(440.0) > 0.3, 3000);
        // ... and the high one takes its place at once: the low one is gone, not mixed in.
        m_geluid->Speel("Hoog.wav");
        QTRY_VERIFY2_WITH_TIMEOUT(
            sterkte(1760.0) > 0.3 && sterkte(440.0) < 0.01,
            qPrintable(QString("1760 Hz at %1, 440 Hz at %2").arg(sterkte(1760.0)).arg(sterkte(440.0))),
            3000);
        // A missing file stops the high tone too, long before its ten seconds are up.
        m_geluid->Speel("Ontbreekt.wav");
        QTRY_VERIFY_WITH_TIMEOUT(m_opname->RmsLaatste(100) < Stil, 3000);
    }

private:
    QTemporaryDir m_map;
    std::unique_ptr<GeluidProxy> m_geluid;
    std::unique_ptr<Opname> m_opname;
};

QTEST_GUILESS_MAIN(TstGeluidserver)
#include "tst_geluidserver.moc"
