#include "opnemer.h"

#include "geluidlaag.h"

#include <algorithm>
#include <cmath>

namespace tintavo {

Opnemer::Opnemer(QObject* parent) : QObject(parent)
{
    m_uiterste.setSingleShot(true);
    // A little longer than the longest recording (and the wait for a server), so the sample
    // count ends a recording that flows, and this only one that stalled.
    m_uiterste.setInterval(int(Stopwachter::LangsteSeconden * 1000) + 2000);
    connect(&m_uiterste, &QTimer::timeout, this, &Opnemer::Stop);
}

Opnemer::~Opnemer()
{
    // The layer's thread is stopped before anything else goes; reports still queued for this
    // object go with it.
    m_laag.reset();
}

bool Opnemer::Begin()
{
    if (Bezig())
        return true;
    if (m_laag == nullptr) {
        const geluidlaag::Module* module = geluidlaag::Laad();
        if (module == nullptr)
            return false;
        geluidlaag::Opnemermeldingen meldingen;
        meldingen.samples = [this](quint64 nummer, std::vector<float> samples) {
            QMetaObject::invokeMethod(
                this, [this, nummer, s = std::move(samples)] { Neem(nummer, s); }, Qt::QueuedConnection);
        };
        meldingen.einde = [this](quint64 nummer, geluidlaag::Opnameeinde einde) {
            QMetaObject::invokeMethod(
                this, [this, nummer, einde] { Einde(nummer, einde); }, Qt::QueuedConnection);
        };
        m_laag.reset(module->maakOpnemer(std::move(meldingen)));
    }
    m_samples.clear();
    m_wachter.emplace(OpnameRate);
    m_bezig = true;
    m_laag->Begin(++m_nummer, OpnameRate);
    m_uiterste.start();
    return true;
}

void Opnemer::Neem(quint64 nummer, const std::vector<float>& samples)
{
    if (nummer != m_nummer || !Bezig())
        return; // a recording that ended already
    const qsizetype begin = m_samples.size();
    float piek = 0.0f;
    for (const float v : samples) {
        m_samples.append(v);
        piek = std::max(piek, std::fabs(v));
    }
    Q_EMIT Niveau(double(std::min(piek, 1.0f)));
    if (m_wachter->Voeg(std::span<const float>(m_samples).subspan(std::size_t(begin))))
        Stop();
}

void Opnemer::Einde(quint64 nummer, geluidlaag::Opnameeinde einde)
{
    if (nummer != m_nummer || !Bezig())
        return;
    m_uiterste.stop();
    m_bezig = false;
    m_samples.clear();
    if (einde == geluidlaag::Opnameeinde::GeenMicrofoon) {
        Q_EMIT GeenMicrofoon();
        return;
    }
    Q_EMIT Niveau(0.0);
    Q_EMIT Weggevallen();
}

void Opnemer::Stop()
{
    if (!Bezig())
        return;
    m_uiterste.stop();
    m_bezig = false;
    m_laag->Stop();
    if (m_wachter->Klaar())
        m_samples.resize(qsizetype(m_wachter->Aantal())); // what came after the end is no part of it
    Q_EMIT Niveau(0.0);
    Q_EMIT Klaar(m_samples, OpnameRate);
}

} // namespace tintavo
