// tintavo-stem recording through a real sound server.  Run by scripts/met-geluidserver --bron,
// whose default source is a stand-in microphone fed through a FIFO: each case plays a known
// signal into it, presses "Opnemen" in the window (offscreen) and checks what the parent
// would see in the message line and what the trainer would find on disk.
#include "proefmicrofoon.h"
#include "signalen.h"
#include "stemvenster.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <csignal>

using namespace tintavo;
using namespace signalen;

namespace {

constexpr int Rate = 44100;
constexpr std::size_t Ms = Rate / 1000;

// Does nothing with what it is asked to play.
class StilGeluid final : public Geluid {
public:
    void Speel(const std::string&) override {}
};

struct Wav {
    SF_INFO info{};
    std::vector<float> samples;
};

Wav LeesWav(const QString& pad)
{
    Wav wav;
    SNDFILE* f = sf_open(QFile::encodeName(pad).constData(), SFM_READ, &wav.info);
    if (f == nullptr)
        return wav;
    wav.samples.resize(std::size_t(wav.info.frames * wav.info.channels));
    sf_read_float(f, wav.samples.data(), sf_count_t(wav.samples.size()));
    sf_close(f);
    return wav;
}

QByteArray Bytes(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstStemGeluidserver : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("TINTAVO_BRON"),
                 "run this test through scripts/met-geluidserver --bron");
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("get-default-source")});
        QVERIFY(pactl.waitForFinished(10000));
        QCOMPARE(pactl.readAllStandardOutput().trimmed(), QByteArray("tintavo_bron"));
        // The sound server may let go of its stand-in microphone once nobody records: the
        // writer then ends (EPIPE) instead of the test.
        std::signal(SIGPIPE, SIG_IGN);
    }

    void opnameWordtBewaardZoalsDeTrainerHemVindt_data()
    {
        // What the microphone hears; where the recordings go (a path whose parent is a plain
        // file cannot be made, not even by root); the message; whether Rood.wav holds the
        // new recording afterwards (else it is as before: absent, or the old recording).
        QTest::addColumn<QString>("signaal");
        QTest::addColumn<bool>("mapKanNiet");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<bool>("nieuw");
        QTest::newRow("a word, then quiet: stops by itself, kept cut and levelled")
            << "stil 0.3, toon 0.6 0.3, stil 3" << false << "Rood is opgenomen." << true;
        QTest::newRow("a clipped word: kept, and the parent is told")
            << "stil 0.3, toon 0.6 1.5, stil 3" << false << "Te luid opgenomen; iets verder van de microfoon."
            << true;
        QTest::newRow("all quiet: nothing heard, the old recording stays")
            << "stil 6" << false << "Niets gehoord. Probeer opnieuw." << false;
        QTest::newRow("a folder that cannot be made: named, nothing written")
            << "stil 0.3, toon 0.6 0.3, stil 3" << true << "Kan niet schrijven in de map %1." << false;
    }
    void opnameWordtBewaardZoalsDeTrainerHemVindt()
    {
        QFETCH(QString, signaal);
        QFETCH(bool, mapKanNiet);
        QFETCH(QString, melding);
        QFETCH(bool, nieuw);
        QTemporaryDir tijdelijk;
        QString map = tijdelijk.filePath("tintavo/geluiden");
        QVERIFY(QDir().mkpath(map));
        const QByteArray oud = Bytes(QStringLiteral(TINTAVO_TEST_GELUIDEN "/Groen.wav"));
        {
            QFile f(map + "/Rood.wav");
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(oud) == oud.size());
        }
        if (mapKanNiet)
            map += "/Rood.wav/geluiden";
        melding = melding.arg(QDir::toNativeSeparators(map));

        StilGeluid geluid;
        StemVenster venster(geluid, map);
        venster.show();
        auto* opnemen = venster.findChild<QPushButton*>("opnemen:Rood.wav");
        QSignalSpy meter(venster.findChild<QProgressBar*>("niveau:Rood.wav"), &QProgressBar::valueChanged);

        QTest::mouseClick(opnemen, Qt::LeftButton);
        QCOMPARE(venster.Melding(), QString());
        QCOMPARE(opnemen->text(), "Stop");
        QVERIFY(!venster.findChild<QPushButton*>("opnemen:Groen.wav")->isEnabled());
        Proefmicrofoon microfoon(Maak(signaal, Rate), Rate);
        QTRY_VERIFY_WITH_TIMEOUT(!venster.Melding().isEmpty(), 12000);
        QCOMPARE(venster.Melding(), melding);
        QCOMPARE(opnemen->text(), "Opnemen");

        const QString rood = tijdelijk.filePath("tintavo/geluiden/Rood.wav");
        QCOMPARE(Bytes(rood) != oud, nieuw);
        QCOMPARE(venster.findChild<QLabel*>("merk:Rood.wav")->text(),
                 mapKanNiet ? StemVenster::IngebouwdeStem() : StemVenster::EigenStem());
        if (!nieuw)
            return;
        // The meter moved with the word.
        int hoogste = 0;
        for (const auto& w : meter)
            hoogste = std::max(hoogste, w.at(0).toInt());
        QCOMPARE_GT(hoogste, 20);

        const Wav wav = LeesWav(rood);
        QCOMPARE(wav.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QCOMPARE(wav.info.channels, 1);
        QCOMPARE(wav.info.samplerate, 44100);
        // The word and the 5 ms before and 60 ms after it.
        const double seconden = double(wav.samples.size()) / Rate;
        QVERIFY2(std::fabs(seconden - 0.665) < 0.03, qPrintable(QString::number(seconden)));
        QCOMPARE_LE(EersteBoven(wav.samples, 0.5f), 10 * Ms);
        QVERIFY(std::fabs(Piek(wav.samples) - DoelPiek) < 0.01);
        // Still the same tone: 440 crossings a second, counted over its middle.
        int kruisingen = 0;
        for (std::size_t i = 100 * Ms + 1; i < 500 * Ms; ++i)
            kruisingen += (wav.samples[i - 1] < 0.0f) != (wav.samples[i] < 0.0f);
        QVERIFY(std::fabs(kruisingen / 2.0 / 0.4 - ToonHz) < 10.0);
    }

    void tweedeDrukStoptDeOpname()
    {
        QTemporaryDir tijdelijk;
        const QString map = tijdelijk.filePath("tintavo/geluiden");
        StilGeluid geluid;
        StemVenster venster(geluid, map);
        venster.show();
        auto* opnemen = venster.findChild<QPushButton*>("opnemen:Geel.wav");
        auto* meter = venster.findChild<QProgressBar*>("niveau:Geel.wav");
        QSignalSpy stukken(venster.findChild<Opnemer*>(), &Opnemer::Niveau);

        QTest::mouseClick(opnemen, Qt::LeftButton);
        Proefmicrofoon microfoon(Maak("toon 4.5 0.3", Rate), Rate);
        // The parent speaks for a while: a dozen pieces of sound have come in, and the meter shows them.
        QTRY_VERIFY_WITH_TIMEOUT(meter->value() > 20 && stukken.count() >= 12, 5000);
        QTest::mouseClick(opnemen, Qt::LeftButton);
        QCOMPARE(opnemen->text(), "Opnemen");
        QCOMPARE(venster.Melding(), "Geel is opgenomen.");
        QCOMPARE(meter->value(), 0);
        const Wav wav = LeesWav(map + "/Geel.wav");
        const double seconden = double(wav.samples.size()) / Rate;
        QVERIFY2(seconden > 0.5 && seconden < 3.5, qPrintable(QString::number(seconden)));
    }
};

QTEST_MAIN(TstStemGeluidserver)
#include "tst_stem_geluidserver.moc"
