/*
 * Stands between whoever changes the group and the settings object, passing reads and writes on to
 * that object while remembering the names and pictures last handed on or taken over. Setting
 * pictures compares that remembered group with the settings and hands the differences to the
 * sender as steps. Setting names alone hands on nothing, so a caller changes names first and
 * pictures second. A group taken over goes straight into the settings and into the remembered
 * group, which keeps it from being sent back.
 */
#include "gedeeldegroep.h"

#include "plaatjes.h"

#include <algorithm>

namespace tintavo {

// Children are matched by exact name, so a new order alone gives no step. From {An, Bo} to {An,
// Cas}, where Cas has another picture than Bo had, come "verwijder" Bo and then "voeg" Cas; with
// Bo's own picture there would be none.
std::vector<std::vector<std::string>> Groepsstappen(const std::vector<std::string>& oudNamen,
                                                    const std::map<std::string, std::string>& oudPlaatjes,
                                                    const std::vector<std::string>& nieuwNamen,
                                                    const std::map<std::string, std::string>& nieuwPlaatjes)
{
    const auto heeft = [](const std::vector<std::string>& namen, const std::string& naam) {
        return std::find(namen.begin(), namen.end(), naam) != namen.end();
    };
    // A child without an entry counts as having an empty picture, so a missing entry and an empty
    // one compare equal.
    const auto plaatje = [](const std::map<std::string, std::string>& plaatjes, const std::string& naam) {
        const auto p = plaatjes.find(naam);
        return p == plaatjes.end() ? std::string() : p->second;
    };
    std::vector<std::string> weg;
    std::vector<std::string> erbij;
    for (const std::string& naam : oudNamen)
        if (!heeft(nieuwNamen, naam))
            weg.push_back(naam);
    for (const std::string& naam : nieuwNamen)
        if (!heeft(oudNamen, naam))
            erbij.push_back(naam);
    std::vector<std::vector<std::string>> stappen;
    // The sizes are tested first because front() on an empty vector is undefined.
    const bool hernoemd = weg.size() == 1 && erbij.size() == 1
                          && plaatje(oudPlaatjes, weg.front()) == plaatje(nieuwPlaatjes, erbij.front());
    if (!hernoemd) {
        for (const std::string& naam : weg)
            stappen.push_back({"verwijder", naam, {}});
        for (const std::string& naam : erbij)
            stappen.push_back({"voeg", naam, plaatje(nieuwPlaatjes, naam)});
    }
    // Runs after a rename too, since another child's picture may have changed in the same go.
    // Added children are left out: their "voeg" already carries the picture.
    for (const std::string& naam : nieuwNamen)
        if (heeft(oudNamen, naam) && plaatje(oudPlaatjes, naam) != plaatje(nieuwPlaatjes, naam))
            stappen.push_back({"plaatje", naam, plaatje(nieuwPlaatjes, naam)});
    return stappen;
}

GedeeldeGroep::GedeeldeGroep(Voortgangkeuzes& eigen) : m_eigen(eigen) {}

void GedeeldeGroep::ZetZender(Zender zender)
{
    // The group of this moment becomes the starting point, so the next comparison yields only what
    // changes from here on.
    m_zender = std::move(zender);
    m_namen = m_eigen.Kinderen();
    m_plaatjes = VerdeelPlaatjes(m_namen, m_eigen.Plaatjes());
}

void GedeeldeGroep::StuurAlles()
{
    // The children the adult named; the first child, never named, does not join a school's group.
    m_namen = m_eigen.Kinderen();
    m_plaatjes = VerdeelPlaatjes(m_namen, m_eigen.Plaatjes());
    if (!m_zender)
        return;
    for (const std::string& naam : m_namen) {
        const auto p = m_plaatjes.find(naam);
        m_zender("voeg", naam, p == m_plaatjes.end() ? std::string() : p->second);
    }
}

bool GedeeldeGroep::NeemOver(const Kinderlijst& groep)
{
    std::vector<std::string> namen;
    std::map<std::string, std::string> plaatjes;
    for (const auto& [naam, plaatje] : groep) {
        namen.push_back(naam);
        if (!plaatje.empty())
            plaatjes[naam] = plaatje;
    }
    // The order of the names counts as well: the same children in another order are taken over.
    if (namen.empty() || (namen == m_eigen.Kinderen() && plaatjes == m_eigen.Plaatjes()))
        return false;
    // Written to m_eigen directly; through this class's own ZetPlaatjes the group would be
    // compared and its differences handed to the sender.
    m_eigen.ZetKinderen(namen);
    m_eigen.ZetPlaatjes(plaatjes);
    m_namen = std::move(namen);
    m_plaatjes = std::move(plaatjes);
    return true;
}

void GedeeldeGroep::Vergelijk()
{
    // Each picture as the children see it, also where the settings keep none yet.
    const std::vector<std::string> namen = m_eigen.Kinderen();
    const std::map<std::string, std::string> plaatjes = VerdeelPlaatjes(namen, m_eigen.Plaatjes());
    if (m_zender)
        for (auto& stap : Groepsstappen(m_namen, m_plaatjes, namen, plaatjes))
            m_zender(std::move(stap[0]), std::move(stap[1]), std::move(stap[2]));
    // Moves on without a sender too, so changes made in that time are not handed on later.
    m_namen = namen;
    m_plaatjes = plaatjes;
}

std::vector<std::string> GedeeldeGroep::Kinderen() const
{
    return m_eigen.Kinderen();
}

// Between this call and ZetPlaatjes the settings hold the new names beside the old pictures, and a
// rename seen then could pass for a removal and an addition.
void GedeeldeGroep::ZetKinderen(const std::vector<std::string>& namen)
{
    // The pictures follow at once (Kinderen sets both): compared then.
    m_eigen.ZetKinderen(namen);
}

std::map<std::string, std::string> GedeeldeGroep::Plaatjes() const
{
    return m_eigen.Plaatjes();
}

void GedeeldeGroep::ZetPlaatjes(const std::map<std::string, std::string>& plaatjes)
{
    m_eigen.ZetPlaatjes(plaatjes);
    Vergelijk();
}

bool GedeeldeGroep::Bijhouden() const
{
    return m_eigen.Bijhouden();
}

void GedeeldeGroep::ZetBijhouden(bool aan)
{
    m_eigen.ZetBijhouden(aan);
}

bool GedeeldeGroep::MoeilijkVaker() const
{
    return m_eigen.MoeilijkVaker();
}

void GedeeldeGroep::ZetMoeilijkVaker(bool aan)
{
    m_eigen.ZetMoeilijkVaker(aan);
}

std::string GedeeldeGroep::GedeeldeOpslag() const
{
    return m_eigen.GedeeldeOpslag();
}

void GedeeldeGroep::ZetGedeeldeOpslag(const std::string& regel)
{
    m_eigen.ZetGedeeldeOpslag(regel);
}

} // namespace tintavo
