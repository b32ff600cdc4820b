// The scale a Tintavo window is drawn at, chosen once at start for the screen it opens on.
//
// Every window of the trainer and of setup is laid out in fixed logical pixels (the trainer's
// client area is TrainerVenster below).  On today's screens that is small, and on a netbook it
// does not fit.  So at start the program picks one factor from a short list of steps and has Qt draw
// the whole window at it: fonts are rendered at their scaled size, pictures from their SVG at
// the final device pixels, and every coordinate, hit test and rule stays in logical pixels.
//
// KiesSchaal is the choice as a pure function of what the screen reports; ZetSchaal asks the
// screen once the program's application exists and hands the factor to Qt before any window.
#pragma once

#include "scherm.h"

#include <array>
#include <optional>

namespace tintavo::schaal {

// The steps a window may be drawn at, smallest first.
inline constexpr std::array<double, 9> Stappen{0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3};

struct Maat {
    double breedte = 0;
    double hoogte = 0;
};

// The trainer's window, client area only, in logical pixels.  setup is drawn at the same
// factor, so that its small dialog looks like the program it installs.
inline constexpr Maat TrainerVenster{VensterBreedte, VensterHoogte};

// Room kept for the window manager's frame around the client area (borders and a title
// bar), in the screen's logical pixels: the frame is unknown until the window has been shown,
// and it is drawn by the window manager, not scaled by Qt.
struct Kader {
    double links = 4;
    double boven = 32;
    double rechts = 4;
    double onder = 4;
};

// What the screen the window opens on reports.
struct Beeldscherm {
    Maat geheel;                // the whole screen, in device pixels
    Maat vrij;                  // the screen less its panels, in device pixels
    double pixelVerhouding = 1; // device pixels per logical pixel (2 on a high-density screen)
};

// The user's own scale settings for Qt.  A variable counts as set when it is not empty, as Qt
// itself reads them.
struct QtVariabelen {
    bool schaalFactor = false;         // QT_SCALE_FACTOR
    bool schermSchaalFactoren = false; // QT_SCREEN_SCALE_FACTORS
};

// The largest step at which `venster` with `kader` around it fits inside the free area of
// `scherm`, measured in the screen's logical pixels so that a high-density screen's own
// factor is never applied twice.  The smallest step when not even that fits (the window then
// keeps its top-left corner on the screen).  An empty free area counts as the whole screen.
// No value when the user has set Qt's own scale variables: the scale is then theirs.
std::optional<double> KiesSchaal(const Beeldscherm& scherm, const QtVariabelen& variabelen,
                                 Maat venster = TrainerVenster, Kader kader = {});

// The user's Qt variables as they stand in this process's environment.
QtVariabelen LeesQtVariabelen();

// Run right after the program's QApplication is made, before any window: reads the primary
// screen and chooses the factor with KiesSchaal.  A factor above 1 is set as Qt's global scale
// for this process (what QT_SCALE_FACTOR would set), so every window is drawn at it; the
// environment is left alone, so a program started from this one chooses its own scale.  Below
// 1 Qt's own scale draws widgets wrongly (children at their unscaled places, cut off), so a
// smaller factor is only returned: the caller shows its window scaled down itself, or at 1
// where it fits anyway.  Returns 1 when the scale is left to Qt (the user's own variables),
// or when there is no screen to ask.
double ZetSchaal(Maat venster = TrainerVenster);

} // namespace tintavo::schaal
