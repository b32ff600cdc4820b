// A list of names read in; the rules are stated in groepslijst.h.
#include "groepslijst.h"

#include "tekens.h"

#include <set>
#include <utility>

namespace tintavo {
namespace {

// True when `tekst` is UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF) without
// control characters but the tab and the line ends: what a text editor writes.
bool IsTekst(std::string_view tekst)
{
    // Walks the text one encoded character at a time: `lengte` is its number of bytes, `c` the
    // code point built up so far, `kleinste` the lowest one that needs that many bytes. For C3 A9,
    // `c` starts as 3 and becomes (3 << 6) | 0x29 = 0xE9, which is at least 0x80 and so accepted.
    std::size_t i = 0;
    while (i < tekst.size()) {
        const auto b = static_cast<unsigned char>(tekst[i]);
        if (b < 0x80) {
            if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F)
                return false;
            ++i;
            continue;
        }
        std::size_t lengte = 0;
        char32_t c = 0;
        char32_t kleinste = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            lengte = 2;
            c = b & 0x1F;
            kleinste = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            lengte = 3;
            c = b & 0x0F;
            kleinste = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            lengte = 4;
            c = b & 0x07;
            kleinste = 0x10000;
        } else {
            // A continuation byte without a lead byte ends here, as do C0 and C1, which could only
            // start overlong forms, and F5 and up, which lie past U+10FFFF.
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes would be
        // read.
        if (i + lengte > tekst.size())
            return false;
        for (std::size_t j = 1; j < lengte; ++j) {
            const auto v = static_cast<unsigned char>(tekst[i + j]);
            if ((v & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (v & 0x3F);
        }
        // E0 80 AF gives 0x2F, below 0x800, and is refused as overlong. The last range holds the
        // control characters U+0080 to U+009F.
        if (c < kleinste || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || (c >= 0x80 && c <= 0x9F))
            return false;
        i += lengte;
    }
    return true;
}

// One line end at `i`, if there is one: "\r\n", "\n" or "\r"; its length.
std::size_t RegelEinde(std::string_view tekst, std::size_t i)
{
    // `i` must lie within the text; callers test that first.
    if (tekst[i] == '\n')
        return 1;
    if (tekst[i] == '\r')
        return i + 1 < tekst.size() && tekst[i + 1] == '\n' ? 2 : 1;
    return 0;
}

// "a\nb" and "a\nb\n" both count two lines, and an empty text none.
std::size_t AantalRegels(std::string_view tekst)
{
    std::size_t regels = 0;
    for (std::size_t i = 0; i < tekst.size();) {
        const std::size_t einde = RegelEinde(tekst, i);
        if (einde > 0) {
            ++regels;
            i += einde;
        } else {
            ++i;
        }
    }
    // The last line counts also without its line end.
    if (!tekst.empty() && RegelEinde(tekst, tekst.size() - 1) == 0)
        ++regels;
    return regels;
}

struct Regel {
    int nummer = 0;
    std::vector<std::string> velden;
};

// The records of CSV text with separator `scheiding`, each with the number of its first line.
std::vector<Regel> LeesCsv(std::string_view tekst, char scheiding)
{
    std::vector<Regel> regels;
    // A record starts with one empty field, so velden.back() exists from the first character on.
    Regel regel{1, {std::string()}};
    int nummer = 1;
    bool geciteerd = false;
    for (std::size_t i = 0; i < tekst.size();) {
        const char c = tekst[i];
        if (geciteerd) {
            if (c == '"' && i + 1 < tekst.size() && tekst[i + 1] == '"') {
                regel.velden.back() += '"';
                i += 2;
                continue;
            }
            if (c == '"') {
                geciteerd = false;
                ++i;
                continue;
            }
            if (const std::size_t einde = RegelEinde(tekst, i)) {
                ++nummer;
                regel.velden.back() += '\n';
                i += einde;
                continue;
            }
            regel.velden.back() += c;
            ++i;
            continue;
        }
        if (const std::size_t einde = RegelEinde(tekst, i)) {
            regels.push_back(std::exchange(regel, Regel{++nummer, {std::string()}}));
            i += einde;
            continue;
        }
        // A quote opens quoting in the middle of a field too: ab"c,d" becomes the one field abc,d.
        if (c == '"')
            geciteerd = true;
        else if (c == scheiding)
            regel.velden.emplace_back();
        else
            regel.velden.back() += c;
        ++i;
    }
    // Text that ends in a line end leaves one empty record here, which is dropped; a last line
    // without a line end is kept.
    if (regel.velden.size() > 1 || !regel.velden.front().empty())
        regels.push_back(std::move(regel));
    return regels;
}

// KeurKindnaam trims the field and the key folds capitals, so " NAAM " is a header as well.
bool IsNaamKop(const std::string& veld)
{
    return KindnaamSleutel(KeurKindnaam(veld, {}).naam) == KindnaamSleutel("naam");
}

// The names of the file, each with its line, in order: the column "naam" of CSV, or each line.
std::vector<std::pair<int, std::string>> Namen(std::string_view tekst)
{
    std::vector<std::pair<int, std::string>> namen;
    // The header is the first record with anything in it.
    for (const char scheiding : {',', ';'}) {
        // The text is read anew for each separator. With the comma, "naam;klas" is a single field
        // that is no header; with the semicolon its first field is.
        const std::vector<Regel> regels = LeesCsv(tekst, scheiding);
        const Regel* kop = nullptr;
        for (const Regel& r : regels)
            if (r.velden.size() > 1
                || KeurKindnaam(r.velden.front(), {}).bezwaar != Kindnaamkeuring::Bezwaar::Leeg) {
                kop = &r;
                break;
            }
        if (kop == nullptr)
            break;
        std::size_t kolom = 0;
        while (kolom < kop->velden.size() && !IsNaamKop(kop->velden[kolom]))
            ++kolom;
        if (kolom == kop->velden.size())
            continue;
        // Records before the header are blank and skipped; a record too short to have the column
        // adds no name.
        for (const Regel* r = kop + 1; r != regels.data() + regels.size(); ++r)
            if (kolom < r->velden.size())
                namen.emplace_back(r->nummer, r->velden[kolom]);
        return namen;
    }
    int nummer = 0;
    // The second condition lets an empty text through once, giving one empty line that the caller
    // passes over.
    for (std::size_t i = 0; i < tekst.size() || nummer == 0;) {
        std::size_t eind = i;
        while (eind < tekst.size() && RegelEinde(tekst, eind) == 0)
            ++eind;
        namen.emplace_back(++nummer, std::string(tekst.substr(i, eind - i)));
        if (eind == tekst.size())
            break;
        i = eind + RegelEinde(tekst, eind);
    }
    return namen;
}

} // namespace

Groepslijst LeesGroepslijst(std::string_view bestand, const std::vector<std::string>& kinderen)
{
    Groepslijst lijst;
    // The sizes are unsigned: subtracting from a group that is already over the limit would wrap
    // around to a huge number.
    lijst.ruimte = kinderen.size() < GrootsteGroep ? GrootsteGroep - kinderen.size() : 0;
    // Left in place, the mark would become part of the first name or header, since IsTekst accepts
    // it as a character.
    if (bestand.starts_with("\xEF\xBB\xBF"))
        bestand.remove_prefix(3);
    if (!IsTekst(bestand)) {
        lijst.fout = Groepslijst::Fout::GeenTekst;
        return lijst;
    }
    lijst.regels = AantalRegels(bestand);
    if (lijst.regels > MeesteRegels) {
        lijst.fout = Groepslijst::Fout::TeVeelRegels;
        return lijst;
    }
    // Keys are made once for each child and stand at the same index as in `kinderen`, so a match
    // leads back to the name as the group spells it.
    std::vector<std::u32string> aanwezig;
    for (const std::string& kind : kinderen)
        aanwezig.push_back(KindnaamSleutel(kind));
    std::set<std::u32string> gezien;
    for (auto& [nummer, tekst] : Namen(bestand)) {
        // Judged against an empty list, so Bestaat does not occur here; doubles and children
        // already there are told apart by key below.
        Kindnaamkeuring keuring = KeurKindnaam(tekst, {});
        using enum Kindnaamkeuring::Bezwaar;
        if (keuring.bezwaar == Leeg)
            continue;
        if (keuring.bezwaar != Geen) {
            lijst.geweigerd.push_back({nummer, std::move(keuring)});
            continue;
        }
        std::u32string sleutel = KindnaamSleutel(keuring.naam);
        // The first spelling in the file wins: after "Anna", a line "ANNA" is passed over. Refused
        // lines do not get this far, so each of them is listed, also when they are the same.
        if (!gezien.insert(sleutel).second)
            continue;
        bool bestaat = false;
        for (std::size_t i = 0; i < aanwezig.size() && !bestaat; ++i)
            if (aanwezig[i] == sleutel) {
                lijst.aanwezig.push_back(kinderen[i]);
                bestaat = true;
            }
        if (!bestaat)
            lijst.nieuw.push_back(std::move(keuring.naam));
    }
    // Counted before the lists are emptied, so the number remains known on refusal: with room for
    // 3 and 5 new names, aantalNieuw is 5 and `nieuw` is empty.
    lijst.aantalNieuw = lijst.nieuw.size();
    if (lijst.nieuw.size() > lijst.ruimte) {
        lijst.fout = Groepslijst::Fout::TeVeelKinderen;
        lijst.nieuw.clear();
        lijst.aanwezig.clear();
        lijst.geweigerd.clear();
    }
    return lijst;
}

} // namespace tintavo
