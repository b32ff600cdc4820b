/*
 * Picks where a keyboard frame goes next by comparing centres, without changing the screen it
 * reads. Both neighbour searches pass each candidate through Weging, which either rejects it or
 * returns a tuple, and they keep the smallest tuple. The search for a starting tile needs no
 * direction and compares squared distances to the window's centre instead.
 */
#include "toetsenbord.h"

#include <cstdlib>
#include <optional>
#include <tuple>

namespace tintavo {
namespace {

// Centres in half pixels, so that they stay whole numbers.
struct Punt {
    std::int64_t x;
    std::int64_t y;
};

Punt Midden(const Tegel& t)
{
    // Doubling avoids halving an odd width: left 10 and width 5 give 25, which is 12.5 pixels.
    // Widening comes first so that the doubling is done in 64 bits.
    return {2 * std::int64_t{t.links} + t.breedte, 2 * std::int64_t{t.boven} + TegelHoogte};
}

const Tegel& TegelVan(const Scherm& scherm, int n)
{
    // No range check here: callers pass 1 to AantalKleuren.
    return scherm.tegels[static_cast<std::size_t>(n)];
}

// (outside the quarter turn, ahead + 2 sideways, straight-line distance, number): smaller is better.
using Sleutel = std::tuple<bool, std::int64_t, std::int64_t, int>;

// How near `p` (number `n`) lies to `vanaf` in `richting`; none when it does not lie that way.
std::optional<Sleutel> Weging(Punt vanaf, Punt p, Richting richting, int n)
{
    const std::int64_t dx = p.x - vanaf.x;
    const std::int64_t dy = p.y - vanaf.y;
    std::int64_t vooruit = 0;
    std::int64_t opzij = 0;
    switch (richting) {
    case Richting::Links:
        vooruit = -dx;
        opzij = dy;
        break;
    case Richting::Rechts:
        vooruit = dx;
        opzij = dy;
        break;
    case Richting::Omhoog:
        vooruit = -dy;
        opzij = dx;
        break;
    case Richting::Omlaag:
        vooruit = dy;
        opzij = dx;
        break;
    }
    if (vooruit <= 0)
        return std::nullopt;
    opzij = std::abs(opzij);
    // Tuples compare left to right and false sorts before true, so 100 ahead and 0 sideways
    // (false, 100) beats 10 ahead and 20 sideways (true, 50).
    return Sleutel{opzij > vooruit, vooruit + 2 * opzij, vooruit * vooruit + opzij * opzij, n};
}

} // namespace

int TegelBijMidden(const Scherm& scherm)
{
    // In half pixels the window's full width and height are its centre.
    const Punt midden{VensterBreedte, VensterHoogte};
    int beste = 0;
    std::int64_t besteAfstand = 0;
    for (int n = 1; n <= AantalKleuren; ++n) {
        if (!TegelVan(scherm, n).zichtbaar)
            continue;
        const Punt p = Midden(TegelVan(scherm, n));
        const std::int64_t afstand =
            (p.x - midden.x) * (p.x - midden.x) + (p.y - midden.y) * (p.y - midden.y);
        if (beste == 0 || afstand < besteAfstand) {
            beste = n;
            besteAfstand = afstand;
        }
    }
    return beste;
}

int BuurTegel(const Scherm& scherm, int van, Richting richting)
{
    if (van < 1 || van > AantalKleuren)
        return 0;
    const Punt vanaf = Midden(TegelVan(scherm, van));
    int beste = 0;
    Sleutel besteSleutel{};
    for (int n = 1; n <= AantalKleuren; ++n) {
        if (n == van || !TegelVan(scherm, n).zichtbaar)
            continue;
        const auto sleutel = Weging(vanaf, Midden(TegelVan(scherm, n)), richting, n);
        // The test for a first find must stay: the initial key is all zeros and would beat every
        // real one.
        if (sleutel && (beste == 0 || *sleutel < besteSleutel)) {
            beste = n;
            besteSleutel = *sleutel;
        }
    }
    return beste;
}

std::optional<std::size_t> BuurVak(const std::vector<Rechthoek>& vakken, std::size_t van, Richting richting)
{
    // Also catches an empty list, where even index 0 is out of range.
    if (van >= vakken.size())
        return std::nullopt;
    const auto midden = [](const Rechthoek& r) {
        return Punt{2 * std::int64_t{r.links} + r.breedte, 2 * std::int64_t{r.boven} + r.hoogte};
    };
    std::optional<std::size_t> beste;
    Sleutel besteSleutel{};
    for (std::size_t i = 0; i < vakken.size(); ++i) {
        if (i == van)
            continue;
        const auto sleutel = Weging(midden(vakken[van]), midden(vakken[i]), richting, static_cast<int>(i));
        if (sleutel && (!beste || *sleutel < besteSleutel)) {
            beste = i;
            besteSleutel = *sleutel;
        }
    }
    return beste;
}

} // namespace tintavo
