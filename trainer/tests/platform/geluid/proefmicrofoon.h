// The stand-in microphone of the recorder's tests and benchmark.  Under
// scripts/met-geluidserver --bron the sound server's default input is a source that plays what
// is written to a FIFO, named by TINTAVO_BRON; a Proefmicrofoon speaks its samples into it at a
// real microphone's pace, 20 ms at a time, on a thread of its own, from the moment it is made
// until they are all spoken or it is destroyed.
//
// The server may let go of the source once nobody records: the program that uses this ignores
// SIGPIPE, so that the writer ends instead of the program.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

class Proefmicrofoon final {
public:
    // `samples` are mono, in -1..1 (clipped beyond), at `rate` a second.
    Proefmicrofoon(std::vector<float> samples, int rate) : m_samples(std::move(samples)), m_rate(rate)
    {
        m_draad = std::thread([this] { Spreek(); });
    }
    ~Proefmicrofoon()
    {
        m_stop = true;
        m_draad.join();
    }
    Proefmicrofoon(const Proefmicrofoon&) = delete;
    Proefmicrofoon& operator=(const Proefmicrofoon&) = delete;

private:
    void Spreek()
    {
        const int fd = ::open(qgetenv("TINTAVO_BRON").constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        const auto stuk = std::size_t(m_rate) / 50; // 20 ms
        auto volgende = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < m_samples.size() && !m_stop; i += stuk) {
            std::vector<std::int16_t> pcm;
            for (std::size_t j = i; j < std::min(m_samples.size(), i + stuk); ++j)
                pcm.push_back(std::int16_t(std::lround(std::clamp(m_samples[j], -1.0f, 1.0f) * 32767.0f)));
            if (::write(fd, pcm.data(), pcm.size() * sizeof(std::int16_t)) < 0)
                break;
            volgende += std::chrono::milliseconds(20);
            std::this_thread::sleep_until(volgende); // a microphone's pace, not a wait for a result
        }
        ::close(fd);
    }

    const std::vector<float> m_samples;
    const int m_rate;
    std::atomic<bool> m_stop{false};
    std::thread m_draad;
};
