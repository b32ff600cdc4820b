// What a parent's recording becomes before it is kept: plain functions over samples, no Qt and no
// audio device.  tintavo-stem feeds them what the microphone gave; the tests feed them small
// synthetic signals.
//
// Samples are mono floats in -1..1 at `rate` frames a second.  A "venster" is 10 ms of them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tintavo {

// The rate every kept recording has, and the rate tintavo-stem records at.
inline constexpr int OpnameRate = 44100;

// The peak of a kept recording: -1 dBFS, the level of the trainer's built-in colour names.
inline constexpr double DoelPiek = 0.8912509381337456;

// Below this RMS a 10 ms venster counts as quiet whatever else was heard (-40 dBFS).
inline constexpr double StilteVloer = 0.01;

// The least sound a recording must hold, in seconds of loud vensters, to count as speech.
inline constexpr double MinsteGeluidSeconden = 0.2;

// Kept before the first loud sample and after the last one, in seconds.  The first is short, so
// the name starts at once when the trainer plays it; the second lets the last sound die away,
// as the built-in recordings do.
inline constexpr double VoorloopSeconden = 0.005;
inline constexpr double NaloopSeconden = 0.06;

enum class Oordeel {
    Goed,         // speech, kept
    NietsGehoord, // quiet only, or less than MinsteGeluidSeconden of sound: nothing to keep
    TeLuid,       // speech, kept, but the microphone clipped it
};

struct BewerkteOpname {
    Oordeel oordeel = Oordeel::NietsGehoord;
    std::vector<float> samples; // empty for NietsGehoord
};

// Cuts the quiet before and after the speech in `samples`, removes a steady offset, sets the
// peak to DoelPiek and judges the result.  What counts as quiet follows the recording's own
// noise: a venster is loud when its RMS reaches Drempel() of all vensters.  The kept part
// starts VoorloopSeconden before the first loud millisecond, ends NaloopSeconden after the
// last, and fades in and out over those margins.  Clipping is three samples or more in a row at
// full scale in the kept part.
BewerkteOpname BewerkOpname(std::span<const float> samples, int rate);

// The RMS of each whole 10 ms venster of `samples`.
std::vector<double> VensterRms(std::span<const float> samples, int rate);

// The RMS from which a venster counts as loud, given the RMS of every venster heard: above the
// noise (three times the quietest tenth), yet at most 0.3 of the loudest, and never below
// StilteVloer.
double Drempel(std::span<const double> vensterRms);

// Decides, while recording, when to stop by itself: 1.5 s after the last loud venster once
// speech was heard (MinsteGeluidSeconden of loud vensters), or after 5 s in all.
class Stopwachter {
public:
    static constexpr double StilteSeconden = 1.5;
    static constexpr double LangsteSeconden = 5.0;

    explicit Stopwachter(int rate);

    // Takes the next samples; true once the recording should stop.  Samples past the 5 s are
    // ignored.
    bool Voeg(std::span<const float> samples);

    bool Klaar() const { return m_klaar; }
    bool SpraakGehoord() const { return m_spraak; }
    std::size_t Aantal() const { return m_aantal; }

private:
    int m_rate;
    std::size_t m_vensterLengte;
    std::size_t m_aantal = 0; // samples taken
    double m_som = 0.0;       // sum of squares of the venster being filled
    std::size_t m_inVenster = 0;
    std::vector<double> m_vensters; // RMS of each whole venster so far
    std::size_t m_luid = 0;         // loud vensters so far
    std::size_t m_stilSinds = 0;    // quiet vensters since the last loud one
    bool m_spraak = false;
    bool m_klaar = false;
};

// `samples` recorded at `rate` frames a second, as OpnameRate, by linear interpolation.
std::vector<float> NaarOpnameRate(std::span<const float> samples, int rate);

// 16-bit mono PCM WAV bytes of `samples` at `rate`; samples beyond -1..1 are clipped.
std::vector<char> WavBytes(std::span<const float> samples, int rate);

} // namespace tintavo
