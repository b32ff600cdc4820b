#include "kinderen.h"

#include "tekens.h"

#include <algorithm>

namespace tintavo {

bool ZelfdeKindnaam(std::string_view a, std::string_view b)
{
    const std::u32string x = Tekens(a);
    const std::u32string y = Tekens(b);
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](char32_t p, char32_t q) { return Gevouwen(p) == Gevouwen(q); });
}

std::string GeldigeKindnaam(std::string_view getypt, const std::vector<std::string>& namen,
                            std::string_view behalve)
{
    std::u32string naam;
    bool wit = false;
    for (const char32_t t : Tekens(getypt)) {
        if (IsWit(t)) {
            wit = true;
            continue;
        }
        if (wit && !naam.empty())
            naam += U' ';
        wit = false;
        naam += t;
    }
    if (naam.empty() || Utf16Lengte(naam) > LangsteKindnaam)
        return {};
    std::string uit = Utf8(naam);
    for (const std::string& ander : namen)
        if (ander != behalve && ZelfdeKindnaam(ander, uit))
            return {};
    return uit;
}

std::vector<std::string> Kinderen::Namen() const
{
    std::vector<std::string> namen = m_keuzes.Kinderen();
    std::erase(namen, std::string());
    if (namen.empty())
        namen.emplace_back(EersteKind);
    return namen;
}

std::string Kinderen::GeldigeNaam(std::string_view getypt, std::string_view behalve) const
{
    return GeldigeKindnaam(getypt, Namen(), behalve);
}

bool Kinderen::Voeg(std::string_view naam)
{
    std::string geldig = GeldigeNaam(naam);
    if (geldig.empty())
        return false;
    std::vector<std::string> namen = Namen();
    namen.push_back(std::move(geldig));
    m_keuzes.ZetKinderen(namen);
    return true;
}

bool Kinderen::Hernoem(std::string_view oud, std::string_view nieuw)
{
    std::vector<std::string> namen = Namen();
    const auto plek = std::find(namen.begin(), namen.end(), oud);
    std::string geldig = GeldigeNaam(nieuw, oud);
    if (plek == namen.end() || geldig.empty())
        return false;
    *plek = std::move(geldig);
    m_keuzes.ZetKinderen(namen);
    return true;
}

bool Kinderen::Verwijder(std::string_view naam)
{
    std::vector<std::string> namen = Namen();
    const auto plek = std::find(namen.begin(), namen.end(), naam);
    if (namen.size() < 2 || plek == namen.end())
        return false;
    namen.erase(plek);
    m_keuzes.ZetKinderen(namen);
    return true;
}

} // namespace tintavo
