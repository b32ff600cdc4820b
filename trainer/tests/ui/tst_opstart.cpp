// The start-up tricks, as the program starts: the fonts' thread before the application, then
// the group box's picture read ahead.  Registered twice: as the program starts, and with
// TINTAVO_ZONDER_KUNSTGREPEN=1, which starts it as a plain Qt program.
#include "opstart.h"
#include "toepassing.h"

#include <QFile>
#include <QGroupBox>
#include <QPixmapCache>
#include <QtTest>

#include <thread>

using namespace tintavo;

namespace {

bool lettertypenDraad = false;

// The image-format plugins mapped into this process, by file name.
QStringList Beeldplugins()
{
    QFile kaart(QStringLiteral("/proc/self/maps"));
    if (!kaart.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList gevonden;
    const QList<QByteArray> regels = kaart.readAll().split('\n');
    for (const QByteArray& regel : regels) {
        const qsizetype map = regel.indexOf("/imageformats/");
        if (map >= 0) {
            const QString naam = QString::fromLocal8Bit(regel.mid(map + 14));
            if (!gevonden.contains(naam))
                gevonden << naam;
        }
    }
    return gevonden;
}

// A group box drawn by the style over a red face, which shows through its see-through corners.
QImage TekenGroepskader()
{
    QWidget achter;
    achter.setFixedSize(120, 60);
    achter.setAutoFillBackground(true);
    QPalette rood = achter.palette();
    rood.setColor(QPalette::Window, QColor(200, 30, 30));
    achter.setPalette(rood);
    QGroupBox kader(&achter);
    kader.setGeometry(10, 10, 100, 40);
    return achter.grab().toImage();
}

} // namespace

class TestOpstart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kunstgrepenVolgenDeSchakelaar();
    void groepskaderZoalsQtHetLeest();
};

// First, before anything else in this process has read a picture: with the tricks the group
// box is drawn without a single image-format plugin loaded, and the fonts are read on a thread
// of their own; without them the style reads its picture itself, through the plugins.  A Qt
// whose pixmap-cache key no longer matches ours fails here, though the frame looks the same.
void TestOpstart::kunstgrepenVolgenDeSchakelaar()
{
    const bool aan = qEnvironmentVariableIsEmpty("TINTAVO_ZONDER_KUNSTGREPEN");
    QCOMPARE(lettertypenDraad, aan);
    QCOMPARE(Beeldplugins(), QStringList{});
    LaadGroepskaderVooruit();
    TekenGroepskader();
    if (aan)
        QCOMPARE(Beeldplugins(), QStringList{});
    else
        QVERIFY(!Beeldplugins().isEmpty());
}

// The picture read ahead draws the frame exactly as the picture Qt reads itself: the same
// colours, the same see-through corners.
void TestOpstart::groepskaderZoalsQtHetLeest()
{
    QPixmapCache::clear();
    const QImage doorQt = TekenGroepskader();
    QPixmapCache::clear();
    LaadGroepskaderVooruit();
    const QImage vooruit = TekenGroepskader();
    QCOMPARE(vooruit, doorQt);
    // The frame is there: some pixel of its left side is not the face behind it.
    bool kader = false;
    for (int x = 8; x < 16; ++x)
        kader = kader || vooruit.pixel(x, 30) != vooruit.pixel(60, 5);
    QVERIFY(kader);
}

int main(int argc, char** argv)
{
    const std::jthread lettertypen = LeesLettertypenVooruit();
    lettertypenDraad = lettertypen.joinable();
    Toepassing toepassing(argc, argv);
    TestOpstart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_opstart.moc"
