/*
 * Draws an SVG picture and turns a left press and release over it into Geklikt. The press sets
 * m_ingedrukt; the release reads and clears it. Painting gets its renderer from Tekening, which
 * builds it once.
 */
#include "afbeelding.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace tintavo {

Afbeelding::Afbeelding(const QString& bron, Schaal schaal, QWidget* ouder)
    : QWidget(ouder), m_bron(bron), m_schaal(schaal)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

Afbeelding::~Afbeelding() = default;

QSvgRenderer& Afbeelding::Tekening()
{
    if (m_tekening == nullptr)
        m_tekening = std::make_unique<QSvgRenderer>(m_bron);
    return *m_tekening;
}

void Afbeelding::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // A picture that does nothing now (the loudspeakers while the contact panel is open) is
    // drawn faint, as a disabled button is.
    if (!isEnabled())
        schilder.setOpacity(0.35);
    QRectF doel(rect());
    QSvgRenderer& tekening = Tekening();
    const QSizeF eigen = tekening.viewBoxF().size();
    // An empty view box would mean dividing by zero, so it fills the widget instead.
    if (m_schaal == Schaal::Passend && eigen.width() > 0 && eigen.height() > 0) {
        // The smaller ratio fits both ways: 100 by 50 in a 31 by 40 widget gives 0.31, so 31 by
        // 15.5.
        const qreal factor = std::min(width() / eigen.width(), height() / eigen.height());
        doel = QRectF(0, 0, eigen.width() * factor, eigen.height() * factor);
    }
    tekening.render(&schilder, doel);
}

void Afbeelding::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton)
        m_ingedrukt = true;
}

// Qt sends this in place of a quick second press, which must set m_ingedrukt too.
void Afbeelding::mouseDoubleClickEvent(QMouseEvent* e)
{
    mousePressEvent(e);
}

void Afbeelding::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton || !m_ingedrukt)
        return;
    m_ingedrukt = false;
    if (rect().contains(e->position().toPoint()))
        Q_EMIT Geklikt();
}

void Afbeelding::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
}

} // namespace tintavo
