#include "geluidsbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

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

// Reads at most `maxFrames` frames as interleaved floats; empty on a read error.
std::vector<float> LeesSamples(SNDFILE* f, int kanalen, sf_count_t maxFrames)
{
    constexpr sf_count_t Blok = 4096;
    std::vector<float> samples;
    sf_count_t gelezen = 0;
    while (gelezen < maxFrames) {
        const sf_count_t wil = std::min(Blok, maxFrames - gelezen);
        samples.resize(std::size_t(gelezen + wil) * std::size_t(kanalen));
        const sf_count_t kreeg = sf_readf_float(f, samples.data() + gelezen * kanalen, wil);
        if (kreeg <= 0)
            break;
        gelezen += kreeg;
    }
    if (sf_error(f) != SF_ERR_NO_ERROR)
        return {};
    samples.resize(std::size_t(gelezen) * std::size_t(kanalen));
    return samples;
}

// The channels of `bron` (interleaved, `vanKanalen` wide) as `naarKanalen` channels.
std::vector<float> ZetKanalenOm(const std::vector<float>& bron, int vanKanalen, int naarKanalen)
{
    if (vanKanalen == naarKanalen)
        return bron;
    const std::size_t frames = bron.size() / std::size_t(vanKanalen);
    std::vector<float> uit(frames * std::size_t(naarKanalen));
    for (std::size_t i = 0; i < frames; ++i) {
        float som = 0.0f;
        for (int k = 0; k < vanKanalen; ++k)
            som += bron[i * std::size_t(vanKanalen) + std::size_t(k)];
        const float gemiddeld = som / float(vanKanalen);
        for (int k = 0; k < naarKanalen; ++k)
            uit[i * std::size_t(naarKanalen) + std::size_t(k)] = gemiddeld;
    }
    return uit;
}

// `bron` (interleaved, `kanalen` wide) from rate `van` to rate `naar`, by linear interpolation.
std::vector<float> ZetSnelheidOm(const std::vector<float>& bron, int kanalen, int van, int naar)
{
    if (van == naar || bron.empty())
        return bron;
    const std::size_t inFrames = bron.size() / std::size_t(kanalen);
    const auto uitFrames = std::size_t(std::ceil(double(inFrames) * naar / van));
    std::vector<float> uit(uitFrames * std::size_t(kanalen));
    const double stap = double(van) / naar;
    for (std::size_t i = 0; i < uitFrames; ++i) {
        const double plek = double(i) * stap;
        const auto links = std::min(std::size_t(plek), inFrames - 1);
        const std::size_t rechts = std::min(links + 1, inFrames - 1);
        const auto deel = float(plek - double(links));
        for (int k = 0; k < kanalen; ++k) {
            const float a = bron[links * std::size_t(kanalen) + std::size_t(k)];
            const float b = bron[rechts * std::size_t(kanalen) + std::size_t(k)];
            uit[i * std::size_t(kanalen) + std::size_t(k)] = a + (b - a) * deel;
        }
    }
    return uit;
}

template <typename T> void Schrijf(char* doel, std::size_t i, T waarde)
{
    std::memcpy(doel + i * sizeof(T), &waarde, sizeof(T));
}

QByteArray NaarFormaat(const std::vector<float>& samples, QAudioFormat::SampleFormat formaat)
{
    QAudioFormat f;
    f.setSampleFormat(formaat);
    QByteArray uit(qsizetype(samples.size()) * f.bytesPerSample(), Qt::Uninitialized);
    char* p = uit.data();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float v = std::clamp(samples[i], -1.0f, 1.0f);
        switch (formaat) {
        case QAudioFormat::UInt8:
            Schrijf(p, i, quint8(std::lround(128.0f + v * 127.0f)));
            break;
        case QAudioFormat::Int16:
            Schrijf(p, i, qint16(std::lround(v * 32767.0f)));
            break;
        case QAudioFormat::Int32:
            Schrijf(p, i, qint32(std::llround(double(v) * 2147483647.0)));
            break;
        case QAudioFormat::Float:
            Schrijf(p, i, v);
            break;
        case QAudioFormat::Unknown:
        case QAudioFormat::NSampleFormats:
            return {};
        }
    }
    return uit;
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

Klank LeesGeluid(const QString& pad, const QAudioFormat& doel)
{
    Klank klank{doel, {}};
    if (!doel.isValid() || pad.isEmpty() || IsAfgekapteWav(pad))
        return klank;

    SF_INFO info{};
    SNDFILE* f = sf_open(QFile::encodeName(pad).constData(), SFM_READ, &info);
    if (f == nullptr)
        return klank;
    const auto sluit = qScopeGuard([f] { sf_close(f); });
    if (info.channels < 1 || info.samplerate < 1)
        return klank;

    const sf_count_t maxFrames = sf_count_t(info.samplerate) * LangsteKlankSeconden;
    std::vector<float> samples = LeesSamples(f, info.channels, maxFrames);
    if (samples.empty())
        return klank;
    samples = ZetKanalenOm(samples, info.channels, doel.channelCount());
    samples = ZetSnelheidOm(samples, doel.channelCount(), info.samplerate, doel.sampleRate());
    klank.pcm = NaarFormaat(samples, doel.sampleFormat());
    return klank;
}

} // namespace tintavo
