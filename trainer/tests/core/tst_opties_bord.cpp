// The colour options and their rules, the tile board, naming a colour and the sound switch.
#include "opstelling.h"

#include <QSet>

#include <stdexcept>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// Shared rule check for the option tests. QVERIFY and QCOMPARE only return from the function they
// stand in, so a failure here ends this helper and not its caller; a caller that goes on
// afterwards has to ask QTest::currentTestFailed() itself.
void ControleerRegels(const Opstelling& o)
{
    // The family checkboxes come first in opties, so indexes 0 to AantalFamilies - 1 cover them;
    // the shades are looked up by Optie value instead.
    const auto& v = o.s().opties;
    bool familie = false;
    for (int f = 0; f < AantalFamilies; ++f)
        familie = familie || v[static_cast<std::size_t>(f)];
    // At least one family stays ticked, and the next check asks the same of the shades. The state
    // is passed as the message, so a failure shows which combination broke the rule.
    QVERIFY2(familie, qPrintable(Notatie(v)));
    QVERIFY2(o.s().Aangevinkt(Optie::Gewone) || o.s().Aangevinkt(Optie::Donkere)
                 || o.s().Aangevinkt(Optie::Lichte),
             qPrintable(Notatie(v)));
    // The two flags move as a pair: one set without the other is an invalid state.
    QCOMPARE(o.t().DonkereUit, o.t().LichteUit);
    // Set flags mean that only Wit and Zwart may be ticked, with Gewone as the sole shade. That is
    // why the loop starts at 2: it skips those two families and requires every other one to be
    // off.
    if (o.t().DonkereUit) {
        QVERIFY(o.s().Aangevinkt(Optie::Gewone));
        QVERIFY(!o.s().Aangevinkt(Optie::Donkere) && !o.s().Aangevinkt(Optie::Lichte));
        for (int f = 2; f < AantalFamilies; ++f)
            QVERIFY(!v[static_cast<std::size_t>(f)]);
    }
    // The board shows exactly the tiles of the colours in use.
    for (int t = 1; t <= AantalKleuren; ++t)
        QCOMPARE(o.s().Shape(t).zichtbaar, o.trainer.InGebruik(KleurnummerVanTegel(t)));
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no fixture: each builds its own Opstelling, so neither
// their order nor an earlier failure affects the outcome.
class OptiesBordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What the user's clicks lead to, once the handler has finished.
    void uitkomstVanKlikken_data()
    {
        // begin is the choice before the clicks, written as families | shades. klikken lists the
        // boxes in click order, where a repeated name toggles again, and vlaggen is the expected
        // value of DonkereUit at the end.
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("klikken");
        QTest::addColumn<QString>("verwacht");
        QTest::addColumn<bool>("vlaggen");
        QTest::newRow("uncheck a family, another stays") << "Wit Rood | Gewone"
                                                         << "Rood"
                                                         << "Wit | Gewone" << false;
        // Rood off falls back to Wit | Gewone and sets the flags, Zwart joins, and Wit can then go
        // because Zwart still counts as a family. None of these later clicks clears the flags.
        QTest::newRow("uncheck Wit, Zwart stays, flags kept") << "Rood | Gewone"
                                                              << "Rood Zwart Wit"
                                                              << "Zwart | Gewone" << true;
        // Unticking the last family does more than tick Wit: Donkere and Lichte are dropped as
        // well and the flags go up.
        QTest::newRow("uncheck the last family Rood") << "Rood | Gewone Donkere Lichte"
                                                      << "Rood"
                                                      << "Wit | Gewone" << true;
        // Wit is its own fallback: the click that unticks it ends with it ticked again, but the
        // shades have changed to Gewone alone.
        QTest::newRow("uncheck the last family Wit") << "Wit | Donkere Lichte"
                                                     << "Wit"
                                                     << "Wit | Gewone" << true;
        // The first click empties the families and sets the flags, and while they are set a tick
        // on Donkere does not stick. The Geel row further down shows the same click working once
        // the flags are clear.
        QTest::newRow("check Donkere with flags set is undone") << "Rood | Gewone"
                                                                << "Rood Donkere"
                                                                << "Wit | Gewone" << true;
        QTest::newRow("check Lichte with flags set is undone") << "Rood | Gewone"
                                                               << "Rood Lichte"
                                                               << "Wit | Gewone" << true;
        QTest::newRow("Zwart keeps the flags") << "Rood | Gewone"
                                               << "Rood Zwart Donkere"
                                               << "Wit Zwart | Gewone" << true;
        // A family other than Wit or Zwart lifts the block, so the Donkere click that follows
        // stays.
        QTest::newRow("Geel clears the flags") << "Rood | Gewone"
                                               << "Rood Geel Donkere"
                                               << "Wit Geel | Gewone Donkere" << false;
        // Geel off gives Wit with the flags set, Rood on gives Wit Rood, and Rood off leaves Wit
        // standing. No new fallback is needed there, so the flags end up clear and Donkere can be
        // ticked.
        QTest::newRow("unchecking Rood clears them too") << "Geel | Gewone"
                                                         << "Geel Rood Rood Donkere"
                                                         << "Wit | Gewone Donkere" << false;
        QTest::newRow("check a family") << "Wit | Gewone"
                                        << "Blauw"
                                        << "Wit Blauw | Gewone" << false;
        QTest::newRow("check Lichte with flags clear") << "Wit Rood | Gewone"
                                                       << "Lichte"
                                                       << "Wit Rood | Gewone Lichte" << false;
        QTest::newRow("uncheck a shade, another stays") << "Rood | Gewone Lichte"
                                                        << "Gewone"
                                                        << "Rood | Lichte" << false;
        QTest::newRow("uncheck the last shade Gewone") << "Rood | Gewone"
                                                       << "Gewone"
                                                       << "Rood | Gewone" << false;
        // The last shade always gives way to Gewone, not to itself: Donkere off yields Gewone.
        // Unlike the family fallback this leaves both the family and the flags alone.
        QTest::newRow("uncheck the last shade Donkere") << "Rood | Donkere"
                                                        << "Donkere"
                                                        << "Rood | Gewone" << false;
    }
    void uitkomstVanKlikken()
    {
        QFETCH(QString, begin);
        QFETCH(QString, klikken);
        QFETCH(QString, verwacht);
        QFETCH(bool, vlaggen);
        Opstelling o;
        o.ZetKeuze(begin);
        o.Klik(klikken);
        QCOMPARE(Notatie(o.s().opties), Normaal(verwacht));
        QCOMPARE(o.t().DonkereUit, vlaggen);
        ControleerRegels(o);
    }

    // Thousands of random clicks: the rules hold after each, and every state without a
    // colour in use is reached.
    void willekeurigeKlikken()
    {
        Opstelling o;
        MersenneToeval muis;
        // The fixed seed makes the click sequence repeatable, so the index in a failure message
        // leads back to the same state.
        muis.Zaai(42);
        QSet<QString> zonderKleur;
        for (int i = 0; i < 300000; ++i) {
            o.trainer.OptieGeklikt(static_cast<Optie>(muis.Random(AantalOpties)));
            ControleerRegels(o);
            // Without this stop the loop would carry on after a broken rule, since the helper's
            // failed check only leaves the helper.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after click %1").arg(i)));
            if (!o.trainer.EenKleurInGebruik()) {
                QVERIFY(o.ZichtbareTegels().isEmpty());
                zonderKleur.insert(Notatie(o.s().opties));
            }
        }
        // No tile shows when only Wit and Zwart are ticked and Gewone is not, as these two have no
        // dark or light tile. Three family choices times three shade choices gives nine states.
        QStringList verwacht;
        for (const char* f : {"Wit", "Zwart", "Wit Zwart"})
            for (const char* t : {"Donkere", "Lichte", "Donkere Lichte"})
                verwacht << Normaal(QString::fromLatin1(f) + " | " + QString::fromLatin1(t));
        // Comparing whole sets works both ways: a state never reached fails the test, and so does
        // an unexpected state without a visible colour.
        QCOMPARE(QSet<QString>(verwacht.begin(), verwacht.end()), zonderKleur);
    }

    // Reaches an empty board by toggling eleven boxes off from the starting state. Wit and Donkere
    // are left alone, so there is always a family and a shade ticked and neither fallback steps
    // in.
    void geenKleurInGebruikMetGewoneKlikken()
    {
        Opstelling o;
        o.Klik("Grijs Rood Groen Blauw Geel Bruin Paars Oranje Zwart Gewone Lichte");
        QCOMPARE(Notatie(o.s().opties), Normaal("Wit | Donkere"));
        QVERIFY(o.ZichtbareTegels().isEmpty());
    }

    // Saving, ticking everything and restoring has to return the user's own choice. If the second
    // save overwrote the first, the restore would bring back all 26 tiles instead of tile 4.
    void bewarenEnHerstellen()
    {
        Opstelling o;
        o.ZetKeuze("Rood | Gewone");
        o.trainer.BeveiligKleurenToestand();
        o.trainer.AlleKleurenChecken();
        QCOMPARE(o.ZichtbareTegels().size(), 26);
        o.trainer.BeveiligKleurenToestand(); // a second save keeps the first choice
        o.trainer.HerstelKleurenToestand();
        QCOMPARE(Notatie(o.s().opties), Normaal("Rood | Gewone"));
        QCOMPARE(o.ZichtbareTegels(), QList<int>{4});
        // The restore also releases the saved choice, so a later save can store a new one.
        QVERIFY(!o.t().OptiesBewaard);
    }

    // White-only fallback before an exercise: pointing restores it with the flags clear.
    void terugvalOverOefeningHeen()
    {
        Opstelling o;
        o.ZetKeuze("Rood | Gewone");
        o.Klik("Rood");
        QVERIFY(o.t().DonkereUit);
        o.trainer.MenuKnopOefening1Click();
        o.trainer.MenuKnopAanwijzenClick();
        QCOMPARE(Notatie(o.s().opties), Normaal("Wit | Gewone"));
        QVERIFY(!o.t().DonkereUit && !o.t().LichteUit);
        // Right after the fallback this click would have been undone; it sticks now because the
        // flags were cleared on the way. The board still shows only tile 1, since white has no
        // dark tile.
        o.Klik("Donkere");
        QCOMPARE(Notatie(o.s().opties), Normaal("Wit | Gewone Donkere"));
        QCOMPARE(o.ZichtbareTegels(), QList<int>{1});
    }

    void bordVolgtDeOpties_data()
    {
        QTest::addColumn<QString>("keuze");
        QTest::addColumn<QList<int>>("tegels");
        QTest::newRow("only white") << "Wit | Gewone" << QList<int>{1};
        // An empty list is a valid outcome: the options may leave the board without a single tile.
        QTest::newRow("dark with only white and black") << "Wit Zwart | Donkere" << QList<int>{};
        // One family's shades lie eight tiles apart: red is 4, dark red 4 + 8 = 12 and light red 4
        // + 16 = 20. Wit and Zwart, tiles 1 and 2, have no such counterparts.
        QTest::newRow("red in three shades") << "Rood | Gewone Donkere Lichte" << QList<int>{4, 12, 20};
        QTest::newRow("normal row") << "Wit Zwart Grijs Oranje | Gewone" << QList<int>{1, 2, 3, 10};
        QTest::newRow("light row") << "Wit Groen Paars | Lichte" << QList<int>{21, 25};
    }
    void bordVolgtDeOpties()
    {
        QFETCH(QString, keuze);
        QFETCH(QList<int>, tegels);
        Opstelling o;
        o.ZetKeuze(keuze);
        QCOMPARE(o.ZichtbareTegels(), tegels);
    }

    void vormPerModus_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("vorm");
        QTest::newRow("listen: rectangles") << 1 << int(Vorm::Rechthoek);
        QTest::newRow("point: rectangles") << 2 << int(Vorm::Rechthoek);
        QTest::newRow("exercise 1: circles") << 3 << int(Vorm::Cirkel);
    }
    void vormPerModus()
    {
        QFETCH(int, modus);
        QFETCH(int, vorm);
        Opstelling o;
        // The mode numbers exist only in this table and pick which menu button is pressed.
        if (modus == 1)
            o.trainer.MenuKnopLuisterenClick();
        if (modus == 2)
            o.trainer.MenuKnopAanwijzenClick();
        if (modus == 3)
            o.trainer.MenuKnopOefening1Click();
        for (int t = 1; t <= AantalKleuren; ++t)
            QCOMPARE(int(o.s().Shape(t).vorm), vorm);
    }

    // Refreshing the board after an option change must not reset the tile shapes while exercise 2
    // is on.
    void oefening2LaatVormenBijOptieWissel()
    {
        Opstelling o;
        o.trainer.MenuKnopOefening2Click();
        // Size 27 lets the tile number serve as index; slot 0 stays unused.
        std::array<Vorm, 27> voor{};
        for (int t = 1; t <= AantalKleuren; ++t)
            voor[t] = o.s().Shape(t).vorm;
        o.trainer.ZetLuisterKleuren();
        for (int t = 1; t <= AantalKleuren; ++t)
            QCOMPARE(o.s().Shape(t).vorm, voor[t]);
    }

    void zetShapeXYAlleenMetNul()
    {
        Opstelling o;
        o.trainer.MenuKnopOefening2Click();
        // A copy, not a reference: s() gives access to the live screen, so a reference would
        // compare the positions with themselves.
        const Scherm voor = o.s();
        o.trainer.ZetShapeXY(1);
        o.trainer.ZetShapeXY(-5);
        for (int t = 1; t <= AantalKleuren; ++t) {
            QCOMPARE(o.s().Shape(t).links, voor.Shape(t).links);
            QCOMPARE(o.s().Shape(t).boven, voor.Shape(t).boven);
        }
        // Going to listening lays the board out afresh after exercise 2; size, fill, shape and
        // position are all checked.
        o.trainer.MenuKnopLuisterenClick();
        for (int t = 1; t <= AantalKleuren; ++t) {
            const Tegel& tegel = o.s().Shape(t);
            QCOMPARE(tegel.breedte, 65);
            QCOMPARE(tegel.vulling, KleurVan(KleurnummerVanTegel(t)).waarde);
            QCOMPARE(tegel.vorm, Vorm::Rechthoek);
        }
        QCOMPARE(o.s().Shape(1).links, 420);
        QCOMPARE(o.s().Shape(26).boven, 540);
    }

    // Moving from one tile to another leaves the first frame in place; it is the background that
    // removes the frames, from every tile at once, and closes the colour panel.
    void kaderBijZwevenEnAchtergrond()
    {
        Opstelling o;
        o.trainer.ShapeMouseMove(5);
        o.trainer.ShapeMouseMove(6); // tile to tile without touching the background
        QCOMPARE(o.s().Shape(5).penKleur, Fuchsia);
        QCOMPARE(o.s().Shape(5).penBreedte, 5);
        QCOMPARE(o.s().Shape(6).penKleur, Fuchsia);
        o.trainer.MenuKnopKleurenClick();
        o.trainer.FormMouseMove();
        for (int t = 1; t <= AantalKleuren; ++t) {
            QCOMPARE(o.s().Shape(t).penKleur, ZwartKleur);
            QCOMPARE(o.s().Shape(t).penBreedte, 1);
        }
        QVERIFY(!o.s().kleurenkeuzePaneelZichtbaar);

        // With this choice only tile 4 is visible, so tile 5 is hidden and must keep its thin pen.
        o.ZetKeuze("Rood | Gewone");
        o.trainer.ShapeMouseMove(5); // hidden tiles get no frame
        QCOMPARE(o.s().Shape(5).penBreedte, 1);
    }

    void achtergrondWistNaamAlleenBijLuisteren()
    {
        Opstelling o;
        o.trainer.ShapeMouseDown(4);
        QCOMPARE(o.s().titel2.tekst, std::string("Rood"));
        o.trainer.FormMouseMove();
        QCOMPARE(o.s().titel2.tekst, std::string());

        // In pointing mode the title holds the colour being asked for, so moving over the
        // background must leave it, or the user would lose the question.
        o.trainer.MenuKnopAanwijzenClick();
        o.trainer.KiesKnopClick();
        const std::string gevraagd = o.s().titel2.tekst;
        QVERIFY(!gevraagd.empty());
        o.trainer.FormMouseMove();
        QCOMPARE(o.s().titel2.tekst, gevraagd);
        QVERIFY(o.s().titel2.zichtbaar);
    }

    void noemDeKleur_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("wav");
        // Colour numbers differ from tile numbers: colour 3 is dark grey, while tile 3 is the
        // normal grey. KleurnummerVanTegel translates from tile to colour.
        QTest::newRow("dark grey") << 3 << "Donker grijs"
                                   << "Donkergrijs.wav";
        QTest::newRow("0 repeats the last") << 0 << "Licht oranje"
                                            << "Lichtoranje.wav";
        QTest::newRow("27 repeats the last") << 27 << "Licht oranje"
                                             << "Lichtoranje.wav";
        QTest::newRow("-1 repeats the last") << -1 << "Licht oranje"
                                             << "Lichtoranje.wav";
    }
    void noemDeKleur()
    {
        QFETCH(int, nummer);
        QFETCH(QString, naam);
        QFETCH(QString, wav);
        Opstelling o;
        // Gives the out-of-range rows a last colour to repeat, 26 being light orange. The hover on
        // tile 7 then draws a frame, so the final check can tell that naming a colour removes it.
        o.trainer.NoemDeKleur(26);
        o.trainer.ShapeMouseMove(7);
        o.trainer.NoemDeKleur(nummer);
        QCOMPARE(QString::fromStdString(o.s().titel2.tekst), naam);
        QVERIFY(o.s().titel2.zichtbaar);
        QCOMPARE(QString::fromStdString(o.geluid.gespeeld.back()), wav);
        // One sound for each call: a repeated colour is played again, not just shown.
        QCOMPARE(o.geluid.gespeeld.size(), std::size_t{2});
        QCOMPARE(o.s().Shape(7).penBreedte, 1);
    }

    // With no earlier colour to repeat, the title becomes visible but stays empty.
    void noemDeKleurVoorDeEersteNaam()
    {
        Opstelling o;
        o.trainer.NoemDeKleur(0);
        QVERIFY(o.s().titel2.zichtbaar);
        QCOMPARE(o.s().titel2.tekst, std::string());
    }

    void geluidsschakelaar()
    {
        Opstelling o;
        // Opens the panel first, so that the sound button can be seen to close it.
        o.trainer.MenuKnopKleurenClick();
        o.trainer.MenuKnopGeluidClick();
        QVERIFY(!o.s().kleurenkeuzePaneelZichtbaar);
        QVERIFY(!o.s().menuKnopGeluid.zichtbaar && o.s().menuKnopGeenGeluid.zichtbaar);
        QVERIFY(!o.t().GeluidAan);
        o.trainer.ShapeMouseDown(2);
        QCOMPARE(o.s().titel2.tekst, std::string("Zwart"));
        // Muting affects only the sound: the name still appears, but no wav is requested.
        QVERIFY(o.geluid.gespeeld.empty());
        o.trainer.MenuKnopGeluidClick();
        QVERIFY(o.s().menuKnopGeluid.zichtbaar && !o.s().menuKnopGeenGeluid.zichtbaar);
        QVERIFY(o.t().GeluidAan);
        o.trainer.ShapeMouseDown(2);
        // Exactly one entry: the click made while muted is not played afterwards.
        QCOMPARE(o.geluid.gespeeld, std::vector<std::string>{"Zwart.wav"});
    }

    void optiesKnopOpentEnSluit()
    {
        Opstelling o;
        o.trainer.HelpClick();
        o.trainer.MenuKnopKleurenClick();
        QVERIFY(o.s().kleurenkeuzePaneelZichtbaar);
        QVERIFY(!o.s().helpPanneelZichtbaar);
        o.trainer.MenuKnopKleurenClick();
        QVERIFY(!o.s().kleurenkeuzePaneelZichtbaar);
    }

    // Tiles and stars are numbered 1..26: a number outside is refused, and nothing changes.
    void tegelNummerBuitenBereik_data()
    {
        QTest::addColumn<int>("tegel");
        QTest::newRow("0, one below Shape1") << 0;
        QTest::newRow("27, one past Shape26") << 27;
        QTest::newRow("-1") << -1;
    }
    void tegelNummerBuitenBereik()
    {
        QFETCH(int, tegel);
        Opstelling o;
        // In exercise 2 a click on a tile could count as an answer, so this mode shows whether a
        // refused number still touches the score, the stars or the right and wrong marks.
        o.trainer.MenuKnopOefening2Click();
        const Scherm voor = o.s();
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, o.trainer.ShapeMouseDown(tegel));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, o.trainer.ShapeMouseMove(tegel));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)o.s().Shape(tegel));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)o.s().OK(tegel));
        // The arrays have a slot 0 that belongs to no tile. An unchecked 0 would change it without
        // any crash, so it is compared as well.
        QCOMPARE(o.s().tegels[0].penBreedte, voor.tegels[0].penBreedte);
        QCOMPARE(o.s().sterren[0].zichtbaar, voor.sterren[0].zichtbaar);
        QVERIFY(!o.s().goed.zichtbaar && !o.s().fout.zichtbaar);
        QCOMPARE(o.t().AantalGoed, 0);
        // Comparing addresses shows that number n is stored at index n, without an offset, up to
        // and including 26.
        QCOMPARE(&o.s().Shape(1), &o.s().tegels[1]);
        QCOMPARE(&o.s().OK(26), &o.s().sterren[26]);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(OptiesBordTest)
#include "tst_opties_bord.moc"
