// Golden results of the random draws: for two seeds of the real generator, what each draw
// returns, and the generator's next number afterwards, which proves the count of draws.  A
// change to one draw breaks its own rows here.
#include "opstelling.h"
#include "trekkingen.h"

#include <stdexcept>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// Splits a row's text on spaces, so long expected lists stay readable as one literal. Adjacent
// literals are joined without a separator, so each piece but the last must end in a space: "5 7 "
// followed by "5 2" gives 5 7 5 2, while without that space it would give 5 75 2. Extra spaces are
// skipped, and a piece that is no number becomes 0.
QList<int> Getallen(const char* tekst)
{
    QList<int> getallen;
    for (const QString& g : QString::fromLatin1(tekst).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        getallen << g.toInt();
    return getallen;
}

// Each call gives a new generator at the start of the seed's sequence, so the rows don't depend on
// each other or on the order in which they run.
MersenneToeval Gezaaid(quint64 zaad)
{
    MersenneToeval toeval;
    toeval.Zaai(zaad);
    return toeval;
}

// Colour values indexed by kleurnummer, hence one element more than there are colours. Index 0
// belongs to no colour from the catalogue and holds GeenKleur.
std::array<Kleur, AantalKleuren + 1> KleurTabel()
{
    // The braces give GeenKleur to element 0 only; the others start value-initialised and get
    // their colour in the loop. The index there is unchecked, so each nummer must stay within
    // AantalKleuren.
    std::array<Kleur, AantalKleuren + 1> tabel{GeenKleur};
    for (const KleurInfo& k : Catalogus())
        tabel[static_cast<std::size_t>(k.nummer)] = k.waarde;
    return tabel;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data. The values
// streamed into a row must follow the order and the exact types of its addColumn calls, and QFETCH
// finds them by column name, so a renamed column must be renamed in both places.
class TrekkingenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The jitter of each place, X then Y, row by row: 85c + 20 - X and 85r + 85 - Y.
    void posities_data()
    {
        // Each list holds 120 numbers, two for each of the 60 places. For seed 1 it begins with 2
        // 2, so place 1 lies at X = 85 + 20 - 2 = 103 and Y = 85 + 85 - 2 = 168. Place 11, the
        // first of row 2, takes the 21st and 22nd numbers, 4 and 11: X = 101, Y = 170 + 85 - 11 =
        // 244.
        QTest::addColumn<quint64>("zaad");
        QTest::addColumn<QList<int>>("speling");
        QTest::addColumn<int>("volgende");
        QTest::newRow("seed 1")
            << quint64(1)
            << Getallen("2 2 6 0 5 13 7 1 8 9 1 8 11 3 6 3 4 12 7 4 4 11 6 4 4 1 1 1 10 9 11 5 7 "
                        "5 2 8 13 5 0 4 13 3 7 0 7 14 9 13 13 2 11 7 8 10 0 6 2 0 2 0 1 0 2 3 "
                        "13 8 13 0 11 11 11 14 8 7 3 14 9 8 8 8 10 10 6 9 11 13 10 5 0 2 7 10 "
                        "11 4 2 11 7 14 13 10 9 13 11 0 13 4 14 1 4 6 10 9 8 1 1 3 10 5 7 9")
            << 664;
        QTest::newRow("seed 20261215")
            << quint64(20261215)
            << Getallen(
                   "12 12 9 11 8 0 9 8 12 6 4 9 7 13 9 13 0 4 0 13 9 12 10 7 8 10 3 13 4 7 0 12 9 2 14 11 "
                   "3 0 2 0 7 6 0 6 14 7 4 7 1 13 5 8 8 0 7 0 14 0 4 11 2 6 13 12 10 5 2 6 12 11 14 3 14 "
                   "11 10 2 0 14 8 6 2 13 0 4 5 3 11 9 4 8 10 3 12 10 14 2 8 5 1 12 10 1 10 6 12 12 0 14 5 "
                   "9 6 9 4 5 0 12 11 2 12 8")
            << 179;
    }
    void posities()
    {
        QFETCH(quint64, zaad);
        QFETCH(QList<int>, speling);
        QFETCH(int, volgende);
        MersenneToeval toeval = Gezaaid(zaad);
        const PositieTabel Posities = TrekPosities(toeval);
        QList<int> gezien;
        // Places are numbered from 1, ten to a row: row 2, column 3 is index 13. Element 0 of the
        // table is never read here.
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 10; ++c) {
                const Positie& p = Posities[static_cast<std::size_t>(10 * (r - 1) + c)];
                // Solves the place formula for the jitter, so a failure shows the drawn number
                // itself instead of a coordinate.
                gezien << 85 * c + 20 - p.X << 85 * r + 85 - p.Y;
                QVERIFY(!p.Bezet);
            }
        }
        QCOMPARE(gezien, speling);
        // Must stay the last step, as it takes a number from the generator itself. A failing
        // QCOMPARE leaves the function, so this check is reached only when the drawn values were
        // right.
        QCOMPARE(toeval.Random(1000), volgende);
    }

    // The kleurnummers dealt to Shape1 .. Shape26.
    void doorElkaar_data()
    {
        QTest::addColumn<quint64>("zaad");
        QTest::addColumn<QList<int>>("deling");
        QTest::addColumn<int>("volgende");
        // Each list is a permutation of 1 to 26: every colour is dealt exactly once. With seed 1,
        // Shape1 gets colour 4 and Shape26 colour 22.
        QTest::newRow("seed 1") << quint64(
            1) << Getallen("4 12 1 10 24 13 2 15 17 3 21 6 11 7 8 20 9 19 14 5 16 26 25 23 18 22")
                                << 856;
        QTest::newRow("seed 20261215")
            << quint64(20261215)
            << Getallen("23 22 17 20 15 1 18 16 21 12 9 13 25 8 24 14 19 7 2 5 6 11 26 3 10 4") << 43;
    }
    void doorElkaar()
    {
        QFETCH(quint64, zaad);
        QFETCH(QList<int>, deling);
        QFETCH(int, volgende);
        MersenneToeval toeval = Gezaaid(zaad);
        QList<int> gezien;
        // The draw returns colour values. Turning them back into numbers makes the rows readable,
        // and works because the lookup leads from a value to its kleurnummer.
        for (Kleur k : TrekDoorElkaar(KleurTabel(), toeval))
            gezien << KleurnummerVanWaarde(k);
        QCOMPARE(gezien, deling);
        QCOMPARE(toeval.Random(1000), volgende);
    }

    // Kinds as numbered in Vorm (0 Rechthoek .. 5 Cirkel), then widths, Shape1 first.
    void vormen_data()
    {
        QTest::addColumn<quint64>("zaad");
        QTest::addColumn<QList<int>>("soorten");
        QTest::addColumn<QList<int>>("breedtes");
        QTest::addColumn<int>("volgende");
        // Soorten and breedtes run side by side, one entry for each of the 26 shapes: with seed 1,
        // Shape1 is kind 5 with width 43 and Shape3 is kind 0 with width 58.
        QTest::newRow("seed 1") << quint64(1)
                                << Getallen("5 5 0 5 0 1 0 5 2 2 5 2 3 4 0 4 4 3 0 4 4 3 0 4 4 5")
                                << Getallen(
                                       "43 42 58 57 60 50 54 50 45 55 63 50 41 48 63 47 54 41 53 65 56 64 62 "
                                       "45 60 53")
                                << 550;
        QTest::newRow("seed 20261215")
            << quint64(20261215) << Getallen("1 3 2 3 2 5 2 2 3 0 4 2 0 1 2 1 5 4 5 1 2 3 3 2 2 3")
            << Getallen("47 63 47 53 42 62 57 45 64 60 47 41 45 41 52 51 42 52 65 53 48 53 43 63 50 54")
            << 570;
    }
    void vormen()
    {
        QFETCH(quint64, zaad);
        QFETCH(QList<int>, soorten);
        QFETCH(QList<int>, breedtes);
        QFETCH(int, volgende);
        // The table's order differs from the numbering of Vorm: Cirkel stands at index 0 here but
        // is written as 5 in the rows. The table is input to the draw, so keep its order together
        // with the expected kinds.
        const std::array<Vorm, 6> VormTabel{Vorm::Cirkel,           Vorm::Ellips,
                                            Vorm::Rechthoek,        Vorm::AfgerondeRechthoek,
                                            Vorm::AfgerondVierkant, Vorm::Vierkant};
        MersenneToeval toeval = Gezaaid(zaad);
        QList<int> gezienSoorten, gezienBreedtes;
        // Kind and width are read from the same tile but compared as two lists, so a failure tells
        // which of the two went wrong.
        for (const TegelVorm& v : TrekVormen(VormTabel, toeval)) {
            gezienSoorten << static_cast<int>(v.vorm);
            gezienBreedtes << v.breedte;
        }
        QCOMPARE(gezienSoorten, soorten);
        QCOMPARE(gezienBreedtes, breedtes);
        QCOMPARE(toeval.Random(1000), volgende);
    }

    // The place numbers (1..60) given to Shape1 .. Shape26.
    void plaatsen_data()
    {
        QTest::addColumn<quint64>("zaad");
        QTest::addColumn<QList<int>>("plaatsen");
        QTest::addColumn<int>("volgende");
        // The 26 numbers in a row are all different, as no two shapes share a place. Even numbers
        // occur as well, such as 28 for Shape2, although those places come in marked as taken.
        QTest::newRow("seed 1") << quint64(
            1) << Getallen("9 28 2 22 55 29 5 35 39 6 34 48 14 26 15 18 49 17 45 19 20 7 8 42 24 32")
                                << 398;
        QTest::newRow("seed 20261215")
            << quint64(20261215)
            << Getallen("52 50 38 46 34 3 40 36 49 26 20 39 29 56 53 17 2 55 37 41 31 33 44 16 54 4") << 848;
    }
    void plaatsen()
    {
        QFETCH(quint64, zaad);
        QFETCH(QList<int>, plaatsen);
        QFETCH(int, volgende);
        // Place p lies at (p, 1000 + p), so a place tells its number.  Half the places come in
        // marked Bezet: the draw counts every place as free all the same.
        PositieTabel Posities{};
        // Fills indices 1 to 60 and leaves element 0 at zero. If the draw handed out that element,
        // it would show up as place 0, which is in no expected list.
        for (int p = 1; p <= 60; ++p)
            Posities[static_cast<std::size_t>(p)] = {p, 1000 + p, p % 2 == 0};
        MersenneToeval toeval = Gezaaid(zaad);
        QList<int> gezien;
        for (const Positie& p : TrekPlaatsen(Posities, toeval)) {
            gezien << p.X;
            // X and Y must come from the same place; a mixed pair would break the fixed distance
            // of 1000.
            QCOMPARE(p.Y, 1000 + p.X);
            // The places handed back are marked free, even those that came in as taken, such as 28
            // with seed 1.
            QVERIFY(!p.Bezet);
        }
        QCOMPARE(gezien, plaatsen);
        QCOMPARE(toeval.Random(1000), volgende);
    }

    // One draw yields both a colour and the tiles that go with it. In both rows the list is one
    // shorter than the n in the row's name: n = 2 gives tile 12 alone, n = 6 gives five tiles.
    void zelfdeKleur_data()
    {
        QTest::addColumn<quint64>("zaad");
        QTest::addColumn<int>("kleurnummer");
        QTest::addColumn<QList<int>>("tegels");
        QTest::addColumn<int>("volgende");
        QTest::newRow("seed 1: Donker rood, n = 2, one tile") << quint64(1) << 4 << QList<int>{12} << 21;
        QTest::newRow("seed 20261215: Paars, n = 6, five tiles")
            << quint64(20261215) << 23 << QList<int>{1, 15, 17, 18, 20} << 587;
    }
    void zelfdeKleur()
    {
        QFETCH(quint64, zaad);
        QFETCH(int, kleurnummer);
        QFETCH(QList<int>, tegels);
        QFETCH(int, volgende);
        MersenneToeval toeval = Gezaaid(zaad);
        const ZelfdeKeuze keuze = TrekZelfdeKleur(KleurTabel(), toeval);
        QCOMPARE(KleurnummerVanWaarde(keuze.ZelfdeKleur), kleurnummer);
        // Copied through iterators into the column's type, so that QCOMPARE gets two equal types.
        // The order of the tiles counts too.
        QCOMPARE(QList<int>(keuze.tegels.begin(), keuze.tegels.end()), tegels);
        QCOMPARE(toeval.Random(1000), volgende);
    }

    // Ten draws in a row.  The dark and light colours ignore the family boxes: that is left
    // to the caller (see vraag below).
    void kleurnummer_data()
    {
        // In keuze, the family boxes stand before the bar and the shade boxes after it.
        QTest::addColumn<quint64>("zaad");
        QTest::addColumn<QString>("keuze");
        QTest::addColumn<QList<int>>("kleurnummers");
        QTest::addColumn<int>("volgende");
        const QString alle = AlleVakjes();
        QTest::newRow("seed 1, all boxes")
            << quint64(1) << alle << Getallen("6 1 25 1 16 15 8 4 21 4") << 286;
        QTest::newRow("seed 20261215, all boxes")
            << quint64(20261215) << alle << Getallen("23 19 1 13 14 18 25 22 9 24") << 606;
        // Numbers such as 14 and 20 come through although only the Rood family is ticked; the same
        // boxes in vraag leave just 7 and 8.
        QTest::newRow("seed 1, Rood | Gewone Lichte")
            << quint64(1) << "Rood | Gewone Lichte" << Getallen("14 14 20 14 7 11 8 14 17 5") << 764;
        QTest::newRow("seed 20261215, Rood | Gewone Lichte")
            << quint64(20261215) << "Rood | Gewone Lichte" << Getallen("23 14 17 5 17 20 11 11 20 23") << 248;
    }
    void kleurnummer()
    {
        QFETCH(quint64, zaad);
        QFETCH(QString, keuze);
        QFETCH(QList<int>, kleurnummers);
        QFETCH(int, volgende);
        MersenneToeval toeval = Gezaaid(zaad);
        QList<int> gezien;
        // All draws of a row use one generator, so a draw that takes one number more or less also
        // shifts the results after it.
        for (int i = 0; i < kleurnummers.size(); ++i)
            gezien << TrekKleurnummer(Keuze(keuze), toeval);
        QCOMPARE(gezien, kleurnummers);
        QCOMPARE(toeval.Random(1000), volgende);
    }

    // Boxes with which no attempt can succeed: refused before any draw, where the attempts
    // would otherwise never end.
    void kleurnummerZonderKans_data()
    {
        QTest::addColumn<QString>("keuze");
        // Families are ticked, but nothing follows the bar, so there is no shade to draw.
        QTest::newRow("no shade box") << "Wit Zwart Rood |";
        QTest::newRow("normal shade, no family box") << "| Gewone";
    }
    void kleurnummerZonderKans()
    {
        QFETCH(QString, keuze);
        ScriptToeval toeval;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TrekKleurnummer(Keuze(keuze), toeval));
        // The scripted generator keeps a record of what it was asked; an empty record shows that
        // the refusal came before the first number.
        QVERIFY(toeval.gevraagd.empty());
    }

    // The questions of point mode after start-up, with the family re-draw of "?": the 120
    // draws of the places come first, then each question's draws.
    void vraag_data()
    {
        QTest::addColumn<quint64>("zaad");
        QTest::addColumn<QString>("keuze");
        QTest::addColumn<QList<int>>("kleurnummers");
        QTest::addColumn<int>("volgende");
        const QString alle = AlleVakjes();
        // The same seed and boxes give 6 1 25 in kleurnummer but 7 21 8 here, since the generator
        // has already moved on by the draws for the places.
        QTest::newRow("seed 1, all boxes")
            << quint64(1) << alle << Getallen("7 21 8 14 15 7 4 12 21 23") << 55;
        QTest::newRow("seed 20261215, all boxes")
            << quint64(20261215) << alle << Getallen("6 12 22 3 25 10 20 25 1 7") << 813;
        QTest::newRow("seed 1, Rood | Gewone Lichte: only Rood and Licht rood")
            << quint64(1) << "Rood | Gewone Lichte" << Getallen("7 7 8 8 7 7 8 8 8 8") << 479;
        QTest::newRow("seed 20261215, Rood | Gewone Lichte: only Rood and Licht rood")
            << quint64(20261215) << "Rood | Gewone Lichte" << Getallen("7 7 7 7 8 8 7 8 7 7") << 662;
    }
    void vraag()
    {
        QFETCH(quint64, zaad);
        QFETCH(QString, keuze);
        QFETCH(QList<int>, kleurnummers);
        QFETCH(int, volgende);
        // The whole trainer runs on the seeded generator. The boxes are set before point mode
        // starts, so the first question already obeys them.
        Opstelling o(zaad);
        o.ZetKeuze(keuze);
        o.trainer.MenuKnopAanwijzenClick();
        QList<int> gezien;
        for (int i = 0; i < kleurnummers.size(); ++i) {
            o.trainer.KiesKnopClick();
            gezien << o.t().KleurNummer;
            QCOMPARE(o.s().titel2.tekst, std::string(KleurVan(o.t().KleurNummer).naam));
            // Answers with the question's own home tile, which must show the sign for a right
            // answer, before the next question is asked. A draw added anywhere in this course
            // would shift the later questions or the final number.
            o.trainer.ShapeMouseDown(ThuisTegel(o.t().KleurNummer));
            QVERIFY(o.s().goed.zichtbaar);
        }
        QCOMPARE(gezien, kleurnummers);
        QCOMPARE(o.toeval->Random(1000), volgende);
    }
};

// Runs without a GUI application. The class is defined in a .cpp file, so its moc output has to be
// included below, after the class.
QTEST_GUILESS_MAIN(TrekkingenTest)
#include "tst_trekkingen.moc"
