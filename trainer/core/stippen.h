// The child lock's second step, after the hold: four numbered dots at random places over the
// window, to be tapped in order.
//
// A hold of HoudDuur on an adult control is what an adult does, but a toddler who leans on the
// screen or keeps a key and the mouse pressed may do it by chance too.  So a completed hold
// only shows the dots; the control acts when 1, 2, 3 and 4 are tapped in that order.  An adult
// passes in seconds without reading a word.  A toddler hits what lights up, so a press on some
// dot is likely, but on the next one only one time in four, and four in order rarely.
//
// A dot counts only for a real tap, which is how an adult taps a number: pressed on the next
// dot and let go on it within TikDuur, without sliding off it on the way.  What a toddler does
// with a dot besides (leans on it, drags over it, puts a second finger down, presses another
// button, clicks twice) is a wrong tap.  A wrong tap, a press anywhere but on the next dot, or
// StippenDuur without a right tap, and the dots go: nothing acts, and the next try begins with
// a hold again.
//
// Places are in the window's logical pixels; the draw comes from the program's generator
// (toeval.h), so a seed fixes them.  Time is in milliseconds, as for the hold (vasthouden.h).
#pragma once

#include "toeval.h"
#include "vasthouden.h"

#include <array>
#include <optional>

namespace tintavo {

inline constexpr int AantalStippen = 4;
inline constexpr int StipStraal = 26;          // a dot's radius; a tap within it hits the dot
inline constexpr Tijdstip StippenDuur = 10000; // since the dots came or the last right tap
inline constexpr Tijdstip TikDuur = 1000;      // a press held this long is no tap

struct Stip {
    int x = 0; // the centre
    int y = 0;
    bool operator==(const Stip&) const = default;
};

class Stippen {
public:
    // Shows the dots for the control `bediening` in an area `breed` x `hoog` (at least four
    // dots wide and high).  For dot 1 to AantalStippen in turn: x := m + Random(breed - 2m) and then
    // y := m + Random(hoog - 2m), with m = 2 StipStraal; drawn again while the dot comes
    // within 4 StipStraal of an earlier one (at most 50 times, then it stays).
    void Toon(int bediening, int breed, int hoog, Toeval& toeval, Tijdstip nu);

    // A press (the mouse's left button, the first finger) at (x, y).  On the next dot a tap
    // begins.  Anywhere else, while another press is down, or too late: the dots go.
    void Druk(int x, int y, Tijdstip nu);
    // The press moved to (x, y): off its dot, the dots go.
    void Beweeg(int x, int y, Tijdstip nu);
    // The press let go at (x, y).  On its dot within TikDuur: the dot is tapped; the last one
    // completes (the control, once, and the dots go).  Off its dot, or too late: the dots go.
    // A release without a press on the dots (the hold's own, say) changes nothing.
    std::optional<int> Los(int x, int y, Tijdstip nu);
    // What is no tap at all while the dots show (another button, a second finger, a double
    // click, a touch the system took back): the dots go.
    void Fout() { Weg(); }

    // The clock: StippenDuur without a right tap, or a press held TikDuur, and the dots go.
    void Klok(Tijdstip nu);

    void Weg()
    {
        m_bediening.reset();
        m_gedrukt.reset();
    }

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
    std::optional<Tijdstip> m_gedrukt; // since when the press on the next dot is down

    bool OpVolgende(int x, int y) const;
};

} // namespace tintavo
