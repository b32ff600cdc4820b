// The child lock's hold and key repeat as pure rules: a course of presses, releases, leaves
// and ticks, written as a short string, and what completed when.
#include "vasthouden.h"

#include <QtTest>

using namespace tintavo;

namespace {

// Runs `stappen` on a fresh hold and lists each completion as "control@time".  A step is
//   d<finger>:<control>@<ms>   press        h<finger>:<control>@<ms>  auto-repeated press
//   l<finger>@<ms>             release      v<finger>                 leaves the control
//   t@<ms>                     clock tick   b                         broken off
QString Speel(const QString& stappen, QList<double>* vordering = nullptr)
{
    // Each course starts with nothing held, so rows can't influence each other.
    Vasthouden houd;
    QStringList klaar;
    // Both a release and a tick can complete a hold, so both pass through here; an empty optional
    // adds nothing to the list. Control 7 completing at 2000 becomes "7@2000".
    const auto noteer = [&](std::optional<int> bediening, Tijdstip nu) {
        if (bediening)
            klaar << QStringLiteral("%1@%2").arg(*bediening).arg(nu);
    };
    for (const QString& stap : stappen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Empty parts were skipped in the split, so there is always a first character to read.
        const QChar soort = stap.front();
        const QString rest = stap.mid(1);
        // Steps v and b carry no time and get 0; their own calls don't take a time.
        const Tijdstip nu =
            rest.contains(QLatin1Char('@')) ? rest.section(QLatin1Char('@'), 1).toLongLong() : 0;
        // Cuts at the colon first and then at the @, which serves steps with and without a
        // control. "d3:5@100" gives finger 3, control 5, time 100; "l3@2150" gives finger 3. Parts
        // that a step lacks become 0 and go unused.
        const int vinger = rest.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('@'), 0, 0).toInt();
        const int bediening = rest.section(QLatin1Char(':'), 1).section(QLatin1Char('@'), 0, 0).toInt();
        if (soort == QLatin1Char('d') || soort == QLatin1Char('h'))
            houd.Druk(bediening, vinger, nu, soort == QLatin1Char('h'));
        else if (soort == QLatin1Char('l'))
            noteer(houd.Los(vinger, nu), nu);
        else if (soort == QLatin1Char('v'))
            houd.Verlaat(vinger);
        else if (soort == QLatin1Char('t'))
            noteer(houd.Tik(nu), nu);
        else if (soort == QLatin1Char('b'))
            houd.Breek();
        // One value for every step, taken after the step has been carried out, so entry i belongs
        // to step i.
        if (vordering)
            *vordering << houd.Vordering(nu);
    }
    return klaar.join(QLatin1Char(' '));
}

} // namespace

class TestVasthouden : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void houden_data();
    void houden();
    void vorderingLooptVanNulTotEen();
    void toetsherhaling_data();
    void toetsherhaling();
};

void TestVasthouden::houden_data()
{
    QTest::addColumn<QString>("stappen");
    QTest::addColumn<QString>("voltooid");
    // A hold completes from 2000 ms on: 1999 is too short, 2000 is enough. An empty result means
    // that nothing completed.
    QTest::newRow("korte klik doet niets") << "d0:7@0 l0@150"
                                           << "";
    QTest::newRow("los net voor 2 s doet niets") << "d0:7@0 t@1000 t@1999 l0@1999"
                                                 << "";
    QTest::newRow("2 s gehouden: voltooid bij de tik") << "d0:7@0 t@1000 t@2000 l0@2600"
                                                       << "7@2000";
    // Held for 2150 - 100 = 2050 ms. With no tick in between, the release itself has to notice
    // that the time was reached.
    QTest::newRow("los na 2 s zonder tik: voltooid bij het loslaten") << "d3:5@100 l3@2150"
                                                                      << "5@2150";
    // A hold completes once; the later ticks and the release add nothing until a new press.
    QTest::newRow("langer houden herhaalt niets") << "d0:7@0 t@2000 t@4000 t@6000 l0@9000"
                                                  << "7@2000";
    QTest::newRow("de bediening verlaten breekt af") << "d0:7@0 t@1500 v0 t@2500 l0@3000"
                                                     << "";
    // The clock starts again at the second press: 2600 + 2000 = 4600. The tick at 2500 would have
    // completed the first press if leaving had not ended it.
    QTest::newRow("terugkomen telt niet mee") << "d0:7@0 v0 t@2500 d0:7@2600 t@4000 t@4600"
                                              << "7@4600";
    // Two holds of 1900 ms don't add up; the second completes 2000 ms after its own press.
    QTest::newRow("na loslaten begint het opnieuw") << "d0:7@0 l0@1900 d0:7@2000 t@3900 t@4000"
                                                    << "7@4000";
    // The first finger owns the hold. Presses, leaves and releases of another finger neither take
    // it over nor end it, as this row and the next two show.
    QTest::newRow("tweede vinger voegt niets toe") << "d1:7@0 d2:3@500 l2@900 t@2000"
                                                   << "7@2000";
    QTest::newRow("tweede vinger elders breekt niets af") << "d1:7@0 d2:3@100 v2 t@2100"
                                                          << "7@2100";
    // Finger 2 was down for 2100 ms, yet its release completes nothing, because the hold isn't its
    // own. Finger 1 completes control 7 at 2300.
    QTest::newRow("tweede vinger loslaten na 2 s voltooit niets") << "d1:7@0 d2:3@100 l2@2200 l1@2300"
                                                                  << "7@2300";
    // Only a real press starts a hold. In the next row, a repeat at 1500 leaves the start at 0, so
    // the tick at 2000 still completes.
    QTest::newRow("toetsherhaling begint niets") << "h0:7@0 t@2000 l0@2500"
                                                 << "";
    QTest::newRow("toetsherhaling herstart de klok niet") << "d0:7@0 h0:7@1500 t@2000"
                                                          << "7@2000";
    QTest::newRow("afgebroken door het venster") << "d0:7@0 t@1900 b t@2100 l0@2200"
                                                 << "";
}

void TestVasthouden::houden()
{
    QFETCH(QString, stappen);
    QFETCH(QString, voltooid);
    QCOMPARE(Speel(stappen), voltooid);
}

void TestVasthouden::vorderingLooptVanNulTotEen()
{
    // Progress is the held time divided by 2000 ms. Before the press and at the press it is 0,
    // then 500 / 2000 = 0.25 and 1000 / 2000 = 0.5, and leaving puts it back to 0.
    QList<double> vordering;
    Speel(QStringLiteral("t@0 d0:1@1000 t@1500 t@2000 v0"), &vordering);
    QCOMPARE(vordering, (QList<double>{0, 0, 0.25, 0.5, 0}));
    vordering.clear();
    Speel(QStringLiteral("d0:1@0 t@1999 l0@1999"), &vordering);
    // Entry 1 belongs to the tick: 1999 / 2000 = 0.9995, nearly full but not yet complete.
    QVERIFY(vordering[1] > 0.99 && vordering[1] < 1);
    QCOMPARE(vordering.back(), 0.0); // no trace after an early release
}

void TestVasthouden::toetsherhaling_data()
{
    // Each key: 'p' arrow, 's' Space or Enter; upper case: auto-repeated; then "@ms".
    QTest::addColumn<QString>("toetsen");
    // One digit for each key in toetsen: 1 when it counts, 0 when it is swallowed.
    QTest::addColumn<QString>("telt");
    QTest::newRow("gewone drukken tellen altijd") << "p@0 p@10 s@20 s@30"
                                                  << "1111";
    // Repeats of Space or Enter never count, however long the key is held.
    QTest::newRow("spatie ingehouden noemt eenmaal") << "s@0 S@30 S@60 S@2000"
                                                     << "1000";
    // A held arrow counts again once 250 ms have passed since the last counted one: 249 is too
    // early, 250 counts, 280 is only 30 later, 500 counts, and so does 760 after 260 ms.
    QTest::newRow("pijl ingehouden: rustig tempo") << "p@0 P@30 P@60 P@249 P@250 P@280 P@500 P@760"
                                                   << "10001011";
    // The real press at 210 counts and resets the pace, so 400 is only 190 ms later and is
    // swallowed, while 460 is exactly 250 ms later.
    QTest::newRow("nieuwe druk begint het tempo opnieuw") << "p@0 P@200 p@210 P@400 P@460"
                                                          << "10101";
}

void TestVasthouden::toetsherhaling()
{
    QFETCH(QString, toetsen);
    QFETCH(QString, telt);
    // One object for the whole row, since each answer depends on the keys before it.
    Toetsherhaling herhaling;
    QString uitkomst;
    // Empty parts are not skipped here, so keep single spaces in the rows: front() must not be
    // called on an empty string.
    for (const QString& t : toetsen.split(QLatin1Char(' '))) {
        const bool pijl = t.front().toLower() == QLatin1Char('p');
        // Case alone marks a repeat. The time starts at the third character, after the letter and
        // the @: "P@249" gives 249.
        const bool herhaald = t.front().isUpper();
        uitkomst +=
            herhaling.Telt(pijl, herhaald, t.mid(2).toLongLong()) ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(uitkomst, telt);
}

QTEST_GUILESS_MAIN(TestVasthouden)
#include "tst_vasthouden.moc"
