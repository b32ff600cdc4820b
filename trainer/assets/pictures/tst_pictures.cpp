// The pictures as the window gets them: from the resources linked into the
// executable, drawn at the sizes the window shows them.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Draws the picture into a transparent image of the given size. With keepAspect
// it is scaled with its proportions kept and drawn from the top-left corner, as
// the contact picture is; otherwise it is stretched to fill the image.
QImage Render(const QString& file, QSize size, bool keepAspect = false)
{
    QSvgRenderer renderer(file);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QRectF target(QPointF(0, 0), QSizeF(size));
    if (keepAspect)
        target.setSize(renderer.viewBoxF().size().scaled(QSizeF(size), Qt::KeepAspectRatio));
    renderer.render(&painter, target);
    painter.end();
    return image;
}

// Hue in degrees (0..359) of the most common clearly coloured hue among the fully
// opaque pixels, counted in 10-degree bins; -1 when there is no such pixel.
int DominantHue(const QImage& image)
{
    std::array<int, 36> bins{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && c.hsvSaturation() > 100 && c.value() > 100)
                ++bins[static_cast<std::size_t>(c.hsvHue() / 10)];
        }
    const auto top = std::max_element(bins.begin(), bins.end());
    if (*top == 0)
        return -1;
    return static_cast<int>(top - bins.begin()) * 10 + 5;
}

int HueDistance(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

} // namespace

namespace {
void PictureTable();
}

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isEenGeldigeSvg();
    void isEenGeldigeSvg_data() { PictureTable(); }
    void hoekenZijnDoorzichtig();
    void hoekenZijnDoorzichtig_data() { PictureTable(); }
    void tekentAlleenEigenVormen();
    void tekentAlleenEigenVormen_data() { PictureTable(); }
    void smileysVoorGoedEnFoutVerschillenInKleur();
};

namespace {

// Every picture with the size the window shows it at.
void PictureTable()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("keepAspect");

    QTest::newRow("happy face, right answer") << ":/pictures/goed.svg" << QSize(43, 42) << false;
    QTest::newRow("sad face, wrong answer") << ":/pictures/fout.svg" << QSize(40, 40) << false;
    QTest::newRow("loudspeaker, sound on") << ":/pictures/geluid.svg" << QSize(31, 25) << false;
    QTest::newRow("loudspeaker, sound off") << ":/pictures/geengeluid.svg" << QSize(42, 30) << false;
    QTest::newRow("contact, man with a hat") << ":/pictures/contact.svg" << QSize(31, 40) << true;
    QTest::newRow("stop symbol") << ":/pictures/stop.svg" << QSize(16, 16) << false;
    // The icon's rounded tiles reach into the corner pixels at 16 and 32 pixels
    // by antialiasing; its background is checked where the corners stay clear.
    QTest::newRow("program icon") << ":/pictures/tintavo.svg" << QSize(48, 48) << false;
}

} // namespace

void TestPictures::isEenGeldigeSvg()
{
    QFETCH(QString, file);
    QVERIFY2(QFile::exists(file), qPrintable(file + " is not among the resources"));
    QSvgRenderer renderer(file);
    QVERIFY(renderer.isValid());
    QVERIFY(!renderer.viewBoxF().isEmpty());
}

void TestPictures::hoekenZijnDoorzichtig()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, keepAspect);

    for (const int scale : {1, 4}) {
        const QImage image = Render(file, size * scale, keepAspect);
        QRect drawn = image.rect();
        if (keepAspect) {
            const QSizeF box =
                QSvgRenderer(file).viewBoxF().size().scaled(QSizeF(image.size()), Qt::KeepAspectRatio);
            drawn.setSize(box.toSize());
        }
        for (const QPoint corner :
             {drawn.topLeft(), drawn.topRight(), drawn.bottomLeft(), drawn.bottomRight()})
            QVERIFY2(qAlpha(image.pixel(corner)) == 0,
                     qPrintable(QStringLiteral("corner (%1, %2) is drawn at %3 x %4")
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(image.width())
                                    .arg(image.height())));
        // Something is drawn at all: the corners are not transparent because the picture is empty.
        bool filled = false;
        for (int y = 0; y < image.height() && !filled; ++y)
            for (int x = 0; x < image.width() && !filled; ++x)
                filled = qAlpha(image.pixel(x, y)) == 255;
        QVERIFY(filled);
    }
}

void TestPictures::tekentAlleenEigenVormen()
{
    // Fonts differ between desktops and nothing may be fetched while the program
    // runs: no text, no embedded or linked images, no outside references.
    QFETCH(QString, file);
    QFile svgFile(file);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svg = svgFile.readAll().toLower();
    for (const char* forbidden : {"<text", "<image", "href", "url(http", "@import", "data:"})
        QVERIFY2(!svg.contains(forbidden), forbidden);
}

void TestPictures::smileysVoorGoedEnFoutVerschillenInKleur()
{
    const int goed = DominantHue(Render(":/pictures/goed.svg", {43, 42}));
    const int fout = DominantHue(Render(":/pictures/fout.svg", {40, 40}));
    QVERIFY(goed >= 0);
    QVERIFY(fout >= 0);
    QVERIFY2(HueDistance(goed, fout) >= 30,
             qPrintable(QStringLiteral("happy face hue %1, sad face hue %2").arg(goed).arg(fout)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
