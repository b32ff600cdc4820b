// Where assistive technology is told a control is: where it is drawn.
//
// Qt tells a screen reader, a magnifier or a switch tool a control's place on the screen and its
// size in the window's own pixels.  In the scaled view (schaalvenster.h: a window drawn below
// scale 1, and the child lock's full screen) the window is drawn larger or smaller than that,
// so a tool that clicks in the middle of the size Qt gives would miss.  Here every widget's
// accessible interface reports the rectangle it is drawn in, in every view; what else it says
// and does stays Qt's own.
#pragma once

#include <QRect>

class QWidget;

namespace tintavo {

// The rectangle of the screen in which `w` is drawn: its corners mapped through every view
// that shows its window.  Empty for a widget that is not shown.
QRect GetekendePlaats(const QWidget* w);

// From now on every widget's accessible interface reports GetekendePlaats.  Call it once the
// application exists and before assistive technology first asks (an interface already made
// keeps Qt's answer).  Interfaces of the program's own (drukbaar.h) use GetekendePlaats
// themselves.
void ToegangOpGetekendePlaats();

} // namespace tintavo
