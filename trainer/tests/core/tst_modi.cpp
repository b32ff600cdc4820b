// The four learning modes: answers, questions and their draws, the deal of exercise 1 and the
// boards of exercise 2.
#include "opstelling.h"

#include <QSet>

#include <deque>
#include <stdexcept>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// The 120 draws of the activation steps: every place at its largest X and Y.
std::deque<int> ActivatieWorpen()
{
    // Two draws, an X and a Y, for each of 60 places. If activation ever draws more or fewer, each
    // script below shifts and its numbers land on the wrong questions.
    return std::deque<int>(120, 0);
}

// Puts the activation draws in front, so a test writes only the draws that follow its own clicks.
// These have to match the trainer's draws in order and in number.
std::unique_ptr<ScriptToeval> Script(std::deque<int> na)
{
    auto worpen = ActivatieWorpen();
    worpen.insert(worpen.end(), na.begin(), na.end());
    return std::make_unique<ScriptToeval>(std::move(worpen));
}

// Only for an Opstelling that was built with Script: static_cast checks nothing, and on another
// source of draws the result would be undefined.
ScriptToeval& AlsScript(Opstelling& o)
{
    return static_cast<ScriptToeval&>(*o.toeval);
}

} // namespace

class ModiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aanwijzenGoedEnFout_data()
    {
        QTest::addColumn<bool>("geluid");
        QTest::addColumn<bool>("goed");
        QTest::newRow("right, sound on") << true << true;
        QTest::newRow("wrong, sound on") << true << false;
        QTest::newRow("right, sound off") << false << true;
        QTest::newRow("wrong, sound off") << false << false;
    }
    void aanwijzenGoedEnFout()
    {
        QFETCH(bool, geluid);
        QFETCH(bool, goed);
        // Normal shade (1), then k = 3: Rood.
        Opstelling o(0, Script({1, 3}));
        // The button toggles and sound starts on, so one click turns it off.
        if (!geluid)
            o.trainer.MenuKnopGeluidClick();
        o.trainer.MenuKnopAanwijzenClick();
        QVERIFY(o.s().kiesKnopZichtbaar && !o.s().titel2.zichtbaar);
        QCOMPARE(o.s().titel1.tekst, std::string("Wijs de juiste kleur aan."));
        o.trainer.KiesKnopClick();
        // Three numberings meet here: red is k = 3 among the normal colours counted from 0, colour
        // number 7 in the full table, and tile 4 on the screen.
        QCOMPARE(o.t().KleurNummer, 7);
        QCOMPARE(o.t().GezochteKleur, Kleur{0x2F2FFF});
        QCOMPARE(o.s().titel2.tekst, std::string("Rood"));
        QVERIFY(!o.s().kiesKnopZichtbaar && o.s().titel2.zichtbaar);

        const int tegel = goed ? 4 : 1; // Shape4 is Rood's home, Shape1 (420, 240) is white
        o.trainer.ShapeMouseDown(tegel);
        const Tegel& t = o.s().Shape(tegel);
        QCOMPARE(o.s().goed.zichtbaar, goed);
        QCOMPARE(o.s().fout.zichtbaar, !goed);
        const Plaatje& smiley = goed ? o.s().goed : o.s().fout;
        // The smiley is placed relative to the pressed tile, 11 pixels in when right and 13 when
        // wrong. Shape1 stands at 420, so the wrong one must be at 420 + 13 = 433, which is
        // checked as a plain number too.
        QCOMPARE(smiley.links, t.links + (goed ? 11 : 13));
        QCOMPARE(smiley.boven, t.boven + 12);
        if (!goed)
            QCOMPARE(smiley.links, 433);
        QVERIFY(o.s().kiesKnopZichtbaar && !o.s().titel2.zichtbaar);
        // The verdict clears the colour asked for, and that is what keeps the next press from
        // being judged before a new "?".
        QCOMPARE(o.t().GezochteKleur, GeenKleur);
        std::vector<std::string> verwacht;
        // The name is spoken when "?" is pressed and the verdict follows on the tile, so the order
        // matters. With the sound off the list stays empty, while the smileys still appear.
        if (geluid)
            verwacht = {"Rood.wav", goed ? "Goed.wav" : "Fout.wav"};
        QCOMPARE(o.geluid.gespeeld, verwacht);
        QCOMPARE(t.penKleur, Fuchsia);

        // A second press on a tile gives no second verdict.
        o.trainer.ShapeMouseDown(4);
        // In the wrong rows this second press is on the right tile, and still the sad smiley stays
        // and no sound is added.
        QCOMPARE(o.s().goed.zichtbaar, goed);
        QCOMPARE(o.geluid.gespeeld.size(), verwacht.size());
    }

    void geenOordeelZonderVraag()
    {
        Opstelling o;
        o.trainer.MenuKnopAanwijzenClick();
        // Kept to show that a press with no question open leaves this state as it was, while the
        // tile still gets its Fuchsia outline.
        const Kleur voor = o.t().GezochteKleur;
        o.trainer.ShapeMouseDown(5);
        QCOMPARE(o.s().Shape(5).penKleur, Fuchsia);
        QVERIFY(!o.s().goed.zichtbaar && !o.s().fout.zichtbaar);
        QVERIFY(o.geluid.gespeeld.empty());
        QCOMPARE(o.t().GezochteKleur, voor);
    }

    void vraagtekenVerbergtSmiley()
    {
        Opstelling o;
        o.trainer.MenuKnopAanwijzenClick();
        o.trainer.KiesKnopClick();
        // A wrong tile whatever the draw was: tile 1, unless that one bears the colour asked for,
        // then tile 2.
        o.trainer.ShapeMouseDown(o.TegelMetKleur(o.t().GezochteKleur) == 1 ? 2 : 1);
        QVERIFY(o.s().fout.zichtbaar);
        o.trainer.KiesKnopClick();
        QVERIFY(!o.s().fout.zichtbaar && !o.s().goed.zichtbaar);
        o.trainer.ShapeMouseDown(o.TegelMetKleur(o.t().GezochteKleur));
        QVERIFY(o.s().goed.zichtbaar && !o.s().fout.zichtbaar);
    }

    // Shade, then colour; the family check of "?" draws again with fresh draws.
    void vraagUitGeschrevenWorpen()
    {
        // Light (unchecked: one draw), dark Grijs (rejected by its family), normal Zwart
        // (unchecked: two draws), normal Wit.
        Opstelling o(0, Script({2, 0, 0, 1, 1, 1, 0}));
        // Colours stand before the bar and shades after it. Lichte is left out, so the first draw,
        // 2, is turned down.
        o.ZetKeuze("Wit Rood | Gewone Donkere");
        o.trainer.MenuKnopAanwijzenClick();
        // Drops the ranges asked for during activation, so that the comparison below starts at the
        // question.
        AlsScript(o).gevraagd.clear();
        o.trainer.KiesKnopClick();
        QCOMPARE(o.t().KleurNummer, 1);
        QCOMPARE(o.s().titel2.tekst, std::string("Wit"));
        QVERIFY(AlsScript(o).worpen.empty());
        // The range of each draw, in order: 3 gives light, turned down before a colour is drawn; 3
        // and 8 give dark Grijs, turned down; 3 and 10 give Zwart, turned down; 3 and 10 give Wit.
        // A rejected colour starts again from the shade, not from the colour.
        QCOMPARE(AlsScript(o).gevraagd, (std::vector<int>{3, 3, 8, 3, 10, 3, 10}));
    }

    void vraagKansen_data()
    {
        QTest::addColumn<QString>("keuze");
        QTest::addColumn<QList<int>>("kleuren");
        QTest::addColumn<QList<double>>("kansen");
        QTest::newRow("only white") << "Wit | Gewone" << QList<int>{1} << QList<double>{1.0};
        // Numbers 6 and 8 are dark and light red. Normal red, 7, lies between them and must not
        // turn up, as Gewone is unchecked.
        QTest::newRow("red dark and light")
            << "Rood | Donkere Lichte" << QList<int>{6, 8} << QList<double>{0.5, 0.5};
        // A shade has chance 1/3, then a colour 1/10 among the normal ones and 1/8 among the dark.
        // White and red thus weigh 1/30 each and dark red 1/24, or 4 : 4 : 5, and drawing again
        // until one fits divides these by their sum, 13.
        QTest::newRow("white, red, dark red") << "Wit Rood | Gewone Donkere" << QList<int>{1, 7, 6}
                                              << QList<double>{4.0 / 13, 4.0 / 13, 5.0 / 13};
    }
    void vraagKansen()
    {
        QFETCH(QString, keuze);
        QFETCH(QList<int>, kleuren);
        QFETCH(QList<double>, kansen);
        Opstelling o(99);
        o.ZetKeuze(keuze);
        o.trainer.MenuKnopAanwijzenClick();
        QMap<int, int> telling;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            o.trainer.KiesKnopClick();
            ++telling[o.t().KleurNummer];
            // Answering closes the question, so that the next "?" asks a new one.
            o.trainer.ShapeMouseDown(o.TegelMetKleur(o.t().GezochteKleur));
        }
        // The map has a key only for a colour that came up, so an equal size, with the shares
        // checked below, means no colour outside the choice was asked.
        QCOMPARE(telling.size(), kleuren.size());
        // The margin is over four standard deviations at its widest: for a chance of 0.5 in 20000
        // questions one is about 0.0035. The seed is fixed, so the outcome does not change from
        // run to run.
        for (int i = 0; i < kleuren.size(); ++i)
            QVERIFY2(
                qAbs(telling.value(kleuren[i]) / double(n) - kansen[i]) < 0.015,
                qPrintable(QStringLiteral("colour %1: %2").arg(kleuren[i]).arg(telling.value(kleuren[i]))));
    }

    void eenDerdeGewoneKleurenBijAlleOpties()
    {
        Opstelling o(5);
        o.trainer.MenuKnopAanwijzenClick();
        int gewoon = 0;
        const int n = 30000;
        for (int i = 0; i < n; ++i) {
            o.trainer.KiesKnopClick();
            // The shade is drawn before the colour, so normal colours come up 1 time in 3, not 10
            // in 26 as with one draw over the full table. The comparison adds 1 when it holds.
            gewoon += KleurVan(o.t().KleurNummer).tint == Tint::Gewoon;
            // Tile 1 is mostly the wrong answer, but either verdict closes the question, and that
            // is enough here.
            o.trainer.ShapeMouseDown(1);
        }
        QVERIFY(qAbs(gewoon / double(n) - 1.0 / 3) < 0.015);
    }

    // With no colour in use "?" returns at once and leaves the question state alone.
    void geenKleurInGebruik()
    {
        Opstelling o;
        o.trainer.MenuKnopAanwijzenClick();
        // White and black exist in the normal shade only, so this choice leaves no colour at all.
        // Drawing again until one fits would then never end, which is why "?" has to notice it
        // first.
        o.ZetKeuze("Wit Zwart | Donkere Lichte");
        o.trainer.KiesKnopClick();
        QVERIFY(o.s().kiesKnopZichtbaar);
        QVERIFY(!o.s().titel2.zichtbaar);
        QVERIFY(o.geluid.gespeeld.empty());
    }

    void oefening1DeeltAlleKleuren()
    {
        Opstelling o;
        o.ZetKeuze("Rood | Gewone");
        o.trainer.MenuKnopOefening1Click();
        QCOMPARE(o.ZichtbareTegels().size(), 26);
        // The adult chose one colour, but the exercise checks each box, so the deal uses 26.
        // Normaal brings the written choice into the form Notatie gives, so the two strings can be
        // compared.
        QCOMPARE(Notatie(o.s().opties),
                 Normaal("Wit Zwart Grijs Rood Groen Blauw Geel Bruin Paars Oranje | Gewone Donkere Lichte"));
        QVERIFY(!o.s().menuKnopKleurenIngeschakeld);
        QVERIFY(o.s().kiesKnopZichtbaar && !o.s().titel2.zichtbaar);
        for (int t = 1; t <= AantalKleuren; ++t) {
            const Tegel& tegel = o.s().Shape(t);
            QCOMPARE(tegel.vorm, Vorm::Cirkel);
            QCOMPARE(tegel.breedte, 65);
        }
        o.trainer.MenuKnopAanwijzenClick();
        QCOMPARE(Notatie(o.s().opties), Normaal("Rood | Gewone"));
        // Back at pointing only red's tile is left: the saved choice steers the tiles again and
        // not just the boxes.
        QCOMPARE(o.ZichtbareTegels(), QList<int>{4});
        QVERIFY(o.s().menuKnopKleurenIngeschakeld);
    }

    void delingIsEenPermutatie()
    {
        for (std::uint64_t zaad = 1; zaad <= 300; ++zaad) {
            Opstelling o(zaad);
            o.trainer.MenuKnopOefening1Click();
            QSet<Kleur> kleuren;
            for (int t = 1; t <= AantalKleuren; ++t)
                kleuren.insert(o.s().Shape(t).vulling);
            // A set drops doubles, so a colour dealt twice would leave fewer than 26. Together
            // with the loop below, which finds each colour of the table, this makes the deal a
            // permutation.
            QCOMPARE(kleuren.size(), 26);
            QVERIFY(!kleuren.contains(GeenKleur));
            for (int k = 1; k <= AantalKleuren; ++k)
                QVERIFY(kleuren.contains(KleurVan(k).waarde));
        }
    }

    // The colour decides: "Geel" on Shape12 is right there, and wrong on its home Shape7.
    void oefening1OordeeltOpKleur()
    {
        // Deal: Geel (16) and Donker blauw (12) swap places, every other colour stays home.
        std::deque<int> deling;
        // Slots and colours count from 1 and draws from 0, hence the - 1. Slot 12 draws 15 for
        // colour 16 and slot 16 draws 11 for colour 12; the other slots draw their own number less
        // one.
        for (int slot = 1; slot <= 26; ++slot)
            deling.push_back((slot == 12 ? 16 : slot == 16 ? 12 : slot) - 1);
        auto worpen = deling;
        worpen.insert(worpen.end(), {1, 6}); // normal shade, k = 6: Geel
        worpen.insert(worpen.end(), {1, 6});
        Opstelling o(0, Script(worpen));
        o.trainer.MenuKnopOefening1Click();
        QCOMPARE(o.s().Shape(12).vulling, KleurVan(16).waarde);
        // In the deal tile t shows the colour of slot t, which differs from the home tiles: yellow
        // is colour 16 and lives on Shape7, while slot 7 holds colour 7, red.
        QCOMPARE(o.s().Shape(7).vulling, KleurVan(7).waarde); // Geel's home tile shows Rood now
        o.trainer.KiesKnopClick();
        QCOMPARE(o.s().titel2.tekst, std::string("Geel"));
        o.trainer.ShapeMouseDown(12);
        QVERIFY(o.s().goed.zichtbaar);
        o.trainer.KiesKnopClick();
        o.trainer.ShapeMouseDown(7);
        QVERIFY(o.s().fout.zichtbaar);
    }

    void optiesTerugNaOefeningen()
    {
        Opstelling o;
        o.ZetKeuze("Zwart Blauw | Gewone Lichte");
        o.trainer.MenuKnopOefening1Click();
        // Going from one exercise to the other must not save again: by now each box is checked,
        // and that would overwrite the adult's choice.
        o.trainer.MenuKnopOefening2Click();
        o.trainer.MenuKnopOefening1Click();
        o.trainer.MenuKnopLuisterenClick();
        QCOMPARE(Notatie(o.s().opties), Normaal("Zwart Blauw | Gewone Lichte"));
        // Black, blue and light blue. Black has no light shade, so two colours in two shades give
        // three tiles, not four.
        QCOMPARE(o.ZichtbareTegels(), (QList<int>{2, 6, 22}));
        QVERIFY(o.s().menuKnopKleurenIngeschakeld);
        // Listening again restores nothing: the adult's new choice stays.
        o.Klik("Zwart");
        o.trainer.MenuKnopLuisterenClick();
        // The saved choice is given back once, on leaving the exercise. Restoring on each click on
        // listening would check Zwart again.
        QCOMPARE(Notatie(o.s().opties), Normaal("Blauw | Gewone Lichte"));
    }

    // Only leaving an exercise gives back the saved choice; between listening and pointing the
    // adult's latest choice stays.
    void keuzeBlijftTussenLuisterenEnAanwijzen_data()
    {
        QTest::addColumn<bool>("vanAanwijzen");
        QTest::newRow("point -> listen") << true;
        QTest::newRow("listen -> point") << false;
    }
    void keuzeBlijftTussenLuisterenEnAanwijzen()
    {
        QFETCH(bool, vanAanwijzen);
        // Pointers to member functions let one test body run both ways: van is the mode that
        // leaves the exercise, naar the one pressed after the new choice.
        const auto van = vanAanwijzen ? &Trainer::MenuKnopAanwijzenClick : &Trainer::MenuKnopLuisterenClick;
        const auto naar = vanAanwijzen ? &Trainer::MenuKnopLuisterenClick : &Trainer::MenuKnopAanwijzenClick;
        Opstelling o;
        o.ZetKeuze("Zwart Blauw | Gewone Lichte");
        o.trainer.MenuKnopOefening1Click(); // saves the choice, then checks every box
        (o.trainer.*van)();                 // leaving the exercise gives it back
        QCOMPARE(Notatie(o.s().opties), Normaal("Zwart Blauw | Gewone Lichte"));

        o.ZetKeuze("Rood Groen | Gewone");
        (o.trainer.*naar)();
        // The choice saved before the exercise, black and blue, must not return here; only the
        // step out of the exercise may bring it back.
        QCOMPARE(Notatie(o.s().opties), Normaal("Rood Groen | Gewone"));
        QCOMPARE(o.ZichtbareTegels(), (QList<int>{4, 5}));
    }

    // One seed fixes one board: the deal, kinds, widths, places and repainted tiles come from
    // the draws in this order.
    void oefening2UitGeschrevenWorpen()
    {
        std::deque<int> w;
        w.push_back(0); // slot 1: kleurnummer 1
        w.push_back(0); // slot 2: 1 again, already dealt: drawn again
        for (int i = 1; i < 26; ++i)
            w.push_back(i);
        // The order of the blocks is part of the rule: 26 kinds first, then 26 widths, then the
        // places. Drawing kind and width tile by tile would take the same numbers and give another
        // board.
        for (int t = 0; t < 26; ++t)
            w.push_back(t % 6); // kinds: VormTabel[t % 6]
        for (int t = 0; t < 26; ++t)
            w.push_back(t % 25); // widths 41 + t % 25
        w.push_back(59);         // tile 1: place 60
        w.push_back(59);         // tile 2: place 60 taken, drawn again
        // Places count from 1 and draws from 0: tile 2 draws 0 for place 1, and so on to tile 26,
        // which draws 24 for place 25.
        for (int j = 1; j < 26; ++j)
            w.push_back(j - 1); // tiles 2..26: places 1..25
        w.push_back(3);         // ZelfdeKleur = KleurTabel[4], Grijs, dealt to Shape4
        // The three tiles are 10, 4 and 20. The repeated 10 is drawn again, but 4 is accepted
        // although it already shows the colour, so fewer tiles change than were drawn.
        w.push_back(2);         // n = 4: three tiles to flag
        w.push_back(9);         // Shape10
        w.push_back(9);         // Shape10 again: drawn again
        w.push_back(3);         // Shape4, which already bore Grijs
        w.push_back(19);        // Shape20
        Opstelling o(0, Script(w));
        o.trainer.MenuKnopOefening2Click();
        // An empty script shows that the board took exactly these draws, the two repeats included.
        QVERIFY(AlsScript(o).worpen.empty());

        const std::array<Vorm, 6> vormen{Vorm::Cirkel,           Vorm::Ellips,
                                         Vorm::Rechthoek,        Vorm::AfgerondeRechthoek,
                                         Vorm::AfgerondVierkant, Vorm::Vierkant};
        for (int t = 1; t <= AantalKleuren; ++t) {
            const Tegel& tegel = o.s().Shape(t);
            QCOMPARE(tegel.vorm, vormen[static_cast<std::size_t>((t - 1) % 6)]);
            QCOMPARE(tegel.breedte, 41 + (t - 1) % 25);
            // The first tile took the last place, 60, so the others sit one place below their own
            // number.
            const int plaats = t == 1 ? 60 : t - 1;
            QCOMPARE(tegel.links, o.t().Posities[static_cast<std::size_t>(plaats)].X);
            QCOMPARE(tegel.boven, o.t().Posities[static_cast<std::size_t>(plaats)].Y);
            const bool grijs = t == 4 || t == 10 || t == 20;
            QCOMPARE(tegel.vulling, grijs ? KleurVan(4).waarde : KleurVan(t).waarde);
        }
        QCOMPARE(o.t().ZelfdeKleur, KleurVan(4).waarde);
        QCOMPARE(o.t().AantalZelfde, 3);              // the flagged dealt tile counts once
        QCOMPARE(o.s().Shape(1).links, 85 * 10 + 20); // place 60 is row 6, column 10
        QCOMPARE(o.s().titel1.tekst, std::string("Wijs de 'zelfde' kleuren aan."));
        QVERIFY(!o.s().kiesKnopZichtbaar && !o.s().titel2.zichtbaar && !o.s().menuKnopKleurenIngeschakeld);
    }

    void oefening2BordenBlijvenUitElkaar()
    {
        // 60 seeds with 50 boards each, 3000 boards, and on each one the 325 pairs of tiles are
        // compared. Pressing the button again deals a new board without leaving the exercise.
        for (std::uint64_t zaad = 1; zaad <= 60; ++zaad) {
            Opstelling o(zaad);
            for (int bord = 0; bord < 50; ++bord) {
                o.trainer.MenuKnopOefening2Click();
                int zelfde = 0;
                for (int a = 1; a <= AantalKleuren; ++a) {
                    const Tegel& ta = o.s().Shape(a);
                    QVERIFY(ta.zichtbaar);
                    QVERIFY(ta.breedte >= 41 && ta.breedte <= 65);
                    QVERIFY(ta.links >= 0 && ta.links + ta.breedte <= 1002);
                    QVERIFY(ta.boven > 131 && ta.boven + TegelHoogte <= 707);
                    zelfde += ta.vulling == o.t().ZelfdeKleur;
                    for (int b = a + 1; b <= AantalKleuren; ++b) {
                        const Tegel& tb = o.s().Shape(b);
                        // The gap from edge to edge along X, whichever tile is on the left; it is
                        // negative when they overlap. With one tile from 100 to 150 and another
                        // starting at 160 it is 10.
                        const int gatX =
                            std::max(tb.links - (ta.links + ta.breedte), ta.links - (tb.links + tb.breedte));
                        const int gatY = std::max(tb.boven - (ta.boven + TegelHoogte),
                                                  ta.boven - (tb.boven + TegelHoogte));
                        // Tiles are apart when one direction has the room, so the larger gap
                        // counts. Two tiles in the same column have a negative gatX and must be 6
                        // pixels apart in height.
                        QVERIFY2(std::max(gatX, gatY) >= 6,
                                 qPrintable(QStringLiteral("seed %1 tiles %2 %3").arg(zaad).arg(a).arg(b)));
                    }
                }
                QVERIFY(zelfde >= 1 && zelfde <= 6);
                // The count the trainer keeps has to equal the tiles that really show the colour.
                // If it were higher, the board could never be finished.
                QCOMPARE(o.t().AantalZelfde, zelfde);
            }
        }
    }

    void sterrenEnFouteMarkering()
    {
        Opstelling o(11);
        o.trainer.MenuKnopOefening2Click();
        // Two right marks are made below and the board must still be going on after them. With
        // only two equal tiles the second mark would finish it and deal the next one.
        while (o.t().AantalZelfde < 3)
            o.trainer.MenuKnopOefening2Click();
        QList<int> zelfde, ander;
        for (int t = 1; t <= AantalKleuren; ++t)
            (o.s().Shape(t).vulling == o.t().ZelfdeKleur ? zelfde : ander) << t;
        const int eerste = zelfde[0];
        o.trainer.ShapeMouseDown(eerste);
        const Ster& ster = o.s().OK(eerste);
        QVERIFY(ster.zichtbaar);
        // The star's colour depends on the colour of the tile. The star sits on the tile's own top
        // left corner, which changes with the board, so it is compared with the tile and not with
        // fixed numbers.
        QCOMPARE(ster.kleur, *SterKleurVoor(o.t().ZelfdeKleur));
        QCOMPARE(ster.links, o.s().Shape(eerste).links);
        QCOMPARE(ster.boven, o.s().Shape(eerste).boven);
        QVERIFY(o.s().goed.zichtbaar);
        QVERIFY(o.geluid.gespeeld.empty()); // no sound for a right mark
        QVERIFY(!o.s().kiesKnopZichtbaar);
        QCOMPARE(o.t().AantalGoed, 1);

        o.trainer.ShapeMouseDown(eerste); // a starred tile again: nothing
        QCOMPARE(o.t().AantalGoed, 1);
        o.trainer.ShapeMouseDown(zelfde[1]);
        QCOMPARE(o.t().AantalGoed, 2);

        const Kleur kleur = o.t().ZelfdeKleur;
        o.trainer.ShapeMouseDown(ander[0]);
        QVERIFY(o.s().fout.zichtbaar && !o.s().goed.zichtbaar);
        QCOMPARE(o.geluid.gespeeld, std::vector<std::string>{"Fout.wav"});
        // One wrong mark costs the whole board so far: the count goes from 2 to 0 and the stars
        // disappear, so the right tiles have to be found again.
        QCOMPARE(o.t().AantalGoed, 0);
        for (int t = 1; t <= AantalKleuren; ++t)
            QVERIFY(!o.s().OK(t).zichtbaar);
        QCOMPARE(o.t().ZelfdeKleur, kleur); // the same board goes on
        QVERIFY(!o.s().kiesKnopZichtbaar);
    }

    void afgewerktBordStartHetVolgende_data()
    {
        QTest::addColumn<bool>("geluid");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }
    void afgewerktBordStartHetVolgende()
    {
        QFETCH(bool, geluid);
        Opstelling o(23);
        if (!geluid)
            o.trainer.MenuKnopGeluidClick();
        o.trainer.MenuKnopOefening2Click();
        // A copy, taken before the first mark, because finishing the board overwrites the tiles.
        const auto vorige = o.s().tegels;
        QList<int> zelfde;
        for (int t = 1; t <= AantalKleuren; ++t)
            if (o.s().Shape(t).vulling == o.t().ZelfdeKleur)
                zelfde << t;
        // The numbers were collected beforehand, as the last press deals a new board at once.
        // Looking for the colour while pressing would go on with tiles of that next board.
        for (int t : zelfde)
            o.trainer.ShapeMouseDown(t);
        // The sound comes once, for the finished board; the separate right marks are silent.
        QCOMPARE(o.geluid.gespeeld,
                 geluid ? std::vector<std::string>{"Goed.wav"} : std::vector<std::string>{});
        for (int t = 1; t <= AantalKleuren; ++t)
            QVERIFY(!o.s().OK(t).zichtbaar);
        QCOMPARE(o.t().AantalGoed, 0);
        QVERIFY(o.s().goed.zichtbaar); // the smiley of the last mark stays
        bool anders = false;
        for (int t = 1; t <= AantalKleuren; ++t)
            anders = anders || vorige[t].links != o.s().Shape(t).links
                     || vorige[t].vulling != o.s().Shape(t).vulling;
        // One tile that moved or changed colour is enough. Some may happen to keep their place or
        // colour on the next board, so they are not each required to differ.
        QVERIFY(anders);
    }

    void modusKnoppenStijl()
    {
        Opstelling o;
        const std::array<std::pair<void (Trainer::*)(), Modus>, 5> stappen{{
            {&Trainer::MenuKnopAanwijzenClick, Modus::Aanwijzen},
            {&Trainer::MenuKnopOefening1Click, Modus::Oefening1},
            {&Trainer::MenuKnopOefening2Click, Modus::Oefening2},
            {&Trainer::MenuKnopLuisterenClick, Modus::Luisteren},
            {&Trainer::MenuKnopOefening2Click, Modus::Oefening2},
        }};
        // Oefening2 comes up twice, from another mode each time, so the style is seen to come and
        // go more than once.
        for (const auto& [klik, actief] : stappen) {
            (o.trainer.*klik)();
            for (Modus m : {Modus::Luisteren, Modus::Aanwijzen, Modus::Oefening1, Modus::Oefening2}) {
                // The other three buttons are checked after each click too, as the button just
                // left must go back to black and 8 points.
                QCOMPARE(o.s().Knop(m).fontKleur, m == actief ? ActieveKnopKleur : ZwartKleur);
                QCOMPARE(o.s().Knop(m).fontPunten, m == actief ? 12 : 8);
            }
        }
    }

    // Leerproces counts the modes 1..4 as the mode buttons stand in the bar; 0 is before any.
    void modusNummers()
    {
        QCOMPARE(static_cast<int>(Modus::Geen), 0);
        QCOMPARE(static_cast<int>(Modus::Luisteren), 1);
        QCOMPARE(static_cast<int>(Modus::Aanwijzen), 2);
        QCOMPARE(static_cast<int>(Modus::Oefening1), 3);
        QCOMPARE(static_cast<int>(Modus::Oefening2), 4);
        for (std::size_t i = 0; i < AlleModi.size(); ++i) {
            // The index of a button, its place in AlleModi and its place in ModusKlikken must stay
            // equal. A mode added to one of these has to go in the same place in the others.
            QCOMPARE(KnopIndex(AlleModi[i]), i);
            QCOMPARE(ModusKlikken[i].modus, AlleModi[i]);
        }
        Opstelling o;
        // Geen has no button, so asking for it throws instead of giving a neighbour's. The cast to
        // void drops the result, which is not used.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)o.s().Knop(Modus::Geen));
        for (const auto& [modus, klik] : ModusKlikken) {
            (o.trainer.*klik)();
            QCOMPARE(o.t().Leerproces, modus);
            // When the click is done the previous mode already equals the current one. The two can
            // differ only while a switch is being handled.
            QCOMPARE(o.t().VorigLeerproces, modus);
            QCOMPARE(o.s().Knop(modus).fontKleur, ActieveKnopKleur);
        }
    }

    void escape()
    {
        Opstelling o;
        o.trainer.MenuKnopOefening2Click();
        o.trainer.HelpClick();
        o.trainer.EscapeGedrukt();
        // One press does both: it closes the help panel and goes to listening. Shape1 back at 420
        // shows that the scattered board of exercise 2 is gone as well.
        QCOMPARE(o.t().Leerproces, Modus::Luisteren);
        QVERIFY(!o.s().helpPanneelZichtbaar);
        QCOMPARE(o.s().Shape(1).links, 420);

        o.trainer.MenuKnopAanwijzenClick();
        o.trainer.Image1Click(); // the contact panel disables the mode buttons
        o.trainer.EscapeGedrukt();
        // With the mode buttons disabled Escape may not change the mode either, so pointing goes
        // on where the press above went to listening.
        QCOMPARE(o.t().Leerproces, Modus::Aanwijzen);
    }

    void luisterenLaatSmileySterrenEnNaamStaan()
    {
        Opstelling o(3);
        o.trainer.MenuKnopAanwijzenClick();
        // The question is left unanswered on purpose, so its name is still on the screen when the
        // mode changes.
        o.trainer.KiesKnopClick();
        const std::string naam = o.s().titel2.tekst;
        o.trainer.MenuKnopLuisterenClick();
        // Listening has no "?", so that button goes, yet the name beside it stays as it was.
        // Clearing the titles on each change of mode would fail here.
        QVERIFY(!o.s().kiesKnopZichtbaar);
        QCOMPARE(o.s().titel2.tekst, naam);
        QVERIFY(o.s().titel2.zichtbaar);
    }
};

QTEST_GUILESS_MAIN(ModiTest)
#include "tst_modi.moc"
