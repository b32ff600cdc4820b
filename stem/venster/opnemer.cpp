#include "opnemer.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

namespace tintavo {

Opnemer::Opnemer(QObject* parent) : QObject(parent)
{
    m_uiterste.setSingleShot(true);
    // A little longer than the longest recording, so the sample count ends a recording that
    // flows, and this only one that stalled.
    m_uiterste.setInterval(int(Stopwachter::LangsteSeconden * 1000) + 1000);
    connect(&m_uiterste, &QTimer::timeout, this, &Opnemer::Stop);
}

Opnemer::~Opnemer()
{
    Sluit();
}

bool Opnemer::Begin()
{
    if (Bezig())
        return true;
    const QAudioDevice microfoon = QMediaDevices::defaultAudioInput();
    if (microfoon.isNull())
        return false;
    QAudioFormat formaat;
    formaat.setSampleRate(OpnameRate);
    formaat.setChannelCount(1);
    formaat.setSampleFormat(QAudioFormat::Int16);
    if (!microfoon.isFormatSupported(formaat))
        formaat = microfoon.preferredFormat();
    if (!formaat.isValid() || formaat.sampleRate() <= 0)
        return false;

    m_formaat = formaat;
    m_samples.clear();
    m_stopGevraagd = false;
    ++m_nummer;
    m_wachter.emplace(formaat.sampleRate());
    m_bron = new QAudioSource(microfoon, formaat, this);
    // Small pieces, so the meter moves smoothly and a press of Stop is not late.
    m_bron->setBufferSize(qsizetype(formaat.bytesForDuration(50'000)));
    m_invoer = m_bron->start();
    if (m_invoer == nullptr || m_bron->error() != QAudio::NoError) {
        Sluit();
        return false;
    }
    connect(m_invoer, &QIODevice::readyRead, this, &Opnemer::Lees);
    // A microphone taken away or a sound server gone ends the recording with what it has.
    connect(m_bron, &QAudioSource::stateChanged, this, [this](QAudio::State toestand) {
        if (toestand == QAudio::StoppedState && m_bron != nullptr && m_bron->error() != QAudio::NoError)
            StopStraks();
    });
    m_uiterste.start();
    return true;
}

void Opnemer::Lees()
{
    if (Neem())
        StopStraks();
}

void Opnemer::StopStraks()
{
    // Qt's PulseAudio source goes on using its stream after it signals; stopping it from inside
    // that signal pulls the stream away under it.  So the stop waits for the next turn of the
    // event loop.
    if (!m_stopGevraagd) {
        m_stopGevraagd = true;
        QMetaObject::invokeMethod(
            this,
            [this, nummer = m_nummer] {
                if (nummer == m_nummer) // not a later recording's
                    Stop();
            },
            Qt::QueuedConnection);
    }
}

bool Opnemer::Neem()
{
    if (m_invoer == nullptr)
        return false;
    const QByteArray bytes = m_invoer->readAll();
    const int frameBytes = m_formaat.bytesPerFrame();
    const int sampleBytes = m_formaat.bytesPerSample();
    const int kanalen = m_formaat.channelCount();
    if (frameBytes <= 0 || sampleBytes <= 0 || kanalen <= 0)
        return false;
    // A source hands over whole frames.
    const qsizetype frames = bytes.size() / frameBytes;
    const qsizetype begin = m_samples.size();
    float piek = 0.0f;
    for (qsizetype i = 0; i < frames; ++i) {
        float som = 0.0f;
        for (int k = 0; k < kanalen; ++k)
            som += m_formaat.normalizedSampleValue(bytes.constData() + i * frameBytes + k * sampleBytes);
        const float v = som / float(kanalen);
        m_samples.append(v);
        piek = std::max(piek, std::fabs(v));
    }
    Q_EMIT Niveau(double(std::min(piek, 1.0f)));
    return m_wachter->Voeg(std::span<const float>(m_samples).subspan(std::size_t(begin)));
}

void Opnemer::Stop()
{
    if (!Bezig())
        return;
    Neem(); // what the source still holds
    if (m_wachter->Klaar())
        m_samples.resize(qsizetype(m_wachter->Aantal())); // what came after the end is no part of it
    const int rate = m_formaat.sampleRate();
    Sluit();
    Q_EMIT Niveau(0.0);
    Q_EMIT Klaar(m_samples, rate);
}

void Opnemer::Sluit()
{
    m_uiterste.stop();
    if (m_invoer != nullptr)
        disconnect(m_invoer, nullptr, this, nullptr);
    if (m_bron != nullptr) {
        disconnect(m_bron, nullptr, this, nullptr);
        m_bron->stop();
        m_bron->deleteLater(); // it may be in the middle of one of its own calls
    }
    m_bron = nullptr;
    m_invoer = nullptr;
}

} // namespace tintavo
