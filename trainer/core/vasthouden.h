// The child lock's rules, without a window: the hold that opens an adult control, and the
// calm pace of a key a toddler keeps pressed.
//
// While the lock is on, an adult control (STOP, the contact picture, "Opties kleuren", the
// loudspeakers, the mode buttons, Help) acts only after a hold: pressed and kept pressed for
// HoudDuur without leaving the control.  A toddler's tap, click or slap never lasts that long
// in one place; an adult who knows finds it at once.  The window's lock (Kindslot) feeds every
// press, release, leave and clock tick of an adult control to one Vasthouden and performs the
// control's click when a call says the hold is complete; it draws the hold's Vordering on the
// control meanwhile.
//
// Time is a number of milliseconds on a clock that never goes back; only differences count,
// so a test drives the rule with plain numbers.
#pragma once

#include <cstdint>
#include <optional>

namespace tintavo {

using Tijdstip = std::int64_t; // milliseconds

inline constexpr Tijdstip HoudDuur = 2000;

// The least time between two steps of an arrow held down while the lock is on: four tiles a
// second, slow enough for a child to follow the frame.
inline constexpr Tijdstip PijlTempo = 250;

class Vasthouden {
public:
    // `bediening` >= 0 names the control; `vinger` the pointer that pressed (the mouse, or one
    // finger of a touch screen).  A hold starts only while none runs: a second finger, or the
    // same button pressed again, adds nothing and takes nothing away.  A press the keyboard's
    // auto-repeat made is never a new press.
    void Druk(int bediening, int vinger, Tijdstip nu, bool herhaling = false);

    // The pointer `vinger` lets go.  Complete (the control, once) when it was held for
    // HoudDuur, also when no tick came in time to say so; before that it ends the hold
    // without a trace.  A release of another pointer changes nothing.
    std::optional<int> Los(int vinger, Tijdstip nu);

    // The pointer `vinger` left the control: the hold ends without a trace.
    void Verlaat(int vinger);

    // The clock ticks while the pointer stays: complete (the control, once) from HoudDuur on.
    // Afterwards nothing is held, so holding on does not repeat the control's action.
    std::optional<int> Tik(Tijdstip nu);

    // Ends any hold without a trace (the window lost the user, the lock went off).
    void Breek() { m_bediening.reset(); }

    bool Bezig() const { return m_bediening.has_value(); }
    std::optional<int> Bediening() const { return m_bediening; }

    // How far the hold has come, 0 to 1; 0 while none runs.
    double Vordering(Tijdstip nu) const;

private:
    std::optional<int> m_bediening;
    int m_vinger = 0;
    Tijdstip m_begin = 0;
};

// A key held down repeats; while the lock is on a repeat is no new press.  Space and Enter
// never repeat (a held Space names the tile once); an arrow repeats at PijlTempo at most.
class Toetsherhaling {
public:
    // Whether a press of a key of this kind counts.  `herhaling`: the keyboard's auto-repeat
    // made it; `pijl`: an arrow.
    bool Telt(bool pijl, bool herhaling, Tijdstip nu);

private:
    std::optional<Tijdstip> m_vorigePijl;
};

} // namespace tintavo
