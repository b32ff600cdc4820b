#include "qtgeluid.h"

#include "geluidsbestand.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <utility>

namespace tintavo {

// What QtGeluid and its playback thread share.
struct Gedeeld {
    std::atomic<quint64> laatste{0}; // number of the newest request
    QMutex mutex;                    // guards geluid
    QtGeluid* geluid = nullptr;      // receives the reports; null once it is going away

    // Calls `melding` with the QtGeluid on its own thread, unless it is going away.
    template <typename F> void Meld(F melding)
    {
        const QMutexLocker slot(&mutex);
        if (geluid != nullptr)
            QMetaObject::invokeMethod(
                geluid, [g = geluid, melding] { melding(g); }, Qt::QueuedConnection);
    }
};

// The part of QtGeluid that lives in the playback thread: the one audio sink and what it plays.
//
// The sound is pushed into the sink as it is decoded: at the start as much as the sink's buffer
// takes, so the sound server starts the stream at once, and then on a timer whatever the buffer
// has room for.  So memory stays at one buffer and one decoding block, however long the file.
class Speler final : public QObject {
public:
    // The sink's buffer: how far ahead of the ear the sound is written.  The server starts a
    // new stream as soon as its pre-buffer is full, which the first write fills at once, so the
    // buffer does not hold the start back; its size is what a playback thread held up by a busy
    // machine may take before the stream runs dry in mid-word (40 ms did, now and then, with
    // two cores fully loaded).
    static constexpr qint64 BufferMicroseconden = 100'000;
    // How often the buffer is topped up: a quarter of it, so three quarters are always queued.
    static constexpr int VulMilliseconden = int(BufferMicroseconden / 4000);

    // Time left to the server, after the last byte of a sound has been played from the buffer,
    // to let the sound be heard to its end before the stream is closed.
    static constexpr int NaklankMilliseconden = 1000;

    Speler(QStringList mappen, std::shared_ptr<Gedeeld> gedeeld)
        : m_mappen(std::move(mappen)), m_gedeeld(std::move(gedeeld))
    {
        // Children, so they move to the playback thread with it.
        m_vulKlok->setTimerType(Qt::PreciseTimer);
        m_vulKlok->setInterval(VulMilliseconden);
        connect(m_vulKlok, &QTimer::timeout, this, &Speler::Vul);
        m_naklank->setSingleShot(true);
        connect(m_naklank, &QTimer::timeout, this, &Speler::Stop);
    }

    void Speel(quint64 nummer, const QString& bestand)
    {
        if (nummer != m_gedeeld->laatste.load())
            return; // a newer request is waiting, and it would stop this sound at once
        Stop();
        const QString pad = ZoekGeluid(bestand, m_mappen);
        QAudioSink* sink = Sink();
        auto stroom =
            std::make_unique<Klankstroom>(pad, sink != nullptr ? sink->format() : StandaardFormaat());
        const qint64 bytes = stroom->Lengte();
        if (sink != nullptr && stroom->IsOpen())
            Begin(std::move(stroom));
        m_gedeeld->Meld([bestand, pad, bytes](QtGeluid* g) { Q_EMIT g->Afgehandeld(bestand, pad, bytes); });
    }

    // Readies the audio device, so the first sound starts as quickly as the ones after it: the
    // connection to the sound server, the sink, and one stream opened, given a moment of
    // silence and closed again, which sets up what every later stream reuses.
    void MaakKlaar()
    {
        if (m_invoer != nullptr || Sink() == nullptr)
            return; // a sound plays already, or there is no device to ready
        m_sink->setBufferSize(qsizetype(m_sink->format().bytesForDuration(BufferMicroseconden)));
        if (QIODevice* invoer = m_sink->start()) {
            invoer->write(m_blok, Stilte(m_sink->bytesFree()));
            m_sink->stop();
        }
    }

private:
    // What the sink is asked for first; a device that takes something else gets its own.
    static QAudioFormat StandaardFormaat()
    {
        QAudioFormat f;
        f.setSampleRate(44100);
        f.setChannelCount(2);
        f.setSampleFormat(QAudioFormat::Int16);
        return f;
    }

    // The one sink, on the current default output; none when there is no output device.
    // Made anew only when the default output changed or the last start failed.
    QAudioSink* Sink()
    {
        const QAudioDevice apparaat = QMediaDevices::defaultAudioOutput();
        if (m_sink != nullptr && !apparaat.isNull() && apparaat.id() == m_apparaat)
            return m_sink;
        Vergeet();
        if (apparaat.isNull())
            return nullptr;
        QAudioFormat formaat = StandaardFormaat();
        if (!apparaat.isFormatSupported(formaat))
            formaat = apparaat.preferredFormat();
        if (!formaat.isValid())
            return nullptr;
        m_sink = new QAudioSink(apparaat, formaat, this);
        m_apparaat = apparaat.id();
        return m_sink;
    }

    // Stops the sound still playing at once: the server drops its stream with what it held.
    void Stop()
    {
        m_vulKlok->stop();
        m_naklank->stop();
        if (m_sink != nullptr)
            m_sink->stop();
        m_invoer = nullptr;
        m_stroom.reset();
    }

    void Begin(std::unique_ptr<Klankstroom> stroom)
    {
        // Ask for the same buffer every time.  Qt 6.4 asks PulseAudio for the buffer the last
        // stream got, which the server trims a little on each start, until after a few sounds
        // it is too small to reach the server's pre-buffer and the sink plays nothing at all.
        m_sink->setBufferSize(qsizetype(m_sink->format().bytesForDuration(BufferMicroseconden)));
        QIODevice* invoer = m_sink->start();
        if (invoer == nullptr || m_sink->error() != QAudio::NoError) {
            Vergeet(); // the server went away or refused the stream
            return;
        }
        m_invoer = invoer;
        m_stroom = std::move(stroom);
        m_nogStilte.reset();
        m_meestGebufferd = m_stroom->Gebufferd();
        Vul();
        if (m_stroom != nullptr)
            m_vulKlok->start();
    }

    // Writes as much of the sound as the sink has room for; at its end, reports it handed over.
    void Vul()
    {
        if (m_stroom == nullptr || m_invoer == nullptr)
            return;
        if (m_sink->state() == QAudio::StoppedState) {
            // The server closed the stream or went away: this sound is over, and the next
            // one gets a fresh sink.
            Vergeet();
            return;
        }
        const qint64 frame = m_sink->format().bytesPerFrame();
        qint64 vrij = m_sink->bytesFree();
        while (vrij >= frame) {
            const qint64 wil = std::min<qint64>(vrij, qint64(sizeof m_blok));
            qint64 n = m_stroom->Lees(m_blok, wil);
            m_meestGebufferd = std::max(m_meestGebufferd, m_stroom->Gebufferd());
            if (n == 0) {
                if (!m_nogStilte) {
                    // A sound shorter than the buffer would not reach the server's pre-buffer,
                    // and the server would wait for more before it played any of it: fill the
                    // buffer up with silence.
                    const qint64 tekort = std::max<qint64>(0, m_sink->bufferSize() - m_stroom->Gelezen());
                    m_nogStilte = tekort - tekort % frame;
                }
                n = Stilte(std::min(wil, *m_nogStilte));
                if (n == 0)
                    break;
                *m_nogStilte -= n;
            }
            if (m_invoer->write(m_blok, n) < n) {
                Vergeet(); // the stream failed: what follows would not be heard
                return;
            }
            vrij -= n;
        }
        if (m_stroom->IsOp() && m_nogStilte == 0)
            Klaar();
    }

    // Stops the sound and drops the sink, so the next sound tries a fresh one.
    void Vergeet()
    {
        Stop();
        delete m_sink;
        m_sink = nullptr;
        m_apparaat.clear();
    }

    // Fills m_blok with silence, as many whole frames as fit in `bytes` and in m_blok; returns
    // how many bytes.
    qint64 Stilte(qint64 bytes)
    {
        const QAudioFormat formaat = m_sink->format();
        bytes = std::min(bytes, qint64(sizeof m_blok));
        bytes -= bytes % formaat.bytesPerFrame();
        std::memset(m_blok, formaat.sampleFormat() == QAudioFormat::UInt8 ? 0x80 : 0, std::size_t(bytes));
        return bytes;
    }

    // The whole sound is with the sink: report it, let the decoder go, and stop the sink once
    // what it holds has been heard, so no stream lingers on the server.
    void Klaar()
    {
        m_vulKlok->stop();
        m_gedeeld->Meld([bytes = m_stroom->Gelezen(), meest = m_meestGebufferd](QtGeluid* g) {
            Q_EMIT g->Doorgegeven(bytes, meest);
        });
        m_stroom.reset();
        const qint64 nogTeHoren = m_sink->format().durationForBytes(qint32(m_sink->bufferSize())) / 1000;
        m_naklank->start(int(nogTeHoren) + NaklankMilliseconden);
    }

    const QStringList m_mappen;
    const std::shared_ptr<Gedeeld> m_gedeeld;
    QAudioSink* m_sink = nullptr;
    QByteArray m_apparaat;                 // id of the device m_sink plays on
    QIODevice* m_invoer = nullptr;         // where the sound goes into m_sink; m_sink owns it
    std::unique_ptr<Klankstroom> m_stroom; // the sound being handed over
    std::optional<qint64> m_nogStilte;     // silence still to write, once the sound is over
    qint64 m_meestGebufferd = 0;           // most bytes m_stroom held at once
    QTimer* m_vulKlok = new QTimer(this);  // tops the buffer up while m_stroom lasts
    QTimer* m_naklank = new QTimer(this);  // stops the sink once the sound has been heard
    char m_blok[16384];
};

namespace {

bool LigtIn(const QString& pad, const QString& map)
{
    return !map.isEmpty() && (pad == map || pad.startsWith(map + u'/'));
}

} // namespace

QString QtGeluid::EigenMap()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/tintavo/geluiden");
}

QStringList QtGeluid::StandaardZoekmappen()
{
    QStringList mappen{QStringLiteral(".")};
    const QString eigen = QtGeluid::EigenMap();
    if (!eigen.isEmpty())
        mappen << eigen;
    const QString programma = QCoreApplication::applicationDirPath();
    if (programma.isEmpty())
        return mappen;
    mappen << QDir::cleanPath(programma + u'/' + QStringLiteral(TINTAVO_GELUIDEN_VANAF_PROGRAMMA));
    const QString bouwmap = QFileInfo(QStringLiteral(TINTAVO_BOUWMAP)).canonicalFilePath();
    if (LigtIn(QFileInfo(programma).canonicalFilePath(), bouwmap))
        mappen << QStringLiteral(TINTAVO_GELUIDEN_BOUWMAP);
    return mappen;
}

QtGeluid::QtGeluid(QStringList zoekmappen, QObject* parent)
    : QObject(parent), m_gedeeld(std::make_shared<Gedeeld>()), m_draad(new QThread), m_speler(nullptr)
{
    m_gedeeld->geluid = this;
    m_speler = new Speler(std::move(zoekmappen), m_gedeeld);
    m_speler->moveToThread(m_draad);
    // The sink is made and destroyed in the playback thread, as Qt wants.
    connect(m_draad, &QThread::finished, m_speler, &QObject::deleteLater);
    m_draad->setObjectName(QStringLiteral("tintavo-geluid"));
    m_draad->start();
}

QtGeluid::~QtGeluid()
{
    {
        const QMutexLocker slot(&m_gedeeld->mutex);
        m_gedeeld->geluid = nullptr;
    }
    m_draad->quit();
    // A playback thread stuck in a sound server that does not answer is left to the end of
    // the process, rather than hang the closing program.
    if (m_draad->wait(QDeadlineTimer(2000)))
        delete m_draad;
}

void QtGeluid::MaakKlaar()
{
    QMetaObject::invokeMethod(
        m_speler, [s = m_speler] { s->MaakKlaar(); }, Qt::QueuedConnection);
}

void QtGeluid::Speel(const std::string& bestand)
{
    const quint64 nummer = ++m_gedeeld->laatste;
    QMetaObject::invokeMethod(
        m_speler, [s = m_speler, nummer, naam = QString::fromStdString(bestand)] { s->Speel(nummer, naam); },
        Qt::QueuedConnection);
}

} // namespace tintavo
