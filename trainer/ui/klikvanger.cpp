/*
 * Pairs a left press with the next left release on the watched widget and emits Geklikt if that
 * release falls inside it.
 */
#include "klikvanger.h"

#include <QMouseEvent>
#include <QWidget>

namespace tintavo {

Klikvanger::Klikvanger(QWidget* doel) : QObject(doel), m_doel(doel)
{
    doel->installEventFilter(this);
}

bool Klikvanger::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (object != m_doel)
        return false;
    switch (gebeurtenis->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double-click event in place of the second press; without this case two quick
    // clicks would count as one.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(gebeurtenis)->button() == Qt::LeftButton)
            m_ingedrukt = true;
        break;
    case QEvent::MouseButtonRelease: {
        auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
        if (muis->button() == Qt::LeftButton && m_ingedrukt) {
            m_ingedrukt = false;
            if (m_doel->rect().contains(muis->position().toPoint()))
                Q_EMIT Geklikt();
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace tintavo
