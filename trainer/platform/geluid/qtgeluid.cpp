#include "qtgeluid.h"

#include "geluidsbestand.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <utility>

namespace tintavo {

// What QtGeluid and its playback thread share.
struct Gedeeld {
    std::atomic<quint64> laatste{0}; // number of the newest request
    QMutex mutex;                    // guards geluid
    QtGeluid* geluid = nullptr;      // receives the reports; null once it is going away

    void Meld(const QString& bestand, const QString& pad, qint64 bytes)
    {
        const QMutexLocker slot(&mutex);
        if (geluid != nullptr)
            QMetaObject::invokeMethod(
                geluid, [g = geluid, bestand, pad, bytes] { Q_EMIT g->Afgehandeld(bestand, pad, bytes); },
                Qt::QueuedConnection);
    }
};

// The part of QtGeluid that lives in the playback thread: the one audio sink and what it plays.
class Speler final : public QObject {
public:
    static constexpr qint64 BufferMicroseconden = 200'000;

    Speler(QStringList mappen, std::shared_ptr<Gedeeld> gedeeld)
        : m_mappen(std::move(mappen)), m_gedeeld(std::move(gedeeld))
    {
    }

    void Speel(quint64 nummer, const QString& bestand)
    {
        if (nummer != m_gedeeld->laatste.load())
            return; // a newer request is waiting, and it would stop this sound at once
        Stop();
        const QString pad = ZoekGeluid(bestand, m_mappen);
        QAudioSink* sink = Sink();
        const Klank klank = LeesGeluid(pad, sink != nullptr ? sink->format() : StandaardFormaat());
        if (sink != nullptr && !klank.pcm.isEmpty())
            Begin(klank.pcm);
        m_gedeeld->Meld(bestand, pad, klank.pcm.size());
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
        delete m_sink;
        m_sink = nullptr;
        m_apparaat.clear();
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

    void Stop()
    {
        if (m_sink != nullptr)
            m_sink->stop();
        if (m_bron != nullptr)
            m_bron->close();
    }

    void Begin(const QByteArray& pcm)
    {
        if (m_bron == nullptr)
            m_bron = new QBuffer(this);
        m_bron->setData(pcm);
        m_bron->open(QIODevice::ReadOnly);
        // Ask for the same buffer every time.  Qt 6.4 asks PulseAudio for the buffer the last
        // stream got, which the server trims a little on each start, until after a few sounds
        // it is too small to reach the server's pre-buffer and the sink plays nothing at all.
        m_sink->setBufferSize(qsizetype(m_sink->format().bytesForDuration(BufferMicroseconden)));
        m_sink->start(m_bron);
        if (m_sink->error() != QAudio::NoError) {
            // The server went away or refused the stream: try a fresh sink next time.
            m_bron->close();
            delete m_sink;
            m_sink = nullptr;
            m_apparaat.clear();
        }
    }

    const QStringList m_mappen;
    const std::shared_ptr<Gedeeld> m_gedeeld;
    QAudioSink* m_sink = nullptr;
    QByteArray m_apparaat;     // id of the device m_sink plays on
    QBuffer* m_bron = nullptr; // what m_sink reads from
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

void QtGeluid::Speel(const std::string& bestand)
{
    const quint64 nummer = ++m_gedeeld->laatste;
    QMetaObject::invokeMethod(
        m_speler, [s = m_speler, nummer, naam = QString::fromStdString(bestand)] { s->Speel(nummer, naam); },
        Qt::QueuedConnection);
}

} // namespace tintavo
