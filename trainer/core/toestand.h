// The trainer state: what the rules remember between two handlers, besides the screen model.
//
// Glossary of the trainer state:
//   Leerproces       the learning mode (Modus): 1 Luisteren, 2 Aanwijzen, 3 Oefening 1,
//                    4 Oefening 2; Geen (0) until the window is first activated
//   VorigLeerproces  the mode of the mode button pressed last (Geen before any)
//   GeluidAan        sound on
//   KleurNummer      the kleurnummer drawn last for a question
//   GezochteKleur    the colour the child has to point at, GeenKleur once answered
//   KleurWav, KleurNaam     the sound file and name of the colour named last
//   DonkereUit, LichteUit   the white-only fallback of the option rules keeps these shades off
//   BewaardeOpties   the adult's option boxes, kept while an exercise checks them all
//   KleurTabel       entry 0 GeenKleur, entries 1..26 the catalogue colours
//   VormTabel        the six shape kinds exercise 2 draws from
//   Posities         the 60 candidate places of exercise 2, a jittered 6 x 10 grid
//   ZelfdeKleur      the colour to be marked in exercise 2, on AantalZelfde tiles
//   AantalGoed       stars set since the board began or since the last wrong mark
//   SterKleur        the colour of the next star: black or white, for contrast with its tile
//
// The tables a draw works in while it runs (WerkTabel, DoorElkaar, GekozenPosities,
// ZelfdeVlaggen) are not state: they live inside the draws of trekkingen.h.
#pragma once

#include "catalogus.h"
#include "scherm.h"

#include <array>
#include <cstdint>
#include <string>

namespace tintavo {

// A tile place of exercise 2.  Bezet marks a place taken while the places of a board are drawn;
// the draw does that in its own copy, so in the trainer state every place stays free.
struct Positie {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool Bezet = false;
};

using PositieTabel = std::array<Positie, 61>;        // 1..60, entry 0 unused
using OptieVinkjes = std::array<bool, AantalOpties>; // the 13 boxes, in Optie order

struct Toestand {
    Modus Leerproces = Modus::Geen;
    Modus VorigLeerproces = Modus::Geen;
    bool GeluidAan = false;

    std::int32_t KleurNummer = 0;
    Kleur GezochteKleur = 0;
    std::string KleurWav;
    std::string KleurNaam;

    bool DonkereUit = false;
    bool LichteUit = false;
    OptieVinkjes BewaardeOpties{};
    bool OptiesBewaard = false;

    std::array<Kleur, AantalKleuren + 1> KleurTabel{}; // 0..26
    std::array<Vorm, 6> VormTabel{};                   // 0..5
    PositieTabel Posities{};
    Kleur ZelfdeKleur = 0;
    std::int32_t AantalZelfde = 0;
    std::int32_t AantalGoed = 0;
    Kleur SterKleur = ZwartKleur;
};

} // namespace tintavo
