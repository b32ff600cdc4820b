// What the child knows: the rows of the record of answers, and the pure functions the adult's
// view, the export and the practice of missed colours make of them.
//
// Glossary:
//   AntwoordRij   one row of the record (poorten.h), as any SQLite tool reads it
//   Recent        per colour the child's latest answers to it, for the question weights
//   Kennis        what one look at a colour says: not yet asked, unsure, known
//   Verwisseling  a colour chosen for another, with how often
#pragma once

#include "poorten.h"
#include "scherm.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

// The caption of a mode's button: "Luisteren", "Aanwijzen", "Oefening 1", "Oefening 2".
std::string_view ModusNaam(Modus m);
// The display name of kleurnummer 1..26; empty for any other number.
std::string_view KleurNaam(int kleurnummer);
// The kleurnummer of a display name, 0 for a name the catalogue does not know.
int KleurnummerVanNaam(std::string_view naam);

// The child's latest answers per asked colour, oldest first, at most RecentBewaard kept.
inline constexpr int RecentBewaard = 5;
class Recent {
public:
    void Voeg(int gevraagd, bool goed);
    void Voeg(const AntwoordRij& rij) { Voeg(KleurnummerVanNaam(rij.gevraagd), rij.goed); }
    const std::vector<bool>& Laatste(int kleurnummer) const;

private:
    std::array<std::vector<bool>, AantalKleuren + 1> m_laatste{};
};

// The weight of a colour in the question draw when missed colours come back more often.
// The base is the plain draw's own: a dark or light colour 5, a normal one 4 (1/24 against
// 1/30).  On top of that, by the child's latest answers to this colour:
//   - a miss among its last three asks: three times the base;
//   - its last five asks all right: half the base;
//   - otherwise (also never asked): the base.
// Returned in halves of the base, so every weight is a whole number: base x 6, 1 or 2.
int Gewicht(int kleurnummer, const std::vector<bool>& laatste);
KleurGewichten Gewichten(const Recent& recent);

enum class Kennis { NietGevraagd, Onzeker, Bekend };

// Whether row `r`, given just after `vorige` of the same child, answers the same question: a
// mark on the same board of exercise 2.  Two boards in a row that ask the same colour cannot be
// told apart and count as one.
bool ZelfdeVraag(const AntwoordRij& vorige, const AntwoordRij& r);

// Of a colour's questions, oldest first: known when its last three were answered right, not
// yet asked when there were none, otherwise unsure.  A question is one ask: one press in point
// mode or exercise 1, one whole board in exercise 2 (MaakOverzicht).
Kennis KennisVan(const std::vector<bool>& vragen);

// What one look at a colour shows.  The counts are of answers (every mark on a board of
// exercise 2 is one); kennis is of questions (KennisVan).
struct KleurStand {
    int kleurnummer = 0;
    int gevraagd7 = 0; // asked in the last 7 days
    int goed7 = 0;
    int gevraagd = 0; // asked in all
    int goed = 0;
    Kennis kennis = Kennis::NietGevraagd;
};

struct Verwisseling {
    int gevraagd = 0;
    int gekozen = 0;
    int aantal = 0;
    std::string Tekst() const; // "Donker blauw gekozen voor Paars: 4x"
};

struct Dag {
    std::string dag; // "2026-12-15"
    int goed = 0;
    int fout = 0;
};

struct Overzicht {
    std::vector<KleurStand> kleuren;          // the colours asked for, in kleurnummer order
    std::vector<Verwisseling> verwisselingen; // most often first, at most `verwisselingen` of them
    std::vector<Dag> dagen;                   // newest first
    int antwoorden = 0;
    int antwoorden7 = 0; // in the last 7 days
    // The colours among `kleuren` that the child knows.
    int Bekend() const;
};

// The overview of one child's rows (in the order they were given), for the colours `kleuren`
// (kleurnummers).  `vanaf` is the tijd seven days ago: rows at or after it count as recent.
Overzicht MaakOverzicht(const std::vector<AntwoordRij>& rijen, const std::vector<int>& kleuren,
                        const std::string& vanaf, int verwisselingen = 5);

// One child's row in the view of the whole group ("Wat kent de groep?").
struct Groepsrij {
    std::string kind;
    Overzicht overzicht;
};

// The group's table as CSV, language-free: a header "naam,antwoorden_7_dagen,bekend" and a column
// per colour of `kleuren` under its Dutch name, then a line per child with per colour bekend,
// onzeker or niet_gevraagd.  Fields quoted as CsvRegel quotes them; each line with its line end.
std::string GroepCsv(const std::vector<Groepsrij>& groep, const std::vector<int>& kleuren);

// The export: a header line, then one line per row, fields separated by commas, a field with
// a comma, a quote or a line break in double quotes with its quotes doubled.  No line end.
std::string CsvKop();
std::string CsvRegel(const AntwoordRij& rij);

} // namespace tintavo
