// Sound files for the sound layer's tests, written on the spot with libsndfile, and a few
// measures of decoded or recorded sound.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace testgeluiden {

// A new sound file at `pad` of `formaat` (SF_FORMAT_WAV | SF_FORMAT_PCM_16 and the like), open
// for writing; null on failure.  The caller closes it with sf_close.
inline SNDFILE* OpenOmTeSchrijven(const QString& pad, int rate, int kanalen, int formaat)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = kanalen;
    info.format = formaat;
    return sf_open(QFile::encodeName(pad).constData(), SFM_WRITE, &info);
}

// Writes a sine of `hz` Hz at peak `sterkte` (0..1), `seconden` long, on every channel, as a
// sound file of `formaat` (SF_FORMAT_WAV | SF_FORMAT_PCM_16 and the like); its last
// `slotSeconden` are a sine of `slotHz` Hz instead, a marker for its end.  Written a block at a
// time, so a long file takes no more memory than a short one.  False on failure.
inline bool SchrijfToon(const QString& pad, int rate, int kanalen, int formaat, double seconden,
                        double hz = 440.0, double sterkte = 0.5, double slotHz = 0.0,
                        double slotSeconden = 0.0)
{
    SNDFILE* f = OpenOmTeSchrijven(pad, rate, kanalen, formaat);
    if (f == nullptr)
        return false;
    const auto frames = static_cast<sf_count_t>(std::lround(seconden * rate));
    const auto slot = frames - static_cast<sf_count_t>(std::lround(slotSeconden * rate));
    constexpr sf_count_t Blok = 8192;
    std::vector<float> samples(static_cast<std::size_t>(Blok * kanalen));
    bool goed = true;
    for (sf_count_t begin = 0; goed && begin < frames; begin += Blok) {
        const sf_count_t n = std::min(Blok, frames - begin);
        for (sf_count_t i = 0; i < n; ++i) {
            const double toon = begin + i >= slot ? slotHz : hz;
            const auto v =
                float(sterkte * std::sin(2.0 * std::numbers::pi * toon * double(begin + i) / rate));
            for (int k = 0; k < kanalen; ++k)
                samples[static_cast<std::size_t>(i * kanalen + k)] = v;
        }
        goed = sf_writef_float(f, samples.data(), n) == n;
    }
    return sf_close(f) == 0 && goed;
}

// Writes `inhoud` as the whole file at `pad`.
inline bool SchrijfBytes(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhoud) == inhoud.size();
}

inline QByteArray LeesBytes(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One channel of interleaved signed 16-bit samples, as floats in -1..1.
inline std::vector<float> Kanaal16(const QByteArray& pcm, int kanalen, int kanaal)
{
    const auto frames = static_cast<std::size_t>(pcm.size()) / sizeof(std::int16_t) / std::size_t(kanalen);
    std::vector<float> uit(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        std::int16_t s = 0;
        std::memcpy(&s, pcm.constData() + (i * std::size_t(kanalen) + std::size_t(kanaal)) * sizeof s,
                    sizeof s);
        uit[i] = float(s) / 32768.0f;
    }
    return uit;
}

inline double Rms(const std::vector<float>& s, std::size_t van, std::size_t tot)
{
    if (tot <= van)
        return 0.0;
    double som = 0.0;
    for (std::size_t i = van; i < tot; ++i)
        som += double(s[i]) * double(s[i]);
    return std::sqrt(som / double(tot - van));
}

// The frequency of a plain tone, from how often it crosses zero.
inline double Frequentie(const std::vector<float>& s, std::size_t van, std::size_t tot, int rate)
{
    int kruisingen = 0;
    for (std::size_t i = van + 1; i < tot; ++i)
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f))
            ++kruisingen;
    return tot > van ? kruisingen / 2.0 * rate / double(tot - van) : 0.0;
}

// The amplitude of the `hz` component of s[van, tot) (Goertzel), for a sine of that amplitude
// about the same number; near 0 when the tone is absent.
inline double Sterkte(const std::vector<float>& s, std::size_t van, std::size_t tot, double hz, int rate)
{
    const double w = 2.0 * std::numbers::pi * hz / rate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = van; i < tot; ++i) {
        const double s0 = double(s[i]) + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double macht = s1 * s1 + s2 * s2 - c * s1 * s2;
    return tot > van ? 2.0 * std::sqrt(std::max(macht, 0.0)) / double(tot - van) : 0.0;
}

} // namespace testgeluiden
