#include "catalogus.h"

#include <cassert>

namespace tintavo {
namespace {

using enum Familie;
using enum Tint;

constexpr std::array<KleurInfo, AantalKleuren> kCatalogus{{
    {1, Wit, Gewoon, 0xFFFFFF, "Wit", "Wit.wav", 1, Zwart},
    {2, Familie::Zwart, Gewoon, 0x000000, "Zwart", "Zwart.wav", 2, Wit},
    {3, Grijs, Donker, 0x535353, "Donker grijs", "Donkergrijs.wav", 11, Wit},
    {4, Grijs, Gewoon, 0x808080, "Grijs", "Grijs.wav", 3, Wit},
    {5, Grijs, Licht, 0xDDDDDD, "Licht grijs", "Lichtgrijs.wav", 19, Zwart},
    {6, Rood, Donker, 0x0000B7, "Donker rood", "Donkerrood.wav", 12, Wit},
    {7, Rood, Gewoon, 0x2F2FFF, "Rood", "Rood.wav", 4, Wit},
    {8, Rood, Licht, 0xB3B3FF, "Licht rood", "Lichtrood.wav", 20, Zwart},
    {9, Groen, Donker, 0x004F00, "Donker groen", "Donkergroen.wav", 13, Wit},
    {10, Groen, Gewoon, 0x009F00, "Groen", "Groen.wav", 5, Wit},
    {11, Groen, Licht, 0x80FF80, "Licht groen", "Lichtgroen.wav", 21, Zwart},
    {12, Blauw, Donker, 0x7D3215, "Donker blauw", "Donkerblauw.wav", 14, Wit},
    {13, Blauw, Gewoon, 0xF25731, "Blauw", "Blauw.wav", 6, Wit},
    {14, Blauw, Licht, 0xFBC5B7, "Licht blauw", "Lichtblauw.wav", 22, Zwart},
    {15, Geel, Donker, 0x00DFDF, "Donker geel", "Donkergeel.wav", 15, Zwart},
    {16, Geel, Gewoon, 0x22FFFF, "Geel", "Geel.wav", 7, Zwart},
    {17, Geel, Licht, 0xC4FFFF, "Licht geel", "Lichtgeel.wav", 23, Zwart},
    {18, Bruin, Donker, 0x00254A, "Donker bruin", "Donkerbruin.wav", 16, Wit},
    {19, Bruin, Gewoon, 0x425488, "Bruin", "Bruin.wav", 8, Wit},
    {20, Bruin, Licht, 0x6B96C8, "Licht bruin", "Lichtbruin.wav", 24, Zwart},
    {21, Paars, Donker, 0x7B0670, "Donker paars", "Donkerpaars.wav", 17, Wit},
    {22, Paars, Gewoon, 0xA400A4, "Paars", "Paars.wav", 9, Wit},
    {23, Paars, Licht, 0xFEB8E9, "Licht paars", "Lichtpaars.wav", 25, Zwart},
    {24, Oranje, Donker, 0x0146D6, "Donker oranje", "Donkeroranje.wav", 18, Wit},
    {25, Oranje, Gewoon, 0x0166FA, "Oranje", "Oranje.wav", 10, Zwart},
    {26, Oranje, Licht, 0x17A8FF, "Licht oranje", "Lichtoranje.wav", 26, Zwart},
}};

constexpr std::array<int, AantalKleuren + 1> MaakTegelNaarNummer()
{
    std::array<int, AantalKleuren + 1> t{};
    for (const auto& k : kCatalogus)
        t[static_cast<std::size_t>(k.thuisTegel)] = k.nummer;
    return t;
}
constexpr auto kTegelNaarNummer = MaakTegelNaarNummer();

} // namespace

const std::array<KleurInfo, AantalKleuren>& Catalogus() { return kCatalogus; }

const KleurInfo& KleurVan(int kleurnummer)
{
    assert(kleurnummer >= 1 && kleurnummer <= AantalKleuren);
    return kCatalogus[static_cast<std::size_t>(kleurnummer - 1)];
}

int KleurnummerVanWaarde(Kleur waarde)
{
    for (const auto& k : kCatalogus)
        if (k.waarde == waarde)
            return k.nummer;
    return 0;
}

int ThuisTegel(int kleurnummer) { return KleurVan(kleurnummer).thuisTegel; }

int KleurnummerVanTegel(int tegel)
{
    assert(tegel >= 1 && tegel <= AantalKleuren);
    return kTegelNaarNummer[static_cast<std::size_t>(tegel)];
}

std::optional<Kleur> SterKleurVoor(Kleur waarde)
{
    if (const int n = KleurnummerVanWaarde(waarde))
        return KleurVan(n).sterKleur;
    return std::nullopt;
}

} // namespace tintavo
