// The record of answers in the rules: which presses become answers in each mode, the weights
// that bring missed colours back, the overview the adult reads and the export's lines.
#include "opstelling.h"
#include "trekkingen.h"
#include "voortgang.h"

#include <stdexcept>

using namespace tintavo;
using namespace tintavo::test;

Q_DECLARE_METATYPE(tintavo::Modus)

namespace {

// Bits as "11101", oldest answer first.
std::vector<bool> Reeks(const char* bits)
{
    std::vector<bool> r;
    // An empty string gives an empty list, which stands for a colour not asked yet.
    for (const char* c = bits; *c; ++c)
        r.push_back(*c == '1');
    return r;
}

// A row that is right exactly when both names are equal. A test that changes the names or the
// outcome afterwards has to keep goed and gekozen in step itself.
AntwoordRij Rij(const char* tijd, const char* gevraagd, const char* gekozen)
{
    AntwoordRij r;
    r.tijd = tijd;
    // Takes exactly ten characters, so "2026-12-15T08:00:00.000Z" gives "2026-12-15"; tijd may not
    // be shorter than that.
    r.dag = std::string(tijd, 10);
    r.kind = "Kind";
    r.modus = "Aanwijzen";
    r.gevraagd = gevraagd;
    r.gekozen = gekozen;
    r.goed = r.gevraagd == r.gekozen;
    return r;
}

// One line of text per answer, so that two lists of answers compare as string lists and a
// difference can be read in the test's output.
QString Tekst(const Antwoord& a)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::fromUtf8(ModusNaam(a.modus).data(), static_cast<qsizetype>(ModusNaam(a.modus).size())))
        .arg(a.gevraagd)
        .arg(a.gekozen)
        .arg(a.goed ? 1 : 0);
}

} // namespace

class VoortgangTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The steps: "?" asks, "goed" presses a tile that shows the asked colour, "fout" one that
    // does not, "thuis" presses Shape1.  Each expected answer is "goed" or "fout"; its colours
    // are checked against what was asked and what the pressed tile showed.
    void antwoordenPerModus_data()
    {
        QTest::addColumn<Modus>("modus");
        QTest::addColumn<QString>("stappen");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("listen: a press names, it answers nothing") << Modus::Luisteren << "thuis thuis"
                                                                   << "";
        QTest::newRow("point: a press before ? is no answer") << Modus::Aanwijzen << "thuis"
                                                              << "";
        QTest::newRow("point: a right press") << Modus::Aanwijzen << "? goed"
                                              << "goed";
        // The wrong press closes the question and brings the button of "?" back, so the press on
        // the right tile finds no open question.
        QTest::newRow("point: a wrong press, then the right tile gives nothing more")
            << Modus::Aanwijzen << "? fout goed"
            << "fout";
        QTest::newRow("point: three questions") << Modus::Aanwijzen << "? goed ? fout ? goed"
                                                << "goed fout goed";
        QTest::newRow("exercise 1: right on the shuffled board") << Modus::Oefening1 << "? goed"
                                                                 << "goed";
        QTest::newRow("exercise 1: wrong, then a press before ? again") << Modus::Oefening1 << "? fout thuis"
                                                                        << "fout";
        // "nogmaals" presses the tile of the step before once more; it adds no second answer.
        QTest::newRow("exercise 2: a right mark, the starred tile again is nothing")
            << Modus::Oefening2 << "goed nogmaals"
            << "goed";
        // Without a "?" between them both marks count: a wrong mark leaves the exercise waiting
        // for the next one.
        QTest::newRow("exercise 2: a wrong mark, then a right one") << Modus::Oefening2 << "fout goed"
                                                                    << "fout goed";
    }
    void antwoordenPerModus()
    {
        QFETCH(Modus, modus);
        QFETCH(QString, stappen);
        QFETCH(QString, verwacht);
        Opstelling o;
        FakeAntwoorden antwoorden;
        o.trainer.ZetAntwoorden(&antwoorden);
        // Each mode is paired with the trainer's click method for it; only the button of the row's
        // mode is pressed, with the record already connected.
        for (const auto& [m, klik] : ModusKlikken)
            if (m == modus)
                (o.trainer.*klik)();

        QStringList verwachtRijen;
        // No tile has this number, so "nogmaals" as a first step would stop at the range check
        // below.
        int vorige = 0;
        Kleur gevraagd = GeenKleur; // the colour of the last "?"
        for (const QString& stap : stappen.split(QLatin1Char(' '))) {
            if (stap == QLatin1String("?")) {
                o.trainer.KiesKnopClick();
                // Kept apart from the trainer's own field, so the presses that follow are judged
                // by the colour asked at this moment.
                gevraagd = o.t().GezochteKleur;
                continue;
            }
            // Exercise 2 has no "?", so its wanted colour is read afresh at every step; the other
            // modes use the colour of the last question.
            const Kleur gezocht = modus == Modus::Oefening2 ? o.t().ZelfdeKleur : gevraagd;
            // Tile 1 is what "thuis" presses, as none of the branches below changes it.
            int tegel = 1;
            if (stap == QLatin1String("goed")) {
                tegel = o.TegelMetKleur(gezocht);
            } else if (stap == QLatin1String("fout")) {
                // Takes the lowest visible tile with another colour: if tile 1 shows the wanted
                // colour and tile 2 is hidden, the search goes on to tile 3.
                while (o.s().Shape(tegel).vulling == gezocht || !o.s().Shape(tegel).zichtbaar)
                    ++tegel;
            } else if (stap == QLatin1String("nogmaals")) {
                tegel = vorige;
            }
            QVERIFY(tegel >= 1 && tegel <= AantalKleuren);
            // Has to be worked out before the press, because answering can bring the button back.
            // While that button is visible no question is open, so a press then is expected to
            // give nothing.
            const bool antwoordt = modus != Modus::Luisteren && stap != QLatin1String("thuis")
                                   && stap != QLatin1String("nogmaals")
                                   && (modus == Modus::Oefening2 || !o.s().kiesKnopZichtbaar);
            if (antwoordt) {
                // Read before the press, since the press may change what the board shows.
                const int gekozen = KleurnummerVanWaarde(o.s().Shape(tegel).vulling);
                verwachtRijen << Tekst(
                    {modus, KleurnummerVanWaarde(gezocht), gekozen, stap == QLatin1String("goed")});
            }
            o.trainer.ShapeMouseDown(tegel);
            vorige = tegel;
        }
        QStringList gekregen;
        for (const Antwoord& a : antwoorden.bewaard)
            gekregen << Tekst(a);
        QStringList soorten;
        for (const Antwoord& a : antwoorden.bewaard)
            soorten << (a.goed ? QStringLiteral("goed") : QStringLiteral("fout"));
        // The kinds are held against the table, not only against the rows predicted above: if
        // prediction and trainer both wrongly gave nothing, the two row lists would still agree.
        QCOMPARE(soorten.join(QLatin1Char(' ')), verwacht);
        QCOMPARE(gekregen, verwachtRijen);
    }

    void gewicht_data()
    {
        QTest::addColumn<int>("kleurnummer");
        QTest::addColumn<QString>("laatste");
        QTest::addColumn<int>("gewicht");
        // Counting in halves keeps every weight whole: a base of 5 becomes 10, and half of it is 5
        // rather than 2.5.
        QTest::newRow("normal colour never asked: base 4, in halves") << 7 << "" << 8;
        QTest::newRow("dark colour never asked: base 5, in halves") << 6 << "" << 10;
        QTest::newRow("missed last time: three times") << 7 << "11110" << 24;
        // Only the last three answers decide whether a colour counts as missed; here they are 0,
        // 1, 1, so 8 becomes 24.
        QTest::newRow("missed third from last: three times") << 7 << "11011" << 24;
        // The last three are right, so nothing is tripled, but the older miss also keeps the five
        // from being all right, so nothing is halved.
        QTest::newRow("missed fourth from last: the base") << 7 << "10111" << 8;
        // A single answer is enough for tripling: 3 times 10 is 30.
        QTest::newRow("missed once, asked once: three times") << 26 << "0" << 30;
        QTest::newRow("five right in a row: half") << 7 << "11111" << 4;
        QTest::newRow("light colour five right: half") << 8 << "11111" << 5;
        // Halving needs five answers; three right ones leave the 8 as it is.
        QTest::newRow("three right only: the base") << 1 << "111" << 8;
    }
    void gewicht()
    {
        QFETCH(int, kleurnummer);
        QFETCH(QString, laatste);
        QFETCH(int, gewicht);
        QCOMPARE(Gewicht(kleurnummer, Reeks(laatste.toLatin1().constData())), gewicht);
    }

    void recentHoudtDeLaatsteVijf()
    {
        Recent r;
        // Six answers, the miss first. Were it still kept, the list would be one longer and the
        // weight would not be halved.
        for (bool g : {false, true, true, true, true, true})
            r.Voeg(7, g);
        QCOMPARE(r.Laatste(7), Reeks("11111"));
        QCOMPARE(Gewichten(r)[7], 4);
        // Colour 6 has no answers and keeps its own base: what is recorded for one colour leaves
        // the others alone.
        QCOMPARE(Gewichten(r)[6], 10);
    }

    // Wit weight 8 and Rood 24 in use, nothing else: a total of 32, Wit for 0..7.
    void gewogenTrekking_data()
    {
        QTest::addColumn<int>("worp");
        QTest::addColumn<int>("kleurnummer");
        QTest::newRow("first of Wit") << 0 << 1;
        QTest::newRow("last of Wit") << 7 << 1;
        QTest::newRow("first of Rood") << 8 << 7;
        QTest::newRow("last of Rood") << 31 << 7;
    }
    void gewogenTrekking()
    {
        QFETCH(int, worp);
        QFETCH(int, kleurnummer);
        // Colour numbers start at 1, hence the extra element; element 0 stays out of use.
        std::array<bool, AantalKleuren + 1> inGebruik{};
        inGebruik[1] = inGebruik[7] = true;
        KleurGewichten gewichten{};
        gewichten.fill(100); // colours not in use weigh nothing, whatever their weight
        gewichten[1] = 8;
        gewichten[7] = 24;
        // Holds one draw only, so a second call to Random would throw and fail the test.
        ScriptToeval toeval({worp});
        // The draw is measured against the weights in order of colour number: 7 is below 8 and
        // gives colour 1, while 8 is the first value past it and gives colour 7.
        QCOMPARE(TrekGewogenKleurnummer(inGebruik, gewichten, toeval), kleurnummer);
        // One draw over 8 + 24 = 32; had the weights of 100 been added, the number asked for would
        // be far larger.
        QCOMPARE(toeval.gevraagd, std::vector<int>{32});
    }

    void gewogenTrekkingZonderGewichtTrektNiets()
    {
        std::array<bool, AantalKleuren + 1> inGebruik{};
        inGebruik[1] = true;
        // All weights are zero, so the total is zero although colour 1 is in use.
        KleurGewichten gewichten{};
        ScriptToeval toeval;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TrekGewogenKleurnummer(inGebruik, gewichten, toeval));
        // The refusal comes before any draw: the script notes each request before it looks for a
        // value, so even a failed draw would show here.
        QVERIFY(toeval.gevraagd.empty());
    }

    // The option off: the record gives no weights, and every question is the one the plain
    // draw would have asked.
    void zonderGewichtenDeGewoneTrekking()
    {
        // Both sides are built alike, so that a difference can only come from the connected
        // record.
        Opstelling gewoon(7);
        Opstelling bewaard(7);
        FakeAntwoorden antwoorden;
        bewaard.trainer.ZetAntwoorden(&antwoorden);
        gewoon.trainer.MenuKnopAanwijzenClick();
        bewaard.trainer.MenuKnopAanwijzenClick();
        for (int i = 0; i < 200; ++i) {
            gewoon.trainer.KiesKnopClick();
            bewaard.trainer.KiesKnopClick();
            // One draw more or less on either side would put the two sequences out of step, and
            // later questions would differ.
            QCOMPARE(bewaard.t().KleurNummer, gewoon.t().KleurNummer);
            // The press answers the question, right or wrong, so that the next click can ask a new
            // one.
            gewoon.trainer.ShapeMouseDown(1);
            bewaard.trainer.ShapeMouseDown(1);
        }
        QCOMPARE(antwoorden.bewaard.size(), std::size_t{200});
    }

    // The option on, Wit and Rood in use, Rood missed of late: Rood weighs 24 against Wit's 8.
    void gemisteKleurKomtVakerTerug()
    {
        Opstelling o(11);
        FakeAntwoorden antwoorden;
        Recent recent;
        recent.Voeg(7, false);
        antwoorden.gewichten = Gewichten(recent);
        o.trainer.ZetAntwoorden(&antwoorden);
        o.trainer.MenuKnopAanwijzenClick();
        o.ZetKeuze(QStringLiteral("Wit Rood | Gewone"));
        int rood = 0;
        const int vragen = 2000;
        for (int i = 0; i < vragen; ++i) {
            o.trainer.KiesKnopClick();
            QVERIFY(o.t().KleurNummer == 1 || o.t().KleurNummer == 7);
            QCOMPARE(o.s().titel2.tekst, std::string(KleurNaam(o.t().KleurNummer)));
            rood += o.t().KleurNummer == 7 ? 1 : 0;
            o.trainer.ShapeMouseDown(1);
        }
        // Rood is expected in 24 of 32 draws, 1500 of the 2000. The limits of 1400 and 1600 leave
        // room for chance, yet an even draw, near 1000, falls well outside.
        QVERIFY2(rood > vragen * 70 / 100 && rood < vragen * 80 / 100, qPrintable(QString::number(rood)));
    }

    void overzicht()
    {
        const std::vector<AntwoordRij> rijen{
            Rij("2026-12-01T09:00:00.000Z", "Paars", "Donker blauw"),
            Rij("2026-12-01T09:00:01.000Z", "Rood", "Rood"),
            Rij("2026-12-14T09:00:00.000Z", "Paars", "Donker blauw"),
            Rij("2026-12-14T09:00:01.000Z", "Paars", "Paars"),
            Rij("2026-12-15T08:00:00.000Z", "Rood", "Rood"),
            Rij("2026-12-15T08:00:01.000Z", "Rood", "Rood"),
            Rij("2026-12-15T08:00:02.000Z", "Paars", "Licht paars"),
        };
        // The last argument is where the recent period starts: the rows of 1 December fall before
        // it, those of the 14th and 15th after it. The colours come back in the order of the list
        // given here.
        const Overzicht o = MaakOverzicht(rijen, {1, 7, 22}, "2026-12-08T10:00:00.000Z");
        QCOMPARE(o.antwoorden, 7);
        QCOMPARE(o.kleuren.size(), std::size_t{3});
        // Wit: not yet asked.
        QCOMPARE(o.kleuren[0].kleurnummer, 1);
        // A colour in the list gets its entry even without a single row.
        QCOMPARE(o.kleuren[0].gevraagd, 0);
        QVERIFY(o.kleuren[0].kennis == Kennis::NietGevraagd);
        // Rood: three right, one of them a fortnight ago.
        QCOMPARE(o.kleuren[1].gevraagd, 3);
        QCOMPARE(o.kleuren[1].goed, 3);
        QCOMPARE(o.kleuren[1].gevraagd7, 2);
        QCOMPARE(o.kleuren[1].goed7, 2);
        QVERIFY(o.kleuren[1].kennis == Kennis::Bekend);
        // Paars: four asks, one right.
        QCOMPARE(o.kleuren[2].gevraagd, 4);
        QCOMPARE(o.kleuren[2].goed, 1);
        // Of the four asks the one of 1 December is too old, which leaves three.
        QCOMPARE(o.kleuren[2].gevraagd7, 3);
        QCOMPARE(o.kleuren[2].goed7, 1);
        QVERIFY(o.kleuren[2].kennis == Kennis::Onzeker);

        QCOMPARE(o.verwisselingen.size(), std::size_t{2});
        // Counted over all rows, not just the recent ones: one of the two is from 1 December. The
        // most frequent mix-up comes first.
        QCOMPARE(o.verwisselingen[0].Tekst(), std::string("Donker blauw gekozen voor Paars: 2x"));
        QCOMPARE(o.verwisselingen[1].Tekst(), std::string("Licht paars gekozen voor Paars: 1x"));

        QCOMPARE(o.dagen.size(), std::size_t{3});
        // The newest day comes first, although the rows were given oldest first.
        QCOMPARE(o.dagen[0].dag, std::string("2026-12-15"));
        QCOMPARE(o.dagen[0].goed, 2);
        QCOMPARE(o.dagen[0].fout, 1);
        QCOMPARE(o.dagen[2].dag, std::string("2026-12-01"));
        QCOMPARE(o.dagen[2].goed, 1);
        QCOMPARE(o.dagen[2].fout, 1);
    }

    // "Kent de kleur" after three separate questions answered right.  Each step is one row for
    // Licht groen: its mode ("A" Aanwijzen, "1" Oefening 1, "2" Oefening 2) and "+" right or "-"
    // wrong; "|" is a row of Oefening 2 for another colour, which ends a board.
    void kentDeKleurNaDrieVragen_data()
    {
        QTest::addColumn<QString>("stappen");
        QTest::addColumn<int>("kennis");
        // The column holds plain numbers, so Kennis needs no metatype of its own here.
        const int onzeker = static_cast<int>(Kennis::Onzeker);
        const int bekend = static_cast<int>(Kennis::Bekend);
        QTest::newRow("one board of eleven right marks is one question")
            << "2+ 2+ 2+ 2+ 2+ 2+ 2+ 2+ 2+ 2+ 2+" << onzeker;
        QTest::newRow("three boards, each ended by another colour's") << "2+ 2+ | 2+ | 2+ 2+ 2+" << bekend;
        QTest::newRow("a board with a wrong mark is a wrong question") << "2+ | 2+ 2- 2+ | 2+" << onzeker;
        QTest::newRow("three presses in point mode are three questions") << "A+ A+ A+" << bekend;
        // The two marks on the board form one question, giving right, wrong, right, right; the
        // miss is still among the last three.
        QTest::newRow("a board between presses counts once") << "A+ A- 2+ 2+ A+" << onzeker;
        QTest::newRow("a miss among the last three questions") << "A+ A+ A- 1+ 1+" << onzeker;
        // The questions are wrong, right, right and then the board, right; the miss has just
        // dropped out of the last three.
        QTest::newRow("the board after the miss makes the third") << "A- 1+ 1+ 2+ 2+" << bekend;
    }

    void kentDeKleurNaDrieVragen()
    {
        QFETCH(QString, stappen);
        QFETCH(int, kennis);
        std::vector<AntwoordRij> rijen;
        for (const QString& stap : stappen.split(QLatin1Char(' '))) {
            // Every row has the same time, so the order of the questions rests on the order of the
            // rows alone.
            AntwoordRij r = Rij("2026-12-15T08:00:00.000Z", "Licht groen", "Licht groen");
            if (stap == QLatin1String("|")) {
                r.modus = "Oefening 2";
                // Equal names keep the row right, as Rij made it; it serves only to end the board.
                r.gevraagd = r.gekozen = "Rood";
            } else {
                r.modus = stap[0] == QLatin1Char('A')   ? "Aanwijzen"
                          : stap[0] == QLatin1Char('1') ? "Oefening 1"
                                                        : "Oefening 2";
                // Rij saw two equal names and made the row right, so a miss is set here and gets
                // another chosen colour to match.
                r.goed = stap[1] == QLatin1Char('+');
                if (!r.goed)
                    r.gekozen = "Groen";
            }
            rijen.push_back(r);
        }
        // Only colour 11 is asked for, so the rows for Rood add no entry of their own.
        const Overzicht o = MaakOverzicht(rijen, {11}, "2026-12-08T10:00:00.000Z");
        QCOMPARE(o.kleuren.size(), std::size_t{1});
        QCOMPARE(static_cast<int>(o.kleuren[0].kennis), kennis);
        // The counts stay those of the answers: every mark counts.
        const auto eigen = std::count_if(rijen.begin(), rijen.end(),
                                         [](const AntwoordRij& r) { return r.gevraagd == "Licht groen"; });
        // Eleven marks on one board count as eleven here, though they are one question for kennis.
        QCOMPARE(o.kleuren[0].gevraagd, static_cast<int>(eigen));
    }

    void csvRegel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("regel");
        QTest::newRow("a plain name") << "Noor"
                                      << "3,2026-12-15T10:04:05.123Z,Noor,Aanwijzen,Rood,Donker rood,0";
        // Unquoted, the comma in the name would split the field and shift the columns after it.
        QTest::newRow("a comma is quoted")
            << "Noor, groep 2"
            << "3,2026-12-15T10:04:05.123Z,\"Noor, groep 2\",Aanwijzen,Rood,Donker rood,0";
        // The name ends in a quote, so the field ends in three: the doubled one and the one that
        // closes the field.
        QTest::newRow("a quote is doubled")
            << "Lies \"Lou\""
            << "3,2026-12-15T10:04:05.123Z,\"Lies \"\"Lou\"\"\",Aanwijzen,Rood,Donker rood,0";
    }
    void csvRegel()
    {
        QFETCH(QString, kind);
        QFETCH(QString, regel);
        AntwoordRij r = Rij("2026-12-15T10:04:05.123Z", "Rood", "Donker rood");
        // Rij leaves the id alone, and the export line starts with it.
        r.id = 3;
        r.kind = kind.toStdString();
        QCOMPARE(QString::fromStdString(CsvRegel(r)), regel);
        // The names stand in the order of the fields in the lines above; dag is not exported, as
        // tijd already holds the date.
        QCOMPARE(CsvKop(), std::string("id,tijd,kind,modus,gevraagd,gekozen,goed"));
    }
};

// Runs the tests without a GUI application. The moc file is included below because the class with
// Q_OBJECT is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(VoortgangTest)
#include "tst_voortgang.moc"
