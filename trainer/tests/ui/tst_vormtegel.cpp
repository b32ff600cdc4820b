// One tile on its own: how each kind is drawn inside the tile's rectangle, and that a press of
// any button anywhere in that rectangle is a press on the tile.
#include "qtkleur.h"
#include "vormtegel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tintavo;

namespace {

// Red sits in the low byte, as AlsKleur in tst_zwerftocht.cpp packs it: 0x2F2FFF is red 255, green
// 47, blue 47.
constexpr Kleur Rood = 0x2F2FFF;
const QColor Grond(0, 200, 0); // the parent's face behind the tile

// What a probed pixel should show: the tile's fill, its outline, or the parent where the figure
// leaves the rectangle open.
enum class Ziet { Vulling, Pen, Achtergrond };

} // namespace

Q_DECLARE_METATYPE(Vorm)
Q_DECLARE_METATYPE(Ziet)

class TestVormtegel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tekening_data();
    void tekening();
    void drukOveralInDeRechthoek_data();
    void drukOveralInDeRechthoek();
    void dubbelklikIsTweeDrukken();
    void bewegingMeldtZich();
};

void TestVormtegel::tekening_data()
{
    QTest::addColumn<Vorm>("vorm");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("pen");
    QTest::addColumn<QPoint>("punt");
    QTest::addColumn<Ziet>("ziet");

    // A tile of 41 x 65 shows the kinds apart: the square ones are 40 high, centred.
    QTest::newRow("rechthoek vult de hoogte") << Vorm::Rechthoek << 41 << 1 << QPoint(20, 5) << Ziet::Vulling;
    QTest::newRow("rechthoek, omtrek op de rand") << Vorm::Rechthoek << 41 << 1 << QPoint(0, 32) << Ziet::Pen;
    QTest::newRow("rechthoek, hoek van de omtrek")
        << Vorm::Rechthoek << 41 << 1 << QPoint(40, 64) << Ziet::Pen;
    // The figure is 40 high in a tile whose rows run from 0 to 64, which leaves (64 - 40) / 2 = 12
    // rows above it: row 8 is empty and row 12 carries the outline.
    QTest::newRow("vierkant, boven leeg") << Vorm::Vierkant << 41 << 1 << QPoint(20, 8) << Ziet::Achtergrond;
    QTest::newRow("vierkant, midden") << Vorm::Vierkant << 41 << 1 << QPoint(20, 32) << Ziet::Vulling;
    QTest::newRow("vierkant, omtrek gecentreerd") << Vorm::Vierkant << 41 << 1 << QPoint(20, 12) << Ziet::Pen;
    QTest::newRow("afgeronde rechthoek, hoek leeg")
        << Vorm::AfgerondeRechthoek << 41 << 1 << QPoint(0, 0) << Ziet::Achtergrond;
    QTest::newRow("afgeronde rechthoek, rechte zijde")
        << Vorm::AfgerondeRechthoek << 41 << 1 << QPoint(3, 8) << Ziet::Vulling;
    QTest::newRow("afgerond vierkant, hoek leeg")
        << Vorm::AfgerondVierkant << 65 << 1 << QPoint(1, 1) << Ziet::Achtergrond;
    QTest::newRow("afgerond vierkant, rand midden")
        << Vorm::AfgerondVierkant << 65 << 1 << QPoint(32, 0) << Ziet::Pen;
    // The same point (3, 8) is fill in the rounded rectangle above. Here the centre is (20, 32)
    // with half axes 20 and 32; 17/20 squared plus 24/32 squared is about 1.29, more than 1, so
    // the point lies outside the curve.
    QTest::newRow("ellips, naast de curve leeg")
        << Vorm::Ellips << 41 << 1 << QPoint(3, 8) << Ziet::Achtergrond;
    QTest::newRow("ellips vult de hoogte") << Vorm::Ellips << 41 << 1 << QPoint(20, 4) << Ziet::Vulling;
    QTest::newRow("cirkel, boven leeg") << Vorm::Cirkel << 41 << 1 << QPoint(20, 8) << Ziet::Achtergrond;
    QTest::newRow("cirkel, midden") << Vorm::Cirkel << 41 << 1 << QPoint(20, 32) << Ziet::Vulling;
    // Inside the square around the circle but outside radius 20: the point is 18 and 12 away from
    // the centre (20, 32), and 324 + 144 = 468 is more than 400.
    QTest::newRow("cirkel, naast de curve leeg")
        << Vorm::Cirkel << 41 << 1 << QPoint(2, 20) << Ziet::Achtergrond;
    // A frame of 5 stays inside the tile: the figure is inset by half the pen.
    QTest::newRow("dik kader binnen de rand") << Vorm::Vierkant << 65 << 5 << QPoint(0, 32) << Ziet::Pen;
    // The frame covers columns 0 to 4 and column 6 is fill, so a frame that is shifted or has the
    // wrong width fails one of these rows.
    QTest::newRow("dik kader, 5 breed") << Vorm::Vierkant << 65 << 5 << QPoint(4, 32) << Ziet::Pen;
    QTest::newRow("dik kader, dan vulling") << Vorm::Vierkant << 65 << 5 << QPoint(6, 32) << Ziet::Vulling;
    QTest::newRow("dik kader, hoek") << Vorm::Vierkant << 65 << 5 << QPoint(0, 0) << Ziet::Pen;
}

void TestVormtegel::tekening()
{
    QFETCH(Vorm, vorm);
    QFETCH(int, breedte);
    QFETCH(int, pen);
    QFETCH(QPoint, punt);
    QFETCH(Ziet, ziet);

    // The parent is not shown; grab() below renders it together with the tile, and its green face
    // comes through wherever the tile paints nothing.
    QWidget ouder;
    ouder.resize(100, 100);
    QPalette p = ouder.palette();
    p.setColor(QPalette::Window, Grond);
    ouder.setPalette(p);
    ouder.setAutoFillBackground(true);
    Vormtegel tegel(1, &ouder);
    tegel.ZetTegel(Tegel{Rood, vorm, 10, 10, breedte, true, Fuchsia, pen});
    tegel.show();
    QCOMPARE(tegel.geometry(), QRect(10, 10, breedte, TegelHoogte));

    // The point is in tile coordinates and the tile stands at (10, 10) in the parent, hence the
    // shift.
    const QColor gezien = ouder.grab().toImage().pixelColor(punt + QPoint(10, 10));
    const QColor verwacht = ziet == Ziet::Vulling ? QtKleur(Rood)
                            : ziet == Ziet::Pen   ? QtKleur(Fuchsia)
                                                  : Grond;
    QCOMPARE(gezien, verwacht);
}

void TestVormtegel::drukOveralInDeRechthoek_data()
{
    QTest::addColumn<QPoint>("punt");
    QTest::addColumn<Qt::MouseButton>("knop");
    QTest::newRow("midden, links") << QPoint(32, 32) << Qt::LeftButton;
    // The circle fills the 65 wide tile with a radius of about 32. (1, 1) is 31 away from the
    // centre on both axes, and 961 + 961 = 1922 exceeds 32 x 32 = 1024, so this press lands beside
    // the figure.
    QTest::newRow("hoek naast de cirkel, links") << QPoint(1, 1) << Qt::LeftButton;
    QTest::newRow("hoek naast de cirkel, rechts") << QPoint(63, 63) << Qt::RightButton;
    QTest::newRow("hoek naast de cirkel, midden") << QPoint(1, 63) << Qt::MiddleButton;
}

void TestVormtegel::drukOveralInDeRechthoek()
{
    QFETCH(QPoint, punt);
    QFETCH(Qt::MouseButton, knop);
    // Without a parent the tile is a window of its own, so the events below can go straight to its
    // window handle. The 7 must come back in the signal.
    Vormtegel tegel(7, nullptr);
    tegel.ZetTegel(Tegel{Rood, Vorm::Cirkel, 0, 0, 65, true, ZwartKleur, 1});
    tegel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tegel));
    QSignalSpy spion(&tegel, &Vormtegel::Ingedrukt);
    QTest::mousePress(tegel.windowHandle(), knop, Qt::NoModifier, punt);
    QCOMPARE(spion.size(), 1);
    QCOMPARE(spion.at(0).at(0).toInt(), 7);
    QTest::mouseRelease(tegel.windowHandle(), knop, Qt::NoModifier, punt);
}

void TestVormtegel::dubbelklikIsTweeDrukken()
{
    Vormtegel tegel(3, nullptr);
    tegel.ZetTegel(Tegel{Rood, Vorm::Rechthoek, 0, 0, 65, true, ZwartKleur, 1});
    tegel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tegel));
    QSignalSpy spion(&tegel, &Vormtegel::Ingedrukt);
    // Qt hands the second press to a widget as a double-click event, so a tile that listened to
    // plain presses alone would report 1 here.
    QTest::mouseDClick(tegel.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QCOMPARE(spion.size(), 2);
}

void TestVormtegel::bewegingMeldtZich()
{
    Vormtegel tegel(12, nullptr);
    tegel.ZetTegel(Tegel{Rood, Vorm::Rechthoek, 0, 0, 65, true, ZwartKleur, 1});
    tegel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tegel));
    QSignalSpy spion(&tegel, &Vormtegel::Bewogen);
    QTest::mouseMove(tegel.windowHandle(), QPoint(10, 10));
    QTest::mouseMove(tegel.windowHandle(), QPoint(12, 40));
    QVERIFY(spion.size() >= 1);
    QCOMPARE(spion.last().at(0).toInt(), 12);
}

QTEST_MAIN(TestVormtegel)
#include "tst_vormtegel.moc"
