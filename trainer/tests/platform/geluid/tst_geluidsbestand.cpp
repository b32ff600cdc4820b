// Finding and decoding sound files: ZoekGeluid, and Klankstroom decoding to what the player hands
// the sound server (Speelformaat), without an audio device.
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

// Writes `samples` (interleaved, `kanalen` to a frame) as a sound file of `formaat`; in a file of
// whole numbers, what lies past full scale is written as full scale.
bool SchrijfSamples(const QString& pad, int rate, int kanalen, int formaat, const std::vector<float>& samples)
{
    SNDFILE* f = OpenOmTeSchrijven(pad, rate, kanalen, formaat);
    if (f == nullptr)
        return false;
    sf_command(f, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = sf_count_t(samples.size()) / kanalen;
    const bool goed = sf_writef_float(f, samples.data(), frames) == frames;
    return sf_close(f) == 0 && goed;
}

// The whole sound at `pad` as the player hands it to the server, read `stuk` bytes at a time.
QByteArray LeesHeel(const QString& pad, qint64 stuk = 16384)
{
    Klankstroom stroom(pad, Speelformaat);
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

    void zoekenVindtNaamInAndereHoofdlettersMaarVerkiestDeExacte()
    {
        const QString a = Pad("a"), b = Pad("b");
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        QVERIFY(SchrijfToon(a + "/ROOD.WAV", 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1));
        QVERIFY(SchrijfToon(b + "/Rood.wav", 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1));
        QCOMPARE(ZoekGeluid(QStringLiteral("Rood.wav"), {a, b}), a + "/ROOD.WAV");
        QVERIFY(SchrijfToon(a + "/Rood.wav", 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1));
        QCOMPARE(ZoekGeluid(QStringLiteral("Rood.wav"), {a, b}), a + "/Rood.wav");
    }

    void zoekenSlaatEenMapMetDieNaamOver()
    {
        const QString a = Pad("a"), b = Pad("b");
        QVERIFY(QDir().mkpath(a + "/Wit.wav") && QDir().mkpath(b));
        QVERIFY(SchrijfToon(b + "/Wit.wav", 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1));
        QCOMPARE(ZoekGeluid(QStringLiteral("Wit.wav"), {a, b}), b + "/Wit.wav");
        QCOMPARE(ZoekGeluid(QString(), {a, b}), QString());
    }

    // ---- decoding -------------------------------------------------------------------

    void decodeertElkGangbaarWavformaat_data()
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
    void decodeertElkGangbaarWavformaat()
    {
        QFETCH(int, rate);
        QFETCH(int, kanalen);
        QFETCH(int, formaat);
        // One second: longer than one block of the decoder at every rate here.
        const QString pad = Pad("toon.wav");
        QVERIFY(SchrijfToon(pad, rate, kanalen, formaat, 1.0, 440.0, 0.5));

        Klankstroom stroom(pad, Speelformaat);
        QVERIFY(stroom.IsOpen());
        QCOMPARE(stroom.Formaat(), Speelformaat);
        const QByteArray pcm = LeesHeel(pad);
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

    void leestHetzelfdeGeluidInStukkenVanElkeGrootte_data()
    {
        QTest::addColumn<int>("stuk");
        QTest::newRow("one frame at a time") << 4;
        QTest::newRow("pieces that are no whole number of frames") << 4099;
        QTest::newRow("a megabyte at a time") << (1 << 20);
    }
    void leestHetzelfdeGeluidInStukkenVanElkeGrootte()
    {
        QFETCH(int, stuk);
        const QString pad = Pad("toon.wav");
        QVERIFY(SchrijfToon(pad, 48000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.7, 440.0, 0.5));
        const QByteArray gewoon = LeesHeel(pad);
        QCOMPARE(gewoon.size(), qsizetype(std::ceil(0.7 * 44100)) * 4);
        QCOMPARE(LeesHeel(pad, stuk), gewoon);
        QCOMPARE(LeesHeel(pad, 3), QByteArray()); // no room for one frame: nothing
    }

    void bereiktVolleUitslagEnKaptAfWatDaarbovenGaat_data()
    {
        // A square wave at `piek`: every sample is the largest or the smallest value the file
        // holds.  Played, it reaches full scale, and a float file past full scale is clipped
        // there, never wrapped round to a loud click.
        QTest::addColumn<int>("formaat");
        QTest::addColumn<float>("piek");
        QTest::addColumn<int>("minstens");
        QTest::newRow("unsigned 8-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 1.0f << 32000;
        QTest::newRow("signed 32-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_32) << 1.0f << 32700;
        QTest::newRow("float") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 1.0f << 32767;
        QTest::newRow("float past full scale") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 1.6f << 32767;
    }
    void bereiktVolleUitslagEnKaptAfWatDaarbovenGaat()
    {
        QFETCH(int, formaat);
        QFETCH(float, piek);
        QFETCH(int, minstens);
        const QString pad = Pad("blok.wav");
        QVERIFY(SchrijfSamples(pad, 44100, 1, formaat, {piek, piek, -piek, -piek}));

        const QByteArray pcm = LeesHeel(pad);
        QCOMPARE(pcm.size(), 4 * Speelformaat.bytesPerFrame());
        for (int k = 0; k < 2; ++k) {
            const std::vector<float> s = Kanaal16(pcm, 2, k);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const int waarde = int(std::lround(s[i] * 32768.0f));
                QVERIFY2(i < 2 ? waarde >= minstens && waarde <= 32767
                               : waarde <= -minstens && waarde >= -32767,
                         qPrintable(QString("sample %1 of channel %2 is %3").arg(i).arg(k).arg(waarde)));
            }
        }
    }

    void mengtKanalenAlleenAlsHunAantalVerschilt_data()
    {
        // One frame of the file, held steady; what the left and the right channel then play.
        QTest::addColumn<QList<float>>("frame");
        QTest::addColumn<float>("links");
        QTest::addColumn<float>("rechts");
        QTest::newRow("mono: the same on both") << QList<float>{0.4f} << 0.4f << 0.4f;
        QTest::newRow("stereo: each channel kept") << QList<float>{0.6f, -0.2f} << 0.6f << -0.2f;
        QTest::newRow("three channels: their average on both")
            << QList<float>{0.6f, -0.2f, 0.2f} << 0.2f << 0.2f;
    }
    void mengtKanalenAlleenAlsHunAantalVerschilt()
    {
        QFETCH(QList<float>, frame);
        QFETCH(float, links);
        QFETCH(float, rechts);
        const QString pad = Pad("kanalen.wav");
        std::vector<float> samples;
        for (int i = 0; i < 100; ++i)
            samples.insert(samples.end(), frame.begin(), frame.end());
        QVERIFY(SchrijfSamples(pad, 44100, int(frame.size()), SF_FORMAT_WAV | SF_FORMAT_FLOAT, samples));

        const QByteArray pcm = LeesHeel(pad);
        QCOMPARE(pcm.size(), 100 * Speelformaat.bytesPerFrame());
        QVERIFY(std::abs(Kanaal16(pcm, 2, 0)[50] - links) < 1e-3f);
        QVERIFY(std::abs(Kanaal16(pcm, 2, 1)[50] - rechts) < 1e-3f);
    }

    void langeOpnameWordtTotHetEindeGedecodeerdInWeinigGeheugen()
    {
        // Two minutes of a parent's voice, here a low tone, and a high one in its last second.
        const QString pad = Pad("lang.wav");
        QVERIFY(SchrijfToon(pad, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 120.0, 440.0, 0.5, 1320.0, 1.0));
        Klankstroom stroom(pad, Speelformaat);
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

    void kapotteBestandenZijnStil_data()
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
    void kapotteBestandenZijnStil()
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
        Klankstroom stroom(pad, Speelformaat);
        QVERIFY(!stroom.IsOpen());
        QVERIFY(stroom.IsOp());
        QCOMPARE(stroom.Lengte(), 0);
        char blok[64];
        QCOMPARE(stroom.Lees(blok, sizeof blok), 0);
        // and a good file right after it still decodes
        QVERIFY(!LeesHeel(goed).isEmpty());
    }

    void alsStroomGeschrevenWavIsNietAfgekapt()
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
        QCOMPARE(LeesHeel(pad).size(), qsizetype(std::ceil(0.5 * 44100)) * 4);
    }

    // ---- the recordings the build made ----------------------------------------------

    void elkeOpnameDecodeertEnIsNietStil_data()
    {
        QTest::addColumn<QString>("bestand");
        for (const KleurInfo& k : Catalogus())
            QTest::newRow(k.wav.data()) << QString::fromUtf8(k.wav.data(), qsizetype(k.wav.size()));
        QTest::newRow("Goed.wav") << "Goed.wav";
        QTest::newRow("Fout.wav") << "Fout.wav";
    }
    void elkeOpnameDecodeertEnIsNietStil()
    {
        QFETCH(QString, bestand);
        const QString pad = ZoekGeluid(bestand, {QStringLiteral(TINTAVO_TEST_GELUIDEN)});
        QVERIFY2(!pad.isEmpty(), qPrintable(bestand + " is not in " TINTAVO_TEST_GELUIDEN));
        const QByteArray pcm = LeesHeel(pad);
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
