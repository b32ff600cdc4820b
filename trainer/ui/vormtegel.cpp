#include "vormtegel.h"

#include "qtkleur.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tintavo {

Vormtegel::Vormtegel(int nummer, QWidget* ouder) : QWidget(ouder), m_nummer(nummer)
{
    setObjectName(QStringLiteral("Shape%1").arg(nummer));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
}

void Vormtegel::ZetTegel(const Tegel& tegel)
{
    setGeometry(tegel.links, tegel.boven, tegel.breedte, TegelHoogte);
    const bool anders = tegel.vulling != m_tegel.vulling || tegel.vorm != m_tegel.vorm
                        || tegel.penKleur != m_tegel.penKleur || tegel.penBreedte != m_tegel.penBreedte
                        || tegel.breedte != m_tegel.breedte;
    m_tegel = tegel;
    if (anders)
        update();
    // Named after the colour it shows, which the exercises change.
    const int kleur = KleurnummerVanWaarde(tegel.vulling);
    const QString naam = kleur != 0 ? QString::fromUtf8(KleurVan(kleur).naam.data(),
                                                        static_cast<qsizetype>(KleurVan(kleur).naam.size()))
                                    : QString();
    if (accessibleName() != naam)
        setAccessibleName(naam);
}

void Vormtegel::Teken(QPainter& schilder, const QRectF& vak, const Tegel& tegel)
{
    const qreal pen = std::max(tegel.penBreedte, 0);
    QRectF binnen = vak.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const qreal kleinste = std::min(binnen.width(), binnen.height());
    const bool vierkant =
        tegel.vorm == Vorm::Vierkant || tegel.vorm == Vorm::AfgerondVierkant || tegel.vorm == Vorm::Cirkel;
    if (vierkant) {
        const QPointF midden = binnen.center();
        binnen = QRectF(midden.x() - kleinste / 2, midden.y() - kleinste / 2, kleinste, kleinste);
    }

    // The curved figures are drawn with the pen, centred on their outline.
    const auto metPen = [&] {
        schilder.setBrush(QtKleur(tegel.vulling));
        if (pen > 0)
            schilder.setPen(QPen(QtKleur(tegel.penKleur), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        else
            schilder.setPen(Qt::NoPen);
    };

    switch (tegel.vorm) {
    case Vorm::Rechthoek:
    case Vorm::Vierkant: {
        // The frame is the figure grown by half the pen, the face the figure shrunk by half
        // the pen.  Two filled rectangles draw that exactly at any scale, corners included,
        // where stroking the outline leaves each corner pixel partly uncovered; and they take
        // a fraction of the work, for a board of 26 of these on the first frame.
        if (pen > 0)
            schilder.fillRect(binnen.adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2), QtKleur(tegel.penKleur));
        const QRectF vlak = binnen.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        if (vlak.isValid())
            schilder.fillRect(vlak, QtKleur(tegel.vulling));
        break;
    }
    case Vorm::AfgerondeRechthoek:
    case Vorm::AfgerondVierkant:
        metPen();
        // The corner ellipse is kleinste / 4 wide and high, so its radii are half of that.
        schilder.drawRoundedRect(binnen, kleinste / 8, kleinste / 8);
        break;
    case Vorm::Ellips:
    case Vorm::Cirkel:
        metPen();
        schilder.drawEllipse(binnen);
        break;
    }
}

void Vormtegel::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    Teken(schilder, QRectF(rect()), m_tegel);
}

void Vormtegel::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    Q_EMIT Ingedrukt(m_nummer);
}

void Vormtegel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt delivers the second press of a double click as this event alone; it is a press too.
    mousePressEvent(e);
}

void Vormtegel::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    Q_EMIT Bewogen(m_nummer);
}

void Vormtegel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
}

} // namespace tintavo
