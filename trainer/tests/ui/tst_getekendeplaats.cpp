// What assistive technology is told of where the window's controls are: where they are drawn,
// at scale 1, in the view drawn smaller and in the child lock's full screen drawn larger; and a
// control pressed through assistive technology still does what it did.
#include "schaalvenster.h"
#include "toepassing.h"
#include "venster.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGraphicsProxyWidget>

using namespace tintavo;
using namespace tintavo::test;

namespace {

// Where the view draws `w`: its rectangle in the window, through the view's own transform.
QRect Getekend(const QGraphicsView& beeld, const QWidget& venster, const QWidget* w)
{
    const QRect inVenster(w->mapTo(&venster, QPoint(0, 0)), w->size());
    const QRect inBeeld = beeld.mapFromScene(QRectF(inVenster)).boundingRect();
    return QRect(beeld.viewport()->mapToGlobal(inBeeld.topLeft()), inBeeld.size());
}

bool Dichtbij(const QRect& a, const QRect& b)
{
    // Within a pixel at each edge: the view rounds a fractional corner either way.
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
           && std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

QString Tekst(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestGetekendePlaats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elkeBedieningWaarZeGetekendIs_data()
    {
        QTest::addColumn<double>("factor"); // 0: no view, the window itself
        QTest::addColumn<bool>("volledig");
        QTest::newRow("the window at scale 1") << 0.0 << false;
        QTest::newRow("drawn smaller") << 0.6 << false;
        QTest::newRow("the lock's full screen, drawn larger") << 1.0 << true;
    }

    void elkeBedieningWaarZeGetekendIs()
    {
        QFETCH(double, factor);
        QFETCH(bool, volledig);
        VensterOpstelling o;
        std::unique_ptr<Schaalvenster> beeld;
        if (factor > 0) {
            beeld = std::make_unique<Schaalvenster>(&o.venster, factor);
            if (volledig) {
                // On the full HD screen of main() below the window is drawn about one and a
                // half times its size, centred.
                beeld->ZetVolledigScherm(true);
            } else {
                beeld->show();
            }
            o.venster.show();
            QVERIFY(QTest::qWaitForWindowExposed(beeld.get()));
            QTRY_VERIFY(volledig ? beeld->Factor() > 1.4 : beeld->Factor() < 0.7);
        } else {
            o.venster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&o.venster));
        }

        int gezien = 0;
        for (QWidget* w : o.venster.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName().isEmpty())
                continue;
            QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(w);
            QVERIFY(toegang);
            const QRect verwacht =
                beeld ? Getekend(*beeld, o.venster, w) : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
            const QRect gemeld = toegang->rect();
            QVERIFY2(Dichtbij(gemeld, verwacht),
                     qPrintable(QStringLiteral("%1: told %2, drawn %3")
                                    .arg(w->objectName(), Tekst(gemeld), Tekst(verwacht))));
            ++gezien;
        }
        QVERIFY(gezien > 30); // the bar, the mode buttons, the tiles and the pictures

        // A tool that asks what lies under a point where a button is drawn is told that button.
        auto* knop = o.Bediening(QStringLiteral("MenuKnopOefening1"));
        const QPoint midden =
            (beeld ? Getekend(*beeld, o.venster, knop) : QRect(knop->mapToGlobal(QPoint(0, 0)), knop->size()))
                .center();
        QAccessibleInterface* onder = QAccessible::queryAccessibleInterface(&o.venster);
        while (QAccessibleInterface* dieper = onder->childAt(midden.x(), midden.y()))
            onder = dieper;
        QCOMPARE(onder->object(), knop);
    }

    // What a control says and does is Qt's own, as before: a mode button pressed through
    // assistive technology changes the mode.
    void eenKnopDoetWatHijDeed()
    {
        VensterOpstelling o;
        Schaalvenster beeld(&o.venster, 0.6);
        beeld.show();
        o.venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&beeld));
        QAccessibleInterface* knop =
            QAccessible::queryAccessibleInterface(o.Bediening(QStringLiteral("MenuKnopAanwijzen")));
        QCOMPARE(knop->role(), QAccessible::Button);
        QCOMPARE(knop->text(QAccessible::Name), QStringLiteral("Aanwijzen"));
        QVERIFY(knop->actionInterface());
        knop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(o.trainer.toestand().Leerproces == Modus::Aanwijzen);
    }
};

int main(int argc, char** argv)
{
    // The lock's full screen is tried on a full HD screen, larger than the window.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QT_TESTCASE_SOURCEDIR "/scherm-1920x1080.json");
    Toepassing toepassing(argc, argv);
    TestGetekendePlaats test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_getekendeplaats.moc"
