// The random draws; their contracts and draw orders are in trekkingen.h.
#include "trekkingen.h"

#include <algorithm>
#include <stdexcept>

namespace tintavo {

PositieTabel TrekPosities(Toeval& toeval)
{
    PositieTabel Posities{};
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 10; ++c) {
            // Place numbers run from 1 to 60, so entry 0 keeps its default. For r = 2 and c = 3
            // this is place 13, with X in 261..275 and Y in 241..255.
            Positie& p = Posities[static_cast<std::size_t>(10 * (r - 1) + c)];
            // X and Y are drawn in separate statements, which fixes the order of the two draws. As
            // arguments of one function call their order would be unspecified.
            p.X = 85 * c + 20 - toeval.Random(15);
            p.Y = 85 * r + 85 - toeval.Random(15);
        }
    }
    return Posities;
}

// Entry 0 of KleurTabel is never read. If one of the entries 1..26 were GeenKleur there would be
// too few colours to deal, and the redraw for the last slot would never end.
std::array<Kleur, AantalKleuren> TrekDoorElkaar(const std::array<Kleur, AantalKleuren + 1>& KleurTabel,
                                                Toeval& toeval)
{
    std::array<Kleur, AantalKleuren + 1> WerkTabel = KleurTabel; // a dealt colour becomes GeenKleur
    std::array<Kleur, AantalKleuren + 1> DoorElkaar{};           // 1..26
    for (int i = 1; i <= AantalKleuren; ++i) {
        int k = 0;
        // At slot i there are 27 - i colours left, so the loop can always hit one. The first slot
        // needs one draw, while the last finds its single colour after 26 draws on average.
        do {
            k = toeval.Random(26) + 1;
        } while (WerkTabel[static_cast<std::size_t>(k)] == GeenKleur);
        DoorElkaar[static_cast<std::size_t>(i)] = WerkTabel[static_cast<std::size_t>(k)];
        WerkTabel[static_cast<std::size_t>(k)] = GeenKleur;
    }
    std::array<Kleur, AantalKleuren> deling{};
    // Shifts the 1-based slots to the 0-based result, so slot 1 lands in entry 0.
    std::copy(DoorElkaar.begin() + 1, DoorElkaar.end(), deling.begin());
    return deling;
}

std::array<TegelVorm, AantalKleuren> TrekVormen(const std::array<Vorm, 6>& VormTabel, Toeval& toeval)
{
    std::array<TegelVorm, AantalKleuren> vormen{};
    for (TegelVorm& v : vormen)
        v.vorm = VormTabel[static_cast<std::size_t>(toeval.Random(6))];
    // This has to stay a second loop. Drawing the kind and width of a tile together would use the
    // same number of draws but give other boards for the same seed.
    for (TegelVorm& v : vormen)
        v.breedte = toeval.Random(25) + 41;
    return vormen;
}

std::array<Positie, AantalKleuren> TrekPlaatsen(PositieTabel Posities, Toeval& toeval)
{
    // The table passed in may carry marks from an earlier use, and those would shrink the choice.
    // With all 60 places free and at most 25 taken before a draw, the loop below always has a
    // place left to find.
    for (int p = 1; p <= 60; ++p)
        Posities[static_cast<std::size_t>(p)].Bezet = false;
    std::array<Positie, AantalKleuren + 1> GekozenPosities{}; // 1..26
    for (int j = 1; j <= AantalKleuren; ++j) {
        int p = 0;
        do {
            p = toeval.Random(60) + 1;
        } while (Posities[static_cast<std::size_t>(p)].Bezet);
        Positie& plaats = Posities[static_cast<std::size_t>(p)];
        // Only the coordinates are taken over and Bezet is written as false, so the mark set on
        // the working copy does not reach the result.
        GekozenPosities[static_cast<std::size_t>(j)] = {plaats.X, plaats.Y, false};
        plaats.Bezet = true;
    }
    std::array<Positie, AantalKleuren> plaatsen{};
    std::copy(GekozenPosities.begin() + 1, GekozenPosities.end(), plaatsen.begin());
    return plaatsen;
}

ZelfdeKeuze TrekZelfdeKleur(const std::array<Kleur, AantalKleuren + 1>& KleurTabel, Toeval& toeval)
{
    ZelfdeKeuze keuze;
    keuze.ZelfdeKleur = KleurTabel[static_cast<std::size_t>(toeval.Random(26) + 1)];
    const int n = toeval.Random(5) + 2;
    std::array<bool, AantalKleuren> ZelfdeVlaggen{}; // 0..25: tile k + 1
    // Counts from 1, so n - 1 tiles get flagged: one for n = 2, five for n = 6. The counter moves
    // only on a new flag, so a repeated tile costs a draw but no place in the count.
    for (int i = 1; i < n;) {
        bool& vlag = ZelfdeVlaggen[static_cast<std::size_t>(toeval.Random(26))];
        if (!vlag) {
            vlag = true;
            ++i;
        }
    }
    // Reading the flags from low to high gives the ascending list, whatever order the tiles were
    // drawn in. Tile t has its flag at t - 1.
    for (int t = 1; t <= AantalKleuren; ++t)
        if (ZelfdeVlaggen[static_cast<std::size_t>(t - 1)])
            keuze.tegels.push_back(t);
    return keuze;
}

int TrekKleurnummer(const OptieVinkjes& opties, Toeval& toeval)
{
    auto aan = [&opties](Optie o) { return opties[static_cast<std::size_t>(o)]; };
    bool eenGewone = false;
    // Relies on the family boxes being the first AantalFamilies values of Optie, since f is cast
    // straight to one.
    for (int f = 0; f < AantalFamilies; ++f)
        eenGewone = eenGewone || aan(static_cast<Optie>(f));
    // Without this the attempts below would never end.
    if (!aan(Optie::Donkere) && !aan(Optie::Lichte) && !(aan(Optie::Gewone) && eenGewone))
        throw std::invalid_argument("TrekKleurnummer: no colour can be drawn with these boxes");

    // A break below leaves only the switch, so an unchecked box leads to a whole new attempt,
    // including a new draw of the shade.
    for (;;) {
        switch (toeval.Random(3)) {
        case 0:
            if (aan(Optie::Donkere))
                return 3 * (toeval.Random(8) + 1);
            break;
        case 1:
            if (aan(Optie::Gewone)) {
                const int k = toeval.Random(10);
                if (k == 0) {
                    if (aan(Optie::Wit))
                        return 1;
                } else if (k == 1) {
                    if (aan(Optie::Zwart))
                        return 2;
                } else {
                    // k = 2 gives f = 1 and number 4, k = 9 gives f = 8 and number 25. The Familie
                    // value is f + 1, thus k itself.
                    const int f = k - 1; // 1 Grijs .. 8 Oranje
                    if (aan(FamilieOptie(static_cast<Familie>(f + 1))))
                        return 3 * f + 1;
                }
            }
            break;
        default:
            if (aan(Optie::Lichte))
                return 3 * (toeval.Random(8) + 1) + 2;
            break;
        }
    }
}

int TrekGewogenKleurnummer(const std::array<bool, AantalKleuren + 1>& inGebruik,
                           const std::array<int, AantalKleuren + 1>& gewichten, Toeval& toeval)
{
    int totaal = 0;
    for (int k = 1; k <= AantalKleuren; ++k)
        if (inGebruik[static_cast<std::size_t>(k)])
            totaal += std::max(0, gewichten[static_cast<std::size_t>(k)]);
    if (totaal <= 0)
        throw std::invalid_argument("TrekGewogenKleurnummer: no colour with a weight is in use");
    // With weights 8, 30 and 8 for colours 1, 3 and 4 the total is 46. A draw of 20 becomes 12
    // after colour 1 and -18 after colour 3, so colour 3 is returned.
    int r = toeval.Random(totaal);
    for (int k = 1; k <= AantalKleuren; ++k) {
        if (!inGebruik[static_cast<std::size_t>(k)])
            continue;
        // Must skip and clamp exactly as the sum above did. Only then does a draw below the total
        // always go negative before the loop ends.
        r -= std::max(0, gewichten[static_cast<std::size_t>(k)]);
        if (r < 0)
            return k;
    }
    throw std::logic_error("TrekGewogenKleurnummer: the draw lies beyond the total");
}

} // namespace tintavo
