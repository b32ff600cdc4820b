// The option rules: the 13 boxes, what a change of one sets off, and the colours in use.
//
// A box set from code runs its own handler at once, but only when its state changes; the
// rules below rely on that to end their recursion, at most three handlers deep.
#include "trainer.h"

namespace tintavo {
namespace {

Optie TintOptie(Tint t)
{
    switch (t) {
    case Tint::Gewoon:
        return Optie::Gewone;
    case Tint::Donker:
        return Optie::Donkere;
    case Tint::Licht:
        return Optie::Lichte;
    }
    return Optie::Gewone;
}

bool IsFamilieOptie(Optie o)
{
    return static_cast<int>(o) < AantalFamilies;
}

} // namespace

void Trainer::ZetOptie(Optie o, bool aan)
{
    auto& vinkje = m_scherm.opties[static_cast<std::size_t>(o)];
    if (vinkje == aan)
        return; // a box set to the state it has runs nothing: this ends the rules' recursion
    vinkje = aan;
    CheckBoxClick(o);
}

void Trainer::CheckBoxClick(Optie o)
{
    if (o == Optie::Wit || o == Optie::Zwart) {
        ZetLuisterKleuren();
    } else if (IsFamilieOptie(o)) {
        // Any change of a family with shades ends the white-only fallback of the rules.
        m_t.DonkereUit = false;
        m_t.LichteUit = false;
        ZetLuisterKleuren();
    } else {
        KleurenCheckBoxControle();
        ZetLuisterKleuren();
    }
}

void Trainer::KleurenCheckBoxControle()
{
    // Each ZetOptie below may run that box's handler nested, which applies these rules again.
    bool familie = false;
    for (int f = 0; f < AantalFamilies; ++f)
        familie = familie || m_scherm.opties[static_cast<std::size_t>(f)];
    if (!familie) {
        ZetOptie(Optie::Wit, true);
        ZetOptie(Optie::Gewone, true);
        m_t.DonkereUit = true;
        m_t.LichteUit = true;
    }
    if (!Vinkje(Optie::Gewone) && !Vinkje(Optie::Donkere) && !Vinkje(Optie::Lichte))
        ZetOptie(Optie::Gewone, true);
    if (m_t.DonkereUit)
        ZetOptie(Optie::Donkere, false);
    if (m_t.LichteUit)
        ZetOptie(Optie::Lichte, false);
}

void Trainer::BeveiligKleurenToestand()
{
    // A second exercise before a return to listening or pointing keeps the adult's choice,
    // not the all-checked state the first exercise forced.
    if (m_t.OptiesBewaard)
        return;
    m_t.BewaardeOpties = m_scherm.opties;
    m_t.OptiesBewaard = true;
}

void Trainer::HerstelKleurenToestand()
{
    for (int i = 0; i < AantalOpties; ++i)
        ZetOptie(static_cast<Optie>(i), m_t.BewaardeOpties[static_cast<std::size_t>(i)]);
    m_t.OptiesBewaard = false;
}

void Trainer::AlleKleurenChecken()
{
    for (int i = 0; i < AantalOpties; ++i)
        ZetOptie(static_cast<Optie>(i), true);
}

bool Trainer::InGebruik(int kleurnummer) const
{
    const KleurInfo& k = KleurVan(kleurnummer);
    return Vinkje(FamilieOptie(k.familie)) && Vinkje(TintOptie(k.tint));
}

bool Trainer::EenKleurInGebruik() const
{
    for (int k = 1; k <= AantalKleuren; ++k)
        if (InGebruik(k))
            return true;
    return false;
}

} // namespace tintavo
