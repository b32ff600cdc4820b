// "Wie speelt er?" as a child meets it: every child's button whole on the screen with its
// picture, reached with the arrows, chosen with Space or Enter, mirrored right to left; Tab
// never leaves the buttons for what lies beneath.
#include "kindkeuze.h"
#include "plaatjes.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tintavo;

namespace {

QList<Kindkeuze::Kind> Kinderen(int aantal)
{
    QList<Kindkeuze::Kind> kinderen;
    for (int i = 0; i < aantal; ++i)
        kinderen.push_back({QStringLiteral("Kind %1").arg(i + 1),
                            QString::fromUtf8(AllePlaatjes[static_cast<std::size_t>(i)].sleutel.data())});
    return kinderen;
}

Kindknop* Knop(QWidget& keuze, int n)
{
    return keuze.findChild<Kindknop*>(QStringLiteral("KindKnop%1").arg(n));
}

} // namespace

class KindkeuzeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elkKindEenKnopMetPlaatjeHeelInBeeld_data()
    {
        QTest::addColumn<int>("aantal");
        for (const int aantal : {16, 30})
            QTest::addRow("%d children", aantal) << aantal;
        QTest::newRow("3 children") << 3;
    }

    void elkKindEenKnopMetPlaatjeHeelInBeeld()
    {
        QFETCH(int, aantal);
        QWidget venster;
        venster.resize(1002, 707);
        auto* keuze = new Kindkeuze(Kinderen(aantal), &venster);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QList<QRect> plekken;
        for (int n = 1; n <= aantal; ++n) {
            Kindknop* knop = Knop(*keuze, n);
            QVERIFY(knop != nullptr);
            QVERIFY(knop->isVisible());
            QCOMPARE(knop->text(), QStringLiteral("Kind %1").arg(n));
            QCOMPARE(knop->accessibleName(), knop->text());
            QVERIFY2(keuze->rect().contains(knop->geometry()), qPrintable(knop->objectName()));
            for (const QRect& andere : plekken)
                QVERIFY2(!andere.intersects(knop->geometry()), qPrintable(knop->objectName()));
            plekken << knop->geometry();
            // Its press action, as assistive technology offers it, chooses the child.
            QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(knop);
            QVERIFY(toegang != nullptr && toegang->actionInterface() != nullptr);
            QVERIFY(toegang->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        QVERIFY(Knop(*keuze, aantal + 1) == nullptr);
        // The picture is drawn: the button shows the red of the apple, the third picture.
        if (aantal < 3)
            return;
        const QImage beeld = Knop(*keuze, 3)->grab().toImage();
        bool rood = false;
        for (int y = 0; y < beeld.height() && !rood; ++y)
            for (int x = 0; x < beeld.width() && !rood; ++x) {
                const QColor c = beeld.pixelColor(x, y);
                rood = c.red() > 180 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(rood);
    }

    // Sixteen children, in three rows of six, six and four (the last row centred).
    void pijlenEnEnterKiezenEenKind()
    {
        QWidget venster;
        venster.resize(1002, 707);
        // An adult's control beneath the choice, as STOP lies beneath it in the window.
        auto* volwassen = new QPushButton(QStringLiteral("STOP"), &venster);
        volwassen->setGeometry(900, 0, 100, 30);
        auto* keuze = new Kindkeuze(Kinderen(16), &venster);
        QSignalSpy gekozen(keuze, &Kindkeuze::Gekozen);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        Knop(*keuze, 1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Knop(*keuze, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), Knop(*keuze, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Knop(*keuze, 2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        const QWidget* onder = QApplication::focusWidget();
        QVERIFY(onder != Knop(*keuze, 2));
        QCOMPARE(onder->x(), Knop(*keuze, 2)->x());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), Knop(*keuze, 2));
        // Tab from the last goes round to the first.
        Knop(*keuze, 16)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Knop(*keuze, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Knop(*keuze, 16));
        QVERIFY(!volwassen->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(gekozen.count(), 1);
        QCOMPARE(gekozen.at(0).at(0).toString(), QStringLiteral("Kind 16"));
    }

    void spaceKiestOok()
    {
        QWidget venster;
        venster.resize(1002, 707);
        auto* keuze = new Kindkeuze(Kinderen(2), &venster);
        QSignalSpy gekozen(keuze, &Kindkeuze::Gekozen);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        Knop(*keuze, 2)->setFocus();
        QTest::keyClick(Knop(*keuze, 2), Qt::Key_Space);
        QCOMPARE(gekozen.count(), 1);
        QCOMPARE(gekozen.at(0).at(0).toString(), QStringLiteral("Kind 2"));
    }

    // Right to left the first child stands on the right, and Left goes to the second.
    void vanRechtsNaarLinksGespiegeld()
    {
        QWidget venster;
        venster.setLayoutDirection(Qt::RightToLeft);
        venster.resize(1002, 707);
        auto* keuze = new Kindkeuze(Kinderen(3), &venster);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QVERIFY(Knop(*keuze, 1)->x() > Knop(*keuze, 2)->x());
        Knop(*keuze, 1)->setFocus();
        QTest::keyClick(Knop(*keuze, 1), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), Knop(*keuze, 2));
    }
};

QTEST_MAIN(KindkeuzeTest)
#include "tst_kindkeuze.moc"
