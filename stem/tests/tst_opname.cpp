// What a recording becomes before it is kept (BewerkOpname), when recording stops by itself
// (Stopwachter), and how it is written (WavBytes, BewaarHeel): plain functions, no audio device.
#include "bewaar.h"
#include "opname.h"
#include "signalen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>
#include <sys/resource.h>

#include <csignal>

using namespace tintavo;
using namespace signalen;

// Registers Oordeel with Qt's metatype system, so it can be a column type in the test tables and
// be fetched back with QFETCH.
Q_DECLARE_METATYPE(tintavo::Oordeel)

namespace {

constexpr int Rate = OpnameRate;
// Whole samples in a millisecond: 44100 / 1000 is cut to 44, so 10 * Ms is 440 samples, just under
// one venster of 441.
constexpr std::size_t Ms = Rate / 1000;

// A file that cannot be opened gives an empty array, the same as an empty file. Comparing the
// result with contents that are not empty therefore also proves that the file exists.
QByteArray Lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}

// A view, not a copy: `b` must outlive the span and stay unchanged while it is in use.
std::span<const char> Bytes(const QByteArray& b)
{
    return {b.constData(), std::size_t(b.size())};
}

} // namespace

// Qt Test runs each `_data` slot first and then calls the slot of the same name once for every
// row. A slot without a table runs once.
class TstOpname : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opnameWordtBijgesnedenOpNiveauGebrachtEnBeoordeeld_data()
    {
        // The recording, the noise under it and its offset; what is judged; how long the kept
        // part is, in seconds (the sound, 5 ms before it and 60 ms after it).
        QTest::addColumn<QString>("signaal");
        QTest::addColumn<double>("ruis");
        QTest::addColumn<double>("offset");
        QTest::addColumn<Oordeel>("oordeel");
        QTest::addColumn<double>("lengte");

        // The expected length is 0.005 + 0.6 + 0.06 = 0.665 s. A word that touches the start or
        // the end of the recording has no margin on that side, hence 0.66 and 0.605 in the next
        // two rows.
        QTest::newRow("quiet, a word, quiet: cut to the word, peak at -1 dBFS")
            << "stil 0.4, toon 0.6 0.3, stil 1.5" << 0.0 << 0.0 << Oordeel::Goed << 0.665;
        QTest::newRow("speech from the first sample: nothing to cut in front")
            << "toon 0.6 0.3, stil 1" << 0.0 << 0.0 << Oordeel::Goed << 0.66;
        QTest::newRow("speech to the last sample: ends with the recording")
            << "stil 1, toon 0.6 0.3" << 0.0 << 0.0 << Oordeel::Goed << 0.605;
        // The tone's RMS is about 0.035 and the noise's 0.004. A threshold of at most 0.3 of the
        // loudest venster, about 0.011, falls between them.
        QTest::newRow("a soft word in a noisy room: the noise is cut, the word raised")
            << "stil 0.5, toon 0.5 0.05, stil 1" << 0.004 << 0.0 << Oordeel::Goed << 0.565;
        QTest::newRow("a steady offset is taken away")
            << "stil 0.3, toon 0.5 0.2, stil 0.5" << 0.0 << 0.25 << Oordeel::Goed << 0.565;
        // The click fills 44 of the 441 samples of one venster, giving an RMS of about 0.28, more
        // than the word's 0.21. Level alone would make it the start; the expected 0.565 s leaves
        // it out.
        QTest::newRow("a lone click in the quiet is not where the word starts")
            << "stil 0.2, klik, stil 0.3, toon 0.5 0.3, stil 1" << 0.0 << 0.0 << Oordeel::Goed << 0.565;
        QTest::newRow("two words with a pause between are kept whole")
            << "stil 0.3, toon 0.4 0.3, stil 0.3, toon 0.4 0.3, stil 1" << 0.0 << 0.0 << Oordeel::Goed
            << 1.165;
        // 0.25 s is 25 loud vensters where 20 are needed; the row with 0.15 s has only 15.
        QTest::newRow("just over 0.2 s of sound is speech")
            << "stil 0.5, toon 0.25 0.3, stil 1" << 0.0 << 0.0 << Oordeel::Goed << 0.315;
        QTest::newRow("a clipped word is kept, and judged too loud")
            << "stil 0.3, toon 0.5 1.5, stil 1" << 0.0 << 0.0 << Oordeel::TeLuid << 0.565;
        // The negative half would reach -1.1 and is held at -1, while the positive half peaks at
        // 0.5. With the offset taken away that flat part lies near -0.7, so clipping can only be
        // seen in the level as recorded.
        QTest::newRow("a microphone with an offset clips on its negative half only: too loud")
            << "stil 0.3, toon 0.5 0.8, stil 1" << 0.0 << -0.3 << Oordeel::TeLuid << 0.565;
        QTest::newRow("a loud word that does not clip is fine")
            << "stil 0.3, toon 0.5 0.98, stil 1" << 0.0 << 0.0 << Oordeel::Goed << 0.565;
        QTest::newRow("all quiet: nothing heard") << "stil 3" << 0.0 << 0.0 << Oordeel::NietsGehoord << 0.0;
        // Relative to itself this noise has no quiet part: 0.3 of its loudest venster is only a
        // little over 0.001. StilteVloer, at 0.01, is what keeps it from counting as sound.
        QTest::newRow("only room noise: nothing heard")
            << "stil 3" << 0.004 << 0.0 << Oordeel::NietsGehoord << 0.0;
        QTest::newRow("only an offset: nothing heard")
            << "stil 3" << 0.0 << 0.3 << Oordeel::NietsGehoord << 0.0;
        QTest::newRow("0.15 s of sound is too short: nothing heard")
            << "stil 0.5, toon 0.15 0.3, stil 1" << 0.0 << 0.0 << Oordeel::NietsGehoord << 0.0;
        QTest::newRow("clicks alone: nothing heard")
            << "stil 0.5, klik, stil 0.5, klik, stil 0.5" << 0.0 << 0.0 << Oordeel::NietsGehoord << 0.0;
        QTest::newRow("an empty recording: nothing heard")
            << "" << 0.0 << 0.0 << Oordeel::NietsGehoord << 0.0;
    }
    void opnameWordtBijgesnedenOpNiveauGebrachtEnBeoordeeld()
    {
        QFETCH(QString, signaal);
        QFETCH(double, ruis);
        QFETCH(double, offset);
        QFETCH(Oordeel, oordeel);
        QFETCH(double, lengte);

        // Maak seeds its noise with a fixed number, so the noisy rows give the same samples on
        // every run.
        const BewerkteOpname uit = BewerkOpname(Maak(signaal, Rate, ruis, offset), Rate);
        QCOMPARE(uit.oordeel, oordeel);
        if (oordeel == Oordeel::NietsGehoord) {
            QVERIFY(uit.samples.empty());
            return;
        }
        const double seconden = double(uit.samples.size()) / Rate;
        QVERIFY2(std::fabs(seconden - lengte) <= 0.012,
                 qPrintable(QStringLiteral("kept %1 s, expected %2 s").arg(seconden).arg(lengte)));
        // The word starts within 10 ms of the file's start, at full strength right away.
        QCOMPARE_LE(EersteBoven(uit.samples, 0.5f), 10 * Ms);
        // The peak is -1 dBFS; the ends fade to nothing, so playing it does not click.
        QVERIFY(std::fabs(Piek(uit.samples) - DoelPiek) < 1e-4);
        QCOMPARE_LT(std::fabs(uit.samples.front()), 0.01f);
        QCOMPARE_LT(std::fabs(uit.samples.back()), 0.01f);
        // No offset is left: the middle of the word swings evenly about zero.
        const std::size_t midden = uit.samples.size() / 2;
        double som = 0.0;
        // The sum covers 100 ms, about 44 periods of the tone. The part of a period left over adds
        // at most about 0.0065 to the mean, within the 0.01 allowed. In the row with two words
        // this stretch lies in the pause. The kept part must be longer than 100 ms, or the
        // unsigned start index wraps around.
        for (std::size_t i = midden - 50 * Ms; i < midden + 50 * Ms; ++i)
            som += uit.samples[i];
        QCOMPARE_LT(std::fabs(som / double(100 * Ms)), 0.01);
    }

    void opnameStoptVanzelf_data()
    {
        // What the microphone hears, and after how many seconds the recording stops by itself.
        QTest::addColumn<QString>("signaal");
        QTest::addColumn<double>("stopNa");
        // 0.5 + 0.6 + 1.5 = 2.6 s. The closing quiet is long enough for the signal to outlast the
        // 5 s limit, so a missed stop shows as a wrong time.
        QTest::newRow("a word, then 1.5 s of quiet") << "stil 0.5, toon 0.6 0.3, stil 6" << 2.6;
        // The pause of 1.0 s is under 1.5 s, so counting starts afresh after the second tone: 0.5
        // + 0.3 + 1.0 + 0.3 + 1.5 = 3.6 s.
        QTest::newRow("a word with a short pause in it is not cut off")
            << "stil 0.5, toon 0.3 0.3, stil 1.0, toon 0.3 0.3, stil 6" << 3.6;
        QTest::newRow("quiet only: at the most, 5 s") << "stil 8" << 5.0;
        QTest::newRow("speech all along: at the most, 5 s") << "toon 8 0.3" << 5.0;
        // One loud venster is far from the 20 that make speech, so the 1.5 s of quiet does not end
        // this recording.
        QTest::newRow("a click is no speech: at the most, 5 s") << "stil 0.5, klik, stil 8" << 5.0;
    }
    void opnameStoptVanzelf()
    {
        QFETCH(QString, signaal);
        QFETCH(double, stopNa);
        const std::vector<float> s = Maak(signaal, Rate);
        Stopwachter wachter(Rate);
        // In blocks as a sound server hands them over; it must stop within the block that ends it.
        constexpr std::size_t Blok = 1000;
        std::size_t gegeven = 0;
        // A block of 1000 samples is no multiple of 441, so vensters run on from one call of Voeg
        // to the next. The last block is shortened to what is left. If the signal runs out without
        // a stop, the check of Klaar() fails.
        while (gegeven < s.size()
               && !wachter.Voeg(std::span(s).subspan(gegeven, std::min(Blok, s.size() - gegeven))))
            gegeven += Blok;
        QVERIFY(wachter.Klaar());
        const double seconden = double(wachter.Aantal()) / Rate;
        QVERIFY2(std::fabs(seconden - stopNa) <= 0.02,
                 qPrintable(QStringLiteral("stopped after %1 s, expected %2 s").arg(seconden).arg(stopNa)));
    }

    // Writes through WavBytes and BewaarHeel and reads back with libsndfile, so the header and
    // samples are judged by a reader that shares no code with the writer.
    void bewaardeOpnameIsEen16BitsMonoWavVan44100()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("Rood.wav");
        const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
        const std::vector<char> wav = WavBytes(samples, OpnameRate);
        QCOMPARE(BewaarHeel(pad.toStdString(), wav), Bewaaruitkomst::Bewaard);

        // libsndfile wants the format field zero when it opens a file for reading.
        SF_INFO info{};
        SNDFILE* f = sf_open(QFile::encodeName(pad).constData(), SFM_READ, &info);
        QVERIFY(f != nullptr);
        // Room for two samples more than were written, so that surplus sound in the file would
        // show in `n`.
        std::vector<short> gelezen(8);
        const sf_count_t n = sf_read_short(f, gelezen.data(), sf_count_t(gelezen.size()));
        sf_close(f);
        QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QCOMPARE(info.channels, 1);
        QCOMPARE(info.samplerate, 44100);
        QCOMPARE(n, 6);
        gelezen.resize(6);
        // Half scale is 16383.5, rounded away from zero to 16384 on both sides. Full scale is
        // 32767 both ways, so -1 does not become -32768, and 2.0 is clipped rather than wrapped.
        QCOMPARE(gelezen, (std::vector<short>{0, 16384, -16384, 32767, -32767, 32767}));
    }

    void bestandWordtHeelBewaardOfHelemaalNiet_data()
    {
        // What stands in the way; the outcome; whether the old file is still there.
        QTest::addColumn<QString>("geval");
        QTest::addColumn<Bewaaruitkomst>("uitkomst");
        QTest::newRow("a new file in folders still to be made") << "nieuw" << Bewaaruitkomst::Bewaard;
        QTest::newRow("the old file is replaced whole") << "oud" << Bewaaruitkomst::Bewaard;
        QTest::newRow("a folder that cannot be made: nothing changes")
            << "map is een bestand" << Bewaaruitkomst::MapOnbruikbaar;
        QTest::newRow("a folder where the file should be: it stays")
            << "bestand is een map" << Bewaaruitkomst::Schrijffout;
        QTest::newRow("the write is cut short: the old file stays whole")
            << "afgekapt" << Bewaaruitkomst::SchijfVol;
    }
    // Sets up one obstacle, saves over it with BewaarHeel, and then checks the outcome, the old or
    // new contents and what else lies in the folder.
    void bestandWordtHeelBewaardOfHelemaalNiet()
    {
        QFETCH(QString, geval);
        QFETCH(Bewaaruitkomst, uitkomst);
        QTemporaryDir tijdelijk;
        QVERIFY(tijdelijk.isValid());
        QString map = tijdelijk.filePath("data/tintavo/geluiden");
        const QByteArray oud(1000, 'o');
        // Larger than the 65536 bytes that the cut-short case allows, so that write cannot finish.
        QByteArray nieuw(200'000, 'n');
        if (geval != "nieuw") {
            QVERIFY(QDir().mkpath(map));
            QVERIFY(Schrijf(map + "/Rood.wav", oud));
        }
        if (geval == "map is een bestand") {
            // As root, permission bits stop nothing; a folder below a plain file cannot be made
            // by anyone.
            map = map + "/Rood.wav/geluiden";
        } else if (geval == "bestand is een map") {
            // A file cannot be renamed over a folder, so the save has to fail at its target
            // although the folder around it is writable.
            QVERIFY(QDir().mkpath(map + "/Groen.wav"));
        }
        const QString doel = map + (geval == "bestand is een map" ? "/Groen.wav" : "/Rood.wav");

        rlimit vorige{};
        if (geval == "afgekapt") {
            // A file may grow to 64 KiB here: the write fails part way, as on a full disk.
            QVERIFY(getrlimit(RLIMIT_FSIZE, &vorige) == 0);
            // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it
            // lets the write fail with an error instead, so this must come before the limit is
            // set.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit klein = vorige;
            // Only the soft limit is lowered; the hard one stays as it was, so the process may
            // raise the soft limit again afterwards.
            klein.rlim_cur = 64 * 1024;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &klein) == 0);
        }
        const Bewaaruitkomst kreeg = BewaarHeel(doel.toStdString(), Bytes(nieuw));
        // The limit is lifted before anything is compared: a failing QCOMPARE returns from the
        // function at once and would leave the limit on for the rest of the program.
        if (geval == "afgekapt") {
            QVERIFY(setrlimit(RLIMIT_FSIZE, &vorige) == 0);
            std::signal(SIGXFSZ, SIG_DFL);
        }
        QCOMPARE(kreeg, uitkomst);

        // Spelled out from the temporary folder again, because `map` and `doel` may by now point
        // elsewhere.
        const QString rood = tijdelijk.filePath("data/tintavo/geluiden/Rood.wav");
        if (uitkomst == Bewaaruitkomst::Bewaard)
            QCOMPARE(Lees(rood), nieuw);
        else if (geval != "nieuw")
            QCOMPARE(Lees(rood), oud);
        if (geval == "bestand is een map")
            QVERIFY(QFileInfo(doel).isDir());
        // No part file is left beside it, whatever happened.
        QStringList over = QDir(tijdelijk.filePath("data/tintavo/geluiden"))
                               .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        // Only the names the test itself uses are taken out, so any other entry, hidden ones
        // included, makes the comparison fail.
        over.removeAll("Rood.wav");
        over.removeAll("Groen.wav");
        QCOMPARE(over, QStringList());
    }
};

// Runs with a QCoreApplication and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TstOpname)
#include "tst_opname.moc"
