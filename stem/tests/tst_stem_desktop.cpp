// The recorder on a desktop whose sound changes under it: a private PulseAudio of the test's
// own (eigengeluidserver.h) with two stand-in microphones that hum at different pitches, killed
// and started again between two recordings, or with its default input switched.
#include "eigengeluidserver.h"
#include "opnemer.h"
#include "testgeluiden.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace tintavo;

class TstStemDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_server = std::make_unique<EigenGeluidserver>(); }
    void cleanup() { m_server.reset(); }

    void herstartTussenOpnamenBreektDeVolgendeNiet()
    {
        QVERIFY(m_server->Start());
        Opnemer opnemer;
        QVERIFY(Sterkte(opnemer, 440.0) > 0.1);
        m_server->Stop();
        QVERIFY(m_server->Start());
        QVERIFY(Sterkte(opnemer, 440.0) > 0.1);
    }

    void standaardinvoerWordtGevolgd()
    {
        QVERIFY(m_server->Start());
        Opnemer opnemer;
        QVERIFY(Sterkte(opnemer, 440.0) > 0.1);
        QVERIFY(EigenGeluidserver::Pactl({"set-default-source", "bron_hoog"}));
        QVERIFY(Sterkte(opnemer, 1760.0) > 0.1);
        QVERIFY(Sterkte(opnemer, 440.0) < 0.01);
    }

private:
    // Records a few pieces of sound and returns the strength of a tone of `hz` Hz in them;
    // -1 when the recording did not start or gave nothing.
    static double Sterkte(Opnemer& opnemer, double hz)
    {
        QSignalSpy stukken(&opnemer, &Opnemer::Niveau);
        QSignalSpy klaar(&opnemer, &Opnemer::Klaar);
        QSignalSpy geen(&opnemer, &Opnemer::GeenMicrofoon);
        if (!opnemer.Begin())
            return -1;
        const QDeadlineTimer binnen(5000);
        while (stukken.count() < 6 && geen.isEmpty() && !binnen.hasExpired())
            QTest::qWait(10);
        if (!geen.isEmpty())
            return -1;
        opnemer.Stop();
        if (klaar.isEmpty())
            return -1;
        const auto samples = klaar.at(0).at(0).value<QList<float>>();
        const int rate = klaar.at(0).at(1).toInt();
        const std::vector<float> s(samples.begin(), samples.end());
        if (s.size() < std::size_t(rate / 10))
            return -1;
        return testgeluiden::Sterkte(s, 0, s.size(), hz, rate);
    }

    std::unique_ptr<EigenGeluidserver> m_server;
};

QTEST_GUILESS_MAIN(TstStemDesktop)
#include "tst_stem_desktop.moc"
