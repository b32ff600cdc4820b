// De kleurencatalogus: de 26 kleuren die Tintavo kent.
//
// Glossary of the colour vocabulary used throughout the trainer:
//   kleurnummer   1..26: 1 Wit, 2 Zwart, then per familie f = 1 (Grijs) .. 8 (Oranje)
//                 the donkere (3f), gewone (3f + 1) and lichte (3f + 2) tint.
//   Kleur         a 24-bit colour stored as 0x00BBGGRR (blue in the high byte).
//   GeenKleur     the marker for "no colour" or "already dealt"; equals no catalogue colour.
//   thuistegel    the tile (1..26) that shows a colour on the sorted board.
//   sterkleur     black or white: the star on a tile of this colour, for contrast.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tintavo {

using Kleur = std::uint32_t; // 0x00BBGGRR

inline constexpr Kleur GeenKleur = 0xFFFFF1;
inline constexpr Kleur ZwartKleur = 0x000000;
inline constexpr Kleur WitKleur = 0xFFFFFF;
inline constexpr int AantalKleuren = 26;

// The ten families in the order of their option boxes.
enum class Familie : std::uint8_t { Wit, Zwart, Grijs, Rood, Groen, Blauw, Geel, Bruin, Paars, Oranje };
inline constexpr int AantalFamilies = 10;

enum class Tint : std::uint8_t { Gewoon, Donker, Licht };

struct KleurInfo {
    int nummer; // kleurnummer 1..26
    Familie familie;
    Tint tint;
    Kleur waarde;          // 0x00BBGGRR
    std::string_view naam; // display name, "Donker grijs"
    std::string_view wav;  // sound file, "Donkergrijs.wav"
    int thuisTegel;        // 1..26
    Kleur sterKleur;       // ZwartKleur or WitKleur
};

// The catalogue entry of kleurnummer 1..26.
const KleurInfo& KleurVan(int kleurnummer);

// All 26 entries, index 0 is kleurnummer 1.
const std::array<KleurInfo, AantalKleuren>& Catalogus();

// kleurnummer of a colour value, or 0 when the value is not a catalogue colour.
int KleurnummerVanWaarde(Kleur waarde);

// The home tile of kleurnummer 1..26, and the kleurnummer whose home tile is tile 1..26.
int ThuisTegel(int kleurnummer);
int KleurnummerVanTegel(int tegel);

// The star colour for a tile of this colour; none when the value is not a catalogue colour.
std::optional<Kleur> SterKleurVoor(Kleur waarde);

} // namespace tintavo
