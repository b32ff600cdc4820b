// The children who play on this computer, and the rule for a child's name.  The names are kept
// in the adult's settings (Voortgangkeuzes, poorten.h); the record keeps each child's answers
// under its name.
#pragma once

#include "poorten.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

// The longest name a child may have, counted as the name field counts: in UTF-16 code units
// (tekens.h).
inline constexpr std::size_t LangsteKindnaam = 30;

// Two names are one child's when they are the same but for capitals.
bool ZelfdeKindnaam(std::string_view a, std::string_view b);

// A name as the adult typed it, as it is kept: white space cut at both ends and each run of it
// inside made one space.  Empty when it cannot be a child's name: blank, longer than
// LangsteKindnaam, or the name of a child in `namen` other than `behalve`, whatever its capitals.
std::string GeldigeKindnaam(std::string_view getypt, const std::vector<std::string>& namen,
                            std::string_view behalve = {});

class Kinderen {
public:
    // The first child, until the adult names others.
    static constexpr std::string_view EersteKind = "Kind";

    // `keuzes` must outlive this.
    explicit Kinderen(Voortgangkeuzes& keuzes) : m_keuzes(keuzes) {}

    // In the order they were added; never empty.
    std::vector<std::string> Namen() const;

    // GeldigeKindnaam among these children.
    std::string GeldigeNaam(std::string_view getypt, std::string_view behalve = {}) const;
    bool Voeg(std::string_view naam);
    bool Hernoem(std::string_view oud, std::string_view nieuw);
    // The last child cannot be removed: someone always plays.
    bool Verwijder(std::string_view naam);

private:
    Voortgangkeuzes& m_keuzes;
};

} // namespace tintavo
