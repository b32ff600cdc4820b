// The screen model: everything the window shows that the trainer's rules read or write.
//
// The original window keeps program state in its controls (the option boxes are the only store
// of the colour choice, the visibility of KiesKnop is the question state, the font colour of a
// mode button tells which mode is active).  Here those controls are plain fields; the window
// (trainer/ui) renders this model after every handler and keeps no copy of its own.
#pragma once

#include "catalogus.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tintavo {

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

inline constexpr Optie FamilieOptie(Familie f)
{
    return static_cast<Optie>(f);
}

enum class Modus : std::uint8_t { Luisteren, Aanwijzen, Oefening1, Oefening2 };

struct Scherm {
    std::array<Tegel, AantalKleuren + 1> tegels{}; // index 1..26; 0 unused
    std::array<Ster, AantalKleuren + 1> sterren{}; // index 1..26; 0 unused

    Plaatje goed; // smiley for a right answer, 43 x 42
    Plaatje fout; // smiley for a wrong answer, 40 x 40
    bool kiesKnopZichtbaar = false;

    Titel titel1{false, "Klik op een kleur en luister."};
    Titel titel2{true, ""};

    // Menu bar.
    bool menuKnopKleurenIngeschakeld = true;
    Plaatje menuKnopGeluid{true, true, 0, 0};
    Plaatje menuKnopGeenGeluid{false, true, 0, 0};
    std::array<ModusKnop, 4> modusKnoppen{}; // indexed by Modus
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
    const ModusKnop& Knop(Modus m) const { return modusKnoppen[static_cast<std::size_t>(m)]; }
    ModusKnop& Knop(Modus m) { return modusKnoppen[static_cast<std::size_t>(m)]; }
};

} // namespace tintavo
