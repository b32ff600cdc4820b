#include "geluidsbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tintavo {
namespace {

bool HeeftJokertekens(const QString& naam)
{
    return naam.contains(u'*') || naam.contains(u'?') || naam.contains(u'[');
}

// True for a RIFF/WAVE file whose data chunk claims more bytes than the file holds: a copy
// that was cut off.  libsndfile would play the part that is there; a cut-off name ("Oran-")
// is worse for a child than silence.  Sizes that streaming writers put in because they do
// not know the length yet (0, or all bits set) are no sign of a cut.
bool IsAfgekapteWav(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return false; // libsndfile will not open it either
    const QByteArray kop = f.read(12);
    if (kop.size() < 12 || !kop.startsWith("RIFF") || kop.mid(8, 4) != "WAVE")
        return false;
    const qint64 lengte = f.size();
    qint64 pos = 12;
    for (int n = 0; n < 64 && pos + 8 <= lengte; ++n) {
        if (!f.seek(pos))
            return false;
        const QByteArray brok = f.read(8);
        if (brok.size() < 8)
            return false;
        const quint32 grootte = qFromLittleEndian<quint32>(brok.constData() + 4);
        if (brok.startsWith("data")) {
            const bool onbekend = grootte == 0 || grootte >= 0x7FFFF000u;
            return !onbekend && qint64(grootte) > lengte - (pos + 8);
        }
        pos += 8 + qint64(grootte) + (grootte & 1u);
    }
    return false; // no data chunk: libsndfile refuses the file
}

// Largest block of a file decoded at a time, as floats.
constexpr std::size_t BlokBytes = 64 * 1024;

// Writes sample `v` (clamped to -1..1) as one signed 16-bit sample at `uit`.
void SchrijfSample(char* uit, float v)
{
    const auto waarde = qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    std::memcpy(uit, &waarde, sizeof waarde);
}

SNDFILE* Bestand(void* p)
{
    return static_cast<SNDFILE*>(p);
}

} // namespace

QString ZoekGeluid(const QString& bestand, const QStringList& mappen)
{
    if (bestand.isEmpty())
        return {};
    for (const QString& map : mappen) {
        const QDir dir(map);
        const QFileInfo precies(dir.filePath(bestand));
        if (precies.isFile())
            return precies.filePath();
        if (HeeftJokertekens(bestand) || bestand.contains(u'/'))
            continue;
        const QFileInfoList gelijk = dir.entryInfoList({bestand}, QDir::Files | QDir::Hidden, QDir::Name);
        if (!gelijk.isEmpty())
            return gelijk.first().filePath();
    }
    return {};
}

Klankstroom::Klankstroom(const QString& pad, const Klankformaat& doel) : m_doel(doel)
{
    if (!doel.isValid() || pad.isEmpty() || IsAfgekapteWav(pad))
        return;
    SF_INFO info{};
    SNDFILE* f = sf_open(QFile::encodeName(pad).constData(), SFM_READ, &info);
    if (f == nullptr)
        return;
    if (info.channels < 1 || info.samplerate < 1) {
        sf_close(f);
        return;
    }
    m_bestand = f;
    m_kanalen = info.channels;
    m_rate = info.samplerate;
    // A block of at most 64 KiB as the file has it, however many channels it has.
    const auto blokFrames =
        std::clamp<std::size_t>(BlokBytes / sizeof(float) / std::size_t(m_kanalen), 1, 4096);
    m_blok.resize(blokFrames * std::size_t(m_kanalen));
    m_bron.reserve((blokFrames + 1) * std::size_t(doel.channelCount()));
    if (!VulBron() || m_bron.empty()) {
        // Nothing to play, or not even the first block could be read: silence.
        sf_close(f);
        m_bestand = nullptr;
        m_blok = {};
        m_bron = {};
        return;
    }
    const qint64 frames = info.frames > 0 ? qint64(info.frames) : 0;
    m_lengte = UitFrames(frames) * doel.bytesPerFrame();
}

Klankstroom::~Klankstroom()
{
    if (m_bestand != nullptr)
        sf_close(Bestand(m_bestand));
}

qint64 Klankstroom::UitFrames(qint64 bronFrames) const
{
    const qint64 naar = m_doel.sampleRate();
    return (bronFrames * naar + m_rate - 1) / m_rate;
}

bool Klankstroom::VulBron()
{
    if (m_bronOp || m_bestand == nullptr)
        return false;
    const int naar = m_doel.channelCount();
    const auto blokFrames = sf_count_t(m_blok.size()) / m_kanalen;
    const sf_count_t kreeg = sf_readf_float(Bestand(m_bestand), m_blok.data(), blokFrames);
    const bool fout = sf_error(Bestand(m_bestand)) != SF_ERR_NO_ERROR;
    const qint64 frames = std::max<qint64>(kreeg, 0);
    const std::size_t begin = m_bron.size();
    m_bron.resize(begin + std::size_t(frames) * std::size_t(naar));
    for (qint64 i = 0; i < frames; ++i) {
        const float* in = m_blok.data() + std::size_t(i) * std::size_t(m_kanalen);
        float* uit = m_bron.data() + begin + std::size_t(i) * std::size_t(naar);
        if (m_kanalen == naar) {
            std::copy(in, in + naar, uit);
            continue;
        }
        float som = 0.0f;
        for (int k = 0; k < m_kanalen; ++k)
            som += in[k];
        std::fill(uit, uit + naar, som / float(m_kanalen));
    }
    if (fout || kreeg < blokFrames) {
        // The end of the file, or a read error, which ends the sound where it happened.
        m_bronOp = true;
        m_bronTotaal = m_bronBegin + qint64(m_bron.size()) / naar;
    }
    return frames > 0;
}

qint64 Klankstroom::Lees(char* uit, qint64 max)
{
    if (m_bestand == nullptr)
        return 0;
    const int kanalen = m_doel.channelCount();
    const int perSample = m_doel.bytesPerSample();
    const qint64 perFrame = m_doel.bytesPerFrame();
    const qint64 van = m_rate, naar = m_doel.sampleRate();
    qint64 geschreven = 0;
    while (max - geschreven >= perFrame) {
        if (m_bronOp && m_uitFrame >= UitFrames(m_bronTotaal))
            break;
        // The next frame lies between frames `links` and `links + 1` of the file.
        const qint64 teller = m_uitFrame * van;
        qint64 links = teller / naar;
        const auto deel = float(double(teller % naar) / double(naar));
        if (!m_bronOp && links + 1 >= m_bronBegin + qint64(m_bron.size()) / kanalen) {
            // Keep from `links` on, and decode the next block behind it.
            const auto weg =
                std::size_t(std::clamp<qint64>(links - m_bronBegin, 0, qint64(m_bron.size()) / kanalen));
            m_bron.erase(m_bron.begin(), m_bron.begin() + std::ptrdiff_t(weg * std::size_t(kanalen)));
            m_bronBegin += qint64(weg);
            VulBron();
            continue;
        }
        const qint64 laatste = m_bronBegin + qint64(m_bron.size()) / kanalen - 1;
        links = std::min(links, laatste);
        const qint64 rechts = std::min(links + 1, laatste);
        const float* a = m_bron.data() + std::size_t(links - m_bronBegin) * std::size_t(kanalen);
        const float* b = m_bron.data() + std::size_t(rechts - m_bronBegin) * std::size_t(kanalen);
        for (int k = 0; k < kanalen; ++k)
            SchrijfSample(uit + geschreven + k * perSample, a[k] + (b[k] - a[k]) * deel);
        geschreven += perFrame;
        ++m_uitFrame;
    }
    m_gelezen += geschreven;
    return geschreven;
}

bool Klankstroom::IsOp() const
{
    return m_bestand == nullptr || (m_bronOp && m_uitFrame >= UitFrames(m_bronTotaal));
}

qint64 Klankstroom::Gebufferd() const
{
    return qint64((m_blok.capacity() + m_bron.capacity()) * sizeof(float));
}

} // namespace tintavo
