// Playing with the keyboard: the arrow keys move the fuchsia frame of the hover feedback from
// tile to tile, over whatever board the current mode has made (the home grid, the shuffled
// board, the scattered board of exercise 2).  These are the pure choices of where it goes;
// the Trainer's key handlers frame and press the tiles.
#pragma once

#include "kindraster.h"
#include "scherm.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tintavo {

enum class Richting : std::uint8_t { Links, Rechts, Omhoog, Omlaag };

// The visible tile whose centre lies nearest the window's centre (where the keyboard starts);
// 0 when no tile is visible.  Of two as near, the lower number.
int TegelBijMidden(const Scherm& scherm);

// The visible tile the frame goes to from tile `van` (1..26) in direction `richting`; 0 when
// no visible tile lies that way.  A tile lies that way when its centre is further in that
// direction than the centre of `van`.  Tiles within a quarter turn of the direction (no more
// sideways than ahead) come first; among them, and otherwise among all that lie that way, the
// nearest counts, sideways distance counting twice, so that the frame keeps to its row or
// column where it can.  Of two as near, the one nearer in a straight line, then the lower
// number.  Hidden tiles never count; `van` itself may be hidden, its place still counts.
int BuurTegel(const Scherm& scherm, int van, Richting richting);

// The same rule over the buttons `vakken` (the children of "Wie speelt er?"), by their
// centres: the button to go to from `vakken[van]`, none when none lies that way.  Of two as
// near, the lower index.
std::optional<std::size_t> BuurVak(const std::vector<Rechthoek>& vakken, std::size_t van, Richting richting);

} // namespace tintavo
