// The child lock's second step as a pure rule: where the four dots land for a seed, and which
// courses of presses, moves, releases and clock ticks let the control act.
#include "stippen.h"

#include <QtTest>

using namespace tintavo;

namespace {

constexpr int Bediening = 4;

// Runs `stappen` on dots shown at time 0 in a 1002 x 707 window and lists each completion as
// "control@time", then "zichtbaar" or "weg".  A step is an act, a place and "@<ms>":
//   act   (none) a tap: pressed and let go there at once   d  pressed   b  moved   l  let go
//   place <dot> its centre (1..4)   r<dot> on its rim   u<dot> just outside its rim   n  none
// or f@<ms>, what is no tap (a second finger, another button, a double click), or k@<ms>, a
// tick of the clock.
QString Speel(const QString& stappen)
{
    MersenneToeval toeval;
    toeval.Zaai(7);
    Stippen stippen;
    stippen.Toon(Bediening, 1002, 707, toeval, 0);
    QStringList uit;
    for (const QString& stap : stappen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString wat = stap.section(QLatin1Char('@'), 0, 0);
        const Tijdstip nu = stap.section(QLatin1Char('@'), 1).toLongLong();
        if (wat == QLatin1String("k")) {
            stippen.Klok(nu);
            continue;
        }
        if (wat == QLatin1String("f")) {
            stippen.Fout();
            continue;
        }
        QChar act;
        if (wat.front() == QLatin1Char('d') || wat.front() == QLatin1Char('b')
            || wat.front() == QLatin1Char('l')) {
            act = wat.front();
            wat.remove(0, 1);
        }
        Stip p{-100, -100};
        if (wat != QLatin1String("n")) {
            p = stippen.Plaatsen()[static_cast<std::size_t>(wat.right(1).toInt() - 1)];
            if (wat.startsWith(QLatin1Char('r')))
                p.x += StipStraal;
            else if (wat.startsWith(QLatin1Char('u')))
                p.x += StipStraal + 1;
        }
        std::optional<int> klaar;
        if (act == QLatin1Char('d'))
            stippen.Druk(p.x, p.y, nu);
        else if (act == QLatin1Char('b'))
            stippen.Beweeg(p.x, p.y, nu);
        else if (act == QLatin1Char('l'))
            klaar = stippen.Los(p.x, p.y, nu);
        else {
            stippen.Druk(p.x, p.y, nu);
            klaar = stippen.Los(p.x, p.y, nu);
        }
        if (klaar)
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
    QTest::newRow("1, 2, 3, 4") << "1@500 2@1000 3@1500 4@2000"
                                << "4@2000 weg";
    QTest::newRow("op de rand telt") << "r1@500 r2@1000 r3@1500 r4@2000"
                                     << "4@2000 weg";
    QTest::newRow("1, 2, 3 is niet genoeg") << "1@500 2@1000 3@1500"
                                            << "zichtbaar";
    QTest::newRow("eerst 2") << "2@500 1@600 2@700 3@800 4@900"
                             << "weg";
    QTest::newRow("1 tweemaal") << "1@500 1@600 2@700 3@800 4@900"
                                << "weg";
    QTest::newRow("4, 3, 2, 1") << "4@500 3@600 2@700 1@800"
                                << "weg";
    QTest::newRow("ernaast") << "1@500 n@600 2@700 3@800 4@900"
                             << "weg";
    QTest::newRow("ernaast vooraf") << "n@100 1@500 2@600 3@700 4@800"
                                    << "weg";
    QTest::newRow("net buiten de stip") << "u1@500 2@600 3@700 4@800"
                                        << "weg";
    QTest::newRow("elke goede tik geeft tien seconden") << "1@9999 2@19998 3@29997 k@39996 4@39996"
                                                        << "4@39996 weg";
    QTest::newRow("tien seconden stil") << "1@500 k@10499 k@10500 2@10600 3@10700 4@10800"
                                        << "weg";
    QTest::newRow("te laat getikt") << "1@500 2@10500 3@10600 4@10700"
                                    << "weg";
    QTest::newRow("eenmaal") << "1@500 2@600 3@700 4@800 1@900 2@1000 3@1100 4@1200"
                             << "4@800 weg";
    // A real tap: pressed and let go on the dot within a second, without sliding off it.
    QTest::newRow("net binnen de seconde losgelaten") << "d1@500 l1@1499 d2@1600 l2@2599 3@2700 4@2800"
                                                      << "4@2800 weg";
    QTest::newRow("een seconde vastgehouden") << "d1@500 l1@1500 2@1600 3@1700 4@1800"
                                              << "weg";
    QTest::newRow("de klok neemt een lange druk weg") << "1@500 d2@600 k@1599 k@1600"
                                                      << "weg";
    QTest::newRow("lang op de laatste stip") << "1@500 2@600 3@700 d4@800 l4@2800"
                                             << "weg";
    QTest::newRow("binnen de stip bewogen telt") << "d1@500 br1@600 b1@700 l1@800 2@900 3@1000 4@1100"
                                                 << "4@1100 weg";
    QTest::newRow("van de stip af en terug") << "d1@500 bu1@600 b1@700 l1@800 2@900 3@1000 4@1100"
                                             << "weg";
    QTest::newRow("naast de stip losgelaten") << "d1@500 lu1@600 2@700 3@800 4@900"
                                              << "weg";
    QTest::newRow("van 1 naar 2 gesleept") << "d1@500 b2@600 l2@700 2@800 3@900 4@1000"
                                           << "weg";
    QTest::newRow("van ernaast op de stip gesleept") << "dn@500 b1@600 l1@700 2@800 3@900 4@1000"
                                                     << "weg";
    QTest::newRow("een tweede druk terwijl de eerste ligt") << "d1@500 d1@600 l1@700 2@800 3@900 4@1000"
                                                            << "weg";
    QTest::newRow("tweede vinger, andere knop of dubbelklik") << "1@500 f@600 2@700 3@800 4@900"
                                                              << "weg";
    QTest::newRow("loslaten zonder druk verandert niets") << "l1@300 ln@400 1@500 2@600 3@700 4@800"
                                                          << "4@800 weg";
    QTest::newRow("bewegen zonder druk verandert niets") << "bn@300 1@500 bn@550 2@600 3@700 4@800"
                                                         << "4@800 weg";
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
        QCOMPARE(p.size(), std::size_t{4});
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
