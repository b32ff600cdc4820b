// The child lock's second step, after the hold: three numbered dots at random places over the
// window, to be tapped in order.
//
// A hold of HoudDuur on an adult control is what an adult does, but a toddler who leans on the
// screen or keeps a key and the mouse pressed may do it by chance too.  So a completed hold
// only shows the dots; the control acts when 1, 2 and 3 are tapped in that order.  An adult
// passes in seconds without reading a word; a toddler's random taps rarely hit even the first
// dot, let alone three in order.  A tap anywhere but on the next dot, or StippenDuur without a
// right tap, and the dots go: nothing acts, and the next try begins with a hold again.
//
// Places are in the window's logical pixels; the draw comes from the program's generator
// (toeval.h), so a seed fixes them.  Time is in milliseconds, as for the hold (vasthouden.h).
#pragma once

#include "toeval.h"
#include "vasthouden.h"

#include <array>
#include <optional>

namespace tintavo {

inline constexpr int AantalStippen = 3;
inline constexpr int StipStraal = 26;          // a dot's radius; a tap within it hits the dot
inline constexpr Tijdstip StippenDuur = 10000; // since the dots came or the last right tap

struct Stip {
    int x = 0; // the centre
    int y = 0;
    bool operator==(const Stip&) const = default;
};

class Stippen {
public:
    // Shows the dots for the control `bediening` in an area `breed` x `hoog` (at least four
    // dots wide and high).  For dot 1, 2 and 3 in turn: x := m + Random(breed - 2m) and then
    // y := m + Random(hoog - 2m), with m = 2 StipStraal; drawn again while the dot comes
    // within 4 StipStraal of an earlier one (at most 50 times, then it stays).
    void Toon(int bediening, int breed, int hoog, Toeval& toeval, Tijdstip nu);

    // A tap at (x, y).  On the next dot: taken; on the last: complete (the control, once, and
    // the dots go).  Anywhere else, or too late: the dots go and nothing acts.
    std::optional<int> Tik(int x, int y, Tijdstip nu);

    // The clock: StippenDuur without a right tap and the dots go.
    void Klok(Tijdstip nu);

    void Weg() { m_bediening.reset(); }

    bool Zichtbaar() const { return m_bediening.has_value(); }
    std::optional<int> Bediening() const { return m_bediening; }
    const std::array<Stip, AantalStippen>& Plaatsen() const { return m_plaatsen; }
    // How many dots were tapped in order so far.
    int Getikt() const { return m_getikt; }

private:
    std::optional<int> m_bediening;
    std::array<Stip, AantalStippen> m_plaatsen{};
    int m_getikt = 0;
    Tijdstip m_laatst = 0;
};

} // namespace tintavo
