// A group read in from a list of names: what "Groep inlezen" in the adult's view makes of a file
// before anything is added.  Pure: the file's bytes and the children there are in, the list the
// adult confirms out.
//
// The file is UTF-8 text (a byte order mark at its start allowed), in one of two forms:
//   - one name a line;
//   - CSV: a header row with a column named "naam" (in any place, any capitals), fields
//     separated by commas or by semicolons (as a Dutch spreadsheet writes them), a field in
//     double quotes with its quotes doubled, also across lines.
// It is CSV when its first line that is not blank has a field "naam"; otherwise a list.
//
// Each name goes through the rule for a child's name (KeurKindnaam in kinderen.h) and is kept as
// the rule keeps it.  A blank line or an empty field is passed over; a name twice in the file
// counts once; a name a child already has is left as it is; a line the rule refuses is listed
// with its number and why, never cut to fit.
#pragma once

#include "kinderen.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

// The longest list read: a longer file is refused whole.
inline constexpr std::size_t MeesteRegels = 10000;

struct GeweigerdeRegel {
    int regel = 0;           // its number in the file, from 1; a CSV record's first line
    Kindnaamkeuring keuring; // why: bezwaar, and the length it has
};

struct Groepslijst {
    enum class Fout {
        Geen,
        GeenTekst,      // not UTF-8 text: a byte that is not UTF-8, or a control character
        TeVeelRegels,   // more than MeesteRegels lines
        TeVeelKinderen, // the new names would make more than GrootsteGroep children
    };
    // When not Geen, nothing of the file is used: the lists below are empty.
    Fout fout = Fout::Geen;
    std::size_t regels = 0;            // the file's lines
    std::size_t ruimte = 0;            // how many more children the group holds
    std::size_t aantalNieuw = 0;       // the new names, also when there are too many
    std::vector<std::string> nieuw;    // in the file's order, as kept
    std::vector<std::string> aanwezig; // as the group has them, in the file's order
    std::vector<GeweigerdeRegel> geweigerd;
};

// What the file `bestand` adds to the children `kinderen`.
Groepslijst LeesGroepslijst(std::string_view bestand, const std::vector<std::string>& kinderen);

} // namespace tintavo
