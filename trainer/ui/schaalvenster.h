// The trainer's window drawn smaller, for a screen on which it does not fit at scale 1.
//
// Qt draws every window at a factor of its own from 1 up (QT_SCALE_FACTOR, set before the
// application exists); below 1 it draws widgets wrongly, children at their unscaled places and
// cut off.  So a smaller factor is applied here: the window is shown in a graphics view whose
// transform scales every paint, so text, frames and SVG pictures are still drawn at the final
// device pixels, and every press, move and key reaches the window in its own logical pixels.
// The view is the top-level window the desktop sees; it borrows the window and gives it back
// when it goes.
//
// Full screen (the child lock) uses the same view: the window is then drawn at the largest
// factor at which it fits the screen, centred, and the rest of the screen is the window's own
// background colour.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace tintavo {

class Schaalvenster final : public QGraphicsView {
public:
    // `venster` is a top-level window that outlives this view; 0 < `factor` <= 1.
    Schaalvenster(QWidget* venster, double factor);
    ~Schaalvenster() override;

    // Shows the view over the whole screen, or again as a window at its own factor.
    void ZetVolledigScherm(bool aan);
    bool IsVolledigScherm() const { return m_volledig; }
    double Factor() const { return transform().m11(); }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void PasInScherm();
    void Centreer();

    QGraphicsScene m_scene;
    QGraphicsProxyWidget* m_proxy = nullptr;
    bool m_eersteKeerGetoond = true;
    double m_factor;
    bool m_volledig = false;
};

} // namespace tintavo
