// The tile board: the home colours and places of the 26 tiles, which of them show, their kind
// in each mode, and their frames.
#include "trainer.h"

#include <optional>

namespace tintavo {

void Trainer::BasisVullingShapes()
{
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.Shape(t).vulling = KleurVan(KleurnummerVanTegel(t)).waarde;
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.Shape(t).vorm = Vorm::Vierkant;
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.Shape(t).breedte = TegelBreedte;
    ZetShapeXY(0);
}

void Trainer::ZetShapeXY(std::int32_t waarde)
{
    if (waarde != 0)
        return;
    // Four home rows: white and black, then the normal, dark and light shades, 100 apart.
    auto zet = [this](int t, int x, int y) {
        m_scherm.Shape(t).links = x;
        m_scherm.Shape(t).boven = y;
    };
    zet(1, 420, 240);
    zet(2, 520, 240);
    for (int rij = 0; rij < 3; ++rij)
        for (int i = 0; i < 8; ++i)
            zet(3 + 8 * rij + i, 120 + 100 * i, 340 + 100 * rij);
}

void Trainer::ShapesOnzichtbaar()
{
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.Shape(t).zichtbaar = false;
}

void Trainer::ZetLuisterKleuren()
{
    ShapesOnzichtbaar();
    // May change boxes, whose handlers run this procedure again nested; the showing below
    // starts only afterwards, so it follows the boxes as they finally stand.
    KleurenCheckBoxControle();
    for (int t = 1; t <= AantalKleuren; ++t)
        if (InGebruik(KleurnummerVanTegel(t)))
            m_scherm.Shape(t).zichtbaar = true;

    std::optional<Vorm> vorm;
    switch (m_t.Leerproces) {
    case Modus::Luisteren:
    case Modus::Aanwijzen:
        vorm = Vorm::Rechthoek;
        break;
    case Modus::Oefening1:
        vorm = Vorm::Cirkel;
        break;
    case Modus::Geen:
    case Modus::Oefening2: // its kinds are drawn per board
        break;
    }
    if (vorm)
        for (int t = 1; t <= AantalKleuren; ++t)
            m_scherm.Shape(t).vorm = *vorm;
}

void Trainer::SchapeKadersWissen()
{
    for (int t = 1; t <= AantalKleuren; ++t) {
        m_scherm.Shape(t).penKleur = ZwartKleur;
        m_scherm.Shape(t).penBreedte = 1;
    }
}

} // namespace tintavo
