// The child lock's second step as a pure rule: where the three dots land for a seed, and which
// courses of taps and clock ticks let the control act.
#include "stippen.h"

#include <QtTest>

using namespace tintavo;

namespace {

constexpr int Bediening = 4;

// Runs `stappen` on dots shown at time 0 in a 1002 x 707 window and lists each completion as
// "control@time", then "zichtbaar" or "weg".  A step is
//   <dot>@<ms>     a tap on the dot's centre (1..3)     r<dot>@<ms>  a tap on its rim
//   n@<ms>         a tap on none of the dots            k@<ms>       a clock tick
QString Speel(const QString& stappen)
{
    MersenneToeval toeval;
    toeval.Zaai(7);
    Stippen stippen;
    stippen.Toon(Bediening, 1002, 707, toeval, 0);
    QStringList uit;
    for (const QString& stap : stappen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString wat = stap.section(QLatin1Char('@'), 0, 0);
        const Tijdstip nu = stap.section(QLatin1Char('@'), 1).toLongLong();
        if (wat == QLatin1String("k")) {
            stippen.Klok(nu);
            continue;
        }
        Stip p{-100, -100};
        if (wat != QLatin1String("n")) {
            const bool rand = wat.startsWith(QLatin1Char('r'));
            p = stippen.Plaatsen()[static_cast<std::size_t>(wat.right(1).toInt() - 1)];
            if (rand)
                p.x += StipStraal;
        }
        if (const auto klaar = stippen.Tik(p.x, p.y, nu))
            uit << QStringLiteral("%1@%2").arg(*klaar).arg(nu);
    }
    uit << (stippen.Zichtbaar() ? QStringLiteral("zichtbaar") : QStringLiteral("weg"));
    return uit.join(QLatin1Char(' '));
}

} // namespace

class TestStippen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void verloop_data();
    void verloop();
    void plaatsenVoorEenZaad_data();
    void plaatsenVoorEenZaad();
};

void TestStippen::verloop_data()
{
    QTest::addColumn<QString>("stappen");
    QTest::addColumn<QString>("uitkomst");
    QTest::newRow("nog niets") << ""
                               << "zichtbaar";
    QTest::newRow("1, 2, 3") << "1@500 2@1000 3@1500"
                             << "4@1500 weg";
    QTest::newRow("op de rand telt") << "r1@500 r2@1000 r3@1500"
                                     << "4@1500 weg";
    QTest::newRow("halverwege") << "1@500 2@1000"
                                << "zichtbaar";
    QTest::newRow("eerst 2") << "2@500 1@600 2@700 3@800"
                             << "weg";
    QTest::newRow("1 tweemaal") << "1@500 1@600 2@700 3@800"
                                << "weg";
    QTest::newRow("3, 2, 1") << "3@500 2@600 1@700"
                             << "weg";
    QTest::newRow("ernaast") << "1@500 n@600 2@700 3@800"
                             << "weg";
    QTest::newRow("ernaast vooraf") << "n@100 1@500 2@600 3@700"
                                    << "weg";
    QTest::newRow("elke goede tik geeft tien seconden") << "1@9999 2@19998 k@29997 3@29997"
                                                        << "4@29997 weg";
    QTest::newRow("tien seconden stil") << "1@500 k@10499 k@10500 2@10600 3@10700"
                                        << "weg";
    QTest::newRow("te laat getikt") << "1@500 2@10500 3@10600"
                                    << "weg";
    QTest::newRow("eenmaal") << "1@500 2@600 3@700 1@800 2@900 3@1000"
                             << "4@700 weg";
}

void TestStippen::verloop()
{
    QFETCH(QString, stappen);
    QFETCH(QString, uitkomst);
    QCOMPARE(Speel(stappen), uitkomst);
}

void TestStippen::plaatsenVoorEenZaad_data()
{
    QTest::addColumn<int>("breed");
    QTest::addColumn<int>("hoog");
    QTest::newRow("het venster") << 1002 << 707;
    QTest::newRow("breed en laag") << 1920 << 300;
    QTest::newRow("klein") << 420 << 420;
}

void TestStippen::plaatsenVoorEenZaad()
{
    // Every dot whole inside the window and clear of the others, for many seeds; one seed
    // gives the same places again, and another seed other places.
    QFETCH(int, breed);
    QFETCH(int, hoog);
    const auto plaats = [&](std::uint64_t zaad) {
        MersenneToeval toeval;
        toeval.Zaai(zaad);
        Stippen stippen;
        stippen.Toon(0, breed, hoog, toeval, 0);
        return stippen.Plaatsen();
    };
    for (std::uint64_t zaad = 1; zaad <= 500; ++zaad) {
        const auto p = plaats(zaad);
        for (std::size_t i = 0; i < p.size(); ++i) {
            QVERIFY(p[i].x >= StipStraal && p[i].x <= breed - StipStraal);
            QVERIFY(p[i].y >= StipStraal && p[i].y <= hoog - StipStraal);
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(std::hypot(p[i].x - p[j].x, p[i].y - p[j].y) > 2 * StipStraal,
                         qPrintable(QStringLiteral("seed %1: dots %2 and %3 touch").arg(zaad).arg(j).arg(i)));
        }
        QCOMPARE(plaats(zaad), p);
    }
    QVERIFY(plaats(1) != plaats(2));
}

QTEST_MAIN(TestStippen)
#include "tst_stippen.moc"
