// Finding and decoding the wave files the trainer plays: plain functions, no audio device.
// QtGeluid calls them on its own playback thread; the tests call them directly.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tintavo {

// Longest stretch of a sound file that is played; the rest is left out.  The trainer's
// sounds last a second or two; this bounds the memory a stray long file can take.
inline constexpr int LangsteKlankSeconden = 30;

// The file called `bestand` in the first of `mappen` that has one, as a path; empty when none
// has.  A relative folder counts from the current directory at the time of the call.  Within a
// folder the exact name wins, else a name that differs only in case, as recordings copied from
// a file system that ignores case may ("rood.wav", "ROOD.WAV").  Only regular files count, not folders.
QString ZoekGeluid(const QString& bestand, const QStringList& mappen);

// A decoded sound, ready for an audio sink of `formaat`.
struct Klank {
    QAudioFormat formaat;
    QByteArray pcm; // whole frames in `formaat`; empty means silence
};

// Decodes the sound file at `pad` with libsndfile (a WAV of any rate, mono or more channels,
// 8/16/24/32-bit or float; other formats libsndfile reads work too) and converts it to `doel`:
// the rate by linear interpolation, the channels as they are when the counts agree and
// otherwise as their average on every channel, the samples to doel's sample format.
// Silence (empty pcm) for a file that is missing, unreadable, not a sound, holds no samples,
// or is a WAV whose data stops before its header says it does.
Klank LeesGeluid(const QString& pad, const QAudioFormat& doel);

} // namespace tintavo
