// The colour trainer's rules: the trainer state and every handler of the main window.
//
// How the pieces fit: the window TForm1 (trainer/ui) owns one Trainer and turns each Qt event
// into one call of a handler below, then renders scherm().  A handler reads and writes the
// trainer state (Toestand) and the screen model (Scherm) directly, as the one window of the
// original did, and may call other handlers nested: setting an option box from code runs that
// box's handler when its state changes (ZetOptie), and a click performed from code runs the
// button's handler even when the button is disabled.  Sound, mail and the message box go
// through the small interfaces of poorten.h; every random draw through the one Toeval.
//
// Glossary of the trainer state:
//   Leerproces       the learning mode: 1 Luisteren, 2 Aanwijzen, 3 Oefening 1, 4 Oefening 2
//                    (0 until the window is first activated)
//   VorigLeerproces  the mode of the mode button pressed last (0 before any)
//   GeluidAan        sound on
//   KleurNummer      the kleurnummer drawn last for a question; 9999 while a draw runs
//   GezochteKleur    the colour the child has to point at, GeenKleur once answered
//   KleurTabel       entry 0 GeenKleur, entries 1..26 the catalogue colours
//   WerkTabel, DoorElkaar   the deal of the exercises
//   VormTabel        the six shape kinds exercise 2 draws from
//   Posities         the 60 candidate places of exercise 2, a jittered 6 x 10 grid
//   ZelfdeKleur      the colour to be marked in exercise 2, on AantalZelfde tiles
//   AantalGoed       stars set since the board began or since the last wrong mark
#pragma once

#include "catalogus.h"
#include "poorten.h"
#include "scherm.h"
#include "toeval.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tintavo {

struct Positie {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool Bezet = false;
};

struct Toestand {
    std::int32_t Leerproces = 0;
    std::int32_t VorigLeerproces = 0;
    bool GeluidAan = false;

    std::int32_t KleurNummer = 0;
    Kleur GezochteKleur = 0;
    std::string KleurWav;
    std::string KleurNaam;

    bool DonkereUit = false;
    bool LichteUit = false;
    std::array<bool, AantalOpties> BewaardeOpties{};
    bool OptiesBewaard = false;

    std::array<Kleur, AantalKleuren + 1> KleurTabel{}; // 0..26
    std::array<Kleur, AantalKleuren + 1> WerkTabel{};  // 0..26
    std::array<Kleur, AantalKleuren + 1> DoorElkaar{}; // 1..26

    std::array<Vorm, 6> VormTabel{};                          // 0..5
    std::array<Positie, 61> Posities{};                       // 1..60
    std::array<Positie, AantalKleuren + 1> GekozenPosities{}; // 1..26
    std::array<bool, AantalKleuren> ZelfdeVlaggen{};          // 0..25: tile k + 1
    Kleur ZelfdeKleur = 0;
    std::int32_t AantalZelfde = 0;
    std::int32_t AantalGoed = 0;
    Kleur SterKleur = ZwartKleur;
};

// What the program needs from its maker, fixed when it is built.
struct Auteur {
    std::string adres; // AuteurAdres
    std::string naam;  // AuteurNaam
};

class Trainer {
public:
    // klok gives the seed for the generator when the window is first activated.
    Trainer(Toeval& toeval, Geluid& geluid, Post& post, Melding& melding, Auteur auteur,
            std::function<std::uint64_t()> klok);

    const Scherm& scherm() const { return m_scherm; }
    const Toestand& toestand() const { return m_t; }
    bool IsGeactiveerd() const { return m_geactiveerd; }

    // [SECTION] Start and stop
    void FormCreate();
    void FormActivate(); // its steps run once per window; later activations do nothing
    void BitBtn1Click(); // STOP
    void WisHelp();

    // Sets SterKleur to the star colour of a catalogue colour; other values leave it.
    void ZetSterKleur(Kleur kleur);

    // [SECTION] Colour options
    void MenuKnopKleurenClick();      // also the focus leaving the options panel
    void OptieGeklikt(Optie o);       // the user flips a box: new state, then its handler
    void ZetOptie(Optie o, bool aan); // code sets a box: its handler runs only on a change
    void CheckBoxClick(Optie o);      // the click handler of box o (CheckBoxWitClick ...)
    void KleurenCheckBoxControle();
    void BeveiligKleurenToestand();
    void HerstelKleurenToestand();
    void AlleKleurenChecken();
    bool InGebruik(int kleurnummer) const; // family box and shade box both checked
    bool EenKleurInGebruik() const;

    // [SECTION] Tile board
    void BasisVullingShapes();
    void ZetShapeXY(std::int32_t waarde);
    void ShapesOnzichtbaar();
    void ZetLuisterKleuren();
    void SchapeKadersWissen();
    void ShapeMouseMove(int tegel); // Shape1MouseMove .. Shape26MouseMove
    void FormMouseMove();           // over the bare window background

    // [SECTION] Naming and sound
    void NoemDeKleur(std::int32_t kleurnummer);
    void GeluidKleur(const std::string& wav);
    void MenuKnopGeluidClick();

    // [SECTION] Answer feedback and tile clicks
    void PlaatsGoed(std::int32_t x, std::int32_t y);
    void PlaatsFout(std::int32_t x, std::int32_t y);
    void ShapeMouseDown(int tegel); // Shape1MouseDown .. Shape26MouseDown, any mouse button

    // [SECTION] Modes
    void MenuKnopLuisterenClick();
    void MenuKnopAanwijzenClick();
    void KiesKnopClick();
    void WillekeurigeKleur();
    void MenuKnopOefening1Click();
    void HaalKleurenDoorElkaar();
    void MenuKnopOefening2Click();
    void MaakWillekeurigeshapes();
    void KiesWillekeurigePosities();
    void OKLeegmaken();
    void TestPunten();
    void ModusKnoppenStijl(Modus actief);
    void EscapeGedrukt(); // the first enabled mode button is clicked

    // [SECTION] Help pages
    void HelpClick();
    void HelpOKKnopClick();
    void HelpPaginaClick();
    void HelpPanneelClick();
    bool HelpOKKnopIsStandaard() const { return m_scherm.helpPanneelZichtbaar; }

    // [SECTION] Contact mail
    void Image1Click();
    void VerzendKnopClick();
    void AnnuleerKnopClick();
    void ZetEmailAdres(std::string tekst) { m_scherm.emailAdres = std::move(tekst); }
    void ZetEmailBericht(std::vector<std::string> regels) { m_scherm.emailBericht = std::move(regels); }

private:
    void Speel(const std::string& wav) { m_geluid.Speel(wav); }
    void VerzendFout();
    void Markeer(int tegel); // a tile pressed in exercise 2
    bool Vinkje(Optie o) const { return m_scherm.Aangevinkt(o); }

    Toeval& m_toeval;
    Geluid& m_geluid;
    Post& m_post;
    Melding& m_melding;
    Auteur m_auteur;
    std::function<std::uint64_t()> m_klok;

    Scherm m_scherm;
    Toestand m_t;
    bool m_geactiveerd = false;
    // Whether "Opties kleuren" was enabled when the contact panel opened; closing the panel
    // gives that back, so an adult cannot reopen the options in the middle of an exercise.
    bool m_kleurenBijOpenen = true;
};

} // namespace tintavo
