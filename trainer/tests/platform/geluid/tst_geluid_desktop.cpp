// GeluidProxy on a desktop whose sound changes under it: a private PulseAudio of the test's own
// (eigengeluidserver.h) that is killed and started again, that comes only after the program,
// whose default output is switched between two null sinks, between sounds and during one, or
// suspended; and a program that the machine holds up in the middle of a name.  What a listener
// hears is recorded from the sinks' monitors.
#include "eigengeluidserver.h"
#include "geluidproxy.h"
#include "sinkopname.h"
#include "testgeluiden.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <unistd.h>

using namespace tintavo;
using namespace testgeluiden;

namespace {

// How long the test waits for what must come: long, as the machine may be busy with other
// work; a test that passes does not wait it out.
constexpr int Ruim = 20000;

// Starts recording what sink `sink` plays and waits until the recording runs; null when it did
// not within Ruim.  A parec that could not reach the monitor (the server still busy making the
// sink) is started again.
std::unique_ptr<Opname> Luister(const QString& sink)
{
    const QDeadlineTimer binnen(Ruim);
    auto opname = std::make_unique<Opname>(0, sink);
    while (opname->Aantal() < 100 * Ms) {
        if (binnen.hasExpired())
            return nullptr;
        if (!opname->Loopt())
            opname = std::make_unique<Opname>(0, sink);
        QTest::qWait(20);
    }
    return opname;
}

// The player's one stream on sink `sink`, as EigenGeluidserver::SinksVanStromen() lists it.  A
// press is heard at once only once it is there: a press while the stream is still being made
// waits for it, but no longer than a name may start late.
QStringList StroomOp(const QString& sink)
{
    return {EigenGeluidserver::SinkNummer(sink)};
}

// Where a tone of `hz` Hz is first heard in what `opname` recorded from `van` on, in 10 ms steps.
std::optional<std::size_t> EersteToon(const Opname& opname, std::size_t van, double hz)
{
    for (std::size_t i = van; i + 10 * Ms <= opname.Aantal(); i += 10 * Ms) {
        std::vector<float> venster(10 * Ms);
        for (std::size_t j = 0; j < venster.size(); ++j)
            venster[j] = opname.Sample(i + j);
        if (Sterkte(venster, 0, venster.size(), hz, Rate) > 0.3)
            return i;
    }
    return std::nullopt;
}

} // namespace

class TstGeluidDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_map.isValid());
        QVERIFY(SchrijfToon(m_map.filePath("Lang.wav"), 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8.0,
                            440.0, 0.5));
        // As long as the longest names.
        QVERIFY(SchrijfToon(m_map.filePath("Woord.wav"), 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.4,
                            440.0, 0.5));
        m_mappen = QStringList{m_map.path(), QStringLiteral(TINTAVO_TEST_GELUIDEN)};
    }

    void init() { m_server = std::make_unique<EigenGeluidserver>(); }
    void cleanup() { m_server.reset(); }

    void namenKlinkenWeerAlsDeServerHerstart_data()
    {
        QTest::addColumn<EigenGeluidserver::Soort>("soort");
        QTest::newRow("PulseAudio") << EigenGeluidserver::Soort::PulseAudio;
        QTest::newRow("PipeWire with its PulseAudio server") << EigenGeluidserver::Soort::PipeWire;
    }

    void namenKlinkenWeerAlsDeServerHerstart()
    {
        QFETCH(EigenGeluidserver::Soort, soort);
        m_server = std::make_unique<EigenGeluidserver>(soort);
        QVERIFY(m_server->Start());
        GeluidProxy geluid(m_mappen);
        geluid.MaakKlaar();
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen(), StroomOp("tintavo_null"), Ruim);
        {
            auto opname = Luister("tintavo_null");
            QVERIFY(opname);
            const std::size_t begin = opname->Aantal();
            geluid.Speel("Rood.wav");
            QTRY_VERIFY_WITH_TIMEOUT(opname->EersteLuid(begin).has_value(), Ruim);
        }

        m_server->Stop();
        // A press while no server runs is dealt with at once and silently.
        QSignalSpy afgehandeld(&geluid, &GeluidProxy::Afgehandeld);
        geluid.Speel("Groen.wav");
        QVERIFY(afgehandeld.wait(Ruim));

        QVERIFY(m_server->Start());
        // The layer finds the server again by itself: its stream is back on the default sink.
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen(), StroomOp("tintavo_null"), Ruim);
        auto opname = Luister("tintavo_null");
        QVERIFY(opname);
        // What was pressed while the server was away does not come now.
        const std::size_t stil = opname->Aantal();
        QTRY_VERIFY_WITH_TIMEOUT(opname->Aantal() >= stil + 500 * Ms, Ruim);
        QCOMPARE_LT(opname->Rms(stil, stil + 500 * Ms), Stil);
        for (const char* naam : {"Blauw.wav", "Geel.wav", "Paars.wav"}) {
            QTRY_VERIFY_WITH_TIMEOUT(opname->RmsLaatste(200) < Stil, Ruim);
            const std::size_t begin = opname->Aantal();
            geluid.Speel(naam);
            QTRY_VERIFY2_WITH_TIMEOUT(opname->EersteLuid(begin).has_value(),
                                      qPrintable(QString(naam) + " not heard"), Ruim);
        }
    }

    void eenServerDieLaterKomtWordtGebruikt()
    {
        GeluidProxy geluid(m_mappen);
        geluid.MaakKlaar();
        QSignalSpy afgehandeld(&geluid, &GeluidProxy::Afgehandeld);
        geluid.Speel("Rood.wav"); // silent, and not kept for later
        QVERIFY(afgehandeld.wait(Ruim));

        QVERIFY(m_server->Start());
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen(), StroomOp("tintavo_null"), Ruim);
        auto opname = Luister("tintavo_null");
        QVERIFY(opname);
        const std::size_t begin = opname->Aantal();
        geluid.Speel("Blauw.wav");
        QTRY_VERIFY_WITH_TIMEOUT(opname->EersteLuid(begin).has_value(), Ruim);
    }

    void namenVolgenDeStandaarduitvoer()
    {
        QVERIFY(m_server->Start());
        GeluidProxy geluid(m_mappen);
        geluid.MaakKlaar();
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen(), StroomOp("tintavo_null"), Ruim);
        auto eerste = Luister("tintavo_null");
        auto tweede = Luister("tweede");
        QVERIFY(eerste && tweede);

        std::size_t begin = eerste->Aantal();
        geluid.Speel("Rood.wav");
        QTRY_VERIFY_WITH_TIMEOUT(eerste->EersteLuid(begin).has_value(), Ruim);
        QTRY_VERIFY_WITH_TIMEOUT(eerste->RmsLaatste(200) < Stil, Ruim);

        // Headphones plugged in between two presses: the next name is heard on them only.
        QVERIFY(EigenGeluidserver::Pactl({"set-default-sink", "tweede"}));
        begin = tweede->Aantal();
        const std::size_t eersteBegin = eerste->Aantal();
        geluid.Speel("Groen.wav");
        QTRY_VERIFY_WITH_TIMEOUT(tweede->EersteLuid(begin).has_value(), Ruim);
        QTRY_VERIFY_WITH_TIMEOUT(tweede->RmsLaatste(200) < Stil, Ruim);
        QVERIFY(!eerste->EersteLuid(eersteBegin).has_value());

        // And taken out in the middle of a long sound: the rest of it comes from the first sink.
        begin = tweede->Aantal();
        geluid.Speel("Lang.wav");
        QTRY_VERIFY_WITH_TIMEOUT(tweede->EersteLuid(begin).has_value(), Ruim);
        QVERIFY(EigenGeluidserver::Pactl({"set-default-sink", "tintavo_null"}));
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen(), StroomOp("tintavo_null"), Ruim);
        QTRY_VERIFY_WITH_TIMEOUT(eerste->SterkteLaatste(440.0, 200) > 0.3, Ruim);
        QTRY_VERIFY_WITH_TIMEOUT(tweede->RmsLaatste(200) < Stil, Ruim);
    }

    void eenNaamKlinktHeelOokAlsHetProgrammaStilStaat_data()
    {
        QTest::addColumn<EigenGeluidserver::Soort>("soort");
        QTest::addColumn<bool>("overEenAnder");
        QTest::newRow("PulseAudio") << EigenGeluidserver::Soort::PulseAudio << false;
        QTest::newRow("PulseAudio, pressed over another name")
            << EigenGeluidserver::Soort::PulseAudio << true;
        QTest::newRow("PipeWire") << EigenGeluidserver::Soort::PipeWire << false;
        QTest::newRow("PipeWire, pressed over another name") << EigenGeluidserver::Soort::PipeWire << true;
    }

    void eenNaamKlinktHeelOokAlsHetProgrammaStilStaat()
    {
        QFETCH(EigenGeluidserver::Soort, soort);
        QFETCH(bool, overEenAnder);
        m_server = std::make_unique<EigenGeluidserver>(soort);
        QVERIFY(m_server->Start());
        GeluidProxy geluid(m_mappen);
        geluid.MaakKlaar();
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen(), StroomOp("tintavo_null"), Ruim);
        auto opname = Luister("tintavo_null");
        QVERIFY(opname);
        if (overEenAnder) {
            const std::size_t eerder = opname->Aantal();
            geluid.Speel("Rood.wav");
            QTRY_VERIFY_WITH_TIMEOUT(opname->EersteLuid(eerder).has_value(), Ruim);
        }
        const std::size_t begin = opname->Aantal();
        geluid.Speel("Woord.wav");
        QTRY_VERIFY_WITH_TIMEOUT(EersteToon(*opname, begin, 440.0).has_value(), Ruim);

        // The busiest machine there is: it gives the program no processor at all for half a
        // second, in the middle of the name.  What the server was given before is all it has.
        QVERIFY(QProcess::startDetached(
            QStringLiteral("sh"),
            {"-c", QStringLiteral("kill -STOP %1; sleep 0.5; kill -CONT %1").arg(::getpid())}));
        const std::size_t toon = *EersteToon(*opname, begin, 440.0);
        QTRY_VERIFY_WITH_TIMEOUT(opname->Aantal() > toon + 2000 * Ms && opname->RmsLaatste(200) < Stil, Ruim);
        // Heard whole: as long as it is, 1.4 s, without a silence in it.
        const Gehoord gehoord = HoeGehoord(*opname, toon);
        QVERIFY2(gehoord.langsteStilte < 5,
                 qPrintable(QString("a silence of %1 ms inside the name").arg(gehoord.langsteStilte)));
        QVERIFY2(gehoord.lengte >= 1390 && gehoord.lengte <= 1420,
                 qPrintable(QString("heard for %1 ms").arg(gehoord.lengte)));
        // And the next press is heard as well.
        const std::size_t daarna = opname->Aantal();
        geluid.Speel("Blauw.wav");
        QTRY_VERIFY_WITH_TIMEOUT(opname->EersteLuid(daarna).has_value(), Ruim);
    }

    void eenNaamDieNietOpTijdBegintKlinktNooitLater()
    {
        QVERIFY(m_server->Start());
        GeluidProxy geluid(m_mappen);
        geluid.MaakKlaar();
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen(), StroomOp("tintavo_null"), Ruim);
        auto opname = Luister("tintavo_null");
        QVERIFY(opname);

        // The output is suspended when the child presses, and comes back a while later.
        QVERIFY(EigenGeluidserver::Pactl({"suspend-sink", "tintavo_null", "1"}));
        QSignalSpy afgehandeld(&geluid, &GeluidProxy::Afgehandeld);
        geluid.Speel("Rood.wav");
        QVERIFY(afgehandeld.wait(Ruim));
        QTest::qWait(1500); // how long the output stays away: no event marks it
        const std::size_t terug = opname->Aantal();
        QVERIFY(EigenGeluidserver::Pactl({"suspend-sink", "tintavo_null", "0"}));

        // Nobody pressed since: the name that came too late is not heard now.
        QTRY_VERIFY_WITH_TIMEOUT(opname->Aantal() >= terug + 1500 * Ms, Ruim);
        const auto laat = opname->EersteLuid(terug);
        QVERIFY2(!laat.has_value(),
                 qPrintable(
                     QString("heard %1 ms after the output came back").arg(laat ? (*laat - terug) / Ms : 0)));
        // The next press is heard at once.
        const std::size_t begin = opname->Aantal();
        geluid.Speel("Blauw.wav");
        QTRY_VERIFY_WITH_TIMEOUT(opname->EersteLuid(begin).has_value(), Ruim);
    }

private:
    QTemporaryDir m_map;
    QStringList m_mappen;
    std::unique_ptr<EigenGeluidserver> m_server;
};

QTEST_GUILESS_MAIN(TstGeluidDesktop)
#include "tst_geluid_desktop.moc"
