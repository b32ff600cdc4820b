// GeluidProxy on a desktop whose sound changes under it: a private PulseAudio of the test's own
// (eigengeluidserver.h) that is killed and started again, that comes only after the program,
// and whose default output is switched between two null sinks, between sounds and during one.
// What a listener hears is recorded from the sinks' monitors.
#include "eigengeluidserver.h"
#include "geluidproxy.h"
#include "sinkopname.h"
#include "testgeluiden.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tintavo;
using namespace testgeluiden;

namespace {

// Waits until the sink's recording runs, then returns it.
std::unique_ptr<Opname> Luister(const QString& sink)
{
    auto opname = std::make_unique<Opname>(0, sink);
    const QDeadlineTimer binnen(10000);
    while (opname->Aantal() < 100 * Ms && !binnen.hasExpired())
        QTest::qWait(10);
    return opname;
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
        m_mappen = QStringList{m_map.path(), QStringLiteral(TINTAVO_TEST_GELUIDEN)};
    }

    void init() { m_server = std::make_unique<EigenGeluidserver>(); }
    void cleanup() { m_server.reset(); }

    void namesAreHeardAgainAfterTheServerRestarts_data()
    {
        QTest::addColumn<EigenGeluidserver::Soort>("soort");
        QTest::newRow("PulseAudio") << EigenGeluidserver::Soort::PulseAudio;
        QTest::newRow("PipeWire with its PulseAudio server") << EigenGeluidserver::Soort::PipeWire;
    }

    void namesAreHeardAgainAfterTheServerRestarts()
    {
        QFETCH(EigenGeluidserver::Soort, soort);
        m_server = std::make_unique<EigenGeluidserver>(soort);
        QVERIFY(m_server->Start());
        GeluidProxy geluid(m_mappen);
        geluid.MaakKlaar();
        {
            auto opname = Luister("tintavo_null");
            const std::size_t begin = opname->Aantal();
            geluid.Speel("Rood.wav");
            QTRY_VERIFY_WITH_TIMEOUT(opname->EersteLuid(begin).has_value(), 3000);
        }

        m_server->Stop();
        // A press while no server runs is dealt with at once and silently.
        QSignalSpy afgehandeld(&geluid, &GeluidProxy::Afgehandeld);
        geluid.Speel("Groen.wav");
        QVERIFY(afgehandeld.wait(2000));

        QVERIFY(m_server->Start());
        // The layer finds the server again by itself: its stream is back on the default sink.
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen().size(), 1, 3000);
        auto opname = Luister("tintavo_null");
        // What was pressed while the server was away does not come now.
        const std::size_t stil = opname->Aantal();
        QTRY_VERIFY_WITH_TIMEOUT(opname->Aantal() >= stil + 500 * Ms, 5000);
        QCOMPARE_LT(opname->Rms(stil, stil + 500 * Ms), Stil);
        for (const char* naam : {"Blauw.wav", "Geel.wav", "Paars.wav"}) {
            QTRY_VERIFY_WITH_TIMEOUT(opname->RmsLaatste(200) < Stil, 5000);
            const std::size_t begin = opname->Aantal();
            geluid.Speel(naam);
            QTRY_VERIFY2_WITH_TIMEOUT(opname->EersteLuid(begin).has_value(),
                                      qPrintable(QString(naam) + " not heard"), 3000);
        }
    }

    void aServerThatComesLaterIsUsed()
    {
        GeluidProxy geluid(m_mappen);
        geluid.MaakKlaar();
        QSignalSpy afgehandeld(&geluid, &GeluidProxy::Afgehandeld);
        geluid.Speel("Rood.wav"); // silent, and not kept for later
        QVERIFY(afgehandeld.wait(2000));

        QVERIFY(m_server->Start());
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen().size(), 1, 3000);
        auto opname = Luister("tintavo_null");
        const std::size_t begin = opname->Aantal();
        geluid.Speel("Blauw.wav");
        QTRY_VERIFY_WITH_TIMEOUT(opname->EersteLuid(begin).has_value(), 3000);
    }

    void namesFollowTheDefaultOutput()
    {
        QVERIFY(m_server->Start());
        GeluidProxy geluid(m_mappen);
        geluid.MaakKlaar();
        auto eerste = Luister("tintavo_null");
        auto tweede = Luister("tweede");

        std::size_t begin = eerste->Aantal();
        geluid.Speel("Rood.wav");
        QTRY_VERIFY_WITH_TIMEOUT(eerste->EersteLuid(begin).has_value(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(eerste->RmsLaatste(200) < Stil, 5000);

        // Headphones plugged in between two presses: the next name is heard on them only.
        QVERIFY(EigenGeluidserver::Pactl({"set-default-sink", "tweede"}));
        begin = tweede->Aantal();
        const std::size_t eersteBegin = eerste->Aantal();
        geluid.Speel("Groen.wav");
        QTRY_VERIFY_WITH_TIMEOUT(tweede->EersteLuid(begin).has_value(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(tweede->RmsLaatste(200) < Stil, 5000);
        QVERIFY(!eerste->EersteLuid(eersteBegin).has_value());

        // And taken out in the middle of a long sound: the rest of it comes from the first sink.
        begin = tweede->Aantal();
        geluid.Speel("Lang.wav");
        QTRY_VERIFY_WITH_TIMEOUT(tweede->EersteLuid(begin).has_value(), 3000);
        QVERIFY(EigenGeluidserver::Pactl({"set-default-sink", "tintavo_null"}));
        QTRY_COMPARE_WITH_TIMEOUT(EigenGeluidserver::SinksVanStromen(),
                                  QStringList{EigenGeluidserver::SinkNummer("tintavo_null")}, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(eerste->SterkteLaatste(440.0, 200) > 0.3, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(tweede->RmsLaatste(200) < Stil, 3000);
    }

private:
    QTemporaryDir m_map;
    QStringList m_mappen;
    std::unique_ptr<EigenGeluidserver> m_server;
};

QTEST_GUILESS_MAIN(TstGeluidDesktop)
#include "tst_geluid_desktop.moc"
