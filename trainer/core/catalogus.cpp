/*
 * Keeps the 26 colours in one constant table and answers questions about them by number, by colour
 * value and by home tile. A number indexes the table directly, a value is searched for, and a tile
 * goes through a second table that is computed from the first at compile time. Nothing here
 * changes while the program runs, so the functions may be called in any order and the references
 * they return stay valid.
 */
#include "catalogus.h"

#include "vertaling.h"

#include <cassert>

namespace tintavo {
namespace {

using enum Tint;
using F = Familie;
constexpr Kleur Z = ZwartKleur;
constexpr Kleur W = WitKleur;

// The names are Dutch, what the child learns; they are marked for the translators only so
// that the adult can read each one in their own language beneath it.
constexpr std::array<KleurInfo, AantalKleuren> kCatalogus{{
    {1, F::Wit, Gewoon, 0xFFFFFF, VERTAALBAAR("Kleur", "Wit"), "Wit.wav", 1, Z},
    {2, F::Zwart, Gewoon, 0x000000, VERTAALBAAR("Kleur", "Zwart"), "Zwart.wav", 2, W},
    {3, F::Grijs, Donker, 0x535353, VERTAALBAAR("Kleur", "Donker grijs"), "Donkergrijs.wav", 11, W},
    {4, F::Grijs, Gewoon, 0x808080, VERTAALBAAR("Kleur", "Grijs"), "Grijs.wav", 3, W},
    {5, F::Grijs, Licht, 0xDDDDDD, VERTAALBAAR("Kleur", "Licht grijs"), "Lichtgrijs.wav", 19, Z},
    {6, F::Rood, Donker, 0x0000B7, VERTAALBAAR("Kleur", "Donker rood"), "Donkerrood.wav", 12, W},
    {7, F::Rood, Gewoon, 0x2F2FFF, VERTAALBAAR("Kleur", "Rood"), "Rood.wav", 4, W},
    {8, F::Rood, Licht, 0xB3B3FF, VERTAALBAAR("Kleur", "Licht rood"), "Lichtrood.wav", 20, Z},
    {9, F::Groen, Donker, 0x004F00, VERTAALBAAR("Kleur", "Donker groen"), "Donkergroen.wav", 13, W},
    {10, F::Groen, Gewoon, 0x009F00, VERTAALBAAR("Kleur", "Groen"), "Groen.wav", 5, W},
    {11, F::Groen, Licht, 0x80FF80, VERTAALBAAR("Kleur", "Licht groen"), "Lichtgroen.wav", 21, Z},
    {12, F::Blauw, Donker, 0x7D3215, VERTAALBAAR("Kleur", "Donker blauw"), "Donkerblauw.wav", 14, W},
    {13, F::Blauw, Gewoon, 0xF25731, VERTAALBAAR("Kleur", "Blauw"), "Blauw.wav", 6, W},
    {14, F::Blauw, Licht, 0xFBC5B7, VERTAALBAAR("Kleur", "Licht blauw"), "Lichtblauw.wav", 22, Z},
    {15, F::Geel, Donker, 0x00DFDF, VERTAALBAAR("Kleur", "Donker geel"), "Donkergeel.wav", 15, Z},
    {16, F::Geel, Gewoon, 0x22FFFF, VERTAALBAAR("Kleur", "Geel"), "Geel.wav", 7, Z},
    {17, F::Geel, Licht, 0xC4FFFF, VERTAALBAAR("Kleur", "Licht geel"), "Lichtgeel.wav", 23, Z},
    {18, F::Bruin, Donker, 0x00254A, VERTAALBAAR("Kleur", "Donker bruin"), "Donkerbruin.wav", 16, W},
    {19, F::Bruin, Gewoon, 0x425488, VERTAALBAAR("Kleur", "Bruin"), "Bruin.wav", 8, W},
    {20, F::Bruin, Licht, 0x6B96C8, VERTAALBAAR("Kleur", "Licht bruin"), "Lichtbruin.wav", 24, Z},
    {21, F::Paars, Donker, 0x7B0670, VERTAALBAAR("Kleur", "Donker paars"), "Donkerpaars.wav", 17, W},
    {22, F::Paars, Gewoon, 0xA400A4, VERTAALBAAR("Kleur", "Paars"), "Paars.wav", 9, W},
    {23, F::Paars, Licht, 0xFEB8E9, VERTAALBAAR("Kleur", "Licht paars"), "Lichtpaars.wav", 25, Z},
    {24, F::Oranje, Donker, 0x0146D6, VERTAALBAAR("Kleur", "Donker oranje"), "Donkeroranje.wav", 18, W},
    {25, F::Oranje, Gewoon, 0x0166FA, VERTAALBAAR("Kleur", "Oranje"), "Oranje.wav", 10, Z},
    {26, F::Oranje, Licht, 0x17A8FF, VERTAALBAAR("Kleur", "Licht oranje"), "Lichtoranje.wav", 26, Z},
}};

// Turns the thuisTegel column round: Donker grijs, number 3, has home tile 11, so t[11] becomes 3.
// Each tile 1..26 must occur once in the table; a tile given twice keeps the later colour and
// leaves another tile at 0.
constexpr std::array<int, AantalKleuren + 1> MaakTegelNaarNummer()
{
    // One slot more than there are colours, so that a tile number is its own index; slot 0 stays
    // 0.
    std::array<int, AantalKleuren + 1> t{};
    for (const auto& k : kCatalogus)
        t[static_cast<std::size_t>(k.thuisTegel)] = k.nummer;
    return t;
}
constexpr auto kTegelNaarNummer = MaakTegelNaarNummer();

} // namespace

const std::array<KleurInfo, AantalKleuren>& Catalogus()
{
    return kCatalogus;
}

const KleurInfo& KleurVan(int kleurnummer)
{
    // The caller must keep to the range, since assert vanishes under NDEBUG; a 0 from
    // KleurnummerVanWaarde has to be caught before this call.
    assert(kleurnummer >= 1 && kleurnummer <= AantalKleuren);
    return kCatalogus[static_cast<std::size_t>(kleurnummer - 1)];
}

int KleurnummerVanWaarde(Kleur waarde)
{
    // Only an exact match counts: 0x2F2FFF gives 7, while GeenKleur matches no entry and gives 0.
    for (const auto& k : kCatalogus)
        if (k.waarde == waarde)
            return k.nummer;
    return 0;
}

int ThuisTegel(int kleurnummer)
{
    return KleurVan(kleurnummer).thuisTegel;
}

int KleurnummerVanTegel(int tegel)
{
    assert(tegel >= 1 && tegel <= AantalKleuren);
    return kTegelNaarNummer[static_cast<std::size_t>(tegel)];
}

std::optional<Kleur> SterKleurVoor(Kleur waarde)
{
    // The 0 for an unknown value ends here, before KleurVan. Black is itself the value 0 but has
    // number 2, so it does get a star, a white one.
    if (const int n = KleurnummerVanWaarde(waarde))
        return KleurVan(n).sterKleur;
    return std::nullopt;
}

} // namespace tintavo
