/*
 * Turns mouse input on a round picture into the signal Wissel, by one of two routes that the
 * callback m_vergrendeld picks afresh at each press and release. Unlocked, a left release inside
 * the widget is enough. Locked, a press starts m_houden and m_houdKlok, and either a tick or the
 * release completes the hold. Both routes end in Druk, which clears the hold before it emits.
 */
#include "kindwissel.h"

#include "kindplaatje.h"

#include <QMouseEvent>
#include <QPainter>

#include <chrono>

namespace tintavo {
namespace {

constexpr int Muis = 0; // the one pointer whose hold counts

Tijdstip Nu()
{
    using namespace std::chrono;
    return static_cast<Tijdstip>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

Kindwissel::Kindwissel(std::function<bool()> vergrendeld, QWidget* ouder)
    : QWidget(ouder), m_vergrendeld(std::move(vergrendeld)), m_klok(Nu)
{
    setObjectName(QStringLiteral("Kindwissel"));
    setCursor(Qt::PointingHandCursor);
    m_houdKlok.setInterval(30);
    connect(&m_houdKlok, &QTimer::timeout, this, &Kindwissel::Tik);
}

void Kindwissel::ZetKind(const QString& naam, const QString& plaatje)
{
    m_plaatje = plaatje;
    setAccessibleName(naam);
    update();
}

void Kindwissel::Druk()
{
    m_houden.Breek();
    m_houdKlok.stop();
    update();
    Q_EMIT Wissel();
}

void Kindwissel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
    p.setBrush(QColor(0xFF, 0xFB, 0xEE));
    const QRectF rand = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.drawEllipse(rand);
    TekenKindplaatje(p, rand.adjusted(8, 8, -8, -8), m_plaatje.toStdString());
    // How far a hold has come: an arc round the picture.
    if (const double vordering = m_houden.Vordering(m_klok()); vordering > 0) {
        p.setPen(QPen(QColor(0xC7, 0x15, 0x85), 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc thus starts at the top, and the minus sign makes it grow clockwise: a vordering of
        // 0.25 spans -1440, a quarter turn.
        p.drawArc(rand.adjusted(2, 2, -2, -2), 90 * 16, -static_cast<int>(vordering * 360 * 16));
    }
}

void Kindwissel::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton || !m_vergrendeld())
        return;
    m_houden.Druk(0, Muis, m_klok());
    m_houdKlok.start();
    update();
}

void Kindwissel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    if (!m_vergrendeld()) {
        // Qt sends the release to the widget that took the press, even when the pointer has moved
        // off it, so sliding away cancels the click.
        if (rect().contains(e->position().toPoint()))
            Druk();
        return;
    }
    // Ticks come about 30 ms apart, so a hold may come full between two of them; the release then
    // finishes it.
    const bool klaar = m_houden.Los(Muis, m_klok()).has_value();
    m_houdKlok.stop();
    update();
    if (klaar)
        Druk();
}

void Kindwissel::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    m_houden.Verlaat(Muis);
    m_houdKlok.stop();
    update();
}

void Kindwissel::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_houden.Breek();
    // A QTimer runs on while its widget is hidden, and a later tick could emit Wissel from there.
    m_houdKlok.stop();
}

void Kindwissel::Tik()
{
    if (m_houden.Tik(m_klok()))
        Druk();
    else
        update();
}

} // namespace tintavo
