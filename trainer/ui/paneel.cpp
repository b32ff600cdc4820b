/*
 * Paints the frame from the outside in, shrinking one rectangle after each part drawn.
 */
#include "paneel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace tintavo {

Paneel::Paneel(const Rand& rand, QWidget* ouder) : QWidget(ouder), m_rand(rand)
{
    setAutoFillBackground(true);
}

void Paneel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect vak = rect();
    if (m_rand.enkeleLijn) {
        p.setPen(palette().color(QPalette::Shadow));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size.
        p.drawRect(vak.adjusted(0, 0, -1, -1));
        vak.adjust(1, 1, -1, -1);
    }
    const int breedte = m_rand.bevelBreedte;
    for (const Bevel bevel : {m_rand.buiten, m_rand.binnen}) {
        if (bevel == Bevel::Geen)
            continue;
        qDrawShadePanel(&p, vak, palette(), bevel == Bevel::Verlaagd, breedte);
        // With the line and bevels 2 wide, the inner bevel starts 3 pixels in.
        vak.adjust(breedte, breedte, -breedte, -breedte);
    }
}

} // namespace tintavo
