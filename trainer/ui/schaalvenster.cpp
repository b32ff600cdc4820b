#include "schaalvenster.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tintavo {

Schaalvenster::Schaalvenster(QWidget* venster, double factor)
    : m_proxy(m_scene.addWidget(venster)), m_factor(factor)
{
    // The desktop sees this view as the window: the same caption and frame, and the program's
    // icon, as the window has.
    setWindowFlags(venster->windowFlags());
    setWindowTitle(venster->windowTitle());
    setScene(&m_scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No antialiasing of its own: the window's flat faces meet at fractional pixels without seams;
    // the tiles and pictures smooth their own edges.
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setMouseTracking(true);
    const QSizeF grootte = venster->size();
    // A window that stood on the screen before keeps its place there; in the scene it is at
    // the origin.
    m_proxy->setPos(0, 0);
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
    if (!m_volledig)
        Centreer();
}

void Schaalvenster::Centreer()
{
    // Centred on its screen, its top-left corner never above or left of it.
    if (const QScreen* scherm = screen()) {
        const QRect vak = scherm->availableGeometry();
        move(vak.x() + std::max(0, (vak.width() - width()) / 2),
             vak.y() + std::max(0, (vak.height() - height()) / 2));
    }
}

void Schaalvenster::ZetVolledigScherm(bool aan)
{
    m_volledig = aan;
    const QSizeF grootte = m_scene.sceneRect().size();
    if (aan) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Beside the board the screen shows the window's own face.
        setBackgroundBrush(m_proxy->widget() ? m_proxy->widget()->palette().color(QPalette::Window)
                                             : palette().color(QPalette::Window));
        // Without a window manager nothing would make the window as large as its screen.
        if (const QScreen* scherm = screen())
            setGeometry(scherm->geometry());
        showFullScreen();
        PasInScherm();
    } else {
        setBackgroundBrush(Qt::NoBrush);
        showNormal();
        resetTransform();
        scale(m_factor, m_factor);
        setFixedSize(static_cast<int>(std::ceil(grootte.width() * m_factor)),
                     static_cast<int>(std::ceil(grootte.height() * m_factor)));
        Centreer();
    }
}

void Schaalvenster::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    if (m_volledig)
        PasInScherm();
}

void Schaalvenster::PasInScherm()
{
    // The largest factor at which the whole window fits; the view centres the scene.
    const QSizeF grootte = m_scene.sceneRect().size();
    const QSize ruimte = viewport()->size();
    const double factor = std::min(ruimte.width() / grootte.width(), ruimte.height() / grootte.height());
    if (factor > 0) {
        resetTransform();
        scale(factor, factor);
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
