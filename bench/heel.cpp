// Names heard whole on a busy machine: 40 names played by the trainer's player while a load
// generator (stress-ng) keeps both cores busy, each name beside the same sound from paplay, a
// reference player that hands the server two seconds at once (the whole name), in the same run,
// on a private PulseAudio and on a private PipeWire.  What the listener hears is recorded from
// the null sink's monitor.  A name counts as broken when its loud span has a silence of 5 ms or
// more in it; the names are plain tones as long as the built-in recordings, so that a silence
// is never the voice's own.  Figures are printed, never judged.
//
// Usage: bench_heel_namen [-n NAMES] RECORDINGS_FOLDER
#include "eigengeluidserver.h"
#include "geluidproxy.h"
#include "sinkopname.h"
#include "testgeluiden.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tintavo;
using namespace testgeluiden;

namespace {

struct Naam {
    QString bestand;
    std::size_t ms; // its length
};

// Tones as long as each built-in recording in `bron`, written in `doel`.
std::vector<Naam> MaakNamen(const QString& bron, const QString& doel)
{
    std::vector<Naam> namen;
    for (const QString& bestand : QDir(bron).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name)) {
        SF_INFO info{};
        SNDFILE* f = sf_open(QFile::encodeName(bron + u'/' + bestand).constData(), SFM_READ, &info);
        if (f == nullptr)
            continue;
        sf_close(f);
        const double seconden = double(info.frames) / info.samplerate;
        if (SchrijfToon(doel + u'/' + bestand, info.samplerate, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, seconden,
                        440.0, 0.5))
            namen.push_back({bestand, std::size_t(seconden * 1000.0 + 0.5)});
    }
    return namen;
}

// Both cores kept busy from its making to its end.
class Last final {
public:
    Last()
    {
        m_stress.setStandardOutputFile(QProcess::nullDevice());
        m_stress.setStandardErrorFile(QProcess::nullDevice());
        m_stress.start(QStringLiteral("stress-ng"), {"--cpu", "2", "--timeout", "900s"});
        m_stress.waitForStarted(5000);
    }
    ~Last()
    {
        m_stress.terminate();
        if (!m_stress.waitForFinished(5000)) {
            m_stress.kill();
            m_stress.waitForFinished(5000);
        }
    }
    Last(const Last&) = delete;
    Last& operator=(const Last&) = delete;
    bool Loopt() const { return m_stress.state() == QProcess::Running; }

private:
    QProcess m_stress;
};

// Polls `klaar` until it holds or `ms` have passed; whether it held.
template <typename F> bool WachtOp(F klaar, int ms)
{
    const QDeadlineTimer binnen(ms);
    while (!klaar()) {
        if (binnen.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

struct Uitslag {
    int gehoord = 0;
    int gebroken = 0;              // with a silence of 5 ms or more in it
    std::size_t langsteStilte = 0; // the longest of those, ms
    std::size_t meestLanger = 0;   // the most a name lasted longer than it is, ms
    std::vector<std::size_t> stiltes;

    void Voeg(const Gehoord& g, std::size_t ms)
    {
        ++gehoord;
        if (g.langsteStilte >= 5) {
            ++gebroken;
            stiltes.push_back(g.langsteStilte);
        }
        langsteStilte = std::max(langsteStilte, g.langsteStilte);
        meestLanger = std::max(meestLanger, g.lengte > ms ? g.lengte - ms : 0);
    }
};

// Plays `naam` with `speel` and measures what the sink heard; false when nothing was heard.
template <typename F> bool Meet(Opname& opname, const Naam& naam, F speel, Uitslag& uitslag)
{
    if (!WachtOp([&] { return opname.RmsLaatste(300) < Stil; }, 10000))
        return false;
    const std::size_t begin = opname.Aantal();
    speel();
    if (!WachtOp([&] { return opname.EersteLuid(begin).has_value(); }, 5000))
        return false;
    const std::size_t eerste = *opname.EersteLuid(begin);
    if (!WachtOp(
            [&] { return opname.Aantal() > eerste + (naam.ms + 400) * Ms && opname.RmsLaatste(200) < Stil; },
            15000))
        return false;
    uitslag.Voeg(HoeGehoord(opname, begin), naam.ms);
    return true;
}

void Druk(const char* wie, const Uitslag& u, int n)
{
    std::printf("  %-40s %2d of %2d broken  (heard %2d; longest silence %3zu ms; at most %3zu ms long)", wie,
                u.gebroken, n, u.gehoord, u.langsteStilte, u.meestLanger);
    if (!u.stiltes.empty()) {
        std::printf("  silences:");
        for (const std::size_t s : u.stiltes)
            std::printf(" %zu", s);
    }
    std::printf("\n");
}

void MeetOp(EigenGeluidserver::Soort soort, const char* naam, const QString& map,
            const std::vector<Naam>& namen, int n)
{
    EigenGeluidserver server(soort);
    if (!server.Start()) {
        std::printf("%s: the server did not start\n", naam);
        return;
    }
    GeluidProxy geluid(QStringList{map});
    geluid.MaakKlaar();
    const QString sink = EigenGeluidserver::SinkNummer(QStringLiteral("tintavo_null"));
    if (!WachtOp([&] { return EigenGeluidserver::SinksVanStromen() == QStringList{sink}; }, 20000)) {
        std::printf("%s: the player's stream did not come\n", naam);
        return;
    }
    Opname opname(60);
    if (!WachtOp([&] { return opname.Aantal() > 100 * Ms; }, 20000)) {
        std::printf("%s: the sink's monitor could not be recorded\n", naam);
        return;
    }
    Uitslag tintavo;
    Uitslag paplay;
    {
        const Last last;
        for (int i = 0; i < n; ++i) {
            const Naam& wat = namen[std::size_t(i) % namen.size()];
            const auto metTintavo = [&] {
                return Meet(
                    opname, wat, [&] { geluid.Speel(wat.bestand.toStdString()); }, tintavo);
            };
            QProcess speler;
            const auto metPaplay = [&] {
                return Meet(
                    opname, wat, [&] { speler.start(QStringLiteral("paplay"), {map + u'/' + wat.bestand}); },
                    paplay);
            };
            // Turn about, so neither always follows the other.
            if (i % 2 == 0) {
                metTintavo();
                metPaplay();
            } else {
                metPaplay();
                metTintavo();
            }
            speler.waitForFinished(10000);
        }
        if (!last.Loopt())
            std::printf("%s: stress-ng did not run; these figures are of an idle machine\n", naam);
    }
    std::printf("%s, both cores busy (stress-ng --cpu 2):\n", naam);
    Druk("Tintavo's player", tintavo, n);
    Druk("paplay, the whole name handed over", paplay, n);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    QStringList argumenten = app.arguments().mid(1);
    int n = 40;
    if (argumenten.size() >= 2 && argumenten[0] == QStringLiteral("-n")) {
        n = argumenten[1].toInt();
        argumenten = argumenten.mid(2);
    }
    if (argumenten.size() != 1 || n <= 0) {
        std::fprintf(stderr, "usage: bench_heel_namen [-n NAMES] RECORDINGS_FOLDER\n");
        return 2;
    }
    QTemporaryDir map;
    const std::vector<Naam> namen = MaakNamen(argumenten[0], map.path());
    if (namen.empty()) {
        std::fprintf(stderr, "bench_heel_namen: no recordings in %s\n", qPrintable(argumenten[0]));
        return 2;
    }
    std::printf(
        "%d names (tones as long as the built-in recordings, %zu to %zu ms), each beside paplay\n", n,
        std::min_element(namen.begin(), namen.end(), [](auto& a, auto& b) { return a.ms < b.ms; })->ms,
        std::max_element(namen.begin(), namen.end(), [](auto& a, auto& b) { return a.ms < b.ms; })->ms);
    MeetOp(EigenGeluidserver::Soort::PulseAudio, "PulseAudio", map.path(), namen, n);
    MeetOp(EigenGeluidserver::Soort::PipeWire, "PipeWire with its PulseAudio server", map.path(), namen, n);
    return 0;
}
