// Opnemer: records from the default microphone with Qt Multimedia's QAudioSource.
//
// Begin() starts a recording; it ends on Stop(), or by itself (Stopwachter): 1.5 s after the
// last speech, or after 5 s in all.  While it runs, Niveau reports the loudness of what comes in,
// for a level meter.  At the end, Klaar hands over everything recorded, mono, with its rate.
// Everything runs on the thread the Opnemer lives on; a sound server that stops sending ends
// the recording at the 5 s mark all the same.
#pragma once

#include "opname.h"

#include <QAudioFormat>
#include <QList>
#include <QObject>
#include <QTimer>

#include <optional>

class QAudioSource;
class QIODevice;

namespace tintavo {

class Opnemer final : public QObject {
    Q_OBJECT
public:
    explicit Opnemer(QObject* parent = nullptr);
    ~Opnemer() override;
    Opnemer(const Opnemer&) = delete;
    Opnemer& operator=(const Opnemer&) = delete;

    // Starts recording.  False, with nothing started, when there is no microphone or it cannot
    // be opened.
    bool Begin();
    // Ends the recording now, and reports it with Klaar.  Nothing when none runs.
    void Stop();
    bool Bezig() const { return m_bron != nullptr; }

Q_SIGNALS:
    // The peak of the samples just in, 0..1.
    void Niveau(double piek);
    // The recording, mono floats in -1..1 at `rate`; empty when the microphone gave nothing.
    void Klaar(const QList<float>& samples, int rate);

private:
    void Lees();
    // Takes in what the source holds; true once the recording should end by itself.
    bool Neem();
    // Stop(), from the event loop: for calls from inside the source's own signals.
    void StopStraks();
    void Sluit();

    QAudioSource* m_bron = nullptr;
    QIODevice* m_invoer = nullptr; // m_bron's
    QAudioFormat m_formaat;
    std::optional<Stopwachter> m_wachter;
    QList<float> m_samples;
    bool m_stopGevraagd = false;
    quint64 m_nummer = 0; // of the recording that runs or ran last
    QTimer m_uiterste;    // ends a recording whose sound server went quiet
};

} // namespace tintavo
