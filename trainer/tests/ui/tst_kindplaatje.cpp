// Every child's picture drawn from the colour emoji font: in colour, not as the grey box of a
// missing glyph, and no two alike.
#include "kindplaatje.h"
#include "plaatjes.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTest>

#include <set>

using namespace tintavo;

// Judges pictures by their pixels alone, with no reference images to compare against. One test
// walks AllePlaatjes at 64 pixels, checking how much is drawn, how many hues it holds and whether
// it equals a picture seen earlier. The other draws a single picture at several sizes and measures
// how far its pixels reach.
class KindplaatjeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elkPlaatjeInKleurEnAnders()
    {
        std::vector<QImage> beelden;
        // Gathered instead of failing at once, so that one run can name several colourless
        // pictures.
        QStringList grijs; // drawn in one hue, or none
        for (const Kindplaatje& p : AllePlaatjes) {
            const QString sleutel =
                QString::fromUtf8(p.sleutel.data(), static_cast<qsizetype>(p.sleutel.size()));
            // QImage treats images of different formats as unequal, so without one common format
            // two identical pictures could pass as different.
            const QImage beeld =
                Kindplaatjebeeld(p.sleutel, 64).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(beeld.size(), QSize(64, 64));
            // Hues in steps of 30 degrees among the pixels that are drawn and coloured.
            std::set<int> tinten;
            int getekend = 0;
            for (int y = 0; y < beeld.height(); ++y)
                for (int x = 0; x < beeld.width(); ++x) {
                    const QColor c = beeld.pixelColor(x, y);
                    if (c.alpha() < 128)
                        continue;
                    ++getekend;
                    // A grey pixel has hue -1, and -1 / 30 is 0, which would count as red; the
                    // saturation bound keeps it out. Hue 45 falls in step 1, hue 200 in step 6.
                    if (c.hsvSaturation() > 25 && c.value() > 40)
                        tinten.insert(c.hsvHue() / 30);
                }
            // 4096 / 10 is 409, so at least 410 pixels must be drawn.
            QVERIFY2(getekend > 64 * 64 / 10, qPrintable(sleutel + QStringLiteral(": hardly drawn")));
            if (tinten.size() < 2)
                grijs << sleutel;
            for (std::size_t i = 0; i < beelden.size(); ++i)
                QVERIFY2(
                    beelden[i] != beeld,
                    qPrintable(sleutel + QStringLiteral(" looks like ")
                               + QString::fromUtf8(AllePlaatjes[i].sleutel.data(),
                                                   static_cast<qsizetype>(AllePlaatjes[i].sleutel.size()))));
            // Added after the comparison, so a picture never meets itself, and once per picture,
            // so index i also fits AllePlaatjes.
            beelden.push_back(beeld);
        }
        QVERIFY2(grijs.isEmpty(),
                 qPrintable(grijs.join(QLatin1Char(' ')) + QStringLiteral(": not in colour")));
    }

    // Drawn at any size it fills its square: at 136 pixels as at 32.
    void elkeMaatVultHetVierkant_data()
    {
        QTest::addColumn<int>("zijde");
        for (const int zijde : {32, 64, 136, 300})
            QTest::addRow("%d px", zijde) << zijde;
    }

    void elkeMaatVultHetVierkant()
    {
        QFETCH(int, zijde);
        const QImage beeld =
            Kindplaatjebeeld("leeuw", zijde).toImage().convertToFormat(QImage::Format_ARGB32);
        // Starts inside out: with nothing drawn, the width comes to -zijde and the check fails.
        int links = zijde, rechts = -1, boven = zijde, onder = -1;
        for (int y = 0; y < zijde; ++y)
            for (int x = 0; x < zijde; ++x)
                if (qAlpha(beeld.pixel(x, y)) > 0) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    boven = std::min(boven, y);
                    onder = std::max(onder, y);
                }
        // Integer division rounds down: 22 of 32 pixels suffice, 95 of 136.
        QVERIFY2(rechts - links + 1 >= zijde * 7 / 10, qPrintable(QString::number(rechts - links + 1)));
        QVERIFY2(onder - boven + 1 >= zijde * 7 / 10, qPrintable(QString::number(onder - boven + 1)));
    }
};

QTEST_MAIN(KindplaatjeTest)
#include "tst_kindplaatje.moc"
