// What a listener hears from a private sound server (scripts/met-geluidserver, or a test's own):
// the monitor of one of its null sinks, "tintavo_null" unless named, recorded with parec as it plays.
#pragma once

#include "testgeluiden.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace testgeluiden {

constexpr int Rate = 44100;
constexpr std::size_t Ms = Rate / 1000; // samples in a millisecond
constexpr double Stil = 0.002;          // RMS below this: nothing is heard (about -54 dBFS)
constexpr double Luid = 0.03;           // RMS above this: something is heard

// The sink's monitor, recorded as it plays: mono floats at 44.1 kHz, from parec.  Samples are
// numbered from the start of the recording; with `bewaarSeconden` only about that many of the
// latest are kept, in memory taken once at the start, and only those may be asked for.
class Opname final {
public:
    explicit Opname(std::size_t bewaarSeconden = 0, const QString& sink = QStringLiteral("tintavo_null"))
        : m_bewaar(bewaarSeconden * std::size_t(Rate))
    {
        if (m_bewaar > 0) {
            // All the memory it will use, taken and touched now, so the recording does not
            // grow the process while it runs.
            m_samples.assign(m_bewaar + 2 * std::size_t(Rate), 0.0f);
            m_samples.clear();
        }
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, &m_parec, [this] { Lees(); });
        m_parec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_parec.start(QStringLiteral("parec"), {"--latency-msec=10", "-d", sink + ".monitor", "--raw",
                                                "--format=s16le", "--rate=44100", "--channels=1"});
    }
    ~Opname()
    {
        m_parec.kill();
        m_parec.waitForFinished(2000);
    }
    Opname(const Opname&) = delete;
    Opname& operator=(const Opname&) = delete;

    // parec runs: it reached the sink's monitor, or is still trying.
    bool Loopt() const { return m_parec.state() != QProcess::NotRunning; }
    // Samples recorded so far.
    std::size_t Aantal() const { return m_begin + m_samples.size(); }
    // Number of the oldest sample still kept.
    std::size_t Begin() const { return m_begin; }
    float Sample(std::size_t i) const { return m_samples[i - m_begin]; }
    double Rms(std::size_t van, std::size_t tot) const
    {
        return testgeluiden::Rms(m_samples, van - m_begin, tot - m_begin);
    }
    // RMS of the last `ms` milliseconds recorded.
    double RmsLaatste(std::size_t ms) const
    {
        return Rms(Aantal() - std::min(Aantal() - m_begin, ms * Ms), Aantal());
    }
    // Amplitude of a tone of `hz` Hz in the last `ms` milliseconds recorded.
    double SterkteLaatste(double hz, std::size_t ms) const
    {
        const std::size_t n = std::min(m_samples.size(), ms * Ms);
        return Sterkte(m_samples, m_samples.size() - n, m_samples.size(), hz, Rate);
    }

    // Where the first 10 ms window from `van` on is loud; none when there is none yet.
    std::optional<std::size_t> EersteLuid(std::size_t van) const
    {
        for (std::size_t i = std::max(van, m_begin); i + 10 * Ms <= Aantal(); i += 10 * Ms)
            if (Rms(i, i + 10 * Ms) > Luid)
                return i;
        return std::nullopt;
    }

private:
    void Lees()
    {
        m_rest += m_parec.readAllStandardOutput();
        const QByteArray heel = m_rest.left(m_rest.size() & ~qsizetype(1));
        const std::vector<float> nieuw = Kanaal16(heel, 1, 0);
        m_samples.insert(m_samples.end(), nieuw.begin(), nieuw.end());
        m_rest.remove(0, heel.size());
        if (m_bewaar > 0 && m_samples.size() > m_bewaar + std::size_t(Rate)) {
            const std::size_t weg = m_samples.size() - m_bewaar;
            m_samples.erase(m_samples.begin(), m_samples.begin() + std::ptrdiff_t(weg));
            m_begin += weg;
        }
    }

    const std::size_t m_bewaar;
    QProcess m_parec;
    QByteArray m_rest;
    std::size_t m_begin = 0;
    std::vector<float> m_samples;
};

// How a sound was heard in what `opname` recorded from `van` on, to the millisecond: from its
// first loud 5 ms to its last, and the longest silence between.
struct Gehoord {
    std::size_t lengte = 0;
    std::size_t langsteStilte = 0;
};

inline Gehoord HoeGehoord(const Opname& opname, std::size_t van)
{
    std::vector<bool> luid; // per millisecond: the 5 ms from there on are heard
    for (std::size_t i = van; i + 5 * Ms <= opname.Aantal(); i += Ms)
        luid.push_back(opname.Rms(i, i + 5 * Ms) > Stil);
    const auto eerste = std::find(luid.begin(), luid.end(), true);
    const auto laatste = std::find(luid.rbegin(), luid.rend(), true).base();
    Gehoord gehoord;
    if (eerste >= laatste)
        return gehoord;
    gehoord.lengte = std::size_t(laatste - eerste) + 4; // the last window's 5 ms
    std::size_t stil = 0;
    for (auto i = eerste; i < laatste; ++i) {
        stil = *i ? 0 : stil + 1;
        gehoord.langsteStilte = std::max(gehoord.langsteStilte, stil);
    }
    if (gehoord.langsteStilte > 0)
        gehoord.langsteStilte += 4; // a window is quiet only once all its 5 ms are
    return gehoord;
}

} // namespace testgeluiden
