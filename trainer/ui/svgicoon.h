// An icon drawn from an SVG resource at the size and pixel density it is shown at (the STOP
// button's sign, the window's icon).  Drawn by the program itself rather than by Qt's SVG icon
// plugin, so that no plugin has to be looked up and loaded before the first frame.
#pragma once

#include <QIcon>
#include <QString>

namespace tintavo {

QIcon SvgIcoon(const QString& bron);

} // namespace tintavo
