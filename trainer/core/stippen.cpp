/*
 * Carries out the dots step as a small state machine: m_bediening tells whether dots show,
 * m_getikt which one is next, and m_gedrukt since when a press is down on it. Toon sets all of it
 * anew. Druk, Beweeg and Los run Klok first, so a deadline that has passed clears the dots before
 * the event is judged.
 */
#include "stippen.h"

#include <algorithm>
#include <cstddef>

namespace tintavo {

void Stippen::Toon(int bediening, int breed, int hoog, Toeval& toeval, Tijdstip nu)
{
    const int rand = 2 * StipStraal;
    const auto ver = [this](const Stip& stip, int tot) {
        for (int i = 0; i < tot; ++i) {
            const long dx = stip.x - m_plaatsen[static_cast<std::size_t>(i)].x;
            const long dy = stip.y - m_plaatsen[static_cast<std::size_t>(i)].y;
            // Compares squares to stay in integers: with StipStraal 26 the centres must lie at
            // least 104 apart, so 10816 squared.
            if (dx * dx + dy * dy < 16L * StipStraal * StipStraal)
                return false;
        }
        return true;
    };
    for (int i = 0; i < AantalStippen; ++i) {
        Stip stip;
        for (int poging = 0; poging < 50; ++poging) {
            stip.x = rand + toeval.Random(std::max(1, breed - 2 * rand));
            stip.y = rand + toeval.Random(std::max(1, hoog - 2 * rand));
            if (ver(stip, i))
                break;
        }
        m_plaatsen[static_cast<std::size_t>(i)] = stip;
    }
    m_bediening = bediening;
    m_getikt = 0;
    m_laatst = nu;
    m_gedrukt.reset();
}

bool Stippen::OpVolgende(int x, int y) const
{
    // After the last tap m_getikt equals AantalStippen, one past the array, so callers must test
    // m_bediening first.
    const Stip& volgende = m_plaatsen[static_cast<std::size_t>(m_getikt)];
    const long dx = x - volgende.x;
    const long dy = y - volgende.y;
    return dx * dx + dy * dy <= static_cast<long>(StipStraal) * StipStraal;
}

void Stippen::Druk(int x, int y, Tijdstip nu)
{
    Klok(nu);
    if (!m_bediening)
        return;
    if (m_gedrukt || !OpVolgende(x, y)) {
        Weg();
        return;
    }
    m_gedrukt = nu;
}

void Stippen::Beweeg(int x, int y, Tijdstip nu)
{
    Klok(nu);
    if (m_bediening && m_gedrukt && !OpVolgende(x, y))
        Weg();
}

std::optional<int> Stippen::Los(int x, int y, Tijdstip nu)
{
    Klok(nu);
    if (!m_bediening || !m_gedrukt)
        return std::nullopt;
    if (!OpVolgende(x, y)) {
        Weg();
        return std::nullopt;
    }
    m_gedrukt.reset();
    m_laatst = nu;
    if (++m_getikt < AantalStippen)
        return std::nullopt;
    // Copied before Weg empties m_bediening.
    const int bediening = *m_bediening;
    Weg();
    return bediening;
}

void Stippen::Klok(Tijdstip nu)
{
    if (m_bediening && (nu - m_laatst >= StippenDuur || (m_gedrukt && nu - *m_gedrukt >= TikDuur)))
        Weg();
}

} // namespace tintavo
