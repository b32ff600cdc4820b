#include "emailadres.h"

#include <cstddef>

namespace tintavo {

namespace {

constexpr std::size_t MaxAdres = 254; // the longest path an SMTP relay must accept
constexpr std::size_t MaxLokaalDeel = 64;
constexpr std::size_t MaxLabel = 63;

bool IsLetterOfCijfer(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The characters of a dot-atom besides the dots themselves.  None of them can end an SMTP
// path or start a new header: no space, no '<', '>', ',', ';', ':', '"', '(' or ')'.
bool IsAtomTeken(char c)
{
    if (IsLetterOfCijfer(c))
        return true;
    for (char ander : std::string_view("!#$%&'*+-/=?^_`{|}~"))
        if (c == ander)
            return true;
    return false;
}

// Non-empty atoms separated by single dots: no dot at the start, at the end or twice in a row.
bool IsDotAtom(std::string_view deel)
{
    if (deel.empty() || deel.front() == '.' || deel.back() == '.')
        return false;
    char vorige = '\0';
    for (char c : deel) {
        if (c == '.') {
            if (vorige == '.')
                return false;
        } else if (!IsAtomTeken(c)) {
            return false;
        }
        vorige = c;
    }
    return true;
}

bool IsDomeinLabel(std::string_view label)
{
    if (label.empty() || label.size() > MaxLabel || label.front() == '-' || label.back() == '-')
        return false;
    for (char c : label)
        if (!IsLetterOfCijfer(c) && c != '-')
            return false;
    return true;
}

bool IsDomein(std::string_view domein)
{
    for (;;) {
        const auto punt = domein.find('.');
        if (!IsDomeinLabel(domein.substr(0, punt)))
            return false;
        if (punt == std::string_view::npos)
            return true;
        domein.remove_prefix(punt + 1);
    }
}

} // namespace

std::optional<std::string> GeldigEmailAdres(std::string_view getypt)
{
    const auto begin = getypt.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return std::nullopt;
    const auto einde = getypt.find_last_not_of(" \t");
    const std::string_view adres = getypt.substr(begin, einde - begin + 1);

    if (adres.size() > MaxAdres)
        return std::nullopt;
    const auto at = adres.find('@');
    if (at == std::string_view::npos || adres.find('@', at + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view lokaal = adres.substr(0, at);
    const std::string_view domein = adres.substr(at + 1);
    if (lokaal.size() > MaxLokaalDeel || !IsDotAtom(lokaal) || !IsDomein(domein))
        return std::nullopt;
    // The placeholder has no '@' and is refused above already; no other text is special.
    return std::string(adres);
}

} // namespace tintavo
