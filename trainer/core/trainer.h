// The colour trainer's rules: the handlers the window calls, and the steps they are made of.
//
// How the parts fit: the window TForm1 (trainer/ui) owns nothing but its controls; it is given
// one Trainer, turns each Qt event into one call of a handler below and then renders
// scherm().  A handler runs the steps of the rules in a fixed order, reading and writing the
// trainer state (toestand.h) and the screen model (scherm.h), and may run other handlers
// nested: an option box set from code runs that box's handler when its state changes
// (ZetOptie), and a click performed from code runs the button's handler even when the button
// is disabled (a finished exercise-2 board starts the next one, a contact message that went
// out closes its panel).  Sound, mail, the message box and the record of answers go through the
// small interfaces of poorten.h; every random draw is a pure function of the one Toeval
// (trekkingen.h).  What the record's rows mean to the adult is voortgang.h.
//
// Where the code lives: trainer.cpp holds the handlers, each a short list of steps; the steps
// live with their concern:
//   opties.cpp      the option boxes and their rules, the colours in use
//   bord.cpp        the tile board: home places, visibility, kinds and frames
//   noemen.cpp      naming a colour and its sound, the verdict on an answer
//   modi.cpp        the mode buttons, the question, the deal and the boards of exercise 2
//   trekkingen.cpp  the random draws, pure functions of the generator
//   help.cpp        which help page opens (the pages themselves: helpteksten.cpp)
//   contact.cpp     the two mails of the contact panel, and sending them
//   voortgang.cpp   the record of answers for the adult: overview, export, question weights
// Beside the Trainer, for the record and the adult's view of it:
//   voortgangantwoorden.cpp  the answers kept for the child who plays, and its question weights
//   voortgangbeheer.cpp      what the adult's view does: children, who plays, the switches
//   kinderen.cpp             the children and the rule for a name (tekens.cpp: counting and
//                            comparing text as the window does)
#pragma once

#include "catalogus.h"
#include "contact.h"
#include "poorten.h"
#include "scherm.h"
#include "toestand.h"
#include "toetsenbord.h"
#include "toeval.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tintavo {

class Trainer {
public:
    // klok gives the seed for the generator when the window is first activated.
    Trainer(Toeval& toeval, Geluid& geluid, Post& post, Melding& melding, Auteur auteur,
            std::function<std::uint64_t()> klok);

    // The record of answers; none (the default) keeps nothing and asks with the plain draw.
    // `antwoorden` must outlive the trainer or be set back to none first.
    void ZetAntwoorden(Antwoorden* antwoorden) { m_antwoorden = antwoorden; }

    const Scherm& scherm() const { return m_scherm; }
    const Toestand& toestand() const { return m_t; }
    bool IsGeactiveerd() const { return m_geactiveerd; }

    // ============================================================================================
    // Handlers: the window calls these, one per event, and renders scherm() afterwards.
    // ============================================================================================

    // Start and stop
    void FormCreate();
    void FormActivate(); // its steps run once per window; later activations do nothing
    void BitBtn1Click(); // STOP

    // Colour options
    void MenuKnopKleurenClick(); // also the focus leaving the options panel
    void OptieGeklikt(Optie o);  // the user flips a box: new state, then its handler

    // Tile board and tile clicks
    void ShapeMouseMove(int tegel); // Shape1MouseMove .. Shape26MouseMove
    void FormMouseMove();           // over the bare window background
    void ShapeMouseDown(int tegel); // Shape1MouseDown .. Shape26MouseDown, any mouse button

    // Sound
    void MenuKnopGeluidClick(); // both loudspeaker pictures

    // Modes; the mode buttons are bound through ModusKlikken below
    void MenuKnopLuisterenClick();
    void MenuKnopAanwijzenClick();
    void MenuKnopOefening1Click();
    void MenuKnopOefening2Click();
    void KiesKnopClick(); // "?"
    void EscapeGedrukt(); // the first enabled mode button is clicked

    // Keyboard play (toetsenspel.cpp): while no panel is open the arrows move the tile frame,
    // Space and Enter ask the question or press the framed tile; F1 opens the help page.
    bool ToetsenSpelen() const;
    void PijlGedrukt(Richting richting);
    void KiesToetsGedrukt(); // Space or Enter
    void F1Gedrukt();
    int ToetsTegel() const { return m_toetsTegel; } // the tile the keys are on; 0: none yet

    // Help pages
    void HelpClick();
    // The adult chose another language: the texts the rules composed and still show (a help
    // page, the contact panel's first texts) are composed again in it.
    void TaalGewisseld();
    void HelpOKKnopClick();
    void HelpPaginaClick();
    void HelpPanneelClick();
    bool HelpOKKnopIsStandaard() const { return m_scherm.helpPanneelZichtbaar; } // Enter clicks OK

    // Contact mail
    void Image1Click();
    void VerzendKnopClick();
    void AnnuleerKnopClick();
    void ZetEmailAdres(std::string tekst) { m_scherm.emailAdres = std::move(tekst); } // as typed
    void ZetEmailBericht(std::vector<std::string> regels) { m_scherm.emailBericht = std::move(regels); }

    // ============================================================================================
    // Steps of the rules.  The handlers above are made of these; they are public so that a
    // test can run one step alone.  The window never calls them.
    // ============================================================================================

    void WisHelp();                 // hides the options panel and the help panel
    void ZetSterKleur(Kleur kleur); // SterKleur for a catalogue colour; other values leave it

    // Colour options (opties.cpp)
    void ZetOptie(Optie o, bool aan); // code sets a box: its handler runs only on a change
    void CheckBoxClick(Optie o);      // the click handler of box o (CheckBoxWitClick ...)
    void KleurenCheckBoxControle();
    void BeveiligKleurenToestand();
    void HerstelKleurenToestand();
    void AlleKleurenChecken();
    bool InGebruik(int kleurnummer) const; // family box and shade box both checked
    bool EenKleurInGebruik() const;

    // Tile board (bord.cpp)
    void BasisVullingShapes();
    void ZetShapeXY(std::int32_t waarde);
    void ShapesOnzichtbaar();
    void ZetLuisterKleuren();
    void SchapeKadersWissen();

    // Naming, sound and the verdict on an answer (noemen.cpp)
    void NoemDeKleur(std::int32_t kleurnummer);
    void GeluidKleur(const std::string& wav);
    void PlaatsGoed(std::int32_t x, std::int32_t y);
    void PlaatsFout(std::int32_t x, std::int32_t y);

    // Modes (modi.cpp).  Each step that draws runs one draw of trekkingen.h and writes its
    // result into the state and the screen model.
    void ModusKnoppenStijl(Modus actief);
    void WillekeurigeKleur();        // KleurNummer and GezochteKleur: one question
    void HaalKleurenDoorElkaar();    // every box checked, the 26 colours dealt to the tiles
    void MaakWillekeurigeshapes();   // the tiles' kinds and widths
    void KiesWillekeurigePosities(); // the tiles' places, from Posities
    void KiesZelfdeKleur();          // ZelfdeKleur painted on more tiles; AantalZelfde
    void OKLeegmaken();
    void TestPunten();

private:
    void Speel(const std::string& wav) { m_geluid.Speel(wav); }
    bool Verzend(const Bericht& bericht); // false on any failure, also an exception
    void VerzendFout();                   // the error box; the panel stays open as it is
    void Markeer(int tegel);              // a tile pressed in exercise 2
    void Bewaar(Modus modus, Kleur gevraagd, Kleur gekozen, bool goed); // one answer, to the record
    bool Vinkje(Optie o) const { return m_scherm.Aangevinkt(o); }

    Toeval& m_toeval;
    Geluid& m_geluid;
    Post& m_post;
    Melding& m_melding;
    Auteur m_auteur;
    std::function<std::uint64_t()> m_klok;
    Antwoorden* m_antwoorden = nullptr;

    Scherm m_scherm;
    Toestand m_t;
    bool m_geactiveerd = false;
    // Whether "Opties kleuren" was enabled when the contact panel opened; closing the panel
    // gives that back, so an adult cannot reopen the options in the middle of an exercise.
    bool m_kleurenBijOpenen = true;
    // The help panel shows a page of help (true: the one of the options) rather than a sent
    // message; unset while it shows a message.
    std::optional<bool> m_helpPagina;
    // The tile the keyboard's frame is on: where the next arrow starts from.  The mouse moving
    // over a tile puts it there, and over the bare background lets go of it.
    int m_toetsTegel = 0;
};

// The handler of each mode button, in the order of the menu bar.  The window binds the buttons
// with it, and Escape clicks the first enabled one.
struct ModusKlik {
    Modus modus;
    void (Trainer::*klik)();
};
inline constexpr std::array<ModusKlik, 4> ModusKlikken{{
    {Modus::Luisteren, &Trainer::MenuKnopLuisterenClick},
    {Modus::Aanwijzen, &Trainer::MenuKnopAanwijzenClick},
    {Modus::Oefening1, &Trainer::MenuKnopOefening1Click},
    {Modus::Oefening2, &Trainer::MenuKnopOefening2Click},
}};

} // namespace tintavo
