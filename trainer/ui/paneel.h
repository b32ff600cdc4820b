// A panel of the window (the options, help and contact panels): filled with its own colour
// (QPalette::Window) and framed, from the outside in, by an optional single-line border, an
// outer bevel and an inner bevel.  A raised bevel is light on its top and left edges and dark
// on its bottom and right edges; a lowered one the other way round.  The frame is drawn over
// the panel's own rectangle: child controls are placed from its top-left corner, as any widget's.
#pragma once

#include <QWidget>

namespace tintavo {

class Paneel final : public QWidget {
public:
    enum class Bevel { Geen, Verhoogd, Verlaagd };

    struct Rand {
        bool enkeleLijn = false; // a line of QPalette::Shadow, outermost
        Bevel buiten = Bevel::Geen;
        Bevel binnen = Bevel::Geen;
        int bevelBreedte = 1; // of each bevel, in pixels
    };

    Paneel(const Rand& rand, QWidget* ouder);

    const Rand& rand() const { return m_rand; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Rand m_rand;
};

} // namespace tintavo
