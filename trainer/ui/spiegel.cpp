/*
 * Mirrors direct children in place: in width 300, x 10 and width 80 give x 210.
 */
#include "spiegel.h"

#include <QWidget>

namespace tintavo {

void SpiegelKinderen(QWidget* ouder)
{
    for (QWidget* kind : ouder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kind->move(ouder->width() - kind->x() - kind->width(), kind->y());
}

} // namespace tintavo
