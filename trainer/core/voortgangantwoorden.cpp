/*
 * Keeps one child's recent answers in memory for the question weights and passes new answers on to
 * the record. ZetKind starts a read through Laad, and its callback replaces the recent answers
 * when the rows arrive. Answers given in the meantime go into sindsLezen as well, so the callback
 * can add them after the older ones. The lock slot guards this shared state.
 */
#include "voortgangantwoorden.h"

namespace tintavo {
namespace {

// Enough of a child's latest answers that each colour's last few are among them.
constexpr int GelezenAntwoorden = 2000;

} // namespace

VoortgangAntwoorden::VoortgangAntwoorden(Voortgang& voortgang, const Voortgangkeuzes& keuzes)
    : m_voortgang(voortgang), m_keuzes(keuzes)
{
}

void VoortgangAntwoorden::ZetKind(std::string kind)
{
    m_kind = std::move(kind);
    Laad();
}

void VoortgangAntwoorden::Laad()
{
    int lezing = 0;
    {
        const std::lock_guard slot(m_gelezen->slot);
        m_gelezen->recent = {};
        m_gelezen->sindsLezen.clear();
        // Numbers this read, so the callback of an earlier one sees that it is outdated and stores
        // nothing.
        lezing = ++m_gelezen->lezing;
    }
    m_voortgang.LeesLaatste(m_kind, GelezenAntwoorden,
                            [gelezen = m_gelezen, lezing](std::vector<AntwoordRij> rijen) {
                                Recent recent;
                                for (const AntwoordRij& r : rijen)
                                    recent.Voeg(r);
                                const std::lock_guard slot(gelezen->slot);
                                if (lezing != gelezen->lezing)
                                    return; // another child plays by now
                                for (const auto& [gevraagd, goed] : gelezen->sindsLezen)
                                    recent.Voeg(gevraagd, goed);
                                gelezen->recent = recent;
                            });
}

void VoortgangAntwoorden::Beantwoord(const Antwoord& antwoord)
{
    {
        const std::lock_guard slot(m_gelezen->slot);
        m_gelezen->recent.Voeg(antwoord.gevraagd, antwoord.goed);
        m_gelezen->sindsLezen.emplace_back(antwoord.gevraagd, antwoord.goed);
    }
    // Comes after the update above: with record keeping off, the answer still counts for the
    // weights but is not written.
    if (!m_keuzes.Bijhouden())
        return;
    AntwoordRij rij; // tijd: now, as the record fills it in
    rij.kind = m_kind;
    rij.modus = std::string(ModusNaam(antwoord.modus));
    rij.gevraagd = std::string(KleurNaam(antwoord.gevraagd));
    rij.gekozen = std::string(KleurNaam(antwoord.gekozen));
    rij.goed = antwoord.goed;
    m_voortgang.Schrijf(std::move(rij));
}

std::optional<KleurGewichten> VoortgangAntwoorden::Gewichten()
{
    if (!m_keuzes.MoeilijkVaker())
        return std::nullopt;
    const std::lock_guard slot(m_gelezen->slot);
    // The qualified name is needed because the member function hides the free one.
    return tintavo::Gewichten(m_gelezen->recent);
}

} // namespace tintavo
