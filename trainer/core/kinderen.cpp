/*
 * Cleans, judges and compares children's names, and changes the group kept in the settings by
 * those rules. A typed name is trimmed, measured and checked against the names there are; only an
 * accepted one leads to a change. Each change to the group works out the complete new names and
 * pictures first, then writes the names and after them the pictures, an order GedeeldeGroep counts
 * on because it compares when the pictures arrive. A refused change writes nothing.
 */
#include "kinderen.h"

#include "tekens.h"

#include <algorithm>

namespace tintavo {

namespace {

// A name with its capitals folded away and its accents taken apart from their letters, in a
// fixed order: two names are one child's when these are equal (Unicode's canonical caseless
// match).
std::u32string Vergelijkbaar(std::string_view naam)
{
    // Taken apart a second time because folding can yield characters that are themselves composed
    // or out of order. "É" as one character and "e" with a separate acute accent both end as e
    // plus the accent.
    std::u32string tekens = Ontleed(Tekens(naam));
    std::transform(tekens.begin(), tekens.end(), tekens.begin(), Gevouwen);
    return Ontleed(tekens);
}

} // namespace

bool ZelfdeKindnaam(std::string_view a, std::string_view b)
{
    return Vergelijkbaar(a) == Vergelijkbaar(b);
}

// Two keys are equal exactly when ZelfdeKindnaam is true, so a reader of many names can compare or
// sort keys instead of folding each pair again.
std::u32string KindnaamSleutel(std::string_view naam)
{
    return Vergelijkbaar(naam);
}

Kindnaamkeuring KeurKindnaam(std::string_view getypt, const std::vector<std::string>& namen,
                             std::string_view behalve)
{
    // White space is cut and made single a whole character at a time: a space that carries an
    // accent is a character a person sees, and stays whole.
    const std::u32string tekens = Tekens(getypt);
    std::u32string naam;
    bool wit = false;
    for (const std::u32string_view teken : DeelInTekens(tekens)) {
        if (std::all_of(teken.begin(), teken.end(), IsWit)) {
            wit = true;
            continue;
        }
        // The space is added only once another character follows, so none is left at either end: "
        // An   Sofie " becomes "An Sofie".
        if (wit && !naam.empty())
            naam += U' ';
        wit = false;
        naam += teken;
    }
    Kindnaamkeuring keuring;
    keuring.naam = Utf8(naam);
    // Counted after cleaning, so surplus spaces do not make a name too long. The name and its
    // length are filled in on refusal too, for the caller to show.
    keuring.tekens = AantalTekens(naam);
    using enum Kindnaamkeuring::Bezwaar;
    if (naam.empty())
        keuring.bezwaar = Leeg;
    else if (keuring.tekens > LangsteKindnaam)
        keuring.bezwaar = TeLang;
    else if (std::any_of(namen.begin(), namen.end(), [&](const std::string& ander) {
                 // `behalve` is compared exactly, without folding: renaming "an" to "An" passes
                 // over the child's own old name but still finds another child's "AN".
                 return ander != behalve && ZelfdeKindnaam(ander, keuring.naam);
             }))
        keuring.bezwaar = Bestaat;
    else
        keuring.bezwaar = Geen;
    return keuring;
}

// An empty result can only mean refusal, since an empty name is itself refused.
std::string GeldigeKindnaam(std::string_view getypt, const std::vector<std::string>& namen,
                            std::string_view behalve)
{
    Kindnaamkeuring keuring = KeurKindnaam(getypt, namen, behalve);
    return keuring.bezwaar == Kindnaamkeuring::Bezwaar::Geen ? std::move(keuring.naam) : std::string();
}

std::vector<std::string> Kinderen::Namen() const
{
    std::vector<std::string> namen = m_keuzes.Kinderen();
    // Empty names are dropped before the test, so a list holding nothing else also falls back on
    // EersteKind and the result has at least one child.
    std::erase(namen, std::string());
    if (namen.empty())
        namen.emplace_back(EersteKind);
    return namen;
}

std::string Exportbestand(std::string_view naam)
{
    constexpr std::u32string_view Geweigerd = U"/\\:*?\"<>|";
    std::u32string uit;
    for (char32_t t : Tekens(naam)) {
        // Control characters, and those that turn the direction of what follows them, which
        // would show the file's name other than it is.
        const bool stuur = t < 0x20 || (t >= 0x7F && t <= 0x9F) || (t >= 0x202A && t <= 0x202E)
                           || (t >= 0x2066 && t <= 0x2069);
        if (stuur || IsWit(t) || Geweigerd.find(t) != std::u32string_view::npos)
            t = U' ';
        // Refused characters have become spaces by now, so a run of them shrinks to one and none
        // starts the name.
        if (t == U' ' && (uit.empty() || uit.back() == U' '))
            continue;
        uit += t;
    }
    // Windows drops dots and spaces at the end of a file name, and a leading dot hides a file on
    // Unix-like systems. "An/Bo?." is "An Bo ." at this point and ends as "An Bo.csv"; a name with
    // nothing left becomes "antwoorden.csv".
    const auto rand = [](char32_t t) { return t == U' ' || t == U'.'; };
    while (!uit.empty() && rand(uit.back()))
        uit.pop_back();
    const auto begin = std::find_if_not(uit.begin(), uit.end(), rand);
    uit.erase(uit.begin(), begin);
    return (uit.empty() ? std::string("antwoorden") : Utf8(uit)) + ".csv";
}

Kindnaamkeuring Kinderen::Keur(std::string_view getypt, std::string_view behalve) const
{
    return KeurKindnaam(getypt, Namen(), behalve);
}

std::string Kinderen::GeldigeNaam(std::string_view getypt, std::string_view behalve) const
{
    return GeldigeKindnaam(getypt, Namen(), behalve);
}

bool Kinderen::Voeg(std::string_view naam)
{
    std::string geldig = GeldigeNaam(naam);
    std::vector<std::string> namen = Namen();
    // "Wie speelt er?" shows the whole group at once: at most GrootsteGroep children.
    if (geldig.empty() || namen.size() >= GrootsteGroep)
        return false;
    // Worked out before the new child joins, so pictures the others see but the settings do not
    // keep yet are fixed first and the newcomer gets one beside them.
    const Plaatjesverdeling plaatjes = VerdeelPlaatjes(namen, m_keuzes.Plaatjes());
    namen.push_back(std::move(geldig));
    m_keuzes.ZetKinderen(namen);
    m_keuzes.ZetPlaatjes(VerdeelPlaatjes(namen, plaatjes));
    return true;
}

std::vector<std::string> Kinderen::VoegAlle(const std::vector<std::string>& namen)
{
    std::vector<std::string> alle = Namen();
    std::vector<std::string> erbij;
    for (const std::string& naam : namen) {
        // Checked against the growing list, so a name that comes twice in `namen` is added once.
        std::string geldig = GeldigeKindnaam(naam, alle);
        if (geldig.empty())
            continue;
        alle.push_back(geldig);
        erbij.push_back(std::move(geldig));
    }
    // All or nothing: one child over the limit and none of them is added.
    if (erbij.empty() || alle.size() > GrootsteGroep)
        return {};
    // The children there keep theirs; the new ones get the first free, in the list's order.
    const Plaatjesverdeling plaatjes = VerdeelPlaatjes(alle, VerdeelPlaatjes(Namen(), m_keuzes.Plaatjes()));
    m_keuzes.ZetKinderen(alle);
    m_keuzes.ZetPlaatjes(plaatjes);
    return erbij;
}

bool Kinderen::Hernoem(std::string_view oud, std::string_view nieuw)
{
    std::vector<std::string> namen = Namen();
    const auto plek = std::find(namen.begin(), namen.end(), oud);
    std::string geldig = GeldigeNaam(nieuw, oud);
    if (plek == namen.end() || geldig.empty())
        return false;
    // Worked out under the old names, because the pictures are keyed by name.
    Plaatjesverdeling plaatjes = VerdeelPlaatjes(namen, m_keuzes.Plaatjes());
    // Moves the child's own entry to the new key and leaves the others alone. One name gone and
    // one come with the same picture is what Groepsstappen recognises as a rename.
    auto eigen = plaatjes.extract(*plek);
    *plek = geldig;
    if (!eigen.empty()) {
        eigen.key() = std::move(geldig);
        plaatjes.insert(std::move(eigen));
    }
    m_keuzes.ZetKinderen(namen);
    m_keuzes.ZetPlaatjes(plaatjes);
    return true;
}

bool Kinderen::Verwijder(std::string_view naam)
{
    std::vector<std::string> namen = Namen();
    const auto plek = std::find(namen.begin(), namen.end(), naam);
    // The last child cannot be removed.
    if (namen.size() < 2 || plek == namen.end())
        return false;
    // Every other child keeps the picture it has now, kept or not yet: only this one's is free.
    Plaatjesverdeling plaatjes = VerdeelPlaatjes(namen, m_keuzes.Plaatjes());
    // Has to precede the erase from `namen`, which makes `plek` invalid.
    plaatjes.erase(*plek);
    namen.erase(plek);
    m_keuzes.ZetKinderen(namen);
    m_keuzes.ZetPlaatjes(plaatjes);
    return true;
}

Plaatjesverdeling Kinderen::Plaatjes() const
{
    return VerdeelPlaatjes(Namen(), m_keuzes.Plaatjes());
}

std::string Kinderen::Plaatje(std::string_view naam) const
{
    const Plaatjesverdeling plaatjes = Plaatjes();
    const auto plek = plaatjes.find(std::string(naam));
    return plek == plaatjes.end() ? std::string() : plek->second;
}

std::vector<const Kindplaatje*> Kinderen::VrijePlaatjes() const
{
    // The namespace is written out because the member of the same name hides the free function.
    return tintavo::VrijePlaatjes(Plaatjes());
}

bool Kinderen::KiesPlaatje(std::string_view naam, std::string_view sleutel)
{
    Plaatjesverdeling plaatjes = Plaatjes();
    const auto kind = plaatjes.find(std::string(naam));
    const std::vector<const Kindplaatje*> vrij = tintavo::VrijePlaatjes(plaatjes);
    const bool isVrij = std::any_of(vrij.begin(), vrij.end(),
                                    [sleutel](const Kindplaatje* p) { return p->sleutel == sleutel; });
    const std::vector<std::string> namen = Namen();
    if (std::find(namen.begin(), namen.end(), naam) == namen.end() || !isVrij)
        return false;
    // A child that had no picture gets an entry of its own here.
    if (kind != plaatjes.end())
        kind->second = std::string(sleutel);
    else
        plaatjes.emplace(std::string(naam), std::string(sleutel));
    m_keuzes.ZetPlaatjes(plaatjes);
    return true;
}

void Kinderen::BewaarPlaatjes()
{
    const Plaatjesverdeling plaatjes = Plaatjes();
    // Written only when something differs, since with GedeeldeGroep behind m_keuzes each
    // ZetPlaatjes also sets off a comparison.
    if (plaatjes != m_keuzes.Plaatjes())
        m_keuzes.ZetPlaatjes(plaatjes);
}

} // namespace tintavo
