// Small synthetic recordings for the recorder's tests, written as a short description:
// "stil 0.3, toon 0.5 0.3, stil 1" is 0.3 s of silence, 0.5 s of a 440 Hz tone at peak 0.3,
// then 1 s of silence.  "klik" is 1 ms at 0.9.  Noise and an offset go over the whole, and what
// then passes full scale clips.
#pragma once

#include <QString>
#include <QStringList>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace signalen {

inline constexpr double ToonHz = 440.0;

inline std::vector<float> Maak(const QString& beschrijving, int rate, double ruisRms = 0.0,
                               double offset = 0.0)
{
    std::vector<float> s;
    for (const QString& stuk : beschrijving.split(u',', Qt::SkipEmptyParts)) {
        const QStringList w = stuk.split(u' ', Qt::SkipEmptyParts);
        if (w.value(0) == "stil") {
            s.resize(s.size() + std::size_t(std::lround(w.value(1).toDouble() * rate)), 0.0f);
        } else if (w.value(0) == "toon") {
            const auto n = std::size_t(std::lround(w.value(1).toDouble() * rate));
            const double sterkte = w.value(2).toDouble();
            for (std::size_t i = 0; i < n; ++i) {
                const double v = sterkte * std::sin(2.0 * std::numbers::pi * ToonHz * double(i) / rate);
                s.push_back(float(v));
            }
        } else if (w.value(0) == "klik") {
            s.resize(s.size() + std::size_t(rate / 1000), 0.9f);
        }
    }
    std::mt19937 toeval(20261215);
    std::normal_distribution<double> ruis(0.0, ruisRms > 0.0 ? ruisRms : 1.0);
    for (float& v : s)
        // What goes past full scale, with its offset and noise, clips, as it does in a microphone.
        v = float(std::clamp(double(v) + offset + (ruisRms > 0.0 ? ruis(toeval) : 0.0), -1.0, 1.0));
    return s;
}

// Where |s| first reaches `niveau`, or s.size() when it never does.
inline std::size_t EersteBoven(const std::vector<float>& s, float niveau)
{
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::fabs(s[i]) >= niveau)
            return i;
    return s.size();
}

inline float Piek(const std::vector<float>& s)
{
    float p = 0.0f;
    for (const float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

} // namespace signalen
