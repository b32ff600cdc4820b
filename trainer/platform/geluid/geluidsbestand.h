// Finding and decoding the wave files the trainer plays: plain code, no audio device.
// The player (pulsespeler.cpp) uses it on its own thread; the tests use it directly.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tintavo {

// The format of the samples an output takes: `kanalen` interleaved channels of signed 16-bit
// samples (in the machine's byte order) at `rate` frames a second.
class Klankformaat final {
public:
    constexpr Klankformaat(int rate, int kanalen) : m_rate(rate), m_kanalen(kanalen) {}

    constexpr int sampleRate() const { return m_rate; }
    constexpr int channelCount() const { return m_kanalen; }
    constexpr bool isValid() const { return m_rate > 0 && m_kanalen > 0; }
    static constexpr int bytesPerSample() { return 2; }
    constexpr int bytesPerFrame() const { return bytesPerSample() * m_kanalen; }
    constexpr bool operator==(const Klankformaat&) const = default;

private:
    int m_rate;
    int m_kanalen;
};

// What the player hands the sound server, so what every sound the trainer plays is decoded to.
inline constexpr Klankformaat Speelformaat{44100, 2};

// The file called `bestand` in the first of `mappen` that has one, as a path; empty when none
// has.  A relative folder counts from the current directory at the time of the call.  Within a
// folder the exact name wins, else a name that differs only in case, as recordings copied from
// a file system that ignores case may ("rood.wav", "ROOD.WAV").  Only regular files count, not folders.
QString ZoekGeluid(const QString& bestand, const QStringList& mappen);

// A sound file decoded a little at a time, ready for an audio sink of one format.
//
// It decodes with libsndfile (a WAV of any rate, mono or more channels, 8/16/24/32-bit or float;
// other formats libsndfile reads work too) and converts to the sink's format as it goes: the
// rate by linear interpolation, the channels as they are when the counts agree and otherwise as
// their average on every channel, the samples to 16 bits, clipped at full scale.  Only a block
// of the file is held at a time, so a sound of any length plays in the same few hundred
// kilobytes.
//
// Silence (not IsOpen) for a file that is missing, unreadable, not a sound, holds no samples, is
// a WAV whose data stops before its header says it does, or fails at its first block.  A read
// error further on ends the sound there.
class Klankstroom final {
public:
    Klankstroom(const QString& pad, const Klankformaat& doel);
    ~Klankstroom();
    Klankstroom(const Klankstroom&) = delete;
    Klankstroom& operator=(const Klankstroom&) = delete;

    bool IsOpen() const { return m_bestand != nullptr; }
    const Klankformaat& Formaat() const { return m_doel; }

    // Copies up to `max` bytes of the converted sound, whole frames only, to `uit`; returns how
    // many.  0 once the sound is over (IsOp), or when `max` holds no whole frame.
    qint64 Lees(char* uit, qint64 max);
    // True once every byte of the sound has been read, or it was never open.
    bool IsOp() const;
    // The size of the whole converted sound, from the length the file gives; 0 when not open.
    qint64 Lengte() const { return m_lengte; }
    // Bytes read so far.
    qint64 Gelezen() const { return m_gelezen; }
    // Bytes this object holds in memory for its decoding, whatever the file's length.
    qint64 Gebufferd() const;

private:
    // Decodes the next block of the file onto the end of m_bron; false when there was none.
    bool VulBron();
    // How many frames at the sink's rate `bronFrames` frames of the file make.
    qint64 UitFrames(qint64 bronFrames) const;

    Klankformaat m_doel;
    void* m_bestand = nullptr; // SNDFILE*
    int m_kanalen = 0;         // of the file
    int m_rate = 0;            // of the file
    qint64 m_lengte = 0;
    qint64 m_gelezen = 0;

    std::vector<float> m_blok; // one block as the file has it, interleaved
    std::vector<float> m_bron; // frames of the file, in the sink's channels
    qint64 m_bronBegin = 0;    // number (in the file) of m_bron's first frame
    bool m_bronOp = false;     // the file has no more frames
    qint64 m_bronTotaal = 0;   // frames in the file, once m_bronOp
    qint64 m_uitFrame = 0;     // number of the next frame handed out, at the sink's rate
};

} // namespace tintavo
