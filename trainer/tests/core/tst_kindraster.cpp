// "Wie speelt er?" for a family and for a day-care group: every child's button whole inside
// the area, none over another, the pictures as large as the area allows; and the arrow keys
// from button to button.
#include "kindraster.h"
#include "toetsenbord.h"

#include <QTest>

using namespace tintavo;

Q_DECLARE_METATYPE(tintavo::Richting)

namespace {

bool Binnen(const Rechthoek& r, const Rechthoek& in)
{
    return r.breedte > 0 && r.hoogte > 0 && r.links >= in.links && r.boven >= in.boven
           && r.rechts() <= in.rechts() && r.onder() <= in.onder();
}

bool Over(const Rechthoek& a, const Rechthoek& b)
{
    return a.links < b.rechts() && b.links < a.rechts() && a.boven < b.onder() && b.boven < a.onder();
}

} // namespace

class KindrasterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The picker's area below its title, as it is on the screen: the window drawn at 0.75 on
    // a screen of 1024 x 600, and at 1.5 on one of 1920 x 1080.  kleinste: the least picture
    // side a child should find its picture at, in screen pixels.
    void elkKindHeelEnNaastElkaar_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("hoogte");
        QTest::addColumn<int>("kleinste");
        for (const auto& [scherm, breedte, hoogte] :
             {std::tuple{"1024x600", 722, 425}, std::tuple{"1920x1080", 1443, 851}}) {
            const int klein = breedte / 20;
            for (const int aantal : {1, 2, 16, 30})
                QTest::addRow("%d children at %s", aantal, scherm) << aantal << breedte << hoogte << klein;
        }
    }

    void elkKindHeelEnNaastElkaar()
    {
        QFETCH(int, aantal);
        QFETCH(int, breedte);
        QFETCH(int, hoogte);
        QFETCH(int, kleinste);
        const Rechthoek gebied{15, 97, breedte, hoogte};
        const std::vector<Kindvak> vakken = MaakKindraster(aantal, gebied);
        QCOMPARE(static_cast<int>(vakken.size()), aantal);
        const int zijde = vakken.front().plaatje.breedte;
        QVERIFY2(zijde >= kleinste, qPrintable(QString::number(zijde)));
        for (std::size_t i = 0; i < vakken.size(); ++i) {
            const Kindvak& v = vakken[i];
            QVERIFY(Binnen(v.knop, gebied));
            QVERIFY(Binnen(v.plaatje, v.knop));
            QVERIFY(Binnen(v.naam, v.knop));
            QVERIFY(!Over(v.plaatje, v.naam));
            // Every picture square and as large as the others.
            QCOMPARE(v.plaatje.breedte, zijde);
            QCOMPARE(v.plaatje.hoogte, zijde);
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(!Over(v.knop, vakken[j].knop),
                         qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        }
        // No grid at all holds buttons around a picture one pixel larger.
        for (int kolommen = 1; kolommen <= aantal; ++kolommen) {
            const int rijen = (aantal + kolommen - 1) / kolommen;
            const bool past =
                kolommen * KindvakBreedte(zijde + 1) + (kolommen - 1) * KindvakTussenruimte <= breedte
                && rijen * KindvakHoogte(zijde + 1) + (rijen - 1) * KindvakTussenruimte <= hoogte;
            QVERIFY2(!past, qPrintable(QStringLiteral("%1 columns hold a larger picture").arg(kolommen)));
        }
    }

    void geenKinderenGeenVakken() { QVERIFY(MaakKindraster(0, {0, 0, 800, 600}).empty()); }

    // Five buttons: three in the first row, two centred beneath.  van, richting: the index
    // and the arrow; verwacht: where the focus goes, -1 nowhere.
    void pijlenNaarHetDichtsteVak_data()
    {
        QTest::addColumn<int>("van");
        QTest::addColumn<Richting>("richting");
        QTest::addColumn<int>("verwacht");
        QTest::newRow("right along the row") << 0 << Richting::Rechts << 1;
        QTest::newRow("nothing left of the first") << 0 << Richting::Links << -1;
        QTest::newRow("down from the middle: of two as near, the first") << 1 << Richting::Omlaag << 3;
        QTest::newRow("down from the right end") << 2 << Richting::Omlaag << 4;
        QTest::newRow("up from the second row") << 4 << Richting::Omhoog << 1;
        QTest::newRow("nothing below the last row") << 3 << Richting::Omlaag << -1;
    }

    void pijlenNaarHetDichtsteVak()
    {
        QFETCH(int, van);
        QFETCH(Richting, richting);
        QFETCH(int, verwacht);
        std::vector<Rechthoek> knoppen;
        for (const Kindvak& v : MaakKindraster(5, {0, 0, 600, 600}))
            knoppen.push_back(v.knop);
        QCOMPARE(knoppen[3].boven, knoppen[4].boven);
        QVERIFY(knoppen[3].boven > knoppen[0].boven);
        const auto buur = BuurVak(knoppen, static_cast<std::size_t>(van), richting);
        QCOMPARE(buur ? static_cast<int>(*buur) : -1, verwacht);
    }
};

QTEST_GUILESS_MAIN(KindrasterTest)
#include "tst_kindraster.moc"
