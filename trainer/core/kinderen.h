// The children who play on this computer, and the rule for a child's name.  The names are kept
// in the adult's settings (Voortgangkeuzes, poorten.h); the record keeps each child's answers
// under its name.  Each child has a picture of its own (plaatjes.h), never shared: a new child
// gets the first one free, a renamed child keeps its own, a removed child's is free again.
#pragma once

#include "plaatjes.h"
#include "poorten.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

// The longest name a child may have, in characters as a person counts them (AantalTekens in
// tekens.h): a letter with its accent, an emoji, a flag count one each.  A longer name is
// refused whole, never cut.
inline constexpr std::size_t LangsteKindnaam = 30;

// The most children one computer keeps: a day-care group or a class, each child in the picker.
inline constexpr std::size_t GrootsteGroep = 30;

// Two names are one child's when they are the same but for capitals, and but for how an accent
// was typed (on its letter, or as a combining mark after it).
bool ZelfdeKindnaam(std::string_view a, std::string_view b);
// What ZelfdeKindnaam compares: two names are one child's when these are equal.  For a set of
// many names.
std::u32string KindnaamSleutel(std::string_view naam);

// What the rule makes of a name the adult typed.
struct Kindnaamkeuring {
    enum class Bezwaar {
        Geen,    // it can be a child's name
        Leeg,    // blank
        TeLang,  // longer than LangsteKindnaam
        Bestaat, // another child has it (ZelfdeKindnaam)
    };
    Bezwaar bezwaar = Bezwaar::Leeg;
    // The name as it is kept: white space cut at both ends and each run of it inside made one
    // space.  Also when it is refused.
    std::string naam;
    // Its length in characters, as LangsteKindnaam counts.
    std::size_t tekens = 0;
};

// The name `getypt` among the children `namen`, the child `behalve` (being renamed) left out.
Kindnaamkeuring KeurKindnaam(std::string_view getypt, const std::vector<std::string>& namen,
                             std::string_view behalve = {});

// KeurKindnaam's name when it can be a child's name; empty when not.
std::string GeldigeKindnaam(std::string_view getypt, const std::vector<std::string>& namen,
                            std::string_view behalve = {});

// The file name an export of child `naam`'s answers is offered under: the name and ".csv", safe
// on any disk a parent may save to and tidy: no path separators, control characters (those that
// turn the text's direction too) or characters that a memory stick's file system refuses (each
// becomes a space), white space made single, and no spaces or dots at either end.
// "antwoorden.csv" when nothing of the name is left.
std::string Exportbestand(std::string_view naam);

class Kinderen {
public:
    // The first child, until the adult names others.
    static constexpr std::string_view EersteKind = "Kind";

    // `keuzes` must outlive this.
    explicit Kinderen(Voortgangkeuzes& keuzes) : m_keuzes(keuzes) {}

    // In the order they were added; never empty.
    std::vector<std::string> Namen() const;

    // KeurKindnaam and GeldigeKindnaam among these children.
    Kindnaamkeuring Keur(std::string_view getypt, std::string_view behalve = {}) const;
    std::string GeldigeNaam(std::string_view getypt, std::string_view behalve = {}) const;
    bool Voeg(std::string_view naam);
    // Adds every name of `namen` that can be a child's name, in their order, in one change of
    // the settings; none when they would make more than GrootsteGroep children.  The names
    // added, as kept.
    std::vector<std::string> VoegAlle(const std::vector<std::string>& namen);
    bool Hernoem(std::string_view oud, std::string_view nieuw);
    // The last child cannot be removed: someone always plays.
    bool Verwijder(std::string_view naam);

    // Each child's picture: VerdeelPlaatjes over Namen() and the pictures as kept, so children
    // named before pictures were kept have the first free ones, in order.
    Plaatjesverdeling Plaatjes() const;
    // Child `naam`'s picture key; empty when it has none (more children than pictures).
    std::string Plaatje(std::string_view naam) const;
    // The pictures no child has, in catalogue order.
    std::vector<const Kindplaatje*> VrijePlaatjes() const;
    // Child `naam` has picture `sleutel` from now on: false, and nothing changes, when there is
    // no such child or picture, or another child has it.
    bool KiesPlaatje(std::string_view naam, std::string_view sleutel);
    // Keeps Plaatjes() in the settings where they keep something else (read when a program
    // starts: children named before, or a picture key the catalogue no longer has).
    void BewaarPlaatjes();

private:
    Voortgangkeuzes& m_keuzes;
};

} // namespace tintavo
