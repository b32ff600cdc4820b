#include "trainer.h"

#include "emailadres.h"
#include "helpteksten.h"

#include <algorithm>
#include <optional>

namespace tintavo {
namespace {

constexpr const char* LuisterTekst = "Klik op een kleur en luister.";
constexpr const char* AanwijsTekst = "Wijs de juiste kleur aan.";
constexpr const char* ZelfdeTekst = "Wijs de 'zelfde' kleuren aan.";
constexpr const char* VerzendFoutTekst =
    "Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)";
constexpr const char* Streep = "____________________________________"; // 36

constexpr std::array<Modus, 4> AlleModi{Modus::Luisteren, Modus::Aanwijzen, Modus::Oefening1,
                                        Modus::Oefening2};

Optie TintOptie(Tint t)
{
    switch (t) {
    case Tint::Gewoon:
        return Optie::Gewone;
    case Tint::Donker:
        return Optie::Donkere;
    case Tint::Licht:
        return Optie::Lichte;
    }
    return Optie::Gewone;
}

bool IsFamilieOptie(Optie o)
{
    return static_cast<int>(o) < AantalFamilies;
}

} // namespace

Trainer::Trainer(Toeval& toeval, Geluid& geluid, Post& post, Melding& melding, Auteur auteur,
                 std::function<std::uint64_t()> klok)
    : m_toeval(toeval), m_geluid(geluid), m_post(post), m_melding(melding), m_auteur(std::move(auteur)),
      m_klok(std::move(klok))
{
}

// [SECTION] Start and stop ---------------------------------------------------------------------

void Trainer::FormCreate()
{
    BasisVullingShapes();
    ZetLuisterKleuren();
    m_scherm.titel1.zichtbaar = true;
    m_scherm.Knop(Modus::Luisteren).fontKleur = ActieveKnopKleur;
    m_scherm.Knop(Modus::Luisteren).fontPunten = 12;
}

void Trainer::FormActivate()
{
    // The window is activated again after a message box and whenever the user comes back from
    // another program; the mode, the sound switch and the places must survive that.
    if (m_geactiveerd)
        return;
    m_geactiveerd = true;

    m_t.KleurTabel[0] = GeenKleur;
    for (const auto& k : Catalogus())
        m_t.KleurTabel[static_cast<std::size_t>(k.nummer)] = k.waarde;

    m_t.VormTabel = {Vorm::Cirkel,           Vorm::Ellips,  Vorm::Rechthoek, Vorm::AfgerondeRechthoek,
                     Vorm::AfgerondVierkant, Vorm::Vierkant};

    m_toeval.Zaai(m_klok());

    // Row by row, X drawn before Y: this order fixes which places a seed yields.
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 10; ++c) {
            Positie& p = m_t.Posities[static_cast<std::size_t>(10 * (r - 1) + c)];
            p.X = 85 * c + 20 - m_toeval.Random(15);
            p.Y = 85 * r + 85 - m_toeval.Random(15);
            p.Bezet = false;
        }
    }

    m_scherm.Knop(Modus::Luisteren).ingeschakeld = true;
    m_scherm.kleurenkeuzePaneelZichtbaar = false;
    m_scherm.kiesKnopZichtbaar = false;
    m_t.Leerproces = 1;
    m_t.GeluidAan = true;
}

void Trainer::BitBtn1Click()
{
    m_scherm.afsluiten = true;
}

void Trainer::WisHelp()
{
    m_scherm.kleurenkeuzePaneelZichtbaar = false;
    m_scherm.helpPanneelZichtbaar = false;
}

void Trainer::ZetSterKleur(Kleur kleur)
{
    if (const auto ster = SterKleurVoor(kleur))
        m_t.SterKleur = *ster;
}

// [SECTION] Colour options ---------------------------------------------------------------------

void Trainer::MenuKnopKleurenClick()
{
    const bool wasZichtbaar = m_scherm.kleurenkeuzePaneelZichtbaar;
    WisHelp();
    if (!wasZichtbaar)
        m_scherm.kleurenkeuzePaneelZichtbaar = true;
}

void Trainer::OptieGeklikt(Optie o)
{
    auto& vinkje = m_scherm.opties[static_cast<std::size_t>(o)];
    vinkje = !vinkje;
    CheckBoxClick(o);
}

void Trainer::ZetOptie(Optie o, bool aan)
{
    auto& vinkje = m_scherm.opties[static_cast<std::size_t>(o)];
    if (vinkje == aan)
        return; // a box set to the state it has runs nothing: this ends the rules' recursion
    vinkje = aan;
    CheckBoxClick(o);
}

void Trainer::CheckBoxClick(Optie o)
{
    if (o == Optie::Wit || o == Optie::Zwart) {
        ZetLuisterKleuren();
    } else if (IsFamilieOptie(o)) {
        // Any change of a family with shades ends the white-only fallback of the rules.
        m_t.DonkereUit = false;
        m_t.LichteUit = false;
        ZetLuisterKleuren();
    } else {
        KleurenCheckBoxControle();
        ZetLuisterKleuren();
    }
}

void Trainer::KleurenCheckBoxControle()
{
    // Each ZetOptie below may run that box's handler nested, which applies these rules again.
    bool familie = false;
    for (int f = 0; f < AantalFamilies; ++f)
        familie = familie || m_scherm.opties[static_cast<std::size_t>(f)];
    if (!familie) {
        ZetOptie(Optie::Wit, true);
        ZetOptie(Optie::Gewone, true);
        m_t.DonkereUit = true;
        m_t.LichteUit = true;
    }
    if (!Vinkje(Optie::Gewone) && !Vinkje(Optie::Donkere) && !Vinkje(Optie::Lichte))
        ZetOptie(Optie::Gewone, true);
    if (m_t.DonkereUit)
        ZetOptie(Optie::Donkere, false);
    if (m_t.LichteUit)
        ZetOptie(Optie::Lichte, false);
}

void Trainer::BeveiligKleurenToestand()
{
    // A second exercise before a return to listening or pointing keeps the adult's choice,
    // not the all-checked state the first exercise forced.
    if (m_t.OptiesBewaard)
        return;
    m_t.BewaardeOpties = m_scherm.opties;
    m_t.OptiesBewaard = true;
}

void Trainer::HerstelKleurenToestand()
{
    for (int i = 0; i < AantalOpties; ++i)
        ZetOptie(static_cast<Optie>(i), m_t.BewaardeOpties[static_cast<std::size_t>(i)]);
    m_t.OptiesBewaard = false;
}

void Trainer::AlleKleurenChecken()
{
    for (int i = 0; i < AantalOpties; ++i)
        ZetOptie(static_cast<Optie>(i), true);
}

bool Trainer::InGebruik(int kleurnummer) const
{
    const KleurInfo& k = KleurVan(kleurnummer);
    return Vinkje(FamilieOptie(k.familie)) && Vinkje(TintOptie(k.tint));
}

bool Trainer::EenKleurInGebruik() const
{
    for (int k = 1; k <= AantalKleuren; ++k)
        if (InGebruik(k))
            return true;
    return false;
}

// [SECTION] Tile board -------------------------------------------------------------------------

void Trainer::BasisVullingShapes()
{
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.tegels[static_cast<std::size_t>(t)].vulling = KleurVan(KleurnummerVanTegel(t)).waarde;
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.tegels[static_cast<std::size_t>(t)].vorm = Vorm::Vierkant;
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.tegels[static_cast<std::size_t>(t)].breedte = TegelBreedte;
    ZetShapeXY(0);
}

void Trainer::ZetShapeXY(std::int32_t waarde)
{
    if (waarde != 0)
        return;
    // Four home rows: white and black, then the normal, dark and light shades, 100 apart.
    auto zet = [this](int t, int x, int y) {
        m_scherm.tegels[static_cast<std::size_t>(t)].links = x;
        m_scherm.tegels[static_cast<std::size_t>(t)].boven = y;
    };
    zet(1, 420, 240);
    zet(2, 520, 240);
    for (int rij = 0; rij < 3; ++rij)
        for (int i = 0; i < 8; ++i)
            zet(3 + 8 * rij + i, 120 + 100 * i, 340 + 100 * rij);
}

void Trainer::ShapesOnzichtbaar()
{
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.tegels[static_cast<std::size_t>(t)].zichtbaar = false;
}

void Trainer::ZetLuisterKleuren()
{
    ShapesOnzichtbaar();
    // May change boxes, whose handlers run this procedure again nested; the showing below
    // starts only afterwards, so it follows the boxes as they finally stand.
    KleurenCheckBoxControle();
    for (int t = 1; t <= AantalKleuren; ++t)
        if (InGebruik(KleurnummerVanTegel(t)))
            m_scherm.tegels[static_cast<std::size_t>(t)].zichtbaar = true;

    std::optional<Vorm> vorm;
    if (m_t.Leerproces == 1 || m_t.Leerproces == 2)
        vorm = Vorm::Rechthoek;
    else if (m_t.Leerproces == 3)
        vorm = Vorm::Cirkel;
    if (vorm)
        for (int t = 1; t <= AantalKleuren; ++t)
            m_scherm.tegels[static_cast<std::size_t>(t)].vorm = *vorm;
}

void Trainer::SchapeKadersWissen()
{
    for (int t = 1; t <= AantalKleuren; ++t) {
        m_scherm.tegels[static_cast<std::size_t>(t)].penKleur = ZwartKleur;
        m_scherm.tegels[static_cast<std::size_t>(t)].penBreedte = 1;
    }
}

void Trainer::ShapeMouseMove(int tegel)
{
    Tegel& t = m_scherm.tegels[static_cast<std::size_t>(tegel)];
    if (!t.zichtbaar)
        return; // hidden tiles get no mouse events
    t.penKleur = Fuchsia;
    t.penBreedte = 5;
}

void Trainer::FormMouseMove()
{
    m_scherm.kleurenkeuzePaneelZichtbaar = false;
    SchapeKadersWissen();
    m_scherm.fout.zichtbaar = false;
    m_scherm.goed.zichtbaar = false;
    if (m_t.Leerproces == 1)
        m_scherm.titel2.tekst.clear();
}

// [SECTION] Naming and sound -------------------------------------------------------------------

void Trainer::NoemDeKleur(std::int32_t kleurnummer)
{
    KleurenCheckBoxControle();
    if (kleurnummer >= 1 && kleurnummer <= AantalKleuren) {
        const KleurInfo& k = KleurVan(kleurnummer);
        m_t.KleurWav = std::string(k.wav);
        m_t.KleurNaam = std::string(k.naam);
    }
    m_scherm.titel2.tekst = m_t.KleurNaam;
    m_scherm.titel2.zichtbaar = true;
    GeluidKleur(m_t.KleurWav);
    SchapeKadersWissen();
}

void Trainer::GeluidKleur(const std::string& wav)
{
    if (m_t.GeluidAan)
        Speel(wav);
}

void Trainer::MenuKnopGeluidClick()
{
    WisHelp();
    // The visible picture decides, not GeluidAan: the two always change together.
    const bool aan = m_scherm.menuKnopGeluid.zichtbaar;
    m_scherm.menuKnopGeluid.zichtbaar = !aan;
    m_scherm.menuKnopGeenGeluid.zichtbaar = aan;
    m_t.GeluidAan = !aan;
}

// [SECTION] Answer feedback and tile clicks -------------------------------------------------------

void Trainer::PlaatsGoed(std::int32_t x, std::int32_t y)
{
    if (m_scherm.kiesKnopZichtbaar)
        return; // no question pending
    m_scherm.goed.links = x + 11;
    m_scherm.goed.boven = y + 12;
    m_scherm.goed.zichtbaar = true;
    m_scherm.fout.zichtbaar = false;
    if (m_t.Leerproces < 4 && m_t.GeluidAan)
        Speel("Goed.wav");
    m_scherm.titel2.zichtbaar = false;
    if (m_t.Leerproces < 4)
        m_scherm.kiesKnopZichtbaar = true;
    m_t.GezochteKleur = GeenKleur;
}

void Trainer::PlaatsFout(std::int32_t x, std::int32_t y)
{
    if (m_scherm.kiesKnopZichtbaar)
        return;
    m_scherm.fout.links = x + 13;
    m_scherm.fout.boven = y + 12;
    m_scherm.fout.zichtbaar = true;
    m_scherm.goed.zichtbaar = false;
    if (m_t.GeluidAan)
        Speel("Fout.wav");
    m_scherm.titel2.zichtbaar = false;
    if (m_t.Leerproces < 4)
        m_scherm.kiesKnopZichtbaar = true;
    m_t.GezochteKleur = GeenKleur;
}

void Trainer::ShapeMouseDown(int tegel)
{
    Tegel& t = m_scherm.tegels[static_cast<std::size_t>(tegel)];
    if (!t.zichtbaar)
        return; // hidden tiles receive no presses
    t.penKleur = Fuchsia;
    t.penBreedte = 5;
    switch (m_t.Leerproces) {
    case 1:
        // Listening names the tile's home colour; the board is always sorted then.
        NoemDeKleur(KleurnummerVanTegel(tegel));
        break;
    case 2:
    case 3:
        // The colour decides, not the tile: on a shuffled board any tile showing it is right.
        if (t.vulling == m_t.GezochteKleur)
            PlaatsGoed(t.links, t.boven);
        else
            PlaatsFout(t.links, t.boven);
        break;
    case 4:
        Markeer(tegel);
        break;
    default:
        break;
    }
}

void Trainer::Markeer(int tegel)
{
    const Tegel& t = m_scherm.tegels[static_cast<std::size_t>(tegel)];
    Ster& ster = m_scherm.sterren[static_cast<std::size_t>(tegel)];
    if (ster.zichtbaar)
        return;
    if (t.vulling == m_t.ZelfdeKleur) {
        ZetSterKleur(t.vulling);
        ster.kleur = m_t.SterKleur;
        PlaatsGoed(t.links, t.boven);
        ster.links = t.links;
        ster.boven = t.boven;
        ster.zichtbaar = true;
        ++m_t.AantalGoed;
        TestPunten();
    } else {
        PlaatsFout(t.links, t.boven);
        OKLeegmaken();
    }
}

// [SECTION] Modes ------------------------------------------------------------------------------

void Trainer::ModusKnoppenStijl(Modus actief)
{
    for (Modus m : AlleModi) {
        ModusKnop& k = m_scherm.Knop(m);
        k.fontKleur = m == actief ? ActieveKnopKleur : ZwartKleur;
        k.fontPunten = m == actief ? 12 : 8;
    }
}

void Trainer::EscapeGedrukt()
{
    // Escape clicks the first enabled mode button in bar order.
    for (Modus m : AlleModi) {
        if (!m_scherm.Knop(m).ingeschakeld)
            continue;
        switch (m) {
        case Modus::Luisteren:
            MenuKnopLuisterenClick();
            break;
        case Modus::Aanwijzen:
            MenuKnopAanwijzenClick();
            break;
        case Modus::Oefening1:
            MenuKnopOefening1Click();
            break;
        case Modus::Oefening2:
            MenuKnopOefening2Click();
            break;
        }
        return;
    }
}

void Trainer::MenuKnopLuisterenClick()
{
    WisHelp();
    BasisVullingShapes();
    if (m_t.VorigLeerproces > 2)
        HerstelKleurenToestand(); // the box handlers still see the exercise's Leerproces
    m_t.Leerproces = 1;
    m_t.VorigLeerproces = 1;
    ZetLuisterKleuren();
    m_scherm.titel1 = {true, LuisterTekst};
    m_scherm.kiesKnopZichtbaar = false;
    m_scherm.menuKnopKleurenIngeschakeld = true;
    ModusKnoppenStijl(Modus::Luisteren);
}

void Trainer::MenuKnopAanwijzenClick()
{
    WisHelp();
    BasisVullingShapes();
    if (m_t.VorigLeerproces > 2)
        HerstelKleurenToestand();
    m_t.Leerproces = 2;
    m_t.VorigLeerproces = 2;
    ZetLuisterKleuren();
    m_scherm.titel1 = {true, AanwijsTekst};
    m_scherm.titel2.zichtbaar = false;
    m_scherm.kiesKnopZichtbaar = true;
    m_scherm.menuKnopKleurenIngeschakeld = true;
    ModusKnoppenStijl(Modus::Aanwijzen);
}

void Trainer::KiesKnopClick()
{
    // With no colour in use (an empty board) there is nothing to ask: the draw below could
    // never end.  "?" then stays as it is, and the board stays empty until an adult checks a
    // colour in the options.
    if (!EenKleurInGebruik())
        return;
    m_scherm.goed.zichtbaar = false;
    m_scherm.fout.zichtbaar = false;
    m_scherm.kiesKnopZichtbaar = false;
    m_scherm.titel2.zichtbaar = true;
    // WillekeurigeKleur looks at the shade boxes only; a colour whose family is unchecked is
    // drawn again here, with fresh draws.
    do {
        WillekeurigeKleur();
    } while (!Vinkje(FamilieOptie(KleurVan(m_t.KleurNummer).familie)));
    NoemDeKleur(m_t.KleurNummer);
}

void Trainer::WillekeurigeKleur()
{
    // The draws of one attempt: the shade, then (only when its box is checked) the colour.
    // Their order fixes which question a seed yields.
    m_t.KleurNummer = 9999;
    while (m_t.KleurNummer == 9999) {
        switch (m_toeval.Random(3)) {
        case 0:
            if (Vinkje(Optie::Donkere))
                m_t.KleurNummer = 3 * (m_toeval.Random(8) + 1);
            break;
        case 1:
            if (Vinkje(Optie::Gewone)) {
                const int k = m_toeval.Random(10);
                if (k == 0) {
                    if (Vinkje(Optie::Wit))
                        m_t.KleurNummer = 1;
                } else if (k == 1) {
                    if (Vinkje(Optie::Zwart))
                        m_t.KleurNummer = 2;
                } else {
                    const int f = k - 1; // 1 Grijs .. 8 Oranje
                    if (m_scherm.opties[static_cast<std::size_t>(f + 1)])
                        m_t.KleurNummer = 3 * f + 1;
                }
            }
            break;
        default:
            if (Vinkje(Optie::Lichte))
                m_t.KleurNummer = 3 * (m_toeval.Random(8) + 1) + 2;
            break;
        }
    }
    m_t.GezochteKleur = KleurVan(m_t.KleurNummer).waarde;
}

void Trainer::MenuKnopOefening1Click()
{
    WisHelp();
    BasisVullingShapes();
    m_t.Leerproces = 3;
    m_t.VorigLeerproces = 3;
    // Saved before HaalKleurenDoorElkaar checks every box, so the adult's choice is kept.
    BeveiligKleurenToestand();
    HaalKleurenDoorElkaar();
    ZetLuisterKleuren();
    m_scherm.titel1 = {true, AanwijsTekst};
    m_scherm.titel2.zichtbaar = false;
    m_scherm.kiesKnopZichtbaar = true;
    m_scherm.menuKnopKleurenIngeschakeld = false;
    ModusKnoppenStijl(Modus::Oefening1);
}

void Trainer::HaalKleurenDoorElkaar()
{
    AlleKleurenChecken();
    m_t.WerkTabel = m_t.KleurTabel;
    // Each slot takes a colour drawn uniformly among those not dealt yet: every order of the
    // 26 colours is equally likely.
    for (int i = 1; i <= AantalKleuren; ++i) {
        int k = 0;
        do {
            k = m_toeval.Random(26) + 1;
        } while (m_t.WerkTabel[static_cast<std::size_t>(k)] == GeenKleur);
        m_t.DoorElkaar[static_cast<std::size_t>(i)] = m_t.WerkTabel[static_cast<std::size_t>(k)];
        m_t.WerkTabel[static_cast<std::size_t>(k)] = GeenKleur;
    }
    for (int i = 1; i <= AantalKleuren; ++i)
        m_scherm.tegels[static_cast<std::size_t>(i)].vulling = m_t.DoorElkaar[static_cast<std::size_t>(i)];
}

void Trainer::MenuKnopOefening2Click()
{
    WisHelp();
    m_t.Leerproces = 4;
    m_t.VorigLeerproces = 4;
    BeveiligKleurenToestand();
    OKLeegmaken();
    HaalKleurenDoorElkaar();
    MaakWillekeurigeshapes();
    KiesWillekeurigePosities();
    m_scherm.titel1 = {true, ZelfdeTekst};
    m_scherm.titel2.zichtbaar = false;
    m_scherm.kiesKnopZichtbaar = false;
    m_scherm.menuKnopKleurenIngeschakeld = false;
    ModusKnoppenStijl(Modus::Oefening2);

    m_t.ZelfdeKleur = m_t.KleurTabel[static_cast<std::size_t>(m_toeval.Random(26) + 1)];
    const int n = m_toeval.Random(5) + 2;
    m_t.AantalZelfde = n;
    m_t.ZelfdeVlaggen.fill(false);
    for (int i = 1; i < n;) {
        const int k = m_toeval.Random(26) + 1;
        bool& vlag = m_t.ZelfdeVlaggen[static_cast<std::size_t>(k - 1)];
        if (!vlag) {
            vlag = true;
            ++i;
        }
    }
    for (int t = 1; t <= AantalKleuren; ++t)
        if (m_t.ZelfdeVlaggen[static_cast<std::size_t>(t - 1)])
            m_scherm.tegels[static_cast<std::size_t>(t)].vulling = m_t.ZelfdeKleur;
    // The dealt tile of ZelfdeKleur counts too, unless it was itself repainted.
    m_t.AantalZelfde = static_cast<std::int32_t>(
        std::count_if(m_scherm.tegels.begin() + 1, m_scherm.tegels.end(),
                      [this](const Tegel& t) { return t.vulling == m_t.ZelfdeKleur; }));
}

void Trainer::MaakWillekeurigeshapes()
{
    // All kinds first, then all widths: the draw order fixes the board of a seed.
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.tegels[static_cast<std::size_t>(t)].vorm =
            m_t.VormTabel[static_cast<std::size_t>(m_toeval.Random(6))];
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.tegels[static_cast<std::size_t>(t)].breedte = m_toeval.Random(25) + 41;
}

void Trainer::KiesWillekeurigePosities()
{
    for (int p = 1; p <= 60; ++p)
        m_t.Posities[static_cast<std::size_t>(p)].Bezet = false;
    for (int j = 1; j <= AantalKleuren; ++j) {
        int p = 0;
        do {
            p = m_toeval.Random(60) + 1;
        } while (m_t.Posities[static_cast<std::size_t>(p)].Bezet);
        Positie& plaats = m_t.Posities[static_cast<std::size_t>(p)];
        m_t.GekozenPosities[static_cast<std::size_t>(j)] = {plaats.X, plaats.Y, false};
        plaats.Bezet = true;
    }
    for (int j = 1; j <= AantalKleuren; ++j) {
        m_scherm.tegels[static_cast<std::size_t>(j)].links =
            m_t.GekozenPosities[static_cast<std::size_t>(j)].X;
        m_scherm.tegels[static_cast<std::size_t>(j)].boven =
            m_t.GekozenPosities[static_cast<std::size_t>(j)].Y;
    }
}

void Trainer::OKLeegmaken()
{
    for (int t = 1; t <= AantalKleuren; ++t)
        m_scherm.sterren[static_cast<std::size_t>(t)].zichtbaar = false;
    m_t.AantalGoed = 0;
}

void Trainer::TestPunten()
{
    if (m_t.AantalGoed != m_t.AantalZelfde)
        return;
    if (!m_scherm.menuKnopGeenGeluid.zichtbaar)
        Speel("Goed.wav");
    // The next board starts at once, inside the click that finished this one.
    MenuKnopOefening2Click();
}

// [SECTION] Help pages -------------------------------------------------------------------------

void Trainer::HelpClick()
{
    const bool optiesOpen = m_scherm.kleurenkeuzePaneelZichtbaar;
    WisHelp();
    auto toon = [this](std::vector<std::string> pagina) {
        m_scherm.helpPagina = std::move(pagina);
        m_scherm.helpPanneelZichtbaar = true;
    };
    // The active mode button is the one in ActieveKnopKleur; a later page replaces an earlier.
    if (m_scherm.Knop(Modus::Luisteren).fontKleur == ActieveKnopKleur)
        toon(HelpProgramma(m_auteur.naam));
    if (m_scherm.Knop(Modus::Aanwijzen).fontKleur == ActieveKnopKleur)
        toon(HelpAanwijzen());
    if (m_scherm.Knop(Modus::Oefening1).fontKleur == ActieveKnopKleur)
        toon(HelpOefening1());
    if (m_scherm.Knop(Modus::Oefening2).fontKleur == ActieveKnopKleur)
        toon(HelpOefening2());
    if (optiesOpen)
        toon(HelpOptiesKleuren());
}

void Trainer::HelpOKKnopClick()
{
    WisHelp();
}
void Trainer::HelpPaginaClick()
{
    WisHelp();
}
void Trainer::HelpPanneelClick()
{
    WisHelp();
}

// [SECTION] Contact mail -----------------------------------------------------------------------

void Trainer::Image1Click()
{
    WisHelp();
    if (!m_scherm.emailPaneelZichtbaar)
        m_kleurenBijOpenen = m_scherm.menuKnopKleurenIngeschakeld;
    m_scherm.menuKnopKleurenIngeschakeld = false;
    m_scherm.menuKnopGeluid.ingeschakeld = false;
    m_scherm.menuKnopGeenGeluid.ingeschakeld = false;
    for (Modus m : AlleModi)
        m_scherm.Knop(m).ingeschakeld = false;
    m_scherm.helpIngeschakeld = false;
    m_scherm.emailPaneelZichtbaar = true;
}

void Trainer::VerzendKnopClick()
{
    // The typed address goes into the mail envelope and headers: it must be exactly one
    // well-formed address, or nothing is sent at all.
    const std::optional<std::string> adres = GeldigEmailAdres(m_scherm.emailAdres);
    if (!adres) {
        VerzendFout();
        return;
    }
    auto verzend = [this](const Bericht& b) {
        try {
            return m_post.Verzend(b);
        } catch (...) {
            return false;
        }
    };

    // Nobody checked the typed address, so the message is not sent in its name: it comes from
    // the author's own address, with the typed one to answer to.
    const Bericht reactie{m_auteur.adres, m_auteur.adres, *adres, "Reactie uit het programma <Tintavo>",
                          m_scherm.emailBericht};
    if (!verzend(reactie)) {
        VerzendFout();
        return;
    }

    m_scherm.helpPagina = m_scherm.emailBericht;
    std::vector<std::string> kopie{
        "U heeft volgend bericht verzonden vanuit het programma <Tintavo> :", Streep, " "};
    kopie.insert(kopie.end(), m_scherm.helpPagina.begin(), m_scherm.helpPagina.end());
    kopie.insert(kopie.end(), {Streep, " ", "Vriendelijke groeten,", "   " + m_auteur.naam + "."});
    m_scherm.emailBericht = kopie;

    const Bericht antwoord{m_auteur.adres, *adres, "", "Automatisch antwoord", m_scherm.emailBericht};
    if (!verzend(antwoord)) {
        VerzendFout();
        return;
    }
    AnnuleerKnopClick();
}

void Trainer::VerzendFout()
{
    m_melding.Toon(VerzendFoutTekst);
    AnnuleerKnopClick();
}

void Trainer::AnnuleerKnopClick()
{
    m_scherm.emailPaneelZichtbaar = false;
    m_scherm.menuKnopKleurenIngeschakeld = m_kleurenBijOpenen;
    m_scherm.menuKnopGeluid.ingeschakeld = true;
    m_scherm.menuKnopGeenGeluid.ingeschakeld = true;
    for (Modus m : AlleModi)
        m_scherm.Knop(m).ingeschakeld = true;
    m_scherm.helpIngeschakeld = true;
    m_scherm.emailBericht = {"Uw Bericht", " "};
    m_scherm.emailAdres = "EMailAdres";
}

} // namespace tintavo
