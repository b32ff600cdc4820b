// Opnemer: records from the desktop's current default input, through the trainer's sound layer.
//
// Begin() starts a recording; it ends on Stop(), or by itself (Stopwachter): 1.5 s after the
// last speech, or after 5 s in all.  While it runs, Niveau reports the loudness of what comes in,
// for a level meter.  At the end, Klaar hands over everything recorded, mono, with its rate.
// When there is no input at all (no sound server within a second, none it can record from, or
// only an output's monitor), GeenMicrofoon says so instead; when the input goes away while it
// records (unplugged, or the sound server gone), Weggevallen does, and nothing is handed over:
// half a word is no recording.  The sound layer keeps its connection to the server between
// recordings and makes it again when the server restarts.  Everything is reported on the thread
// the Opnemer lives on; a sound server that stops sending ends the recording at the 5 s mark
// all the same.
#pragma once

#include "opname.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace tintavo {

namespace geluidlaag {
class Opnemer;
enum class Opnameeinde;
} // namespace geluidlaag

class Opnemer final : public QObject {
    Q_OBJECT
public:
    explicit Opnemer(QObject* parent = nullptr);
    ~Opnemer() override;
    Opnemer(const Opnemer&) = delete;
    Opnemer& operator=(const Opnemer&) = delete;

    // Starts recording.  False, with nothing started, when the sound layer cannot be loaded.
    // Whether there is an input is known a moment later: GeenMicrofoon, or the samples.
    bool Begin();
    // Ends the recording now, and reports it with Klaar.  Nothing when none runs.
    void Stop();
    bool Bezig() const { return m_bezig; }

Q_SIGNALS:
    // The peak of the samples just in, 0..1.
    void Niveau(double piek);
    // The recording, mono floats in -1..1 at `rate`; empty when the microphone gave nothing.
    void Klaar(const QList<float>& samples, int rate);
    // The recording could not start: there is no input to record from.  Nothing runs any more.
    void GeenMicrofoon();
    // The input went away while it recorded; what came in is dropped.  Nothing runs any more.
    void Weggevallen();

private:
    void Neem(quint64 nummer, const std::vector<float>& samples);
    void Einde(quint64 nummer, geluidlaag::Opnameeinde einde);

    std::unique_ptr<geluidlaag::Opnemer> m_laag;
    bool m_bezig = false;
    std::optional<Stopwachter> m_wachter;
    QList<float> m_samples;
    quint64 m_nummer = 0; // of the recording that runs or ran last
    QTimer m_uiterste;    // ends a recording whose sound server went quiet
};

} // namespace tintavo
