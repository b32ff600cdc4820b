// One colour tile of the board (Shape1 .. Shape26): a filled figure of its kind inside its
// rectangle.  It reacts to a press of any mouse button over its whole rectangle, also where a
// circle leaves the background showing, and to every mouse move over it.  To assistive
// technology it is a button named after the colour it shows, which it can press as a mouse
// would (drukbaar.h).
#pragma once

#include "drukbaar.h"
#include "scherm.h"

#include <QWidget>

namespace tintavo {

class Vormtegel final : public QWidget, public Drukbaar {
    Q_OBJECT
public:
    Vormtegel(int nummer, QWidget* ouder);

    int Nummer() const { return m_nummer; }
    void Druk() override { Q_EMIT Ingedrukt(m_nummer); }

    // Takes colour, kind, pen, place and width of the tile; the height is always TegelHoogte.
    void ZetTegel(const Tegel& tegel);

    // The figure of `tegel` inside `vak`: inset by half the pen width, so the outline stays
    // inside; square kinds and the circle use the largest square centred in the inset box;
    // rounded corners follow an ellipse a quarter of the box's smaller side wide and high.
    static void Teken(QPainter& schilder, const QRectF& vak, const Tegel& tegel);

Q_SIGNALS:
    void Ingedrukt(int nummer);
    void Bewogen(int nummer);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int m_nummer;
    Tegel m_tegel;
};

} // namespace tintavo
