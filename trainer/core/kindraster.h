// Where "Wie speelt er?" places the children's buttons: each a square picture with the name
// beneath, in a grid that fills the area it has, the pictures as large as the number of
// children allows.  Pure arithmetic on whole pixels, the same for any scale the window is
// drawn at.
#pragma once

#include <vector>

namespace tintavo {

struct Rechthoek {
    int links = 0;
    int boven = 0;
    int breedte = 0;
    int hoogte = 0;
    int rechts() const { return links + breedte; }
    int onder() const { return boven + hoogte; }
};

// One child's button: the whole button, the square picture in it, and the box of the name
// beneath the picture.
struct Kindvak {
    Rechthoek knop;
    Rechthoek plaatje;
    Rechthoek naam;
};

// The space between two buttons.
inline constexpr int KindvakTussenruimte = 12;

// A button's size around a picture of `zijde` pixels: a margin all round, clear of the border, and a box for the
// name beneath as high as half the picture and 24 pixels more, so a long name still has lines
// enough at a readable size.
int KindvakBreedte(int zijde);
int KindvakHoogte(int zijde);

// `aantal` buttons in `gebied`: the number of columns that lets the largest picture fit, the
// rows filled from the left (the last one centred), the whole block centred.  Among column
// counts with the same picture, the one with the fewest rows.  Empty when `aantal` < 1 or not
// even a picture of one pixel fits.
std::vector<Kindvak> MaakKindraster(int aantal, Rechthoek gebied);

} // namespace tintavo
