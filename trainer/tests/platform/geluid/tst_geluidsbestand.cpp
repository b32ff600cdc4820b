// Finding and decoding sound files: ZoekGeluid and Klankstroom, without an audio device.
// The order of the search folders is tested through GeluidProxy (tst_geluidproxy).
#include "geluidsbestand.h"
#include "testgeluiden.h"

#include "catalogus.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

using namespace tintavo;
using namespace testgeluiden;

namespace {

tintavo::Klankformaat Formaat(int rate, int kanalen, tintavo::Klankformaat::SampleFormat soort)
{
    tintavo::Klankformaat f;
    f.setSampleRate(rate);
    f.setChannelCount(kanalen);
    f.setSampleFormat(soort);
    return f;
}

const tintavo::Klankformaat Sink = Formaat(44100, 2, tintavo::Klankformaat::Int16);

// The whole sound at `pad` as a sink of `doel` gets it, read `stuk` bytes at a time.
QByteArray LeesHeel(const QString& pad, const tintavo::Klankformaat& doel, qint64 stuk = 16384)
{
    Klankstroom stroom(pad, doel);
    QByteArray pcm;
    std::vector<char> blok(static_cast<std::size_t>(stuk));
    while (!stroom.IsOp()) {
        const qint64 n = stroom.Lees(blok.data(), stuk);
        if (n == 0)
            break;
        pcm.append(blok.data(), n);
    }
    return pcm;
}

} // namespace

class TstGeluidsbestand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every test starts in an empty folder of its own.
    void init()
    {
        m_tijdelijk = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tijdelijk->isValid());
    }

    // ---- lookup ---------------------------------------------------------------------

    void lookupFindsANameInAnotherCaseButPrefersTheExactOne()
    {
        const QString a = Pad("a"), b = Pad("b");
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        QVERIFY(SchrijfToon(a + "/ROOD.WAV", 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1));
        QVERIFY(SchrijfToon(b + "/Rood.wav", 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1));
        QCOMPARE(ZoekGeluid(QStringLiteral("Rood.wav"), {a, b}), a + "/ROOD.WAV");
        QVERIFY(SchrijfToon(a + "/Rood.wav", 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1));
        QCOMPARE(ZoekGeluid(QStringLiteral("Rood.wav"), {a, b}), a + "/Rood.wav");
    }

    void lookupSkipsAFolderThatBearsTheName()
    {
        const QString a = Pad("a"), b = Pad("b");
        QVERIFY(QDir().mkpath(a + "/Wit.wav") && QDir().mkpath(b));
        QVERIFY(SchrijfToon(b + "/Wit.wav", 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1));
        QCOMPARE(ZoekGeluid(QStringLiteral("Wit.wav"), {a, b}), b + "/Wit.wav");
        QCOMPARE(ZoekGeluid(QString(), {a, b}), QString());
    }

    // ---- decoding -------------------------------------------------------------------

    void decodesEveryCommonWaveFormat_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("kanalen");
        QTest::addColumn<int>("formaat");
        const int wav = SF_FORMAT_WAV;
        QTest::newRow("22.05 kHz mono 16-bit, as espeak-ng writes") << 22050 << 1 << (wav | SF_FORMAT_PCM_16);
        QTest::newRow("44.1 kHz stereo 16-bit, as a CD") << 44100 << 2 << (wav | SF_FORMAT_PCM_16);
        QTest::newRow("8 kHz mono 8-bit unsigned") << 8000 << 1 << (wav | SF_FORMAT_PCM_U8);
        QTest::newRow("48 kHz stereo 24-bit") << 48000 << 2 << (wav | SF_FORMAT_PCM_24);
        QTest::newRow("96 kHz mono 32-bit") << 96000 << 1 << (wav | SF_FORMAT_PCM_32);
        QTest::newRow("16 kHz stereo 32-bit float") << 16000 << 2 << (wav | SF_FORMAT_FLOAT);
        QTest::newRow("11.025 kHz mono 64-bit float") << 11025 << 1 << (wav | SF_FORMAT_DOUBLE);
        QTest::newRow("44.1 kHz 16-bit, extensible header")
            << 44100 << 2 << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16);
        QTest::newRow("32 kHz mono 16-bit AIFF") << 32000 << 1 << (SF_FORMAT_AIFF | SF_FORMAT_PCM_16);
        QTest::newRow("44.1 kHz six channels 16-bit") << 44100 << 6 << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16);
    }
    void decodesEveryCommonWaveFormat()
    {
        QFETCH(int, rate);
        QFETCH(int, kanalen);
        QFETCH(int, formaat);
        // One second: longer than one block of the decoder at every rate here.
        const QString pad = Pad("toon.wav");
        QVERIFY(SchrijfToon(pad, rate, kanalen, formaat, 1.0, 440.0, 0.5));

        Klankstroom stroom(pad, Sink);
        QVERIFY(stroom.IsOpen());
        QCOMPARE(stroom.Formaat(), Sink);
        const QByteArray pcm = LeesHeel(pad, Sink);
        // One second at the sink's rate, two channels of two bytes.
        QCOMPARE(pcm.size() / 4, qsizetype(std::ceil(double(rate) * 44100 / rate)));
        QCOMPARE(stroom.Lengte(), pcm.size());
        for (int k = 0; k < 2; ++k) {
            const std::vector<float> s = Kanaal16(pcm, 2, k);
            QVERIFY2(std::abs(Rms(s, 0, s.size()) - 0.5 / std::sqrt(2.0)) < 0.02, "loudness kept");
            QVERIFY2(std::abs(Frequentie(s, 0, s.size(), 44100) - 440.0) < 5.0, "pitch kept");
            // No sample lost or doubled where one block of the file meets the next: no step is
            // steeper than the tone's own steepest.
            const double steilst = 0.5 * 2.0 * std::numbers::pi * 440.0 / 44100.0;
            for (std::size_t i = 1; i < s.size(); ++i)
                QVERIFY2(std::abs(s[i] - s[i - 1]) < 1.2 * steilst + 0.001,
                         qPrintable(QString("step of %1 at sample %2").arg(s[i] - s[i - 1]).arg(i)));
        }
    }

    void readsTheSameSoundInPiecesOfAnySize_data()
    {
        QTest::addColumn<int>("stuk");
        QTest::newRow("one frame at a time") << 4;
        QTest::newRow("pieces that are no whole number of frames") << 4099;
        QTest::newRow("a megabyte at a time") << (1 << 20);
    }
    void readsTheSameSoundInPiecesOfAnySize()
    {
        QFETCH(int, stuk);
        const QString pad = Pad("toon.wav");
        QVERIFY(SchrijfToon(pad, 48000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.7, 440.0, 0.5));
        const QByteArray gewoon = LeesHeel(pad, Sink);
        QCOMPARE(gewoon.size(), qsizetype(std::ceil(0.7 * 44100)) * 4);
        QCOMPARE(LeesHeel(pad, Sink, stuk), gewoon);
        QCOMPARE(LeesHeel(pad, Sink, 3), QByteArray()); // no room for one frame: nothing
    }

    void convertsToTheSampleFormatTheSinkTakes_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("kanalen");
        QTest::newRow("unsigned 8-bit mono") << int(tintavo::Klankformaat::UInt8) << 1;
        QTest::newRow("signed 16-bit stereo") << int(tintavo::Klankformaat::Int16) << 2;
        QTest::newRow("signed 32-bit stereo") << int(tintavo::Klankformaat::Int32) << 2;
        QTest::newRow("float mono") << int(tintavo::Klankformaat::Float) << 1;
    }
    void convertsToTheSampleFormatTheSinkTakes()
    {
        QFETCH(int, soort);
        QFETCH(int, kanalen);
        // A full-scale square wave: every sample is the largest or the smallest value.
        const QString pad = Pad("blok.wav");
        SF_INFO info{};
        info.samplerate = 48000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* f = sf_open(QFile::encodeName(pad).constData(), SFM_WRITE, &info);
        QVERIFY(f != nullptr);
        const float blok[4] = {1.0f, 1.0f, -1.0f, -1.0f};
        QCOMPARE(sf_writef_float(f, blok, 4), sf_count_t(4));
        sf_close(f);

        const tintavo::Klankformaat doel =
            Formaat(48000, kanalen, tintavo::Klankformaat::SampleFormat(soort));
        const QByteArray pcm = LeesHeel(pad, doel);
        QCOMPARE(pcm.size(), 4 * kanalen * doel.bytesPerSample());
        const float eerste = doel.normalizedSampleValue(pcm.constData());
        const float laatste =
            doel.normalizedSampleValue(pcm.constData() + pcm.size() - doel.bytesPerSample());
        QVERIFY2(eerste > 0.98f && laatste < -0.98f, qPrintable(QString("%1 %2").arg(eerste).arg(laatste)));
    }

    void mixesChannelsWhenTheCountsDiffer()
    {
        // Left +0.6, right -0.2, both constant: one channel hears their average, +0.2.
        const QString pad = Pad("links-rechts.wav");
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* f = sf_open(QFile::encodeName(pad).constData(), SFM_WRITE, &info);
        QVERIFY(f != nullptr);
        std::vector<float> lr;
        for (int i = 0; i < 100; ++i)
            lr.insert(lr.end(), {0.6f, -0.2f});
        QCOMPARE(sf_writef_float(f, lr.data(), 100), sf_count_t(100));
        sf_close(f);

        const QByteArray pcm = LeesHeel(pad, Formaat(44100, 1, tintavo::Klankformaat::Float));
        QCOMPARE(pcm.size(), qsizetype(100 * sizeof(float)));
        float midden = 0.0f;
        std::memcpy(&midden, pcm.constData() + 50 * sizeof(float), sizeof midden);
        QVERIFY(std::abs(midden - 0.2f) < 1e-4f);
    }

    void aLongRecordingIsDecodedToItsEndInLittleMemory()
    {
        // Two minutes of a parent's voice, here a low tone, and a high one in its last second.
        const QString pad = Pad("lang.wav");
        QVERIFY(SchrijfToon(pad, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 120.0, 440.0, 0.5, 1320.0, 1.0));
        Klankstroom stroom(pad, Sink);
        QVERIFY(stroom.IsOpen());
        const qint64 heel = qint64(120) * 44100 * 4;
        QCOMPARE(stroom.Lengte(), heel);

        // Read as the player does, keeping only the last two seconds.
        constexpr qint64 Stuk = 16384;
        const qint64 staart = 2 * 44100 * 4;
        QByteArray laatste;
        qint64 meestGebufferd = stroom.Gebufferd();
        char blok[Stuk];
        while (const qint64 n = stroom.Lees(blok, Stuk)) {
            meestGebufferd = std::max(meestGebufferd, stroom.Gebufferd());
            laatste.append(blok, n);
            if (laatste.size() > 4 * staart)
                laatste.remove(0, laatste.size() - staart);
        }
        QVERIFY(stroom.IsOp());
        QCOMPARE(stroom.Gelezen(), heel);
        // The decoder held a few blocks, not the 21 MB of the whole sound.
        QVERIFY2(meestGebufferd <= 256 * 1024, qPrintable(QString::number(meestGebufferd)));
        laatste = laatste.right(staart);
        const std::vector<float> s = Kanaal16(laatste, 2, 0);
        const std::size_t seconde = 44100;
        QVERIFY2(Sterkte(s, 0, seconde / 2, 440.0, 44100) > 0.4, "the low tone up to the last second");
        QVERIFY2(Sterkte(s, seconde + seconde / 4, 2 * seconde, 1320.0, 44100) > 0.4,
                 "the high tone at the end");
        QVERIFY(Sterkte(s, seconde + seconde / 4, 2 * seconde, 440.0, 44100) < 0.02);
    }

    void brokenFilesAreSilent_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty, zero bytes") << "empty";
        QTest::newRow("cut off in the header") << "header";
        QTest::newRow("cut off in the data") << "data";
        QTest::newRow("text with a .wav name") << "text";
        QTest::newRow("a folder with a .wav name") << "folder";
        QTest::newRow("a wave header with no samples") << "no samples";
        QTest::newRow("RIFF header over random bytes") << "random";
    }
    void brokenFilesAreSilent()
    {
        QFETCH(QString, soort);
        const QString goed = Pad("goed.wav");
        QVERIFY(SchrijfToon(goed, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.5));
        const QByteArray heel = LeesBytes(goed);
        const QString pad = Pad("kapot.wav");
        if (soort == "empty")
            QVERIFY(SchrijfBytes(pad, {}));
        else if (soort == "header")
            QVERIFY(SchrijfBytes(pad, heel.left(30)));
        else if (soort == "data")
            QVERIFY(SchrijfBytes(pad, heel.left(heel.size() / 2)));
        else if (soort == "text")
            QVERIFY(SchrijfBytes(pad, "Dit is geen geluid.\n"));
        else if (soort == "folder")
            QVERIFY(QDir().mkpath(pad));
        else if (soort == "no samples")
            QVERIFY(SchrijfToon(pad, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.0));
        else if (soort == "random") {
            QByteArray rommel = heel.left(12);
            for (int i = 0; i < 4000; ++i)
                rommel.append(char((i * 7919 + 13) % 251));
            QVERIFY(SchrijfBytes(pad, rommel));
        }
        Klankstroom stroom(pad, Sink);
        QVERIFY(!stroom.IsOpen());
        QVERIFY(stroom.IsOp());
        QCOMPARE(stroom.Lengte(), 0);
        char blok[64];
        QCOMPARE(stroom.Lees(blok, sizeof blok), 0);
        // and a good file right after it still decodes
        QVERIFY(!LeesHeel(goed, Sink).isEmpty());
    }

    void aWaveWrittenAsAStreamIsNoCutOffCopy()
    {
        // Writers that stream (a pipe) cannot know the length and put all bits set in the
        // data size; such a file is whole and plays.
        const QString pad = Pad("stroom.wav");
        QVERIFY(SchrijfToon(pad, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.5));
        QByteArray bytes = LeesBytes(pad);
        const qsizetype data = bytes.indexOf("data");
        QVERIFY(data > 0);
        bytes.replace(data + 4, 4, QByteArray(4, char(0xFF)));
        bytes.replace(4, 4, QByteArray(4, char(0xFF)));
        QVERIFY(SchrijfBytes(pad, bytes));
        QCOMPARE(LeesHeel(pad, Sink).size(), qsizetype(std::ceil(0.5 * 44100)) * 4);
    }

    // ---- the recordings the build made ----------------------------------------------

    void everyRecordingDecodesAndIsNotSilent_data()
    {
        QTest::addColumn<QString>("bestand");
        for (const KleurInfo& k : Catalogus())
            QTest::newRow(k.wav.data()) << QString::fromUtf8(k.wav.data(), qsizetype(k.wav.size()));
        QTest::newRow("Goed.wav") << "Goed.wav";
        QTest::newRow("Fout.wav") << "Fout.wav";
    }
    void everyRecordingDecodesAndIsNotSilent()
    {
        QFETCH(QString, bestand);
        const QString pad = ZoekGeluid(bestand, {QStringLiteral(TINTAVO_TEST_GELUIDEN)});
        QVERIFY2(!pad.isEmpty(), qPrintable(bestand + " is not in " TINTAVO_TEST_GELUIDEN));
        const QByteArray pcm = LeesHeel(pad, Sink);
        const double seconden = double(pcm.size()) / 4 / 44100;
        QVERIFY2(seconden > 0.3 && seconden < 2.5, qPrintable(QString::number(seconden)));
        const std::vector<float> s = Kanaal16(pcm, 2, 0);
        QVERIFY(Rms(s, 0, s.size()) > 0.05);
    }

private:
    QString Pad(const QString& naam) const { return m_tijdelijk->filePath(naam); }

    std::unique_ptr<QTemporaryDir> m_tijdelijk;
};

QTEST_GUILESS_MAIN(TstGeluidsbestand)
#include "tst_geluidsbestand.moc"
