// The pure functions over the record of answers; their rules are stated in voortgang.h.
#include "voortgang.h"

#include "vertaling.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tintavo {

std::string_view ModusNaam(Modus m)
{
    switch (m) {
    case Modus::Luisteren:
        return VERTAALBAAR("Modus", "Luisteren");
    case Modus::Aanwijzen:
        return VERTAALBAAR("Modus", "Aanwijzen");
    case Modus::Oefening1:
        return VERTAALBAAR("Modus", "Oefening 1");
    case Modus::Oefening2:
        return VERTAALBAAR("Modus", "Oefening 2");
    case Modus::Geen:
        break;
    }
    return {};
}

std::string_view KleurNaam(int kleurnummer)
{
    if (kleurnummer < 1 || kleurnummer > AantalKleuren)
        return {};
    return KleurVan(kleurnummer).naam;
}

// Names must match exactly. The 0 for an unknown name is outside the valid range, so Recent::Voeg
// ignores it and MaakOverzicht leaves such a row out of the colour counts.
int KleurnummerVanNaam(std::string_view naam)
{
    for (const KleurInfo& k : Catalogus())
        if (k.naam == naam)
            return k.nummer;
    return 0;
}

void Recent::Voeg(int gevraagd, bool goed)
{
    if (gevraagd < 1 || gevraagd > AantalKleuren)
        return;
    auto& laatste = m_laatste[static_cast<std::size_t>(gevraagd)];
    laatste.push_back(goed);
    // Each call adds one verdict, so dropping one from the front is enough to keep the latest
    // RecentBewaard in order of age.
    if (laatste.size() > static_cast<std::size_t>(RecentBewaard))
        laatste.erase(laatste.begin());
}

const std::vector<bool>& Recent::Laatste(int kleurnummer) const
{
    // Static, because a reference is returned and has to outlive the call.
    static const std::vector<bool> geen;
    if (kleurnummer < 1 || kleurnummer > AantalKleuren)
        return geen;
    return m_laatste[static_cast<std::size_t>(kleurnummer)];
}

// For a dark or light colour the results are 30, 10 and 5, for a normal one 24, 8 and 4. KleurVan
// gets the number unchecked here, so the caller must pass 1..26.
int Gewicht(int kleurnummer, const std::vector<bool>& laatste)
{
    const int basis = KleurVan(kleurnummer).tint == Tint::Gewoon ? 4 : 5;
    const auto n = laatste.size();
    // Limits the look back to what there is, so that a history of one or two answers does not move
    // the iterator before the start.
    const auto drie = std::min<std::size_t>(n, 3);
    if (std::find(laatste.end() - static_cast<std::ptrdiff_t>(drie), laatste.end(), false) != laatste.end())
        return basis * 6;
    // Needs the full five answers: a child with four right and none wrong still gets the middle
    // weight.
    if (n >= static_cast<std::size_t>(RecentBewaard)
        && std::all_of(laatste.end() - RecentBewaard, laatste.end(), [](bool g) { return g; }))
        return basis * 1;
    return basis * 2;
}

KleurGewichten Gewichten(const Recent& recent)
{
    KleurGewichten gewichten{};
    for (int k = 1; k <= AantalKleuren; ++k)
        gewichten[static_cast<std::size_t>(k)] = Gewicht(k, recent.Laatste(k));
    return gewichten;
}

// Wrong answers older than the last three no longer count: wrong, right, right, right is Bekend.
// Two right answers alone are still Onzeker.
Kennis KennisVan(const std::vector<bool>& vragen)
{
    if (vragen.empty())
        return Kennis::NietGevraagd;
    if (vragen.size() >= 3 && std::all_of(vragen.end() - 3, vragen.end(), [](bool g) { return g; }))
        return Kennis::Bekend;
    return Kennis::Onzeker;
}

// The text of the count is a temporary that lives until the whole return expression is done, so
// the view Vul gets on it stays valid.
std::string Verwisseling::Tekst() const
{
    // The colours keep their Dutch names, what the child learns; the words around them are
    // the adult's.
    return Vul(Vertaal("Voortgang", "%1 gekozen voor %2: %3x"),
               {KleurNaam(gekozen), KleurNaam(gevraagd), std::to_string(aantal)});
}

// Does not compare the child, so both rows must come from one child's record.
bool ZelfdeVraag(const AntwoordRij& vorige, const AntwoordRij& r)
{
    // One board of exercise 2 is one question for its colour: its marks are consecutive rows of
    // that mode asking that colour.
    const std::string_view bord = ModusNaam(Modus::Oefening2);
    return r.modus == bord && vorige.modus == bord && vorige.gevraagd == r.gevraagd;
}

Overzicht MaakOverzicht(const std::vector<AntwoordRij>& rijen, const std::vector<int>& kleuren,
                        const std::string& vanaf, int verwisselingen)
{
    Overzicht o;
    std::array<KleurStand, AantalKleuren + 1> stand{};
    // The order of the map matters: pairs come out by asked and then chosen number, which is the
    // order the stable sort below keeps among equal counts.
    std::map<std::pair<int, int>, int> paren;
    std::map<std::string, Dag> dagen;
    // Per colour the verdicts of its questions, oldest first (ZelfdeVraag); a board counts as
    // right only when none of its marks was wrong.
    std::array<std::vector<bool>, AantalKleuren + 1> vragen{};
    const AntwoordRij* vorige = nullptr;
    for (const AntwoordRij& r : rijen) {
        // What the row itself records about starting a new question goes first. Comparing with the
        // row before is only for rows without that mark, and the first row has none before it.
        const bool zelfdeBord = r.nieuweVraag ? !*r.nieuweVraag : vorige && ZelfdeVraag(*vorige, r);
        // Set before any continue, so the next row is compared with its direct predecessor even
        // when that one names an unknown colour.
        vorige = &r;
        ++o.antwoorden;
        // This compares text, so tijd and vanaf must share one format in which text order is time
        // order.
        o.antwoorden7 += r.tijd >= vanaf ? 1 : 0;
        Dag& dag = dagen[r.dag];
        dag.dag = r.dag;
        ++(r.goed ? dag.goed : dag.fout);
        const int gevraagd = KleurnummerVanNaam(r.gevraagd);
        // A row with an unknown colour has by now counted in the totals and in its day, but goes
        // to no colour.
        if (gevraagd == 0)
            continue;
        KleurStand& s = stand[static_cast<std::size_t>(gevraagd)];
        ++s.gevraagd;
        s.goed += r.goed ? 1 : 0;
        if (r.tijd >= vanaf) {
            ++s.gevraagd7;
            s.goed7 += r.goed ? 1 : 0;
        }
        auto& verdicten = vragen[static_cast<std::size_t>(gevraagd)];
        // Marks right, wrong, right on one board leave a single verdict, false. The check for
        // empty makes a continued question without a stored start open a new one instead of
        // reading back() of an empty vector.
        if (zelfdeBord && !verdicten.empty())
            verdicten.back() = verdicten.back() && r.goed;
        else
            verdicten.push_back(r.goed);
        const int gekozen = KleurnummerVanNaam(r.gekozen);
        // A wrong answer whose chosen name is unknown or empty is counted as wrong but gives no
        // pair.
        if (!r.goed && gekozen != 0 && gekozen != gevraagd)
            ++paren[{gevraagd, gekozen}];
    }
    // The result follows the order of kleuren, and a colour that was never asked still gets its
    // entry, with zero counts.
    for (int k : kleuren) {
        if (k < 1 || k > AantalKleuren)
            continue;
        KleurStand s = stand[static_cast<std::size_t>(k)];
        s.kleurnummer = k;
        s.kennis = KennisVan(vragen[static_cast<std::size_t>(k)]);
        o.kleuren.push_back(s);
    }
    for (const auto& [paar, aantal] : paren)
        o.verwisselingen.push_back({paar.first, paar.second, aantal});
    // Most often first; among equals in catalogue order, so the list stands still.
    std::stable_sort(o.verwisselingen.begin(), o.verwisselingen.end(),
                     [](const Verwisseling& a, const Verwisseling& b) { return a.aantal > b.aantal; });
    // Cuts after sorting, so the rarest pairs go. A negative limit counts as 0 and empties the
    // list.
    if (o.verwisselingen.size() > static_cast<std::size_t>(std::max(0, verwisselingen)))
        o.verwisselingen.resize(static_cast<std::size_t>(std::max(0, verwisselingen)));
    // The keys ascend as text, which for dates written year first is also by time, so walking
    // backwards gives the newest day first.
    for (auto it = dagen.rbegin(); it != dagen.rend(); ++it)
        o.dagen.push_back(it->second);
    return o;
}

int Overzicht::Bekend() const
{
    return static_cast<int>(std::count_if(kleuren.begin(), kleuren.end(),
                                          [](const KleurStand& s) { return s.kennis == Kennis::Bekend; }));
}

namespace {

// A field with the text a "b" becomes "a ""b""", while a field without special characters passes
// unchanged.
std::string CsvVeld(const std::string& veld)
{
    if (veld.find_first_of(",\"\r\n") == std::string::npos)
        return veld;
    std::string uit = "\"";
    for (char c : veld) {
        if (c == '"')
            uit += '"';
        uit += c;
    }
    return uit + '"';
}

} // namespace

std::string GroepCsv(const std::vector<Groepsrij>& groep, const std::vector<int>& kleuren)
{
    std::string csv = "naam,antwoorden_7_dagen,bekend";
    for (int k : kleuren)
        csv += ',' + CsvVeld(std::string(KleurNaam(k)));
    csv += '\n';
    for (const Groepsrij& rij : groep) {
        csv += CsvVeld(rij.kind) + ',' + std::to_string(rij.overzicht.antwoorden7) + ','
               + std::to_string(rij.overzicht.Bekend());
        for (int k : kleuren) {
            // Stays the answer for a colour that is missing from this child's overview, so each
            // line has as many fields as the header.
            Kennis kennis = Kennis::NietGevraagd;
            for (const KleurStand& s : rij.overzicht.kleuren)
                if (s.kleurnummer == k)
                    kennis = s.kennis;
            csv += kennis == Kennis::Bekend    ? ",bekend"
                   : kennis == Kennis::Onzeker ? ",onzeker"
                                               : ",niet_gevraagd";
        }
        csv += '\n';
    }
    return csv;
}

std::string CsvKop()
{
    return "id,tijd,kind,modus,gevraagd,gekozen,goed";
}

// The fields must keep the order of the names in CsvKop.
std::string CsvRegel(const AntwoordRij& rij)
{
    return std::to_string(rij.id) + ',' + CsvVeld(rij.tijd) + ',' + CsvVeld(rij.kind) + ','
           + CsvVeld(rij.modus) + ',' + CsvVeld(rij.gevraagd) + ',' + CsvVeld(rij.gekozen) + ','
           + (rij.goed ? '1' : '0');
}

} // namespace tintavo
