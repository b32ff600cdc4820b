/*
 * Carries out what the adult asks by passing each call on to the list of children, the record of
 * answers, the settings or the trainer's answers. A change to a child goes to the list first and
 * reaches the record only when the list accepts it; the player is set last, so that its answers
 * are read under a name already in use. The reads for overview, group and export return nothing
 * themselves: they give the record a callback that turns rows into the result and passes it to
 * `dan`.
 */
#include "voortgangbeheer.h"

#include <algorithm>
#include <utility>

namespace tintavo {

Voortgangbeheer::Voortgangbeheer(Voortgang& voortgang, VoortgangAntwoorden& antwoorden,
                                 Voortgangkeuzes& keuzes)
    : m_voortgang(voortgang), m_antwoorden(antwoorden), m_keuzes(keuzes), m_kinderen(keuzes)
{
    // Nothing is written at start (a run with --kindslot leaves the settings as they were): a
    // child without a kept picture has the one the rule gives it, the same at every start, and
    // every change the adult makes keeps every child's picture as it is shown.
}

std::vector<std::string> Voortgangbeheer::Namen() const
{
    return m_kinderen.Namen();
}

const std::string& Voortgangbeheer::Speler() const
{
    return m_antwoorden.Kind();
}

void Voortgangbeheer::LaatSpelen(const std::string& kind)
{
    m_antwoorden.ZetKind(kind);
}

Kindnaamkeuring Voortgangbeheer::KeurNaam(std::string_view getypt, std::string_view behalve) const
{
    return m_kinderen.Keur(getypt, behalve);
}

std::optional<std::string> Voortgangbeheer::Voeg(std::string_view getypt)
{
    std::string naam = m_kinderen.GeldigeNaam(getypt);
    // An empty name stops here before the list is touched; a usable one can still be refused by
    // the list, and then too nothing is returned.
    if (naam.empty() || !m_kinderen.Voeg(naam))
        return std::nullopt;
    return naam;
}

std::vector<std::string> Voortgangbeheer::VoegGroep(const std::vector<std::string>& namen)
{
    return m_kinderen.VoegAlle(namen);
}

std::optional<std::string> Voortgangbeheer::Hernoem(const std::string& oud, std::string_view getypt)
{
    std::string naam = m_kinderen.GeldigeNaam(getypt, oud);
    if (naam.empty() || !m_kinderen.Hernoem(oud, naam))
        return std::nullopt;
    // Only after the list took the new name, so a refused rename leaves the answers under `oud`.
    m_voortgang.Hernoem(oud, naam);
    // `oud` may be the very reference Speler() returned, which ZetKind can change, so it is not
    // read after this.
    if (m_antwoorden.Kind() == oud)
        m_antwoorden.ZetKind(naam);
    return naam;
}

Voortgangbeheer::Verwijderd Voortgangbeheer::Verwijder(const std::string& kind)
{
    if (!m_kinderen.Verwijder(kind))
        return Verwijderd::Niet;
    m_voortgang.Vergeet(kind);
    if (m_antwoorden.Kind() != kind)
        return Verwijderd::Ja;
    // Needs a child left in the list: front() of an empty list is undefined.
    m_antwoorden.ZetKind(m_kinderen.Namen().front());
    return Verwijderd::AnderSpeelt;
}

void Voortgangbeheer::Vergeet(const std::string& kind)
{
    m_voortgang.Vergeet(kind);
    // The weights come from answers read earlier, so the player's are read again, after the
    // forgetting; another child's leave them alone.
    if (m_antwoorden.Kind() == kind)
        m_antwoorden.Laad();
}

Plaatjesverdeling Voortgangbeheer::Plaatjes() const
{
    return m_kinderen.Plaatjes();
}

std::string Voortgangbeheer::Plaatje(std::string_view kind) const
{
    return m_kinderen.Plaatje(kind);
}

std::vector<const Kindplaatje*> Voortgangbeheer::VrijePlaatjes() const
{
    return m_kinderen.VrijePlaatjes();
}

bool Voortgangbeheer::KiesPlaatje(std::string_view kind, std::string_view sleutel)
{
    return m_kinderen.KiesPlaatje(kind, sleutel);
}

bool Voortgangbeheer::Bijhouden() const
{
    return m_keuzes.Bijhouden();
}

void Voortgangbeheer::ZetBijhouden(bool aan)
{
    m_keuzes.ZetBijhouden(aan);
}

bool Voortgangbeheer::MoeilijkVaker() const
{
    return m_keuzes.MoeilijkVaker();
}

void Voortgangbeheer::ZetMoeilijkVaker(bool aan)
{
    m_keuzes.ZetMoeilijkVaker(aan);
}

std::string Voortgangbeheer::Melding() const
{
    return m_voortgang.Stand().melding;
}

VoortgangStand Voortgangbeheer::Stand() const
{
    return m_voortgang.Stand();
}

std::string Voortgangbeheer::GedeeldeOpslag() const
{
    return m_keuzes.GedeeldeOpslag();
}

void Voortgangbeheer::ZetGedeeldeOpslag(const std::string& regel)
{
    m_keuzes.ZetGedeeldeOpslag(regel);
}

void Voortgangbeheer::GroepGewijzigd()
{
    // A player still in the group is left as is, which spares a needless new read of its answers.
    const std::vector<std::string> namen = Namen();
    if (std::find(namen.begin(), namen.end(), Speler()) == namen.end())
        LaatSpelen(namen.front());
}

void Voortgangbeheer::LeesOverzicht(const std::string& kind, std::vector<int> kleuren, std::string vanaf,
                                    std::function<void(Overzicht)> dan)
{
    // A negative count asks for every row. The callback owns its colours, date and `dan` and does
    // not use this object, since it may run after the call has returned.
    m_voortgang.LeesLaatste(kind, -1,
                            [kleuren = std::move(kleuren), vanaf = std::move(vanaf),
                             dan = std::move(dan)](std::vector<AntwoordRij> rijen) {
                                dan(MaakOverzicht(rijen, kleuren, vanaf));
                            });
}

void Voortgangbeheer::LeesGroep(std::vector<int> kleuren, std::string vanaf,
                                std::function<void(std::vector<Groepsrij>)> dan)
{
    std::vector<std::string> namen = m_kinderen.Namen();
    // The callback keeps its own copy of the names asked for, so row list i still belongs to name
    // i when children are added or removed meanwhile.
    m_voortgang.LeesGroep(namen, [namen, kleuren = std::move(kleuren), vanaf = std::move(vanaf),
                                  dan = std::move(dan)](std::vector<std::vector<AntwoordRij>> rijen) {
        std::vector<Groepsrij> groep;
        // Stops at the shorter of the two: 3 names with 2 row lists give 2 entries.
        for (std::size_t i = 0; i < namen.size() && i < rijen.size(); ++i)
            groep.push_back({namen[i], MaakOverzicht(rijen[i], kleuren, vanaf)});
        dan(std::move(groep));
    });
}

void Voortgangbeheer::Csv(const std::string& kind, std::function<void(std::string)> dan)
{
    m_voortgang.LeesLaatste(kind, -1, [dan = std::move(dan)](std::vector<AntwoordRij> rijen) {
        // A child without answers still gets the heading line; 2 rows give 3 lines.
        std::string tekst = CsvKop() + "\n";
        for (const AntwoordRij& rij : rijen)
            tekst += CsvRegel(rij) + "\n";
        dan(std::move(tekst));
    });
}

} // namespace tintavo
