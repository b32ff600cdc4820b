/*
 * Keeps a running tally of the playing child's answers, from which the question weights are drawn.
 * A load empties the tally and refills it on the store's worker thread, while each new answer goes
 * into it at once and, if answers are kept, to the store as well. The mutex guards what both
 * threads touch.
 */
#include "antwoordenpoort.h"

namespace tintavo {
namespace {

// Enough of a child's latest answers that each colour's last few are among them.
constexpr int GelezenAntwoorden = 2000;

} // namespace

void OpslagAntwoorden::ZetKind(std::string kind)
{
    m_kind = std::move(kind);
    Laad();
}

void OpslagAntwoorden::Laad()
{
    int lezing = 0;
    {
        const std::lock_guard slot(m_slot);
        m_recent = {};
        m_sindsLezen.clear();
        lezing = ++m_lezing;
    }
    // The store works in order: answers written before this call are among the rows read, later
    // ones only in m_sindsLezen, so none counts twice.
    m_opslag.LeesLaatste(m_kind, GelezenAntwoorden, [this, lezing](std::vector<AntwoordRij> rijen) {
        Recent recent;
        for (const AntwoordRij& r : rijen)
            recent.Voeg(r);
        const std::lock_guard slot(m_slot);
        // Two quick loads number 1 and 2; when the rows of 1 arrive, m_lezing is 2 and they are
        // dropped.
        if (lezing != m_lezing)
            return; // another child plays by now
        for (const auto& [gevraagd, goed] : m_sindsLezen)
            recent.Voeg(gevraagd, goed);
        m_recent = recent;
    });
}

void OpslagAntwoorden::Beantwoord(const Antwoord& antwoord)
{
    {
        const std::lock_guard slot(m_slot);
        m_recent.Voeg(antwoord.gevraagd, antwoord.goed);
        m_sindsLezen.emplace_back(antwoord.gevraagd, antwoord.goed);
    }
    // An unkept answer still weighs in m_recent, until the next Laad() empties it.
    if (!m_bijhouden)
        return;
    AntwoordRij rij;
    rij.tijd = Opslag::Nu();
    rij.kind = m_kind;
    rij.modus = std::string(ModusNaam(antwoord.modus));
    rij.gevraagd = std::string(KleurNaam(antwoord.gevraagd));
    rij.gekozen = std::string(KleurNaam(antwoord.gekozen));
    rij.goed = antwoord.goed;
    m_opslag.Schrijf(std::move(rij));
}

std::optional<KleurGewichten> OpslagAntwoorden::Gewichten()
{
    if (!m_moeilijkVaker)
        return std::nullopt;
    const std::lock_guard slot(m_slot);
    // Qualified, because the member of the same name hides the free function.
    return tintavo::Gewichten(m_recent);
}

} // namespace tintavo
