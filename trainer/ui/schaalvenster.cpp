#include "schaalvenster.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tintavo {

Schaalvenster::Schaalvenster(QWidget* venster, double factor) : m_proxy(m_scene.addWidget(venster))
{
    // The desktop sees this view as the window: the same caption, icon and frame.
    setWindowFlags(venster->windowFlags());
    setWindowTitle(venster->windowTitle());
    setWindowIcon(venster->windowIcon());
    setScene(&m_scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No antialiasing of its own: the window's flat faces meet at fractional pixels without seams;
    // the tiles and pictures smooth their own edges.
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setMouseTracking(true);
    const QSizeF grootte = venster->size();
    m_scene.setSceneRect(QRectF(QPointF(0, 0), grootte));
    scale(factor, factor);
    setFixedSize(static_cast<int>(std::ceil(grootte.width() * factor)),
                 static_cast<int>(std::ceil(grootte.height() * factor)));
}

Schaalvenster::~Schaalvenster()
{
    // The window is borrowed: it leaves the scene before the scene would delete it.
    m_proxy->setWidget(nullptr);
}

void Schaalvenster::showEvent(QShowEvent* e)
{
    QGraphicsView::showEvent(e);
    if (!m_eersteKeerGetoond)
        return;
    m_eersteKeerGetoond = false;
    // Centred on its screen, its top-left corner never above or left of it.
    if (const QScreen* scherm = screen()) {
        const QRect vak = scherm->availableGeometry();
        move(vak.x() + std::max(0, (vak.width() - width()) / 2),
             vak.y() + std::max(0, (vak.height() - height()) / 2));
    }
}

void Schaalvenster::closeEvent(QCloseEvent* e)
{
    // No close box: STOP is the program's own way to end.
    if (e->spontaneous())
        e->ignore();
    else
        QGraphicsView::closeEvent(e);
}

} // namespace tintavo
