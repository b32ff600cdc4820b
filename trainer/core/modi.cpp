// The steps of the four modes: the styling of the mode buttons, the question of point mode and
// exercise 1, the deal of the exercises, and the boards, stars and marks of exercise 2.  The
// draws themselves are in trekkingen.cpp; the steps here write what was drawn.
#include "trainer.h"

#include "trekkingen.h"

#include <algorithm>

namespace tintavo {

void Trainer::ModusKnoppenStijl(Modus actief)
{
    for (Modus m : AlleModi) {
        ModusKnop& k = m_scherm.Knop(m);
        k.fontKleur = m == actief ? ActieveKnopKleur : ZwartKleur;
        k.fontPunten = m == actief ? 12 : 8;
    }
}

void Trainer::ZetSterKleur(Kleur kleur)
{
    if (const auto ster = SterKleurVoor(kleur))
        m_t.SterKleur = *ster;
}

// [SECTION] The question of point mode and exercise 1 --------------------------------------------

void Trainer::WillekeurigeKleur()
{
    m_t.KleurNummer = TrekKleurnummer(m_scherm.opties, m_toeval);
    m_t.GezochteKleur = KleurVan(m_t.KleurNummer).waarde;
}

// [SECTION] The deal of the exercises ------------------------------------------------------------

void Trainer::HaalKleurenDoorElkaar()
{
    AlleKleurenChecken();
    const auto deling = TrekDoorElkaar(m_t.KleurTabel, m_toeval);
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.Shape(t).vulling = deling[static_cast<std::size_t>(t - 1)];
}

// [SECTION] Exercise 2 ---------------------------------------------------------------------------

void Trainer::MaakWillekeurigeshapes()
{
    const auto vormen = TrekVormen(m_t.VormTabel, m_toeval);
    for (int t = 1; t <= AantalKleuren; ++t) {
        m_scherm.Shape(t).vorm = vormen[static_cast<std::size_t>(t - 1)].vorm;
        m_scherm.Shape(t).breedte = vormen[static_cast<std::size_t>(t - 1)].breedte;
    }
}

void Trainer::KiesWillekeurigePosities()
{
    const auto plaatsen = TrekPlaatsen(m_t.Posities, m_toeval);
    for (int t = 1; t <= AantalKleuren; ++t) {
        m_scherm.Shape(t).links = plaatsen[static_cast<std::size_t>(t - 1)].X;
        m_scherm.Shape(t).boven = plaatsen[static_cast<std::size_t>(t - 1)].Y;
    }
}

void Trainer::KiesZelfdeKleur()
{
    const ZelfdeKeuze keuze = TrekZelfdeKleur(m_t.KleurTabel, m_toeval);
    m_t.ZelfdeKleur = keuze.ZelfdeKleur;
    for (int t : keuze.tegels)
        m_scherm.Shape(t).vulling = m_t.ZelfdeKleur;
    // The dealt tile of ZelfdeKleur counts too, unless it was itself repainted.
    m_t.AantalZelfde = 0;
    for (int t = 1; t <= AantalKleuren; ++t)
        m_t.AantalZelfde += m_scherm.Shape(t).vulling == m_t.ZelfdeKleur ? 1 : 0;
}

void Trainer::OKLeegmaken()
{
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.OK(t).zichtbaar = false;
    m_t.AantalGoed = 0;
}

void Trainer::TestPunten()
{
    if (m_t.AantalGoed != m_t.AantalZelfde)
        return;
    if (!m_scherm.menuKnopGeenGeluid.zichtbaar)
        Speel("Goed.wav");
    // The next board starts at once, inside the click that finished this one.
    MenuKnopOefening2Click();
}

void Trainer::Markeer(int tegel)
{
    const Tegel& t = m_scherm.Shape(tegel);
    Ster& ster = m_scherm.OK(tegel);
    if (ster.zichtbaar)
        return;
    // Kept before TestPunten may deal the next board.
    Bewaar(Modus::Oefening2, m_t.ZelfdeKleur, t.vulling, t.vulling == m_t.ZelfdeKleur);
    if (t.vulling == m_t.ZelfdeKleur) {
        ZetSterKleur(t.vulling);
        ster.kleur = m_t.SterKleur;
        PlaatsGoed(t.links, t.boven);
        ster.links = t.links;
        ster.boven = t.boven;
        ster.zichtbaar = true;
        ++m_t.AantalGoed;
        TestPunten();
    } else {
        PlaatsFout(t.links, t.boven);
        OKLeegmaken();
    }
}

void Trainer::Bewaar(Modus modus, Kleur gevraagd, Kleur gekozen, bool goed)
{
    if (!m_antwoorden)
        return;
    const int nummer = KleurnummerVanWaarde(gevraagd);
    if (nummer == 0)
        return; // nothing was asked that the child could have answered
    m_antwoorden->Beantwoord({modus, nummer, KleurnummerVanWaarde(gekozen), goed});
}

} // namespace tintavo
