// The handlers: what each event of the window does, step by step.  The steps live with their
// concern (see trainer.h); the order of the steps is part of the rules, since the box handlers
// that run nested see the state as the earlier steps left it.
#include "trainer.h"
#include "vertaling.h"

#include "emailadres.h"
#include "help.h"
#include "trekkingen.h"

#include <optional>

namespace tintavo {
namespace {

constexpr const char* LuisterTekst = VERTAALBAAR("Trainer", "Klik op een kleur en luister.");
constexpr const char* AanwijsTekst = VERTAALBAAR("Trainer", "Wijs de juiste kleur aan.");
constexpr const char* ZelfdeTekst = VERTAALBAAR("Trainer", "Wijs de 'zelfde' kleuren aan.");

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
    m_t.Posities = TrekPosities(m_toeval);

    m_scherm.Knop(Modus::Luisteren).ingeschakeld = true;
    m_scherm.kleurenkeuzePaneelZichtbaar = false;
    m_scherm.kiesKnopZichtbaar = false;
    m_t.Leerproces = Modus::Luisteren;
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

// [SECTION] Tile board and tile clicks -----------------------------------------------------------

void Trainer::ShapeMouseMove(int tegel)
{
    Tegel& t = m_scherm.Shape(tegel);
    if (!t.zichtbaar)
        return; // hidden tiles get no mouse events
    t.penKleur = Fuchsia;
    t.penBreedte = 5;
    m_toetsTegel = tegel;
}

void Trainer::FormMouseMove()
{
    m_scherm.kleurenkeuzePaneelZichtbaar = false;
    SchapeKadersWissen();
    m_toetsTegel = 0; // the keys start again from the centre
    m_scherm.fout.zichtbaar = false;
    m_scherm.goed.zichtbaar = false;
    if (m_t.Leerproces == Modus::Luisteren)
        m_scherm.titel2.tekst.clear();
}

void Trainer::ShapeMouseDown(int tegel)
{
    Tegel& t = m_scherm.Shape(tegel);
    if (!t.zichtbaar)
        return; // hidden tiles receive no presses
    t.penKleur = Fuchsia;
    t.penBreedte = 5;
    switch (m_t.Leerproces) {
    case Modus::Geen:
        break;
    case Modus::Luisteren:
        // Listening names the tile's home colour; the board is always sorted then.
        NoemDeKleur(KleurnummerVanTegel(tegel));
        break;
    case Modus::Aanwijzen:
    case Modus::Oefening1: {
        // The colour decides, not the tile: on a shuffled board any tile showing it is right.
        const bool goed = t.vulling == m_t.GezochteKleur;
        // Only a press that answers a pending question is an answer; one before "?" is not.
        if (!m_scherm.kiesKnopZichtbaar)
            Bewaar(m_t.Leerproces, m_t.GezochteKleur, t.vulling, goed);
        if (goed)
            PlaatsGoed(t.links, t.boven);
        else
            PlaatsFout(t.links, t.boven);
        break;
    }
    case Modus::Oefening2:
        Markeer(tegel);
        break;
    }
}

// [SECTION] Sound --------------------------------------------------------------------------------

void Trainer::MenuKnopGeluidClick()
{
    WisHelp();
    // The visible picture decides, not GeluidAan: the two always change together.
    const bool aan = m_scherm.menuKnopGeluid.zichtbaar;
    m_scherm.menuKnopGeluid.zichtbaar = !aan;
    m_scherm.menuKnopGeenGeluid.zichtbaar = aan;
    m_t.GeluidAan = !aan;
}

// [SECTION] Modes --------------------------------------------------------------------------------

void Trainer::MenuKnopLuisterenClick()
{
    WisHelp();
    BasisVullingShapes();
    if (IsOefening(m_t.VorigLeerproces))
        HerstelKleurenToestand(); // the box handlers still see the exercise's Leerproces
    m_t.Leerproces = Modus::Luisteren;
    m_t.VorigLeerproces = Modus::Luisteren;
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
    if (IsOefening(m_t.VorigLeerproces))
        HerstelKleurenToestand();
    m_t.Leerproces = Modus::Aanwijzen;
    m_t.VorigLeerproces = Modus::Aanwijzen;
    ZetLuisterKleuren();
    m_scherm.titel1 = {true, AanwijsTekst};
    m_scherm.titel2.zichtbaar = false;
    m_scherm.kiesKnopZichtbaar = true;
    m_scherm.menuKnopKleurenIngeschakeld = true;
    ModusKnoppenStijl(Modus::Aanwijzen);
}

void Trainer::MenuKnopOefening1Click()
{
    WisHelp();
    BasisVullingShapes();
    m_t.Leerproces = Modus::Oefening1;
    m_t.VorigLeerproces = Modus::Oefening1;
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

void Trainer::MenuKnopOefening2Click()
{
    WisHelp();
    m_t.Leerproces = Modus::Oefening2;
    m_t.VorigLeerproces = Modus::Oefening2;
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
    KiesZelfdeKleur();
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
    const std::optional<KleurGewichten> gewichten =
        m_antwoorden ? m_antwoorden->Gewichten() : std::optional<KleurGewichten>{};
    if (gewichten) {
        // Missed colours come back more often: one weighted draw over the colours in use.
        std::array<bool, AantalKleuren + 1> inGebruik{};
        for (int k = 1; k <= AantalKleuren; ++k)
            inGebruik[static_cast<std::size_t>(k)] = InGebruik(k);
        m_t.KleurNummer = TrekGewogenKleurnummer(inGebruik, *gewichten, m_toeval);
        m_t.GezochteKleur = KleurVan(m_t.KleurNummer).waarde;
    } else {
        // WillekeurigeKleur looks at the shade boxes only; a colour whose family is unchecked
        // is drawn again here, with fresh draws.
        do {
            WillekeurigeKleur();
        } while (!Vinkje(FamilieOptie(KleurVan(m_t.KleurNummer).familie)));
    }
    NoemDeKleur(m_t.KleurNummer);
}

void Trainer::EscapeGedrukt()
{
    for (const auto& [modus, klik] : ModusKlikken) {
        if (m_scherm.Knop(modus).ingeschakeld) {
            (this->*klik)();
            return;
        }
    }
}

// [SECTION] Help pages -------------------------------------------------------------------------

void Trainer::HelpClick()
{
    const bool optiesOpen = m_scherm.kleurenkeuzePaneelZichtbaar;
    WisHelp();
    if (auto pagina = HelpPaginaVoor(m_scherm, optiesOpen, m_auteur.naam)) {
        m_scherm.helpPagina = std::move(*pagina);
        m_scherm.helpPanneelZichtbaar = true;
        m_helpPagina = optiesOpen;
    }
}

void Trainer::TaalGewisseld()
{
    if (m_scherm.helpPanneelZichtbaar && m_helpPagina)
        if (auto pagina = HelpPaginaVoor(m_scherm, *m_helpPagina, m_auteur.naam))
            m_scherm.helpPagina = std::move(*pagina);
    if (!m_scherm.emailPaneelZichtbaar) {
        m_scherm.emailBericht = {Vertaal("Contact", "Uw Bericht"), " "};
        m_scherm.emailAdres = Vertaal("Contact", "EMailAdres");
    }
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
    if (!adres || !Verzend(ReactieBericht(m_auteur, *adres, m_scherm.emailBericht))) {
        // The author has nothing: the panel stays open with what was typed, to send again.
        VerzendFout();
        return;
    }
    // The message moves to the help page's text, and the panel's text becomes the copy.
    m_scherm.helpPagina = m_scherm.emailBericht;
    m_helpPagina.reset();
    m_scherm.emailBericht = KopieTekst(m_scherm.helpPagina, m_auteur.naam);
    if (!Verzend(AntwoordBericht(m_auteur, *adres, m_scherm.emailBericht)))
        // The author has the message; only the user's copy is missing.
        m_melding.Toon(KopieFoutTekst(*adres));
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
    m_scherm.emailBericht = {Vertaal("Contact", "Uw Bericht"), " "};
    m_scherm.emailAdres = Vertaal("Contact", "EMailAdres");
}

} // namespace tintavo
