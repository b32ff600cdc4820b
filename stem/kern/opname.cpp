/*
 * Turns raw microphone samples into a trimmed, faded and levelled recording, and decides during
 * recording when to stop. Both jobs measure loudness as the RMS of 10 ms windows and compare it
 * with Drempel, which adapts to the noise in the sound itself. BewerkOpname works on a finished
 * recording, while Stopwachter keeps its sums and windows between calls and judges each window as
 * it fills. NaarOpnameRate and WavBytes stand at either end: one brings samples to the fixed rate,
 * the other packs them as a 16-bit mono WAV file.
 */
#include "opname.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace tintavo {
namespace {

// Rounds to the nearest sample: 0.001 s at 44100 is 44.1, so 44. Short times at very low rates
// give 0, so callers that divide or step by the result raise it to at least 1.
std::size_t Samples(double seconden, int rate)
{
    return static_cast<std::size_t>(std::lround(seconden * rate));
}

double Kwadraat(float v)
{
    return double(v) * double(v);
}

// RMS of s[van, tot).
double Rms(std::span<const float> s, std::size_t van, std::size_t tot)
{
    if (tot <= van)
        return 0.0;
    double som = 0.0;
    for (std::size_t i = van; i < tot; ++i)
        som += Kwadraat(s[i]);
    return std::sqrt(som / double(tot - van));
}

// Whether s[van, tot) holds three samples or more in a row at full scale.
bool Geknipt(std::span<const float> s, std::size_t van, std::size_t tot)
{
    constexpr float Vol = 0.999f;
    int opRij = 0;
    for (std::size_t i = van; i < tot; ++i) {
        // Works on the absolute value, so a run may swing between +1 and -1; one sample below the
        // limit starts the count again.
        opRij = std::fabs(s[i]) >= Vol ? opRij + 1 : 0;
        if (opRij >= 3)
            return true;
    }
    return false;
}

// Writes exactly sizeof(T) bytes, so the caller's cast fixes the width of the field, and the
// buffer must already be large enough.
template <typename T> void Zet(std::vector<char>& uit, std::size_t plek, T waarde)
{
    // WAV is little-endian, as is every machine this program builds for.
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(uit.data() + plek, &waarde, sizeof waarde);
}

} // namespace

// Only whole windows count: at 48000 a window is 480 samples, so 1000 samples give two windows and
// the last 40 are left out.
std::vector<double> VensterRms(std::span<const float> samples, int rate)
{
    const std::size_t lengte = std::max<std::size_t>(1, Samples(0.01, rate));
    std::vector<double> uit;
    uit.reserve(samples.size() / lengte);
    for (std::size_t i = 0; i + lengte <= samples.size(); i += lengte)
        uit.push_back(Rms(samples, i, i + lengte));
    return uit;
}

// Takes the window a tenth of the way up the sorted list as the noise. With noise 0.01 and loudest
// 0.2 the limit is 0.03; with noise 0.05 and loudest 0.1 three times the noise would be 0.15,
// above everything, so 0.3 of the loudest caps it at 0.03. StilteVloer is the lower bound in both
// cases.
double Drempel(std::span<const double> vensterRms)
{
    if (vensterRms.empty())
        return StilteVloer;
    std::vector<double> gesorteerd(vensterRms.begin(), vensterRms.end());
    const auto tiende = gesorteerd.begin() + std::ptrdiff_t(gesorteerd.size() / 10);
    std::nth_element(gesorteerd.begin(), tiende, gesorteerd.end());
    const double ruis = *tiende;
    const double luidste = *std::max_element(vensterRms.begin(), vensterRms.end());
    return std::max(StilteVloer, std::min(3.0 * ruis, 0.3 * luidste));
}

BewerkteOpname BewerkOpname(std::span<const float> ruw, int rate)
{
    if (rate <= 0 || ruw.empty())
        return {};

    // A steady offset (a cheap microphone's) is no sound, and would skew the peak.
    const double gemiddeld = std::accumulate(ruw.begin(), ruw.end(), 0.0) / double(ruw.size());
    std::vector<float> s(ruw.begin(), ruw.end());
    for (float& v : s)
        v = float(double(v) - gemiddeld);

    const std::vector<double> vensters = VensterRms(s, rate);
    const double drempel = Drempel(vensters);
    const auto luid = std::size_t(
        std::count_if(vensters.begin(), vensters.end(), [drempel](double r) { return r >= drempel; }));
    // Must equal the window length in VensterRms, because it turns the count of loud windows back
    // into samples. Those windows need not be adjacent.
    const std::size_t vensterLengte = std::max<std::size_t>(1, Samples(0.01, rate));
    if (double(luid * vensterLengte) < MinsteGeluidSeconden * rate)
        return {};

    // The first and last loud millisecond that lies in a stretch of sound, not a lone click:
    // at least half of the 10 ms from it on (or up to it, for the last) is loud as well.
    const std::size_t ms = std::max<std::size_t>(1, Samples(0.001, rate));
    const std::size_t blokken = s.size() / ms;
    const std::size_t perVenster = std::max<std::size_t>(1, vensterLengte / ms);
    // Running totals give the loud blocks in any range by one subtraction: luidTot[tot] -
    // luidTot[van].
    std::vector<int> luidTot(blokken + 1, 0); // loud blocks before block b
    for (std::size_t b = 0; b < blokken; ++b)
        luidTot[b + 1] = luidTot[b] + (Rms(s, b * ms, (b + 1) * ms) >= drempel ? 1 : 0);
    const auto blokLuid = [&](std::size_t b) { return luidTot[b + 1] > luidTot[b]; };
    const auto genoegLuid = [&](std::size_t van, std::size_t tot) {
        return 2 * std::size_t(luidTot[tot] - luidTot[van]) >= perVenster;
    };
    // The value blokken means that no block was found.
    std::size_t eerste = blokken;
    for (std::size_t b = 0; b < blokken; ++b)
        if (blokLuid(b) && genoegLuid(b, std::min(blokken, b + perVenster))) {
            eerste = b;
            break;
        }
    std::size_t laatste = eerste;
    // Compares before it decrements, so b runs from blokken - 1 down to eerste without the
    // unsigned counter wrapping inside the loop.
    for (std::size_t b = blokken; b-- > eerste;)
        if (blokLuid(b) && genoegLuid(b + 1 >= perVenster ? b + 1 - perVenster : 0, b + 1)) {
            laatste = b;
            break;
        }
    if (eerste == blokken)
        return {};

    const std::size_t voorloop = Samples(VoorloopSeconden, rate);
    const std::size_t naloop = Samples(NaloopSeconden, rate);
    // Compared before subtracting, as an unsigned difference below zero would wrap; a sound near
    // the start simply gets a shorter lead-in.
    const std::size_t begin = eerste * ms > voorloop ? eerste * ms - voorloop : 0;
    const std::size_t eind = std::min(s.size(), (laatste + 1) * ms + naloop);

    BewerkteOpname uit;
    // Looks at the raw samples, since removing the offset can move a clipped 1.0 below the limit,
    // and only at the part that is kept.
    uit.oordeel = Geknipt(ruw, begin, eind) ? Oordeel::TeLuid : Oordeel::Goed;
    uit.samples.assign(s.begin() + std::ptrdiff_t(begin), s.begin() + std::ptrdiff_t(eind));

    // The fades cover just the lead-in and tail really present. A lead-in of 4 samples is
    // multiplied by 0, 0.25, 0.5 and 0.75; with a length of 0 neither condition holds, so nothing
    // is divided by zero.
    const std::size_t inLengte = eerste * ms - begin;
    const std::size_t uitLengte = eind - std::min(eind, (laatste + 1) * ms);
    for (std::size_t i = 0; i < uit.samples.size(); ++i) {
        if (i < inLengte)
            uit.samples[i] *= float(i) / float(inLengte);
        const std::size_t totEind = uit.samples.size() - i;
        if (totEind <= uitLengte)
            uit.samples[i] *= float(totEind - 1) / float(uitLengte);
    }
    // Measured after the fades, so that the loudest sample actually kept lands on DoelPiek.
    float piek = 0.0f;
    for (const float v : uit.samples)
        piek = std::max(piek, std::fabs(v));
    const double versterking = piek > 0.0f ? DoelPiek / double(piek) : 1.0;
    for (float& v : uit.samples)
        v = float(double(v) * versterking);
    return uit;
}

// The window length is computed from m_rate, so m_rate must stay declared before m_vensterLengte
// in the class.
Stopwachter::Stopwachter(int rate)
    : m_rate(std::max(1, rate)), m_vensterLengte(std::max<std::size_t>(1, Samples(0.01, m_rate)))
{
}

// The result does not depend on how the sound is cut into calls, since a half-filled window is
// carried over. Once true it stays true and further samples are ignored.
bool Stopwachter::Voeg(std::span<const float> samples)
{
    const std::size_t langste = Samples(LangsteSeconden, m_rate);
    const std::size_t stilte = Samples(StilteSeconden, m_rate) / m_vensterLengte;
    const std::size_t minsteLuid = Samples(MinsteGeluidSeconden, m_rate) / m_vensterLengte;
    for (const float v : samples) {
        if (m_klaar)
            break;
        m_som += Kwadraat(v);
        ++m_aantal;
        if (++m_inVenster == m_vensterLengte) {
            const double rms = std::sqrt(m_som / double(m_vensterLengte));
            m_vensters.push_back(rms);
            m_som = 0.0;
            m_inVenster = 0;
            // The limit is taken over all windows so far, this one included; earlier windows are
            // not judged again when it moves.
            if (rms >= Drempel(m_vensters)) {
                ++m_luid;
                m_stilSinds = 0;
            } else {
                ++m_stilSinds;
            }
            m_spraak = m_spraak || m_luid >= minsteLuid;
            // Silence counts only after enough loud windows, so a slow start does not end the
            // recording.
            if (m_spraak && m_stilSinds >= stilte)
                m_klaar = true;
        }
        if (m_aantal >= langste)
            m_klaar = true;
    }
    return m_klaar;
}

// Interpolates linearly between neighbours. At half of OpnameRate, samples 0, 1, 2 become 0, 0.5,
// 1, 1.5, 2, 2: past the last sample both neighbours are that sample.
std::vector<float> NaarOpnameRate(std::span<const float> samples, int rate)
{
    if (rate == OpnameRate || rate <= 0 || samples.empty())
        return {samples.begin(), samples.end()};
    const auto uitLengte = std::size_t(std::ceil(double(samples.size()) * OpnameRate / rate));
    std::vector<float> uit(uitLengte);
    const double stap = double(rate) / OpnameRate;
    for (std::size_t i = 0; i < uitLengte; ++i) {
        const double plek = double(i) * stap;
        const std::size_t links = std::min(std::size_t(plek), samples.size() - 1);
        const std::size_t rechts = std::min(links + 1, samples.size() - 1);
        const double deel = plek - double(links);
        uit[i] = float(double(samples[links]) + (double(samples[rechts]) - double(samples[links])) * deel);
    }
    return uit;
}

std::vector<char> WavBytes(std::span<const float> samples, int rate)
{
    constexpr std::size_t Kop = 44;
    const std::size_t data = samples.size() * sizeof(std::int16_t);
    std::vector<char> uit(Kop + data);
    std::memcpy(uit.data(), "RIFF", 4);
    // Counts what follows the first 8 bytes: three samples make 6 data bytes, a size of 42 here
    // and a file of 50.
    Zet(uit, 4, std::uint32_t(36 + data));
    std::memcpy(uit.data() + 8, "WAVEfmt ", 8);
    Zet(uit, 16, std::uint32_t(16));        // size of the fmt chunk
    Zet(uit, 20, std::uint16_t(1));         // PCM
    Zet(uit, 22, std::uint16_t(1));         // mono
    Zet(uit, 24, std::uint32_t(rate));      // frames a second
    Zet(uit, 28, std::uint32_t(rate) * 2u); // bytes a second
    Zet(uit, 32, std::uint16_t(2));         // bytes a frame
    Zet(uit, 34, std::uint16_t(16));        // bits a sample
    std::memcpy(uit.data() + 36, "data", 4);
    Zet(uit, 40, std::uint32_t(data));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Without the clamp a value beyond 1 would not fit in 16 bits. The scale is symmetric: -1
        // becomes -32767.
        const float v = std::clamp(samples[i], -1.0f, 1.0f);
        Zet(uit, Kop + i * 2, std::int16_t(std::lround(v * 32767.0f)));
    }
    return uit;
}

} // namespace tintavo
