// Colours of the trainer (0x00BBGGRR, red in the low byte) as Qt colours.
#pragma once

#include "catalogus.h"

#include <QColor>

namespace tintavo {

inline QColor QtKleur(Kleur k)
{
    return QColor(static_cast<int>(k & 0xFFu), static_cast<int>((k >> 8) & 0xFFu),
                  static_cast<int>((k >> 16) & 0xFFu));
}

// A font size in points as pixels, rounded (8 pt is 11 px, 12 pt is 16 px): the window is
// designed at 96 dots per inch, and counting in pixels keeps it the same on any screen.
inline constexpr int PuntenNaarPixels(int punten)
{
    return (punten * 96 + 36) / 72;
}

} // namespace tintavo
