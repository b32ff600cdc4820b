/*
 * Lays out a centred grid of picture buttons in a given rectangle. For each column count a binary
 * search finds the largest picture side whose buttons still fit, and the best side then fixes
 * every position. The search and the placement take their sizes from the same helper functions, so
 * a change to a margin or name height reaches both.
 */
#include "kindraster.h"

#include <algorithm>

namespace tintavo {
namespace {

int Marge(int zijde)
{
    return zijde / 10 + 6;
}

int Naamhoogte(int zijde)
{
    return zijde / 2 + 24;
}

// Whether `kolommen` x `rijen` buttons around pictures of `zijde` fit in `gebied`.
bool Past(int zijde, int kolommen, int rijen, const Rechthoek& gebied)
{
    return kolommen * KindvakBreedte(zijde) + (kolommen - 1) * KindvakTussenruimte <= gebied.breedte
           && rijen * KindvakHoogte(zijde) + (rijen - 1) * KindvakTussenruimte <= gebied.hoogte;
}

} // namespace

int KindvakBreedte(int zijde)
{
    // Side 100 gives a margin of 100 / 10 + 6 = 16, so a width of 132.
    return zijde + 2 * Marge(zijde);
}

int KindvakHoogte(int zijde)
{
    return zijde + Naamhoogte(zijde) + 2 * Marge(zijde);
}

std::vector<Kindvak> MaakKindraster(int aantal, Rechthoek gebied)
{
    if (aantal < 1)
        return {};
    int besteZijde = 0;
    int besteKolommen = 0;
    for (int kolommen = 1; kolommen <= aantal; ++kolommen) {
        // Rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        const int rijen = (aantal + kolommen - 1) / kolommen;
        // The sizes only grow with the picture, so the largest that fits is found by halving.
        int laag = 0;
        // One past the longer edge can never fit, as a button is wider than its picture; laag
        // stays at the largest side known to fit, or 0.
        int hoog = std::max(gebied.breedte, gebied.hoogte) + 1;
        while (hoog - laag > 1) {
            const int midden = laag + (hoog - laag) / 2;
            (Past(midden, kolommen, rijen, gebied) ? laag : hoog) = midden;
        }
        // On a tie the later, larger column count wins, which never needs more rows.
        if (laag > 0 && laag >= besteZijde) {
            besteZijde = laag;
            besteKolommen = kolommen;
        }
    }
    if (besteZijde < 1)
        return {};
    const int zijde = besteZijde;
    const int kolommen = besteKolommen;
    const int rijen = (aantal + kolommen - 1) / kolommen;
    const int breedte = KindvakBreedte(zijde);
    const int hoogte = KindvakHoogte(zijde);
    const int marge = Marge(zijde);
    const int boven =
        gebied.boven + (gebied.hoogte - (rijen * hoogte + (rijen - 1) * KindvakTussenruimte)) / 2;
    std::vector<Kindvak> vakken;
    for (int i = 0; i < aantal; ++i) {
        const int rij = i / kolommen;
        // The last row may be short: 7 children in 3 columns leave 7 - 6 = 1, centred by itself.
        const int inRij = std::min(kolommen, aantal - rij * kolommen);
        const int links =
            gebied.links + (gebied.breedte - (inRij * breedte + (inRij - 1) * KindvakTussenruimte)) / 2;
        Kindvak vak;
        vak.knop = {links + (i % kolommen) * (breedte + KindvakTussenruimte),
                    boven + rij * (hoogte + KindvakTussenruimte), breedte, hoogte};
        vak.plaatje = {vak.knop.links + marge, vak.knop.boven + marge, zijde, zijde};
        // The name box runs half a margin into the bottom margin, so it stays inside the button.
        vak.naam = {vak.knop.links + marge, vak.plaatje.onder(), breedte - 2 * marge,
                    Naamhoogte(zijde) + marge / 2};
        vakken.push_back(vak);
    }
    return vakken;
}

} // namespace tintavo
