// Playing with the keyboard.  Where the arrow keys take the frame: on the home grid, with tiles
// hidden by the options, and on scattered boards as exercise 2 lays them out; and the trainer's
// key handlers: a round of "Aanwijzen" by keys alone, naming, the help page, and keys that do
// nothing while a panel is open.
#include "opstelling.h"
#include "toetsenbord.h"

#include <QTest>

#include <initializer_list>
#include <random>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// One tile of a hand-made board. The width has a default and stands last, so a row writes it only
// for a tile narrower than usual.
struct Plek {
    int tegel;
    int links;
    int boven;
    int breedte = TegelBreedte;
};

// Only the tiles listed are visible.
Scherm Bord(std::initializer_list<Plek> plekken)
{
    // Tiles are stored by number, so the order in which a row lists them has no influence on a
    // search over the board.
    Scherm s;
    for (const Plek& p : plekken) {
        Tegel& t = s.tegels[static_cast<std::size_t>(p.tegel)];
        t.links = p.links;
        t.boven = p.boven;
        t.breedte = p.breedte;
        t.zichtbaar = true;
    }
    return s;
}

// The 26 tiles in their home places, all visible but those in `verborgen`.
Scherm ThuisBord(const QList<int>& verborgen = {})
{
    Scherm s;
    for (int n = 1; n <= AantalKleuren; ++n) {
        Tegel& t = s.tegels[static_cast<std::size_t>(n)];
        // White and black stand apart above the middle, at 420 and 520, exactly over the fourth
        // and fifth columns of the grid below. That is why down from white leads to blue.
        if (n <= 2) {
            t.links = 420 + 100 * (n - 1);
            t.boven = 240;
        } else {
            // Tiles 3 to 26 fill three rows of eight. For tile 12, (12 - 3) / 8 is row 1 and the
            // remainder is column 1, so it lies at 220, 440.
            const int rij = (n - 3) / 8;
            t.links = 120 + 100 * ((n - 3) % 8);
            t.boven = 340 + 100 * rij;
        }
        t.zichtbaar = !verborgen.contains(n);
    }
    return s;
}

} // namespace

// Lets the test tables carry these types in `addColumn` and `QFETCH`. It has to stand at global
// scope and before the first use.
Q_DECLARE_METATYPE(Richting)
Q_DECLARE_METATYPE(Scherm)

class TestToetsenbord final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first group tests the plain functions `BuurTegel` and `TegelBijMidden` on boards made by
    // hand or at random, with no trainer involved. A slot ending in `_data` fills the table for
    // the slot of the same name.
    void BuurTegelInEenRichting_data();
    void BuurTegelInEenRichting();
    void EersteTegelBijHetMidden_data();
    void EersteTegelBijHetMidden();
    void NooitEenVerborgenTegelEnAltijdVooruit();

    // This group goes through the trainer's handlers, where the frame, the mode and open panels
    // matter too. It builds on the first: the exercise 2 test takes `BuurTegel` as its yardstick.
    void PijlenVerplaatsenHetKader_data();
    void PijlenVerplaatsenHetKader();
    void PijlenOpHetBordVanOefening2();
    void AanwijsrondeMetToetsenAlleen();
    void KiestoetsInLuisterenNoemtDeKleur();
    void MuisLaatHetKaderLos();
    void F1OpentDeHelpVanDeModus();
    void ToetsenDoenNietsMetEenPaneelOpen_data();
    void ToetsenDoenNietsMetEenPaneelOpen();
};

namespace {

// The tiles with the fuchsia frame of the hover feedback.
QList<int> Omkaderd(const Scherm& s)
{
    // Collected in rising order and without stopping at the first, so comparing with a list of one
    // tile also proves that no second frame was left behind.
    QList<int> k;
    for (int n = 1; n <= AantalKleuren; ++n) {
        const Tegel& t = s.tegels[static_cast<std::size_t>(n)];
        // Colour and width must both match, so a tile with just one of the two does not count as
        // framed.
        if (t.penKleur == Fuchsia && t.penBreedte == 5)
            k << n;
    }
    return k;
}

Richting RichtingVan(QChar c)
{
    // Any letter other than L, R or U counts as down, so a typing error in a row becomes a press
    // of that arrow.
    switch (c.toLatin1()) {
    case 'L':
        return Richting::Links;
    case 'R':
        return Richting::Rechts;
    case 'U':
        return Richting::Omhoog;
    default:
        return Richting::Omlaag;
    }
}

// Presses arrows, "L R U D", one after the other.
void Pijlen(Trainer& trainer, const QString& toetsen)
{
    for (const QString& t : toetsen.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        trainer.PijlGedrukt(RichtingVan(t.at(0)));
}

// Arrows from the frame's tile towards `doel` on the home grid: across first, then up or down.
void PijlenNaar(Opstelling& o, int doel)
{
    // At most 20 presses, so a frame that gets stuck ends in a failed comparison below instead of
    // an endless loop. A tile must already be framed when this is called, since its number is used
    // as index straight away.
    for (int stap = 0; stap < 20 && o.trainer.ToetsTegel() != doel; ++stap) {
        const Tegel& nu = o.s().tegels[static_cast<std::size_t>(o.trainer.ToetsTegel())];
        const Tegel& naar = o.s().tegels[static_cast<std::size_t>(doel)];
        if (naar.links != nu.links)
            o.trainer.PijlGedrukt(naar.links > nu.links ? Richting::Rechts : Richting::Links);
        else
            o.trainer.PijlGedrukt(naar.boven > nu.boven ? Richting::Omlaag : Richting::Omhoog);
    }
    QCOMPARE(o.trainer.ToetsTegel(), doel);
}

} // namespace

void TestToetsenbord::BuurTegelInEenRichting_data()
{
    QTest::addColumn<Scherm>("bord");
    QTest::addColumn<int>("van");
    QTest::addColumn<Richting>("richting");
    QTest::addColumn<int>("verwacht");

    const Scherm thuis = ThuisBord();
    // The expected number is the tile to land on; 0 means that nothing visible lies that way.
    QTest::newRow("home: right from grey is red") << thuis << 3 << Richting::Rechts << 4;
    QTest::newRow("home: left from red is grey") << thuis << 4 << Richting::Links << 3;
    QTest::newRow("home: down from white is blue below it") << thuis << 1 << Richting::Omlaag << 6;
    QTest::newRow("home: up from yellow is black above it") << thuis << 7 << Richting::Omhoog << 2;
    QTest::newRow("home: down from red is dark red in its column") << thuis << 4 << Richting::Omlaag << 12;
    QTest::newRow("home: up from light orange is dark orange") << thuis << 26 << Richting::Omhoog << 18;
    QTest::newRow("home: right from white is black") << thuis << 1 << Richting::Rechts << 2;
    // Both tiles lie 100 ahead, but white is 300 aside and black 400, so the sideways distance
    // decides: 100 + 2 x 300 = 700 against 900.
    QTest::newRow("home: up from grey, far left, goes to white, the nearer of the two")
        << thuis << 3 << Richting::Omhoog << 1;
    // Nothing lies level with white on its left. Green is 100 ahead and 100 aside, which scores
    // 300, against 200 + 2 x 200 = 400 for red.
    QTest::newRow("home: left from white goes down to green, the nearest that way")
        << thuis << 1 << Richting::Links << 5;
    QTest::newRow("home: right at the end of a row stays") << thuis << 10 << Richting::Rechts << 0;
    QTest::newRow("home: down from the light row stays") << thuis << 22 << Richting::Omlaag << 0;
    QTest::newRow("home: up from black stays") << thuis << 2 << Richting::Omhoog << 0;
    QTest::newRow("hidden red is skipped: right from grey is green")
        << ThuisBord({4}) << 3 << Richting::Rechts << 5;
    QTest::newRow("hidden dark row is skipped: down from red is light red")
        << ThuisBord({11, 12, 13, 14, 15, 16, 17, 18}) << 4 << Richting::Omlaag << 20;
    // Tiles 3, 11 and 19 are left, all in the first column. Those below grey are straight under
    // it, so none of them counts as lying to the right.
    QTest::newRow("only hidden tiles that way: stays")
        << ThuisBord({1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26})
        << 3 << Richting::Rechts << 0;
    // Hiding a tile takes it away as a target, not as a starting point, so the frame can still
    // leave a tile that has been hidden.
    QTest::newRow("from a hidden tile its place still counts")
        << ThuisBord({6}) << 6 << Richting::Rechts << 7;

    // Scattered: places on a jittered 85-pixel grid, widths 41..65.
    QTest::newRow("scattered: right keeps to the row, past the tile below")
        << Bord({{1, 100, 100}, {2, 190, 110, 41}, {3, 185, 190}}) << 1 << Richting::Rechts << 2;
    // Between centres, tile 3 lies 82.5 ahead and 20 aside, so it scores 82.5 + 2 x 20 = 122.5
    // against 170 for tile 2.
    QTest::newRow("scattered: right takes the near tile a little lower, not the far one in line")
        << Bord({{1, 100, 100}, {2, 270, 100}, {3, 190, 120, 50}}) << 1 << Richting::Rechts << 3;
    // Ahead 90 and 85 aside scores 90 + 2 x 85 = 260 against 200 straight ahead; were aside
    // counted once (175) or by straight-line distance (124), the far-aside tile would win.
    QTest::newRow("scattered: right takes the tile straight ahead, not a nearer one far aside")
        << Bord({{1, 100, 100}, {2, 300, 100}, {3, 190, 185}}) << 1 << Richting::Rechts << 2;
    // The score alone does not settle this row: tile 2 has 20 + 2 x 85 = 190 and tile 3 has 85 + 2
    // x 80 = 245, yet tile 3 is wanted. A tile that is barely higher and far aside has to give way
    // to one that is properly above.
    QTest::newRow("scattered: up takes the tile above-right, not the row neighbour a little higher")
        << Bord({{1, 100, 200}, {2, 185, 180}, {3, 180, 115}}) << 1 << Richting::Omhoog << 3;
    // The same neighbour as in the row before, now without a rival. Giving way must not become
    // shutting out, or the frame would stay though a tile lies that way.
    QTest::newRow("scattered: up with only a row neighbour a little higher takes it")
        << Bord({{1, 100, 200}, {2, 185, 180}}) << 1 << Richting::Omhoog << 2;
    // The centres across are 132.5 for the start, 120.5 for the narrow tile and 202.5 for the
    // other, so they lie 12 and 70 aside at the same distance down.
    QTest::newRow("scattered: a narrow tile counts by its centre")
        << Bord({{1, 100, 100}, {2, 100, 185, 41}, {3, 170, 185}}) << 1 << Richting::Omlaag << 2;
    // Both lie 85 ahead and 85 aside, one higher and one lower. The tie goes to the lower number,
    // so the outcome is fixed and does not depend on the order in the row.
    QTest::newRow("scattered: of two as near, the lower number")
        << Bord({{5, 300, 300}, {9, 385, 215}, {4, 385, 385}}) << 5 << Richting::Rechts << 4;
}

void TestToetsenbord::BuurTegelInEenRichting()
{
    QFETCH(Scherm, bord);
    QFETCH(int, van);
    QFETCH(Richting, richting);
    QFETCH(int, verwacht);
    QCOMPARE(BuurTegel(bord, van, richting), verwacht);
}

void TestToetsenbord::EersteTegelBijHetMidden_data()
{
    QTest::addColumn<Scherm>("bord");
    QTest::addColumn<int>("verwacht");
    QTest::newRow("home: blue lies nearest the centre") << ThuisBord() << 6;
    QTest::newRow("home with blue hidden: yellow") << ThuisBord({6}) << 7;
    // There is no limit on the distance: a lone tile is chosen however far from the centre it
    // lies.
    QTest::newRow("only white shown: white") << Bord({{1, 420, 240}}) << 1;
    // 0 again stands for no tile, as with `BuurTegel`, so it must not be used as a tile number.
    QTest::newRow("no tile shown: none") << Bord({}) << 0;
    // Tile 3 has a lower number but lies in a corner: the number does not count while the
    // distances differ.
    QTest::newRow("scattered: the tile over the centre")
        << Bord({{3, 91, 156}, {8, 470, 320, 41}, {20, 870, 595}}) << 8;
}

void TestToetsenbord::EersteTegelBijHetMidden()
{
    QFETCH(Scherm, bord);
    QFETCH(int, verwacht);
    QCOMPARE(TegelBijMidden(bord), verwacht);
}

void TestToetsenbord::NooitEenVerborgenTegelEnAltijdVooruit()
{
    // Random scattered boards: the frame only ever lands on a visible tile that lies that
    // way, and it moves whenever a visible tile lies that way.
    std::mt19937 toeval(20261215);
    for (int bord = 0; bord < 200; ++bord) {
        Scherm s;
        for (int n = 1; n <= AantalKleuren; ++n) {
            Tegel& t = s.tegels[static_cast<std::size_t>(n)];
            // Places are drawn independently, so two tiles can share one and overlap, or even have
            // the same centre along one axis.
            const int plek = static_cast<int>(toeval() % 60);
            // The remainder is 0 to 28, so taking off 14 shifts a tile by at most 14 either way:
            // the first column runs from 77 to 105.
            t.links = 91 + 85 * (plek % 10) + static_cast<int>(toeval() % 29) - 14;
            t.boven = 156 + 85 * (plek / 10) + static_cast<int>(toeval() % 29) - 14;
            t.breedte = 41 + static_cast<int>(toeval() % 25);
            // About one tile in three is hidden, which gives both hidden neighbours to skip and
            // directions with nothing left in them.
            t.zichtbaar = toeval() % 3 != 0;
        }
        // Twice the centre, to stay in whole numbers: a tile at 100 with width 65 has its centre
        // at 132.5, here 265. Only differences and their sign are used, so the doubling does no
        // harm.
        const auto midden = [&](int n, bool x) {
            const Tegel& t = s.tegels[static_cast<std::size_t>(n)];
            return x ? 2 * t.links + t.breedte : 2 * t.boven + TegelHoogte;
        };
        for (int van = 1; van <= AantalKleuren; ++van) {
            for (Richting r : {Richting::Links, Richting::Rechts, Richting::Omhoog, Richting::Omlaag}) {
                const bool x = r == Richting::Links || r == Richting::Rechts;
                // Turns "that way" into a positive difference for all four arrows. Going left from
                // 300 to 200, -1 x (200 - 300) = 100.
                const int teken = r == Richting::Rechts || r == Richting::Omlaag ? 1 : -1;
                bool ergens = false;
                // Hidden starting tiles are tried too. The comparison is strict, so a tile whose
                // centre is level with the start does not lie that way.
                for (int n = 1; n <= AantalKleuren; ++n)
                    ergens |= n != van && s.tegels[static_cast<std::size_t>(n)].zichtbaar
                              && teken * (midden(n, x) - midden(van, x)) > 0;
                const int naar = BuurTegel(s, van, r);
                // Works in both directions: a tile must be found when there is one, and 0 must
                // come back when there is none.
                QCOMPARE(naar != 0, ergens);
                if (naar != 0) {
                    QVERIFY(s.tegels[static_cast<std::size_t>(naar)].zichtbaar);
                    QVERIFY(teken * (midden(naar, x) - midden(van, x)) > 0);
                }
            }
        }
        const int eerste = TegelBijMidden(s);
        // 0 is accepted because a random board could turn out to have no visible tile.
        QVERIFY(eerste == 0 || s.tegels[static_cast<std::size_t>(eerste)].zichtbaar);
    }
}

void TestToetsenbord::PijlenVerplaatsenHetKader_data()
{
    QTest::addColumn<QString>("keuze");
    QTest::addColumn<QString>("toetsen");
    QTest::addColumn<int>("omkaderd");
    const QString alles = AlleVakjes();
    QTest::newRow("the first press frames blue, nearest the centre, whatever the key") << alles << "D" << 6;
    // The first press only sets the frame on blue and its direction is lost. Then right goes to
    // yellow, 7, and up to black, 2.
    QTest::newRow("right, then up to black above yellow") << alles << "L R U" << 2;
    // Six presses for four moves: the first frames 6, the next four reach 10, and the last finds
    // nothing further and leaves the frame where it is.
    QTest::newRow("at the end of the row the frame stays") << alles << "R R R R R R" << 10;
    QTest::newRow("down twice to light blue") << alles << "R D D" << 22;
    // Blue, then green; the third press passes the gap left by red and lands on grey, two columns
    // on.
    QTest::newRow("hidden red is skipped")
        << "Wit Zwart Grijs Groen Blauw Geel Bruin Paars Oranje | Gewone Donkere Lichte"
        << "L L L" << 3;
    QTest::newRow("light shades only: the first press frames light blue")
        << "Wit Zwart Grijs Rood Groen Blauw Geel Bruin Paars Oranje | Lichte"
        << "U" << 22;
    QTest::newRow("white alone: every key keeps it framed") << "Wit | Gewone"
                                                            << "R U L D" << 1;
}

void TestToetsenbord::PijlenVerplaatsenHetKader()
{
    QFETCH(QString, keuze);
    QFETCH(QString, toetsen);
    QFETCH(int, omkaderd);
    Opstelling o;
    // The options are set before any key, so the first press already has to choose among the tiles
    // that are left.
    o.ZetKeuze(keuze);
    Pijlen(o.trainer, toetsen);
    QCOMPARE(Omkaderd(o.s()), QList<int>{omkaderd});
    // The frame on the screen and the trainer's own record of the tile are separate, so both are
    // compared.
    QCOMPARE(o.trainer.ToetsTegel(), omkaderd);
    QVERIFY(o.s().tegels[static_cast<std::size_t>(omkaderd)].zichtbaar);
}

void TestToetsenbord::PijlenOpHetBordVanOefening2()
{
    // On the scattered boards the frame goes where BuurTegel says, or stays at the edge.
    Opstelling o(7);
    // The arrows have a generator of their own, so choosing them takes no draws from the one that
    // scatters the tiles.
    std::mt19937 toetsen(42);
    for (int bord = 0; bord < 5; ++bord) {
        o.trainer.MenuKnopOefening2Click();
        o.trainer.FormMouseMove(); // lets go of the frame: the next press starts at the centre
        o.trainer.PijlGedrukt(Richting::Omlaag);
        QCOMPARE(o.trainer.ToetsTegel(), TegelBijMidden(o.s()));
        for (int druk = 0; druk < 40; ++druk) {
            // Relies on the four directions having the values 0 to 3.
            const auto r = static_cast<Richting>(toetsen() % 4);
            const int van = o.trainer.ToetsTegel();
            // Asked before the press, while `van` is still the framed tile; afterwards the frame
            // has moved and the question would be another one.
            const int buur = BuurTegel(o.s(), van, r);
            o.trainer.PijlGedrukt(r);
            const int naar = buur != 0 ? buur : van;
            QCOMPARE(Omkaderd(o.s()), QList<int>{naar});
            QVERIFY(o.s().tegels[static_cast<std::size_t>(naar)].zichtbaar);
        }
    }
}

void TestToetsenbord::AanwijsrondeMetToetsenAlleen()
{
    Opstelling o(3);
    o.trainer.MenuKnopAanwijzenClick();

    // Enter asks, as "?" does.
    o.trainer.KiesToetsGedrukt();
    QVERIFY(!o.s().kiesKnopZichtbaar);
    // 0 would mean that no tile shows the asked colour, and then the arrows could never reach the
    // answer.
    const int gevraagd = o.TegelMetKleur(o.t().GezochteKleur);
    QVERIFY(gevraagd != 0);
    QCOMPARE(o.s().titel2.tekst, std::string(KleurVan(KleurnummerVanTegel(gevraagd)).naam));

    // The arrows frame the asked colour's tile, Enter answers: right.
    o.trainer.PijlGedrukt(Richting::Rechts);
    PijlenNaar(o, gevraagd);
    // Drops the sounds of the question, so that the list below holds those of the answer alone.
    o.geluid.gespeeld.clear();
    // The same key as before, now with a question open: it presses the framed tile instead of
    // asking.
    o.trainer.KiesToetsGedrukt();
    const Tegel& goedeTegel = o.s().tegels[static_cast<std::size_t>(gevraagd)];
    QVERIFY(o.s().goed.zichtbaar && !o.s().fout.zichtbaar);
    QCOMPARE(o.s().goed.links, goedeTegel.links + 11);
    QCOMPARE(o.s().goed.boven, goedeTegel.boven + 12);
    QCOMPARE(o.geluid.gespeeld, std::vector<std::string>{"Goed.wav"});
    // The button comes back after an answer, right or wrong, and while it is visible Enter asks
    // the next question.
    QVERIFY(o.s().kiesKnopZichtbaar);

    // The next question, answered on a tile of another colour: wrong.
    o.trainer.KiesToetsGedrukt();
    QVERIFY(!o.s().kiesKnopZichtbaar && !o.s().goed.zichtbaar);
    const int tweede = o.TegelMetKleur(o.t().GezochteKleur);
    // Blue serves as the wrong answer unless it is the colour asked, in which case yellow does. No
    // first arrow is needed here, because the keys are still on the tile of the previous answer.
    PijlenNaar(o, tweede == 6 ? 7 : 6);
    o.trainer.KiesToetsGedrukt();
    QVERIFY(o.s().fout.zichtbaar && !o.s().goed.zichtbaar);
    QVERIFY(o.s().kiesKnopZichtbaar);
}

void TestToetsenbord::KiestoetsInLuisterenNoemtDeKleur()
{
    Opstelling o;
    o.trainer.KiesToetsGedrukt(); // nothing framed yet: nothing to press
    QCOMPARE(o.s().titel2.tekst, std::string());
    // The first press frames blue, the second moves to yellow.
    Pijlen(o.trainer, QStringLiteral("R R"));
    o.trainer.KiesToetsGedrukt();
    QCOMPARE(o.s().titel2.tekst, std::string("Geel"));
    QCOMPARE(o.geluid.gespeeld.back(), std::string("Geel.wav"));
    QVERIFY(Omkaderd(o.s()).isEmpty()); // naming clears the frames, as after a click
    o.trainer.KiesToetsGedrukt();       // the keys are still on yellow
    // Two sounds for three presses: the one before any frame gave none, and the two on yellow gave
    // one each.
    QCOMPARE(o.geluid.gespeeld.size(), std::size_t{2});
    Pijlen(o.trainer, QStringLiteral("R"));
    // The move starts from yellow although its frame was already gone, so the position of the keys
    // outlives the frame.
    QCOMPARE(Omkaderd(o.s()), QList<int>{8});
}

void TestToetsenbord::MuisLaatHetKaderLos()
{
    Opstelling o;
    Pijlen(o.trainer, QStringLiteral("R R"));
    o.trainer.FormMouseMove();
    QVERIFY(Omkaderd(o.s()).isEmpty());
    Pijlen(o.trainer, QStringLiteral("L"));
    QCOMPARE(Omkaderd(o.s()), QList<int>{6}); // from the centre again
    // The mouse over a tile puts the keys there.
    o.trainer.ShapeMouseMove(12);
    // From 12 one to the right is 13. Had the mouse not moved the keys along, the frame would
    // still be among the plain shades.
    Pijlen(o.trainer, QStringLiteral("R"));
    QCOMPARE(o.trainer.ToetsTegel(), 13);
    // The frame drawn for the mouse has to go when the keys move on, or two tiles would seem
    // chosen.
    QVERIFY(Omkaderd(o.s()).contains(13) && !Omkaderd(o.s()).contains(12));
}

void TestToetsenbord::F1OpentDeHelpVanDeModus()
{
    Opstelling o;
    o.trainer.F1Gedrukt();
    QVERIFY(o.s().helpPanneelZichtbaar);
    QCOMPARE(o.s().helpPagina.front(), std::string("Tintavo"));
    o.trainer.MenuKnopOefening2Click();
    // Pressed after a change of mode, so the page has to follow the mode of this moment and not
    // the page shown earlier.
    o.trainer.F1Gedrukt();
    QCOMPARE(o.s().helpPagina.front(), std::string("Oefening 2"));
    o.trainer.Image1Click(); // the contact panel disables help
    o.trainer.F1Gedrukt();
    QVERIFY(!o.s().helpPanneelZichtbaar);
}

void TestToetsenbord::ToetsenDoenNietsMetEenPaneelOpen_data()
{
    QTest::addColumn<QString>("paneel");
    QTest::newRow("colour options") << "opties";
    QTest::newRow("help page") << "help";
    QTest::newRow("contact") << "contact";
}

void TestToetsenbord::ToetsenDoenNietsMetEenPaneelOpen()
{
    QFETCH(QString, paneel);
    Opstelling o;
    // In this mode Enter would ask a question, which makes an unwanted reaction visible in the
    // asked colour and in the button.
    o.trainer.MenuKnopAanwijzenClick();
    // One tile, blue, is framed before the panel opens, so there is something that the arrows
    // could move.
    Pijlen(o.trainer, QStringLiteral("R"));
    if (paneel == QLatin1String("opties"))
        o.trainer.MenuKnopKleurenClick();
    else if (paneel == QLatin1String("help"))
        o.trainer.HelpClick();
    else
        o.trainer.Image1Click();
    // A copy from after the panel opened, so changes made by the opening itself are not blamed on
    // the keys.
    const Scherm voor = o.s();
    const Kleur gezocht = o.t().GezochteKleur;
    Pijlen(o.trainer, QStringLiteral("R D"));
    o.trainer.KiesToetsGedrukt();
    // Had the arrows worked, right and down would have taken the frame from 6 by way of 7 to 15.
    QCOMPARE(Omkaderd(o.s()), QList<int>{6});
    QCOMPARE(o.s().kiesKnopZichtbaar, voor.kiesKnopZichtbaar);
    QCOMPARE(o.t().GezochteKleur, gezocht); // no question asked
}

// The key handlers are called directly, without events or an event loop, so the tests run without
// an application object.
QTEST_APPLESS_MAIN(TestToetsenbord)
#include "tst_toetsenbord.moc"
