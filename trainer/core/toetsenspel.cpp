// The Trainer's key handlers: playing with the keyboard alone.
#include "trainer.h"

namespace tintavo {

bool Trainer::ToetsenSpelen() const
{
    return !m_scherm.kleurenkeuzePaneelZichtbaar && !m_scherm.helpPanneelZichtbaar
           && !m_scherm.emailPaneelZichtbaar;
}

void Trainer::PijlGedrukt(Richting richting)
{
    if (!ToetsenSpelen())
        return;
    const int van = m_toetsTegel;
    const bool vanZichtbaar = van != 0 && m_scherm.Shape(van).zichtbaar;
    // The first press, and the first after the frame's tile was hidden, starts at the centre.
    int naar = vanZichtbaar ? BuurTegel(m_scherm, van, richting) : TegelBijMidden(m_scherm);
    if (naar == 0 && vanZichtbaar)
        naar = van; // nothing lies that way: the frame stays, shown again if naming cleared it
    if (naar == 0)
        return;
    if (van != 0 && van != naar) {
        Tegel& oud = m_scherm.Shape(van);
        oud.penKleur = ZwartKleur;
        oud.penBreedte = 1;
    }
    Tegel& nieuw = m_scherm.Shape(naar);
    nieuw.penKleur = Fuchsia;
    nieuw.penBreedte = 5;
    m_toetsTegel = naar;
}

void Trainer::KiesToetsGedrukt()
{
    if (!ToetsenSpelen())
        return;
    const bool vraagModus = m_t.Leerproces == Modus::Aanwijzen || m_t.Leerproces == Modus::Oefening1;
    if (vraagModus && m_scherm.kiesKnopZichtbaar) {
        KiesKnopClick();
        return;
    }
    if (m_toetsTegel != 0 && m_scherm.Shape(m_toetsTegel).zichtbaar)
        ShapeMouseDown(m_toetsTegel);
}

void Trainer::F1Gedrukt()
{
    // As the help button: not while it is disabled (the contact panel is open).
    if (m_scherm.helpIngeschakeld)
        HelpClick();
}

} // namespace tintavo
