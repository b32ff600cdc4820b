// The screen model: everything the window shows that the trainer's rules read or write.
//
// Some of what the window shows is also what the rules remember: the 13 option boxes are the
// only store of the colour choice, a question is pending exactly while KiesKnop is hidden, and
// the mode button styled in ActieveKnopKleur tells the help button which page to open.  So the
// rules read this model back as they write it, and the window (trainer/ui) renders it after
// every handler and keeps no copy of its own.
//
// Glossary of the screen model:
//   Shape1 .. Shape26   the tiles (Tegel), reached by Shape(n), n = 1..26
//   OK1 .. OK26         the stars of exercise 2 (Ster), reached by OK(n), n = 1..26
//   goed, fout          the smileys of a right and a wrong answer
//   KiesKnop            the "?" button of point mode and exercise 1
//   Titel1, Titel2      the instruction and the name of the colour asked or clicked
//   Modus               a learning mode and its button in the menu bar, reached by Knop(m)
//   Optie               one of the 13 option boxes, read by Aangevinkt(o)
#pragma once

#include "catalogus.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

// The window's client area in logical pixels, which every place in this model is measured in.
inline constexpr int VensterBreedte = 1002;
inline constexpr int VensterHoogte = 707;

inline constexpr Kleur ActieveKnopKleur = 0x2F2FFF;
inline constexpr Kleur Fuchsia = 0xFF00FF;
inline constexpr int TegelHoogte = 65;
inline constexpr int TegelBreedte = 65;

// Shape kinds, numbered as the tiles know them.
enum class Vorm : std::uint8_t {
    Rechthoek = 0,
    Vierkant = 1,
    AfgerondeRechthoek = 2,
    AfgerondVierkant = 3,
    Ellips = 4,
    Cirkel = 5,
};

struct Tegel { // Shape1 .. Shape26
    Kleur vulling = ZwartKleur;
    Vorm vorm = Vorm::Vierkant;
    int links = 0;
    int boven = 0;
    int breedte = TegelBreedte; // the height is always TegelHoogte
    bool zichtbaar = false;
    Kleur penKleur = ZwartKleur;
    int penBreedte = 1;
};

struct Ster { // OK1 .. OK26: a "*" label
    bool zichtbaar = false;
    int links = 0;
    int boven = 0;
    Kleur kleur = ZwartKleur;
};

struct Plaatje { // a picture or a smiley
    bool zichtbaar = false;
    bool ingeschakeld = true;
    int links = 0;
    int boven = 0;
};

struct ModusKnop { // MenuKnopLuisteren .. MenuKnopOefening2
    bool ingeschakeld = true;
    Kleur fontKleur = ZwartKleur;
    int fontPunten = 8;
};

struct Titel {
    bool zichtbaar = false;
    std::string tekst;
};

// The 13 option boxes in their save order.  Wit .. Oranje are the family boxes and line up
// with Familie.
enum class Optie : std::uint8_t {
    Wit,
    Zwart,
    Grijs,
    Rood,
    Groen,
    Blauw,
    Geel,
    Bruin,
    Paars,
    Oranje,
    Gewone,
    Lichte,
    Donkere,
};
inline constexpr int AantalOpties = 13;

// Each option box's short name, in save order: its control is "CheckBox" + this name, and
// test fixtures write a choice of boxes with these names ("Wit Rood | Gewone Donkere").
inline constexpr std::array<std::string_view, AantalOpties> OptieNamen{
    "Wit",   "Zwart", "Grijs",  "Rood",   "Groen",  "Blauw",  "Geel",
    "Bruin", "Paars", "Oranje", "Gewone", "Lichte", "Donkere"};

inline constexpr std::string_view OptieNaam(Optie o)
{
    return OptieNamen[static_cast<std::size_t>(o)];
}

inline constexpr Optie FamilieOptie(Familie f)
{
    return static_cast<Optie>(f);
}

// The learning mode, numbered as Leerproces counts it, and the mode button that starts it:
// the active mode is the button styled in ActieveKnopKleur.  Geen is the mode before the window
// is first activated, and before any mode button is pressed; it has no button.
enum class Modus : std::int32_t {
    Geen = 0,
    Luisteren = 1,
    Aanwijzen = 2,
    Oefening1 = 3, // "Oefening 1"
    Oefening2 = 4, // "Oefening 2"
};

// The four mode buttons in the order of the menu bar.
inline constexpr std::array<Modus, 4> AlleModi{Modus::Luisteren, Modus::Aanwijzen, Modus::Oefening1,
                                               Modus::Oefening2};

// The exercises deal all 26 colours, whatever the options say.
inline constexpr bool IsOefening(Modus m)
{
    return m == Modus::Oefening1 || m == Modus::Oefening2;
}

// The place of a mode's button in the menu bar, 0..3; Geen has none.
inline std::size_t KnopIndex(Modus m)
{
    const auto n = static_cast<std::int32_t>(m);
    if (n < 1 || n > static_cast<std::int32_t>(AlleModi.size()))
        throw std::out_of_range("no mode button for mode " + std::to_string(n));
    return static_cast<std::size_t>(n - 1);
}

// Tiles and stars are numbered 1..26 as the controls Shape1 .. Shape26 and OK1 .. OK26.
inline std::size_t TegelIndex(int n)
{
    if (n < 1 || n > AantalKleuren)
        throw std::out_of_range("no tile " + std::to_string(n) + " (1.." + std::to_string(AantalKleuren)
                                + ")");
    return static_cast<std::size_t>(n);
}

struct Scherm {
    // Index 1..26, slot 0 unused.  The rules reach them through Shape(n) and OK(n), which refuse
    // 0 and 27; the window renders them in a loop.
    std::array<Tegel, AantalKleuren + 1> tegels{};
    std::array<Ster, AantalKleuren + 1> sterren{};

    Plaatje goed; // smiley for a right answer, 43 x 42
    Plaatje fout; // smiley for a wrong answer, 40 x 40
    bool kiesKnopZichtbaar = false;

    Titel titel1{false, "Klik op een kleur en luister."};
    Titel titel2{true, ""};

    // Menu bar.
    bool menuKnopKleurenIngeschakeld = true;
    Plaatje menuKnopGeluid{true, true, 0, 0};
    Plaatje menuKnopGeenGeluid{false, true, 0, 0};
    std::array<ModusKnop, 4> modusKnoppen{}; // in bar order: KnopIndex(m)
    bool helpIngeschakeld = true;

    // Colour options panel.
    bool kleurenkeuzePaneelZichtbaar = false;
    std::array<bool, AantalOpties> opties{true, true, true, true, true, true, true,
                                          true, true, true, true, true, true};

    // Help panel.
    bool helpPanneelZichtbaar = false;
    std::vector<std::string> helpPagina;

    // Contact panel.
    bool emailPaneelZichtbaar = false;
    std::string emailAdres = "EMailAdres";
    std::vector<std::string> emailBericht{"Uw Bericht:", ""};

    // STOP was pressed: the program ends without saving anything.
    bool afsluiten = false;

    bool Aangevinkt(Optie o) const { return opties[static_cast<std::size_t>(o)]; }
    const ModusKnop& Knop(Modus m) const { return modusKnoppen[KnopIndex(m)]; }
    ModusKnop& Knop(Modus m) { return modusKnoppen[KnopIndex(m)]; }
    const Tegel& Shape(int n) const { return tegels[TegelIndex(n)]; }
    Tegel& Shape(int n) { return tegels[TegelIndex(n)]; }
    const Ster& OK(int n) const { return sterren[TegelIndex(n)]; }
    Ster& OK(int n) { return sterren[TegelIndex(n)]; }
};

} // namespace tintavo
