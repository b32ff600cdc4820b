// Right to left for windows laid out in fixed places.  Qt mirrors a layout by itself, but not a
// child placed at an x: in a language written from right to left such a window moves its
// parts to their mirror places itself.
#pragma once

class QWidget;

namespace tintavo {

// Every direct child of `ouder` to its mirror place within `ouder`'s width (x becomes
// width - x - child's width).  A second call puts them back.
void SpiegelKinderen(QWidget* ouder);

} // namespace tintavo
