// The scale a window is drawn at, for the screens people have: which step is chosen, that a
// high-density screen is not enlarged twice, and that the user's own Qt variables win.
#include "schaal.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace tintavo::schaal;

// Qt Test runs a test slot once for every row built by the slot of the same name plus _data, so a
// new case needs only a new row. The first pair feeds KiesSchaal plain numbers, the second changes
// the process's environment, and the third starts a real application on an invented screen.
class TestSchaal final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void KiestGrootsteStapDiePast_data();
    void KiestGrootsteStapDiePast();
    void LeestQtVariabelenAlsQt_data();
    void LeestQtVariabelenAlsQt();
    void ZetFactorVoorDeVensters_data();
    void ZetFactorVoorDeVensters();
};

// Each row can be worked by hand: divide the free area by the ratio, take off the default Kader (8
// wide, 36 high), and compare with the scaled window, its sides rounded up. For the 1002x707
// window 1.25 needs 1253x884, 1.5 needs 1503x1061, 2 needs 2004x1414 and 3 needs 3006x2121.
void TestSchaal::KiestGrootsteStapDiePast_data()
{
    QTest::addColumn<QSize>("scherm"); // device pixels
    QTest::addColumn<QSize>("vrij");   // device pixels, the screen less its panels
    QTest::addColumn<double>("verhouding");
    QTest::addColumn<bool>("qtSchaal");   // QT_SCALE_FACTOR set
    QTest::addColumn<bool>("qtSchermen"); // QT_SCREEN_SCALE_FACTORS set
    QTest::addColumn<QSizeF>("venster");
    QTest::addColumn<double>("verwacht"); // 0: left to Qt

    const QSizeF trainer(1002, 707);
    QTest::newRow("1280x800 gives 1")
        << QSize(1280, 800) << QSize(1280, 800) << 1.0 << false << false << trainer << 1.0;
    QTest::newRow("1366x768 gives 1")
        << QSize(1366, 768) << QSize(1366, 768) << 1.0 << false << false << trainer << 1.0;
    QTest::newRow("1920x1080 with a 40-pixel panel gives 1.25")
        << QSize(1920, 1080) << QSize(1920, 1040) << 1.0 << false << false << trainer << 1.25;
    // The height decides: 1080 - 36 leaves 1044, and 1.5 needs 1061.
    QTest::newRow("1920x1080 without panel: 1.5 leaves no room for the frame")
        << QSize(1920, 1080) << QSize(1920, 1080) << 1.0 << false << false << trainer << 1.25;
    QTest::newRow("1920x1200 gives 1.5")
        << QSize(1920, 1200) << QSize(1920, 1200) << 1.0 << false << false << trainer << 1.5;
    QTest::newRow("2560x1440 with a panel gives 1.75")
        << QSize(2560, 1440) << QSize(2560, 1392) << 1.0 << false << false << trainer << 1.75;
    QTest::newRow("2560x1600 gives 2")
        << QSize(2560, 1600) << QSize(2560, 1600) << 1.0 << false << false << trainer << 2.0;
    QTest::newRow("3840x2160 with a panel gives 2.5")
        << QSize(3840, 2160) << QSize(3840, 2112) << 1.0 << false << false << trainer << 2.5;
    // 2160 - 36 leaves 2124 for the 2121 that 3 needs. The 48-pixel panel of the row above leaves
    // 2076, which is why that one drops to 2.5.
    QTest::newRow("3840x2160 without panel gives 3")
        << QSize(3840, 2160) << QSize(3840, 2160) << 1.0 << false << false << trainer << 3.0;
    QTest::newRow("5120x2880 stops at 3")
        << QSize(5120, 2880) << QSize(5120, 2880) << 1.0 << false << false << trainer << 3.0;
    QTest::newRow("1024x600 gives 0.75")
        << QSize(1024, 600) << QSize(1024, 600) << 1.0 << false << false << trainer << 0.75;
    QTest::newRow("1024x600 with a 24-pixel panel still 0.75")
        << QSize(1024, 600) << QSize(1024, 576) << 1.0 << false << false << trainer << 0.75;
    QTest::newRow("640x480 gives 0.5")
        << QSize(640, 480) << QSize(640, 480) << 1.0 << false << false << trainer << 0.5;
    // No step fits in 312x204, so the value KiesSchaal starts from, the first of Stappen, is what
    // comes back.
    QTest::newRow("too small even for 0.5 still gives 0.5")
        << QSize(320, 240) << QSize(320, 240) << 1.0 << false << false << trainer << 0.5;
    // Here the width decides: 966 - 8 leaves 958, less than the 1002 that step 1 needs, though the
    // height would do.
    QTest::newRow("a side panel narrows the room")
        << QSize(1366, 768) << QSize(966, 768) << 1.0 << false << false << trainer << 0.75;
    // The room is exactly 1253x884, so this row fails if the comparison in KiesSchaal becomes a
    // strict one. The next two rows take one pixel off the height and off the width.
    QTest::newRow("1.25 with not a pixel to spare, frame included")
        << QSize(1261, 920) << QSize(1261, 920) << 1.0 << false << false << trainer << 1.25;
    QTest::newRow("one pixel short of 1.25 gives 1")
        << QSize(1261, 919) << QSize(1261, 919) << 1.0 << false << false << trainer << 1.0;
    QTest::newRow("a half pixel counts whole: 1252.5 wide needs 1253")
        << QSize(1260, 920) << QSize(1260, 920) << 1.0 << false << false << trainer << 1.0;
    // 2080 / 2 is 1040, the same room as 1920x1080 with a 40-pixel panel. Without the division the
    // answer would be 2.5, on top of the 2 that Qt already applies.
    QTest::newRow("ratio 2: 3840x2160 counts as 1920x1080")
        << QSize(3840, 2160) << QSize(3840, 2080) << 2.0 << false << false << trainer << 1.25;
    QTest::newRow("ratio 2: 2560x1600 counts as 1280x800")
        << QSize(2560, 1600) << QSize(2560, 1600) << 2.0 << false << false << trainer << 1.0;
    QTest::newRow("ratio 1.5: 2880x1620 counts as 1920x1080")
        << QSize(2880, 1620) << QSize(2880, 1560) << 1.5 << false << false << trainer << 1.25;
    QTest::newRow("ratio 2: 2048x1200 counts as 1024x600")
        << QSize(2048, 1200) << QSize(2048, 1200) << 2.0 << false << false << trainer << 0.75;
    QTest::newRow("a ratio of 0 counts as 1")
        << QSize(1280, 800) << QSize(1280, 800) << 0.0 << false << false << trainer << 1.0;
    QTest::newRow("an empty free area counts as the whole screen")
        << QSize(1920, 1200) << QSize(0, 0) << 1.0 << false << false << trainer << 1.5;
    // Without the variable this screen gives 3, so the 0 can only come from the early return.
    QTest::newRow("QT_SCALE_FACTOR set: the scale is the user's")
        << QSize(3840, 2160) << QSize(3840, 2160) << 1.0 << true << false << trainer << 0.0;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS set: the scale is the user's")
        << QSize(1024, 600) << QSize(1024, 600) << 1.0 << false << true << trainer << 0.0;
    // 2.5 needs 1250x750 and the room is 1272x764; 3 would need a width of 1500.
    QTest::newRow("a smaller window fits a larger step")
        << QSize(1280, 800) << QSize(1280, 800) << 1.0 << false << false << QSizeF(500, 300) << 2.5;
}

void TestSchaal::KiestGrootsteStapDiePast()
{
    QFETCH(QSize, scherm);
    QFETCH(QSize, vrij);
    QFETCH(double, verhouding);
    QFETCH(bool, qtSchaal);
    QFETCH(bool, qtSchermen);
    QFETCH(QSizeF, venster);
    QFETCH(double, verwacht);

    // The frame is left at its default, so changing the defaults in Kader shifts the limits these
    // rows test.
    const std::optional<double> factor =
        KiesSchaal({{double(scherm.width()), double(scherm.height())},
                    {double(vrij.width()), double(vrij.height())},
                    verhouding},
                   {qtSchaal, qtSchermen}, {venster.width(), venster.height()});
    // No step is 0, so 0 can stand for "no value" without hiding a real answer.
    QCOMPARE(factor.value_or(0.0), verwacht);
}

// A null QByteArray() and an empty QByteArray("") mean different things here: the first removes
// the variable, the second sets it to an empty string. Both must read as not set.
void TestSchaal::LeestQtVariabelenAlsQt_data()
{
    QTest::addColumn<QByteArray>("schaal");
    QTest::addColumn<QByteArray>("schermen");
    QTest::addColumn<bool>("schaalGezet");
    QTest::addColumn<bool>("schermenGezet");
    QTest::newRow("neither") << QByteArray() << QByteArray() << false << false;
    QTest::newRow("QT_SCALE_FACTOR=1.5") << QByteArray("1.5") << QByteArray() << true << false;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS=2") << QByteArray() << QByteArray("2") << false << true;
    QTest::newRow("empty values count as unset") << QByteArray("") << QByteArray("") << false << false;
}

void TestSchaal::LeestQtVariabelenAlsQt()
{
    QFETCH(QByteArray, schaal);
    QFETCH(QByteArray, schermen);
    QFETCH(bool, schaalGezet);
    QFETCH(bool, schermenGezet);
    // Tests isNull and not isEmpty, otherwise the row with empty values would only repeat the row
    // with neither.
    const auto zet = [](const char* naam, const QByteArray& waarde) {
        if (waarde.isNull())
            qunsetenv(naam);
        else
            qputenv(naam, waarde);
    };
    zet("QT_SCALE_FACTOR", schaal);
    zet("QT_SCREEN_SCALE_FACTORS", schermen);
    const QtVariabelen gelezen = LeesQtVariabelen();
    // Cleared before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the variables set for the tests that follow.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QCOMPARE(gelezen.schaalFactor, schaalGezet);
    QCOMPARE(gelezen.schermSchaalFactoren, schermenGezet);
}

// The returned factor and the ratio Qt draws at are separate columns because they may differ:
// below 1 the factor is only returned, and with the user's own variable ZetSchaal returns 1 while
// Qt draws at 2.
void TestSchaal::ZetFactorVoorDeVensters_data()
{
    QTest::addColumn<QSize>("scherm");
    QTest::addColumn<QByteArray>("eigen"); // the user's own QT_SCALE_FACTOR, set before the start
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("verhouding"); // of the windows made afterwards
    QTest::newRow("1920x1200: Qt draws at 1.5") << QSize(1920, 1200) << QByteArray() << 1.5 << 1.5;
    QTest::newRow("1280x800: drawn at 1") << QSize(1280, 800) << QByteArray() << 1.0 << 1.0;
    QTest::newRow("800x600: 0.75 is the caller's, Qt draws at 1")
        << QSize(800, 600) << QByteArray() << 0.75 << 1.0;
    QTest::newRow("the user's own factor stays") << QSize(1920, 1200) << QByteArray("2") << 1.0 << 2.0;
}

void TestSchaal::ZetFactorVoorDeVensters()
{
    QFETCH(QSize, scherm);
    QFETCH(QByteArray, eigen);
    QFETCH(double, factor);
    QFETCH(double, verhouding);

    // Qt's offscreen platform with one screen of the given size.
    QTemporaryDir map;
    QFile indeling(map.filePath(QStringLiteral("schermen.json")));
    QVERIFY(indeling.open(QIODevice::WriteOnly));
    indeling.write(QStringLiteral(R"({"screens": [{"name": "proef", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(scherm.width())
                       .arg(scherm.height())
                       .toUtf8());
    indeling.close();
    // The environment must be settled before the application is made, since Qt reads its scale
    // variables when it starts.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    if (!eigen.isEmpty())
        qputenv("QT_SCALE_FACTOR", eigen);
    // Runs on every way out, a failed check included. Being declared before the application, it is
    // destroyed after it.
    const auto opruimen = qScopeGuard([] { qunsetenv("QT_SCALE_FACTOR"); });
    QByteArray programma("tst_schaal");
    QByteArray platformOptie("-platform");
    QByteArray platform = "offscreen:configfile=" + indeling.fileName().toUtf8();
    // QGuiApplication keeps using argc and argv, so these and the byte arrays behind them must
    // outlive it.
    char* argv[] = {programma.data(), platformOptie.data(), platform.data(), nullptr};
    int argc = 3;
    QGuiApplication toepassing(argc, argv);
    // Makes sure the platform option was taken; on another platform the screen would not have the
    // size of the row.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));

    // Must come before the window is made, as the factor is meant for windows created afterwards.
    QCOMPARE(ZetSchaal(), factor);
    // A program started from here chooses anew, unless the user chose for all programs.
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), eigen);

    QWindow venster;
    venster.resize(1002, 707);
    // The invented screen has a ratio of 1, so whatever is seen here comes from the scale factor
    // alone.
    QCOMPARE(venster.devicePixelRatio(), verhouding);
    QCOMPARE(venster.size(), QSize(1002, 707)); // logical pixels stay as they were
}

// Makes no application object of its own: only one may exist at a time, and
// ZetFactorVoorDeVensters builds one for each row.
QTEST_APPLESS_MAIN(TestSchaal)
#include "tst_schaal.moc"
