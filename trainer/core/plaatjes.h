// The children's pictures: each child who plays on this computer has one of its own, as a
// child in a day-care group has a picture on its coat hook, so that a child who cannot read
// yet finds itself in "Wie speelt er?".  A picture is an emoji, drawn by the window from the
// colour emoji font; the settings keep its key, which never changes.
//
// The pictures differ by their shapes: a child needs to know no colour to find its own (there
// are no two balls of different colours, no red and green apple).
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

struct Kindplaatje {
    std::string_view sleutel; // as the settings keep it; never changed once used
    std::string_view emoji;   // one character as a person counts them, in UTF-8
    std::string_view naam;    // its Dutch name, for assistive technology; never translated
};

// Every picture, in the order a new child gets the first one still free.
inline constexpr std::array<Kindplaatje, 48> AllePlaatjes{{
    {"leeuw", "\U0001F981", "Leeuw"},
    {"boot", "\u26F5", "Boot"},
    {"appel", "\U0001F34E", "Appel"},
    {"papegaai", "\U0001F99C", "Papegaai"},
    {"auto", "\U0001F697", "Auto"},
    {"banaan", "\U0001F34C", "Banaan"},
    {"vlinder", "\U0001F98B", "Vlinder"},
    {"bal", "\u26BD", "Bal"},
    {"giraf", "\U0001F992", "Giraf"},
    {"raket", "\U0001F680", "Raket"},
    {"aardbei", "\U0001F353", "Aardbei"},
    {"uil", "\U0001F989", "Uil"},
    {"huis", "\U0001F3E0", "Huis"},
    {"pinguin", "\U0001F427", "Pinguïn"},
    {"fiets", "\U0001F6B2", "Fiets"},
    {"druiven", "\U0001F347", "Druiven"},
    {"vis", "\U0001F420", "Vis"},
    {"ster", "\u2B50", "Ster"},
    {"konijn", "\U0001F430", "Konijn"},
    {"trein", "\U0001F682", "Trein"},
    {"peer", "\U0001F350", "Peer"},
    {"kikker", "\U0001F438", "Kikker"},
    {"paraplu", "\u2614", "Paraplu"},
    {"walvis", "\U0001F433", "Walvis"},
    {"tractor", "\U0001F69C", "Tractor"},
    {"ananas", "\U0001F34D", "Ananas"},
    {"egel", "\U0001F994", "Egel"},
    {"ballon", "\U0001F388", "Ballon"},
    {"mais", "\U0001F33D", "Maïs"},
    {"helikopter", "\U0001F681", "Helikopter"},
    {"kers", "\U0001F352", "Kersen"},
    {"watermeloen", "\U0001F349", "Watermeloen"},
    {"cadeau", "\U0001F381", "Cadeau"},
    {"lieveheersbeestje", "\U0001F41E", "Lieveheersbeestje"},
    {"bus", "\U0001F68C", "Bus"},
    {"wortel", "\U0001F955", "Wortel"},
    {"octopus", "\U0001F419", "Octopus"},
    {"boom", "\U0001F333", "Boom"},
    {"eend", "\U0001F986", "Eend"},
    {"pauw", "\U0001F99A", "Pauw"},
    {"dinosaurus", "\U0001F995", "Dinosaurus"},
    {"zonnebloem", "\U0001F33B", "Zonnebloem"},
    {"bij", "\U0001F41D", "Bij"},
    {"gitaar", "\U0001F3B8", "Gitaar"},
    {"krokodil", "\U0001F40A", "Krokodil"},
    {"paddenstoel", "\U0001F344", "Paddenstoel"},
    {"taart", "\U0001F382", "Taart"},
    {"regenboog", "\U0001F308", "Regenboog"},
}};

// The picture with key `sleutel`; nullptr when there is none (a key from a newer program, or
// typed in the settings file by hand).
const Kindplaatje* PlaatjeVan(std::string_view sleutel);

// Each child's picture, child name -> picture key.
using Plaatjesverdeling = std::map<std::string, std::string>;

// Each of the children `namen` with its picture: the one `bewaard` keeps for it where that is a
// picture of the catalogue and no child before it in `namen` has it; every other child, in the
// order of `namen`, the first picture still free in catalogue order.  Names not in `namen` are
// left out, so a removed child's picture is free again.  No two children share a picture; a
// child for whom none is left (more children than pictures) has none.
Plaatjesverdeling VerdeelPlaatjes(const std::vector<std::string>& namen, const Plaatjesverdeling& bewaard);

// The pictures no child of `verdeling` has, in catalogue order.
std::vector<const Kindplaatje*> VrijePlaatjes(const Plaatjesverdeling& verdeling);

} // namespace tintavo
