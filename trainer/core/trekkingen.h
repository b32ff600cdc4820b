// The random draws of the trainer, each a pure function of the one generator.
//
// A draw takes the generator and what it draws from, and returns what it drew; it touches no
// trainer state and no screen.  The order of the calls of Random below is part of each
// contract: one seed must give one course of play, so a draw may not change its order, add a
// call or skip one.  The trainer's steps of the same name write the results into the screen
// model (trainer.h).  Random(n) is a whole number 0 .. n - 1 (toeval.h).
#pragma once

#include "catalogus.h"
#include "scherm.h"
#include "toestand.h"
#include "toeval.h"

#include <array>
#include <vector>

namespace tintavo {

// The 60 candidate places of exercise 2, drawn once at start-up: 120 draws.  Row by row
// (r = 1..6), in each row column by column (c = 1..10), X := 85c + 20 - Random(15) and then
// Y := 85r + 85 - Random(15), for place 10(r - 1) + c.  No place is Bezet.
PositieTabel TrekPosities(Toeval& toeval);

// The deal of the exercises (HaalKleurenDoorElkaar): the colours for Shape1 .. Shape26, in
// that order (entry 0 is Shape1).  For slot i = 1..26 in turn: k := Random(26) + 1, drawn
// again while colour k is dealt already; slot i gets colour k.  Every order of the 26 colours
// is equally likely; about 100 draws in all.  KleurTabel holds 26 different colours in 1..26.
std::array<Kleur, AantalKleuren> TrekDoorElkaar(const std::array<Kleur, AantalKleuren + 1>& KleurTabel,
                                                Toeval& toeval);

// The tile shapes of an exercise-2 board (MaakWillekeurigeshapes), for Shape1 .. Shape26 (entry
// 0 is Shape1): first 26 draws of the kinds, vorm := VormTabel[Random(6)] per tile in order,
// then 26 draws of the widths, breedte := Random(25) + 41 (41..65) per tile in order.
struct TegelVorm {
    Vorm vorm = Vorm::Vierkant;
    int breedte = TegelBreedte;
};
std::array<TegelVorm, AantalKleuren> TrekVormen(const std::array<Vorm, 6>& VormTabel, Toeval& toeval);

// The places of an exercise-2 board (KiesWillekeurigePosities), for Shape1 .. Shape26 (entry 0
// is Shape1).  Works on its own copy of Posities: clears Bezet of all 60 places; then for tile
// j = 1..26 in turn, p := Random(60) + 1, drawn again while place p is Bezet; tile j gets X and
// Y of place p, which is Bezet from then on.  The returned places have Bezet false.
std::array<Positie, AantalKleuren> TrekPlaatsen(PositieTabel Posities, Toeval& toeval);

// The colour to be marked on an exercise-2 board and the tiles repainted in it: ZelfdeKleur :=
// KleurTabel[Random(26) + 1]; n := Random(5) + 2 (2..6); then, until n - 1 different tiles
// are flagged, k := Random(26) + 1 flags tile k (a flagged tile drawn again is drawn anew).
struct ZelfdeKeuze {
    Kleur ZelfdeKleur = GeenKleur;
    std::vector<int> tegels; // the flagged tiles, 1..26 in ascending order, 1 to 5 of them
};
ZelfdeKeuze TrekZelfdeKleur(const std::array<Kleur, AantalKleuren + 1>& KleurTabel, Toeval& toeval);

// One question of point mode and exercise 1 (WillekeurigeKleur): a kleurnummer whose shade box
// is checked.  Attempts until one succeeds; an attempt draws the shade s := Random(3) and,
// only when that shade's box is checked, the colour:
//   s = 0 dark:   k := Random(8), kleurnummer 3(k + 1)
//   s = 1 normal: k := Random(10); k = 0 Wit and k = 1 Zwart when their box is checked,
//                 k = 2..9 family f = k - 1 when its box is checked: kleurnummer 3f + 1
//   s = 2 light:  k := Random(8), kleurnummer 3(k + 1) + 2
// The family boxes of the dark and light colours are not looked at: the caller draws again
// for a colour whose family is unchecked (KiesKnopClick).  Throws std::invalid_argument, before
// any draw, for boxes where no attempt can succeed.
int TrekKleurnummer(const OptieVinkjes& opties, Toeval& toeval);

// One question when missed colours come back more often: one draw r := Random(total), with
// total the sum of the weights of the colours in use (inGebruik[k] for kleurnummer k =
// 1..26); the colour is the first k in kleurnummer order whose running sum of weights exceeds
// r.  A colour with weight 0 or less is never asked.  Throws std::invalid_argument, before any
// draw, when the total is 0.
int TrekGewogenKleurnummer(const std::array<bool, AantalKleuren + 1>& inGebruik,
                           const std::array<int, AantalKleuren + 1>& gewichten, Toeval& toeval);

} // namespace tintavo
