// Naming a colour in Titel2 and by its sound, and the verdict on an answer: a smiley and a
// sound, after which "?" asks for the next question.
#include "trainer.h"

namespace tintavo {

void Trainer::NoemDeKleur(std::int32_t kleurnummer)
{
    KleurenCheckBoxControle();
    if (kleurnummer >= 1 && kleurnummer <= AantalKleuren) {
        const KleurInfo& k = KleurVan(kleurnummer);
        m_t.KleurWav = std::string(k.wav);
        m_t.KleurNaam = std::string(k.naam);
    }
    m_scherm.titel2.tekst = m_t.KleurNaam;
    m_scherm.titel2.zichtbaar = true;
    GeluidKleur(m_t.KleurWav);
    SchapeKadersWissen();
}

void Trainer::GeluidKleur(const std::string& wav)
{
    if (m_t.GeluidAan)
        Speel(wav);
}

void Trainer::PlaatsGoed(std::int32_t x, std::int32_t y)
{
    if (m_scherm.kiesKnopZichtbaar)
        return; // no question pending
    // Exercise 2 asks no question: a right mark plays no sound and brings no "?" back.
    const bool vraag = m_t.Leerproces != Modus::Oefening2;
    m_scherm.goed.links = x + 11;
    m_scherm.goed.boven = y + 12;
    m_scherm.goed.zichtbaar = true;
    m_scherm.fout.zichtbaar = false;
    if (vraag && m_t.GeluidAan)
        Speel("Goed.wav");
    m_scherm.titel2.zichtbaar = false;
    if (vraag)
        m_scherm.kiesKnopZichtbaar = true;
    m_t.GezochteKleur = GeenKleur;
}

void Trainer::PlaatsFout(std::int32_t x, std::int32_t y)
{
    if (m_scherm.kiesKnopZichtbaar)
        return;
    const bool vraag = m_t.Leerproces != Modus::Oefening2;
    m_scherm.fout.links = x + 13;
    m_scherm.fout.boven = y + 12;
    m_scherm.fout.zichtbaar = true;
    m_scherm.goed.zichtbaar = false;
    if (m_t.GeluidAan)
        Speel("Fout.wav");
    m_scherm.titel2.zichtbaar = false;
    if (vraag)
        m_scherm.kiesKnopZichtbaar = true;
    m_t.GezochteKleur = GeenKleur;
}

} // namespace tintavo
