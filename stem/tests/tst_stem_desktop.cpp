// The recorder on a desktop whose sound changes under it: a private PulseAudio of the test's
// own (eigengeluidserver.h) with two stand-in microphones that hum at different pitches, killed
// and started again between two recordings, with its default input switched, without a
// microphone at all, or losing it in the middle of a word.
#include "eigengeluidserver.h"
#include "opnemer.h"
#include "stemvenster.h"
#include "testgeluiden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace tintavo;

namespace {

// Does nothing with what it is asked to play.
class StilGeluid final : public Geluid {
public:
    void Speel(const std::string&) override {}
};

QByteArray Bytes(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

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

    void eenMonitorIsGeenMicrofoon_data()
    {
        QTest::addColumn<EigenGeluidserver::Soort>("soort");
        QTest::newRow("PulseAudio, its microphones unloaded") << EigenGeluidserver::Soort::PulseAudio;
        QTest::newRow("PipeWire with null sinks only") << EigenGeluidserver::Soort::PipeWire;
    }

    // A desktop without a microphone offers the monitor of an output as its default input.
    void eenMonitorIsGeenMicrofoon()
    {
        QFETCH(EigenGeluidserver::Soort, soort);
        m_server = std::make_unique<EigenGeluidserver>(soort);
        QVERIFY(m_server->Start());
        if (soort == EigenGeluidserver::Soort::PulseAudio)
            QVERIFY(EigenGeluidserver::Pactl({"unload-module", "module-sine-source"}));
        QByteArray bron;
        QVERIFY(EigenGeluidserver::Pactl({"get-default-source"}, &bron));
        QVERIFY2(bron.trimmed().endsWith(".monitor"), bron.constData());

        QTemporaryDir tijdelijk;
        const QString map = tijdelijk.filePath(QStringLiteral("geluiden"));
        StilGeluid geluid;
        StemVenster venster(geluid, map);
        venster.show();
        auto* opnemen = venster.findChild<QPushButton*>(QStringLiteral("opnemen:Rood.wav"));
        QTest::mouseClick(opnemen, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!venster.Melding().isEmpty(), 12000);
        QCOMPARE(venster.Melding(), QStringLiteral("Geen microfoon gevonden."));
        QCOMPARE(opnemen->text(), QStringLiteral("Opnemen"));
        QVERIFY(!QFileInfo::exists(map + QStringLiteral("/Rood.wav")));
    }

    void eenMicrofoonDieWegvaltLaatDeEerdereOpnameStaan_data()
    {
        QTest::addColumn<QString>("weg"); // the microphone's source, or empty for the server
        QTest::addColumn<bool>("enige");  // the other microphone unplugged before
        QTest::newRow("unplugged, another microphone left") << "bron_laag" << false;
        QTest::newRow("unplugged, the only microphone") << "bron_laag" << true;
        QTest::newRow("the sound server gone") << QString() << false;
    }

    // The microphone goes 0.3 s into the word: what came in is half a word, and the parent's
    // earlier recording stays as it was.
    void eenMicrofoonDieWegvaltLaatDeEerdereOpnameStaan()
    {
        QFETCH(QString, weg);
        QFETCH(bool, enige);
        QVERIFY(m_server->Start());
        if (enige)
            QVERIFY(EigenGeluidserver::Pactl(
                {"unload-module", EigenGeluidserver::ModuleNummer(QStringLiteral("source_name=bron_hoog"))}));
        QTemporaryDir tijdelijk;
        const QString map = tijdelijk.filePath(QStringLiteral("geluiden"));
        const QString rood = map + QStringLiteral("/Rood.wav");
        QVERIFY(QDir().mkpath(map));
        QVERIFY(testgeluiden::SchrijfToon(rood, 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.7, 660.0, 0.3));
        const QByteArray eerder = Bytes(rood);

        StilGeluid geluid;
        StemVenster venster(geluid, map);
        venster.show();
        auto* opnemen = venster.findChild<QPushButton*>(QStringLiteral("opnemen:Rood.wav"));
        QSignalSpy stukken(venster.findChild<Opnemer*>(), &Opnemer::Niveau);
        QTest::mouseClick(opnemen, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(stukken.count() >= 6, 5000); // 0.3 s of it in
        if (weg.isEmpty())
            m_server->Stop();
        else
            QVERIFY(EigenGeluidserver::Pactl(
                {"unload-module", EigenGeluidserver::ModuleNummer(QStringLiteral("source_name=") + weg)}));

        QTRY_VERIFY_WITH_TIMEOUT(!venster.Melding().isEmpty(), 12000);
        QCOMPARE(venster.Melding(), QStringLiteral("De microfoon is weggevallen. Probeer opnieuw."));
        QCOMPARE(opnemen->text(), QStringLiteral("Opnemen"));
        QCOMPARE(venster.findChild<QProgressBar*>(QStringLiteral("niveau:Rood.wav"))->value(), 0);
        QVERIFY(Bytes(rood) == eerder);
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

QTEST_MAIN(TstStemDesktop)
#include "tst_stem_desktop.moc"
