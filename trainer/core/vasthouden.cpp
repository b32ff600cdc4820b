/*
 * Measures a held press and a repeating arrow key against the times its caller passes in, with no
 * clock of its own. An engaged m_bediening means a hold is running, and the pointer and start time
 * count only then. Los lets Tik decide whether the hold is complete, so both use the same limit.
 */
#include "vasthouden.h"

#include <algorithm>
#include <utility>

namespace tintavo {

void Vasthouden::Druk(int bediening, int vinger, Tijdstip nu, bool herhaling)
{
    if (herhaling || m_bediening || bediening < 0)
        return;
    m_bediening = bediening;
    m_vinger = vinger;
    m_begin = nu;
}

std::optional<int> Vasthouden::Los(int vinger, Tijdstip nu)
{
    if (!m_bediening || vinger != m_vinger)
        return std::nullopt;
    const auto klaar = Tik(nu);
    m_bediening.reset();
    return klaar;
}

void Vasthouden::Verlaat(int vinger)
{
    if (m_bediening && vinger == m_vinger)
        m_bediening.reset();
}

std::optional<int> Vasthouden::Tik(Tijdstip nu)
{
    if (!m_bediening || nu - m_begin < HoudDuur)
        return std::nullopt;
    return std::exchange(m_bediening, std::nullopt);
}

double Vasthouden::Vordering(Tijdstip nu) const
{
    if (!m_bediening)
        return 0;
    return std::clamp(static_cast<double>(nu - m_begin) / static_cast<double>(HoudDuur), 0.0, 1.0);
}

bool Toetsherhaling::Telt(bool pijl, bool herhaling, Tijdstip nu)
{
    if (!herhaling) {
        if (pijl)
            m_vorigePijl = nu;
        return true;
    }
    // After a step at 1000 a repeat at 1249 is dropped and one at 1250 counts. A dropped repeat
    // leaves m_vorigePijl alone, so it cannot postpone the next step.
    if (!pijl || (m_vorigePijl && nu - *m_vorigePijl < PijlTempo))
        return false;
    m_vorigePijl = nu;
    return true;
}

} // namespace tintavo
