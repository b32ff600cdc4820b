// The child lock as the user meets it, through the real window on the screen it fills: a
// toddler's keys, clicks and taps reach no adult control and end nothing; an adult's hold of
// two seconds, then the three dots tapped in order, does what a click does without the lock.
// The hold's clock is the test's own, so two seconds pass without waiting for them, and the
// dots' places come from the test's seed.
#include "kindslotopstelling.h"

#include "drukbaar.h"
#include "kindslotscherm.h"
#include "schaalvenster.h"
#include "stippen.h"
#include "vormtegel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QStyleHints>
#include <QtTest>

using namespace tintavo;
using namespace tintavo::test;

class TestKindslot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { g_aanraakscherm = QTest::createTouchDevice(); }
    void cleanupTestCase() { delete std::exchange(g_aanraakscherm, nullptr); }
    void vultHetSchermEnTekentHetBordZoGrootAlsHetPast();
    void kortDrukkenDoetNiets_data();
    void kortDrukkenDoetNiets();
    void vasthoudenDoetWatEenKlikDoet_data();
    void vasthoudenDoetWatEenKlikDoet();
    void vorderingStaatOpDeKnop();
    void vensterKwijtBreektHetHouden();
    void trillendeHandHoudtVast();
    void stilleLuidsprekerAlleenVastgehouden();
    void stopVastgehoudenBeeindigtHetProgramma();
    void toetsenBlijvenOpHetBord();
    void ingehoudenToetsTeltEenmaal();
    void vakjeKindslotInDeOpties();
    void optiesAchterDeStippenBlijvenOpenTotDeMuisBeweegt_data();
    void optiesAchterDeStippenBlijvenOpenTotDeMuisBeweegt();
    void tabBereiktDeKnoppenAlleenZonderSlot();
    void aanraken_data();
    void aanraken();
    void geenContextmenu_data();
    void geenContextmenu();
    void plaatjesZijnKnoppenVoorHulpmiddelen_data();
    void plaatjesZijnKnoppenVoorHulpmiddelen();
    void stormVanEenPeuter();
    void naHetVasthoudenDeStippen_data();
    void naHetVasthoudenDeStippen();
    void hulpmiddelDruktViaDeStippen_data();
    void hulpmiddelDruktViaDeStippen();
    void uitlegVoorDeVolwassene();
};

void TestKindslot::vultHetSchermEnTekentHetBordZoGrootAlsHetPast()
{
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    QVERIFY(s.VolledigScherm());
    const QRect scherm = s.Bovenste()->screen()->geometry();
    QCOMPARE(s.Bovenste()->geometry(), scherm);
    // The board as large as fits, centred: its corners where the factor puts them.
    const double factor = std::min(scherm.width() / 1002.0, scherm.height() / 707.0);
    const QPoint linksBoven = s.OpScherm({0, 0});
    const QPoint rechtsOnder = s.OpScherm({1001, 706});
    QVERIFY(std::abs(rechtsOnder.x() - linksBoven.x() - 1001 * factor) <= 1.5);
    QVERIFY(std::abs(rechtsOnder.y() - linksBoven.y() - 706 * factor) <= 1.5);
    QVERIFY(std::abs(linksBoven.x() - (scherm.width() - rechtsOnder.x() - 1)) <= 1);
    QVERIFY(std::abs(linksBoven.y() - (scherm.height() - rechtsOnder.y() - 1)) <= 1);
    // Beside the board: the window's own face.
    const QImage beeld = s.Bovenste()->grab().toImage();
    const QRgb gezicht = s.o.venster.palette().color(QPalette::Window).rgb();
    QCOMPARE(beeld.pixel(1, scherm.height() / 2), gezicht);
    QCOMPARE(beeld.pixel(scherm.width() - 2, scherm.height() / 2), gezicht);
}

void TestKindslot::kortDrukkenDoetNiets_data()
{
    QTest::addColumn<QString>("bediening");
    QTest::addColumn<bool>("vinger");
    for (const QString& naam : Volwassenen) {
        QTest::addRow("%s, klik", qPrintable(naam)) << naam << false;
        QTest::addRow("%s, tik", qPrintable(naam)) << naam << true;
    }
}

void TestKindslot::kortDrukkenDoetNiets()
{
    QFETCH(QString, bediening);
    QFETCH(bool, vinger);
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    const QString voor = Stand(s);
    const QPoint p = s.Op(bediening);
    for (int i = 0; i < 3; ++i) {
        if (vinger) {
            QTest::touchEvent(s.Raam(), s.aanraakscherm).press(0, p);
            s.Wacht(s.nu + 1900);
            QTest::touchEvent(s.Raam(), s.aanraakscherm).release(0, p);
        } else {
            s.Klik(p);
            QTest::mouseDClick(s.Raam(), Qt::LeftButton, Qt::NoModifier, p);
        }
        s.Wacht(s.nu + 5000); // no late action either
    }
    QCOMPARE(Stand(s), voor);
    QVERIFY(!s.o.Bediening(QStringLiteral("Houdring"))->isVisible());
}

void TestKindslot::vasthoudenDoetWatEenKlikDoet_data()
{
    QTest::addColumn<QString>("bediening");
    QTest::addColumn<QString>("daarna");
    QTest::newRow("contact") << "Image1"
                             << "modus 1, geluid 1, opties 0, help 0, contact 1, stop 0";
    QTest::newRow("opties kleuren") << "MenuKnopKleuren"
                                    << "modus 1, geluid 1, opties 1, help 0, contact 0, stop 0";
    QTest::newRow("luidspreker") << "MenuKnopGeluid"
                                 << "modus 1, geluid 0, opties 0, help 0, contact 0, stop 0";
    QTest::newRow("aanwijzen") << "MenuKnopAanwijzen"
                               << "modus 2, geluid 1, opties 0, help 0, contact 0, stop 0";
    QTest::newRow("oefening 2") << "MenuKnopOefening2"
                                << "modus 4, geluid 1, opties 0, help 0, contact 0, stop 0";
    QTest::newRow("help") << "Help"
                          << "modus 1, geluid 1, opties 0, help 1, contact 0, stop 0";
}

void TestKindslot::vasthoudenDoetWatEenKlikDoet()
{
    QFETCH(QString, bediening);
    QFETCH(QString, daarna);
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    const QString voor = Stand(s);
    const QPoint p = s.Op(bediening);

    // Let go just before two seconds: nothing.
    s.Druk(p);
    s.Wacht(s.nu + 1990);
    s.Los(p);
    QCOMPARE(Stand(s), voor);

    // Held, slid off the control and back: nothing.
    s.Druk(p);
    s.Wacht(s.nu + 1000);
    QTest::mouseMove(s.Raam(), s.OpScherm({500, 400}));
    QTest::mouseMove(s.Raam(), p);
    s.Wacht(s.nu + 3000);
    s.Los(p);
    QCOMPARE(Stand(s), voor);

    // Held for two seconds: the dots, and nothing yet; tapped in order: what a click does, once.
    s.Druk(p);
    s.Wacht(s.nu + 2000);
    QVERIFY(s.StippenZichtbaar());
    s.Wacht(s.nu + 4000);
    s.Los(p);
    QCOMPARE(Stand(s), voor);
    s.TikStippen();
    QCOMPARE(Stand(s), daarna);
    QVERIFY(!s.StippenZichtbaar());
    QVERIFY(s.VolledigScherm());
}

void TestKindslot::trillendeHandHoudtVast()
{
    // An adult's hand is never quite still: a pointer that wanders a few pixels while it stays
    // on STOP keeps the hold; one that slips just off it breaks the hold.
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    const QPoint stop = s.Op(QStringLiteral("BitBtn1"));
    const auto tril = [&] {
        for (const QPoint stap : {QPoint(2, 1), QPoint(3, -2), QPoint(-2, 3), QPoint(-3, -1), QPoint(0, 0)}) {
            QTest::mouseMove(s.Raam(), stop + stap);
            s.Wacht(s.nu + 300);
        }
    };

    // Trembling, then off the control by a few pixels past its left edge: nothing, however long.
    s.Druk(stop);
    tril();
    QTest::mouseMove(s.Raam(), s.OpScherm(s.o.Punt(QStringLiteral("BitBtn1"), {-3, 15})));
    s.Wacht(s.nu + 3000);
    s.Los(stop);
    QVERIFY(!s.StippenZichtbaar());
    QVERIFY(!s.o.trainer.scherm().afsluiten);

    // Trembling on it for two seconds: the hold completes (the dots), and STOP acts once they
    // are tapped.
    s.Druk(stop);
    tril();
    QVERIFY(!s.StippenZichtbaar());
    s.Wacht(s.nu + 500);
    QVERIFY(s.StippenZichtbaar());
    s.Los(stop);
    QVERIFY(!s.o.trainer.scherm().afsluiten);
    s.TikStippen();
    QVERIFY(s.o.trainer.scherm().afsluiten);
}

void TestKindslot::stilleLuidsprekerAlleenVastgehouden()
{
    // The sound turned off before the lock: the muted loudspeaker is as much the adult's as
    // the one it stands for.  A click, a double click or a tap leaves the sound off; a hold of
    // two seconds and the dots turn it on.
    Slot s(false);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    s.o.Klik(QStringLiteral("MenuKnopGeluid"));
    s.o.venster.ZetKindslot(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    QVERIFY(s.o.Zichtbaar(QStringLiteral("MenuKnopGeenGeluid")));
    const QString stil = Stand(s);
    QCOMPARE(stil, QStringLiteral("modus 1, geluid 0, opties 0, help 0, contact 0, stop 0"));
    const QPoint p = s.Op(QStringLiteral("MenuKnopGeenGeluid"));

    s.Klik(p);
    QTest::mouseDClick(s.Raam(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::touchEvent(s.Raam(), s.aanraakscherm).press(0, p);
    QTest::touchEvent(s.Raam(), s.aanraakscherm).release(0, p);
    s.Wacht(s.nu + 5000);
    QCOMPARE(Stand(s), stil);

    s.Druk(p);
    s.Wacht(s.nu + 2000);
    s.Los(p);
    QCOMPARE(Stand(s), stil);
    s.TikStippen();
    QCOMPARE(Stand(s), QStringLiteral("modus 1, geluid 1, opties 0, help 0, contact 0, stop 0"));
    QVERIFY(s.o.Zichtbaar(QStringLiteral("MenuKnopGeluid")));
}

void TestKindslot::vorderingStaatOpDeKnop()
{
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    auto* knop = s.o.Bediening(QStringLiteral("MenuKnopAanwijzen"));
    const auto kleurOp = [&](double deel) {
        const QPoint p(static_cast<int>(knop->width() * deel), knop->height() / 2);
        return s.o.venster.grab().toImage().pixelColor(knop->mapTo(&s.o.venster, p));
    };
    const auto groen = [](QColor k) { return k.green() > k.red() + 40 && k.green() > k.blue() + 40; };
    QVERIFY(!groen(kleurOp(0.25)));
    s.Druk(s.Op(QStringLiteral("MenuKnopAanwijzen")));
    s.Wacht(s.nu + 1000); // half way: the left half is filled, the right half not
    QVERIFY(groen(kleurOp(0.25)));
    QVERIFY(!groen(kleurOp(0.75)));
    s.Los(s.Op(QStringLiteral("MenuKnopAanwijzen")));
    QVERIFY(!groen(kleurOp(0.25))); // no trace after an early release
}

void TestKindslot::vensterKwijtBreektHetHouden()
{
    // Another window taken up halfway through a hold: the hold is gone, and holding on after
    // the window is back does not complete it.
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    const QString voor = Stand(s);
    const QPoint p = s.Op(QStringLiteral("MenuKnopAanwijzen"));
    s.Druk(p);
    s.Wacht(s.nu + 1000);
    QVERIFY(s.o.Bediening(QStringLiteral("Houdring"))->isVisible());
    QEvent weg(QEvent::WindowDeactivate), terug(QEvent::WindowActivate);
    QApplication::sendEvent(&s.o.venster, &weg);
    QVERIFY(!s.o.Bediening(QStringLiteral("Houdring"))->isVisible());
    QApplication::sendEvent(&s.o.venster, &terug);
    s.Wacht(s.nu + 3000);
    s.Los(p);
    QCOMPARE(Stand(s), voor);
}

void TestKindslot::stopVastgehoudenBeeindigtHetProgramma()
{
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    const QPoint stop = s.Op(QStringLiteral("BitBtn1"));
    bool vastgehouden = false;
    QCOMPARE(LusNa([&] {
                 s.Klik(stop);
                 QTest::touchEvent(s.Raam(), s.aanraakscherm).press(0, stop);
                 QTest::touchEvent(s.Raam(), s.aanraakscherm).release(0, stop);
                 QTimer::singleShot(300, [&] {
                     // Nothing has ended the loop so far; now a hold of two seconds.
                     if (s.o.trainer.scherm().afsluiten)
                         QCoreApplication::exit(1);
                     vastgehouden = true;
                     s.Druk(stop);
                     s.nu += 2000;
                     QTimer::singleShot(200, [&] {
                         s.Los(stop);
                         s.TikStippen();
                     });
                 });
             }),
             0);
    QVERIFY(vastgehouden); // the loop ended by the hold, not before it
}

void TestKindslot::toetsenBlijvenOpHetBord()
{
    Slot s(false);
    QVERIFY(QTest::qWaitForWindowActive(s.Bovenste()));
    s.o.Klik(QStringLiteral("MenuKnopAanwijzen")); // the adult's choice, before the lock
    s.o.venster.ZetKindslot(true);
    QVERIFY(QTest::qWaitForWindowActive(s.Bovenste()));
    const QString voor = Stand(s);
    for (int i = 0; i < 30; ++i) {
        s.Toets(i % 2 ? Qt::Key_Backtab : Qt::Key_Tab, i % 2 ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY2(!Volwassenen.contains(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                   : QString()),
                 qPrintable(QApplication::focusWidget()->objectName()));
        s.Toets(Qt::Key_Escape);
        s.Toets(Qt::Key_F1);
        s.Toets(Qt::Key_Enter);
        s.Toets(Qt::Key_Space);
        s.Toets(Qt::Key_F4, Qt::AltModifier);
        s.Toets(Qt::Key_Q, Qt::ControlModifier);
    }
    QCOMPARE(Stand(s), voor);
    QVERIFY(s.Bovenste()->isVisible());
    // Space and Enter still play: "?" asked a colour, whose name was heard.
    QVERIFY(!s.o.geluid.nep.gespeeld.empty());
}

void TestKindslot::ingehoudenToetsTeltEenmaal()
{
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowActive(s.Bovenste()));
    // Listening: a held Space names the framed tile once.
    s.Toets(Qt::Key_Right);
    const auto gespeeld = s.o.geluid.nep.gespeeld.size();
    s.HoudToets(Qt::Key_Space, 40, 30);
    QCOMPARE(s.o.geluid.nep.gespeeld.size(), gespeeld + 1);
    // A held arrow, repeated every 30 ms for 1.2 s: the frame steps at a calm pace, at 0,
    // 270, 540, 810 and 1080 ms, from the grey tile along the row to the yellow one.
    QTest::mouseMove(s.Raam(), s.OpScherm(ThuisPlaats(3) + QPoint(30, 30)));
    QCOMPARE(s.o.trainer.ToetsTegel(), 3);
    std::vector<int> tegels{3};
    for (int i = 0; i <= 40; ++i) {
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, {}, i > 0);
        QApplication::sendEvent(&s.o.venster, &druk);
        if (s.o.trainer.ToetsTegel() != tegels.back())
            tegels.push_back(s.o.trainer.ToetsTegel());
        s.nu += 30;
    }
    QCOMPARE(tegels, (std::vector<int>{3, 4, 5, 6, 7, 8}));
}

void TestKindslot::vakjeKindslotInDeOpties()
{
    Slot s(false);
    QVERIFY(QTest::qWaitForWindowActive(s.Bovenste()));
    QVERIFY(!s.VolledigScherm());
    QSignalSpy gekozen(&s.o.venster, &TForm1::KindslotGekozen);
    s.o.Klik(QStringLiteral("MenuKnopKleuren"));
    auto* vakje = s.o.Bediening<QCheckBox>(QStringLiteral("CheckBoxKindslot"));
    QVERIFY(vakje->isVisible());
    QVERIFY(!vakje->isChecked());
    s.o.Klik(QStringLiteral("CheckBoxKindslot"));
    // At once: locked, full screen, the panel closed.
    QCOMPARE(gekozen.count(), 1);
    QCOMPARE(gekozen.at(0).at(0).toBool(), true);
    QVERIFY(s.o.venster.Kindslot());
    QTRY_VERIFY(s.VolledigScherm());
    QVERIFY(!s.PaneelOpen());

    // The adult opens the options by a hold and clears the box: a window again.
    const QPoint opties = s.Op(QStringLiteral("MenuKnopKleuren"));
    s.Druk(opties);
    s.Wacht(s.nu + 2000);
    s.Los(opties);
    s.TikStippen();
    QVERIFY(s.o.trainer.scherm().kleurenkeuzePaneelZichtbaar);
    QVERIFY(vakje->isChecked());
    s.Klik(s.Op(QStringLiteral("CheckBoxKindslot")));
    QCOMPARE(gekozen.count(), 2);
    QCOMPARE(gekozen.at(1).at(0).toBool(), false);
    QVERIFY(!s.o.venster.Kindslot());
    QTRY_VERIFY(!s.VolledigScherm());
    // Without the lock a click acts at once again.
    s.Klik(s.Op(QStringLiteral("MenuKnopAanwijzen")));
    QCOMPARE(s.o.trainer.toestand().Leerproces, Modus::Aanwijzen);
}

void TestKindslot::optiesAchterDeStippenBlijvenOpenTotDeMuisBeweegt_data()
{
    // The seed of the dots' places, and what lies under the last dot once the dots are gone.
    QTest::addColumn<quint64>("zaad");
    QTest::addColumn<QString>("onder");
    QTest::newRow("laatste stip op de kale achtergrond") << quint64{2} << "achtergrond";
    QTest::newRow("laatste stip op een tegel") << quint64{1} << "tegel";
}

void TestKindslot::optiesAchterDeStippenBlijvenOpenTotDeMuisBeweegt()
{
    // The options panel that the last dot opens stays open under the resting pointer, wherever
    // that dot lay, so that the adult can clear the box "Kindslot"; the pointer moved over the
    // bare background closes it, as it does without the lock.
    QFETCH(quint64, zaad);
    QFETCH(QString, onder);
    for (const bool beweegt : {false, true}) {
        Slot s(true);
        QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
        s.o.venster.ZetStippenZaad(zaad);
        const QPoint opties = s.Op(QStringLiteral("MenuKnopKleuren"));
        s.Druk(opties);
        s.Wacht(s.nu + 2000);
        s.Los(opties);
        QVERIFY(s.StippenZichtbaar());
        const QPoint laatste = s.o.Midden(QStringLiteral("Stip3"));
        s.TikStippen();
        QVERIFY(!s.StippenZichtbaar());
        QWidget* daar = s.o.venster.childAt(laatste);
        QCOMPARE(!daar                            ? QStringLiteral("achtergrond")
                 : qobject_cast<Vormtegel*>(daar) ? QStringLiteral("tegel")
                                                  : daar->objectName(),
                 onder);
        QVERIFY(s.o.trainer.scherm().kleurenkeuzePaneelZichtbaar);
        if (beweegt) {
            const QPoint kaal(4, 700);
            QCOMPARE(s.o.venster.childAt(kaal), nullptr);
            QTest::mouseMove(s.Raam(), s.OpScherm(kaal));
            QTRY_VERIFY(!s.o.trainer.scherm().kleurenkeuzePaneelZichtbaar);
            QVERIFY(s.o.venster.Kindslot());
        } else {
            s.Klik(s.Op(QStringLiteral("CheckBoxKindslot")));
            QVERIFY(!s.o.venster.Kindslot());
            QTRY_VERIFY(!s.VolledigScherm());
        }
    }
}

void TestKindslot::tabBereiktDeKnoppenAlleenZonderSlot()
{
    // Tab reaches no adult control while the lock is on, and the same controls as before once
    // it is off again, also in the full-screen view the window stays in.
    Slot s(false);
    QVERIFY(QTest::qWaitForWindowActive(s.Bovenste()));
    const auto bereikt = [&s] {
        // The window's own focus: in the view the application's is the view itself.
        QSet<QString> namen;
        for (int i = 0; i < 40; ++i) {
            s.Toets(Qt::Key_Tab);
            if (const QWidget* focus = s.o.venster.focusWidget())
                namen << focus->objectName();
        }
        return namen;
    };
    const QSet<QString> voor = bereikt();
    QVERIFY(voor.contains(QStringLiteral("BitBtn1")));
    QVERIFY(voor.contains(QStringLiteral("MenuKnopAanwijzen")));
    s.o.venster.ZetKindslot(true);
    QTRY_VERIFY(s.VolledigScherm());
    QVERIFY(QTest::qWaitForWindowActive(s.Bovenste()));
    const QSet<QString> met = bereikt();
    QVERIFY2(!met.intersects(QSet<QString>(Volwassenen.begin(), Volwassenen.end())),
             qPrintable(QStringList(met.begin(), met.end()).join(QLatin1Char(' '))));
    s.o.venster.ZetKindslot(false);
    QTRY_VERIFY(!s.VolledigScherm());
    QVERIFY(QTest::qWaitForWindowActive(s.Bovenste()));
    QCOMPARE(bereikt(), voor);
}

void TestKindslot::aanraken_data()
{
    QTest::addColumn<bool>("slot");
    QTest::newRow("met kindslot") << true;
    QTest::newRow("zonder kindslot") << false;
}

void TestKindslot::aanraken()
{
    QFETCH(bool, slot);
    Slot s(slot);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    auto& gespeeld = s.o.geluid.nep.gespeeld;
    const QPoint rood = s.OpScherm(ThuisPlaats(4) + QPoint(30, 30));
    const QPoint groen = s.OpScherm(ThuisPlaats(5) + QPoint(30, 30));
    const QPoint blauw = s.OpScherm(ThuisPlaats(6) + QPoint(30, 30));

    // A tap names its tile on touch-down.
    QTest::touchEvent(s.Raam(), s.aanraakscherm).press(0, rood);
    QCOMPARE(gespeeld.size(), std::size_t{1});
    // A second finger adds nothing.
    QTest::touchEvent(s.Raam(), s.aanraakscherm).stationary(0).press(1, blauw);
    QTest::touchEvent(s.Raam(), s.aanraakscherm).stationary(0).release(1, blauw);
    QCOMPARE(gespeeld.size(), std::size_t{1});
    // Sliding on, the frame follows the finger to the next tile; nothing more is named.
    QTest::touchEvent(s.Raam(), s.aanraakscherm).move(0, (rood + groen) / 2);
    QTest::touchEvent(s.Raam(), s.aanraakscherm).move(0, groen);
    QCOMPARE(s.o.trainer.ToetsTegel(), 5);
    QCOMPARE(s.o.trainer.scherm().tegels[5].penKleur, Fuchsia);
    QTest::touchEvent(s.Raam(), s.aanraakscherm).release(0, groen);
    QCOMPARE(gespeeld.size(), std::size_t{1});

    // A finger held on STOP for two seconds ends the program only with the lock on; a tap
    // ends it at once without the lock, as a click does.
    const QPoint stop = s.Op(QStringLiteral("BitBtn1"));
    QTest::touchEvent(s.Raam(), s.aanraakscherm).press(0, stop);
    QTest::touchEvent(s.Raam(), s.aanraakscherm).release(0, stop);
    QCOMPARE(s.o.trainer.scherm().afsluiten, !slot);
    if (slot) {
        QTest::touchEvent(s.Raam(), s.aanraakscherm).press(0, stop);
        s.Wacht(s.nu + 2000);
        QTest::touchEvent(s.Raam(), s.aanraakscherm).release(0, stop);
        QVERIFY(!s.o.trainer.scherm().afsluiten);
        s.TikStippen(true);
        QVERIFY(s.o.trainer.scherm().afsluiten);
    }
}

void TestKindslot::geenContextmenu_data()
{
    // The right button is the adult's mouse: its menus in the text fields stay without the lock.
    QTest::addColumn<bool>("slot");
    QTest::addColumn<int>("rechtsklikMenus");
    QTest::newRow("met kindslot") << true << 0;
    QTest::newRow("zonder kindslot") << false << 2;
}

void TestKindslot::geenContextmenu()
{
    // In the contact panel's two fields: a right click opens a menu only without the lock; a
    // long press of a finger never does.
    QFETCH(bool, slot);
    QFETCH(int, rechtsklikMenus);
    Slot s(slot);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    const QPoint contact = s.Op(QStringLiteral("Image1"));
    s.Druk(contact);
    s.Wacht(s.nu + 2000);
    s.Los(contact);
    if (slot)
        s.TikStippen();
    QVERIFY(s.o.Zichtbaar(QStringLiteral("EmailPaneel")));
    // A menu that opens would hold the test in its own loop: it is closed at once, and counted.
    int menus = 0;
    QTimer sluiter;
    QObject::connect(&sluiter, &QTimer::timeout, [&menus] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++menus;
            menu->close();
        }
    });
    sluiter.start(10);
    for (const char* veldnaam : {"EMailAdres", "EmailBericht"}) {
        const QString naam = QString::fromLatin1(veldnaam);
        QWidget* veld = s.o.Bediening(naam);
        if (auto* vlak = qobject_cast<QAbstractScrollArea*>(veld))
            veld = vlak->viewport();
        QContextMenuEvent vraag(QContextMenuEvent::Mouse, veld->rect().center(),
                                veld->mapToGlobal(veld->rect().center()));
        QApplication::sendEvent(veld, &vraag);
        QTest::qWait(100); // a menu pops up without a loop of its own
    }
    QCOMPARE(menus, rechtsklikMenus);
    menus = 0;
    for (const char* veldnaam : {"EMailAdres", "EmailBericht"}) {
        const QPoint p = s.Op(QString::fromLatin1(veldnaam));
        QTest::touchEvent(s.Raam(), s.aanraakscherm).press(0, p);
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
        QTest::touchEvent(s.Raam(), s.aanraakscherm).release(0, p);
        QTest::qWait(100);
    }
    QCOMPARE(menus, 0);
}

void TestKindslot::plaatjesZijnKnoppenVoorHulpmiddelen_data()
{
    QTest::addColumn<QString>("plaatje");
    QTest::addColumn<QString>("daarna");
    QTest::newRow("contact") << "Image1"
                             << "modus 1, geluid 1, opties 0, help 0, contact 1, stop 0";
    QTest::newRow("luidspreker") << "MenuKnopGeluid"
                                 << "modus 1, geluid 0, opties 0, help 0, contact 0, stop 0";
}

void TestKindslot::plaatjesZijnKnoppenVoorHulpmiddelen()
{
    QFETCH(QString, plaatje);
    QFETCH(QString, daarna);
    Slot s(false);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(s.o.Bediening(plaatje));
    QVERIFY(toegang);
    QCOMPARE(toegang->role(), QAccessible::Button);
    QVERIFY(toegang->actionInterface());
    QCOMPARE(toegang->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    toegang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Stand(s), daarna);
    // The smileys are only looked at.
    QAccessibleInterface* goed = QAccessible::queryAccessibleInterface(s.o.Bediening(QStringLiteral("Goed")));
    QVERIFY(goed->role() != QAccessible::Button);
}

void TestKindslot::stormVanEenPeuter()
{
    // A toddler at the keys, the mouse and the screen: 10,000 random keys (with the
    // desktop's own chords among them), clicks, double clicks, drags and taps, all over the
    // screen, with the lock on.  One seed fixes the storm.
    Slot s(false);
    QVERIFY(QTest::qWaitForWindowActive(s.Bovenste()));
    s.o.Klik(QStringLiteral("MenuKnopAanwijzen")); // the adult's choice
    s.o.venster.ZetKindslot(true);
    QVERIFY(QTest::qWaitForWindowActive(s.Bovenste()));
    QTRY_VERIFY(s.VolledigScherm());
    const QString voor = Stand(s);

    QRandomGenerator toeval(20261215);
    Peuter peuter(s, toeval);
    for (int i = 0; i < 10000; ++i) {
        s.nu += 50; // twenty events a second
        switch (toeval.bounded(5)) {
        case 0:
        case 1:
            peuter.Toets();
            break;
        case 2:
            if (toeval.bounded(4) == 0) {
                const Qt::MouseButton knop = toeval.bounded(2) ? Qt::LeftButton : Qt::RightButton;
                peuter.DubbelKlik(knop, peuter.Ergens());
            } else
                s.Klik(peuter.Ergens());
            break;
        case 3: {
            const QPoint van = peuter.Ergens();
            const QPoint naar = peuter.Ergens();
            peuter.Sleep(van, naar, peuter.Ergens(), 400);
            break;
        }
        default: {
            const QPoint p = peuter.Ergens();
            std::optional<QPoint> tweede;
            if (toeval.bounded(3) == 0)
                tweede = peuter.Ergens();
            peuter.Tik(p, 300, tweede);
            break;
        }
        }
        if (i % 500 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(s.o.trainer.scherm().afsluiten, false);
    QVERIFY(s.Bovenste()->isVisible());
    QVERIFY(s.VolledigScherm());
    QCOMPARE(s.o.trainer.toestand().Leerproces, Modus::Aanwijzen);
    QVERIFY(!s.PaneelOpen());
    QCOMPARE(Stand(s), voor);
    QVERIFY(s.o.venster.Kindslot());
    QVERIFY(s.o.geluid.nep.gespeeld.size() > 100); // the child played all along
}

void TestKindslot::naHetVasthoudenDeStippen_data()
{
    // After a complete hold on STOP, what is tapped or turned on the dots' layer: a digit taps
    // that dot's centre with the mouse, "v" with a finger, "n" taps where no dot is, "r" is a
    // right click there, "w" turns the wheel, "k" keys Space and Enter, "t" lets ten seconds
    // pass.  Whether the program ends, and whether the dots still show.
    QTest::addColumn<QString>("stappen");
    QTest::addColumn<bool>("eindigt");
    QTest::addColumn<bool>("stippen");
    QTest::newRow("1 2 3") << "1 2 3" << true << false;
    QTest::newRow("1 2 3 met een vinger") << "v1 v2 v3" << true << false;
    QTest::newRow("wiel en toetsen tellen niet") << "1 w k 2 w 3" << true << false;
    QTest::newRow("1 2") << "1 2" << false << true;
    QTest::newRow("2 eerst") << "2 1 2 3" << false << false;
    QTest::newRow("1 1") << "1 1 2 3" << false << false;
    QTest::newRow("ernaast") << "1 n 2 3" << false << false;
    QTest::newRow("rechtsklik") << "1 r 2 3" << false << false;
    QTest::newRow("tien seconden") << "1 t 2 3" << false << false;
}

void TestKindslot::naHetVasthoudenDeStippen()
{
    QFETCH(QString, stappen);
    QFETCH(bool, eindigt);
    QFETCH(bool, stippen);
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    const QPoint stop = s.Op(QStringLiteral("BitBtn1"));
    s.Druk(stop);
    s.Wacht(s.nu + 2000);
    s.Los(stop);
    QVERIFY(s.StippenZichtbaar());
    // Where no dot is: a corner of the board, clear of all three.
    QPoint nergens = s.OpScherm({4, 700});
    for (int i = 1; i <= AantalStippen; ++i)
        QVERIFY((s.o.Midden(QStringLiteral("Stip%1").arg(i)) - QPoint(4, 700)).manhattanLength()
                > 3 * StipStraal);
    for (const QString& stap : stappen.split(QLatin1Char(' '))) {
        s.nu += 500;
        const QPoint stip = stap.back().isDigit() ? s.Op(QStringLiteral("Stip%1").arg(stap.back())) : nergens;
        if (stap == QLatin1String("n"))
            s.Klik(nergens);
        else if (stap == QLatin1String("r"))
            QTest::mouseClick(s.Raam(), Qt::RightButton, {}, nergens);
        else if (stap == QLatin1String("w")) {
            QWheelEvent wiel(s.Bovenste()->mapFromGlobal(QCursor::pos()), QCursor::pos(), {}, {0, 120},
                             Qt::NoButton, Qt::AltModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(s.o.Bediening(QStringLiteral("Stippenlaag")), &wiel);
        } else if (stap == QLatin1String("k")) {
            s.Toets(Qt::Key_Space);
            s.Toets(Qt::Key_Return);
        } else if (stap == QLatin1String("t")) {
            s.nu += StippenDuur;
            QTRY_VERIFY(!s.StippenZichtbaar());
        } else if (stap.startsWith(QLatin1Char('v'))) {
            QTest::touchEvent(s.Raam(), s.aanraakscherm).press(0, stip);
            QTest::touchEvent(s.Raam(), s.aanraakscherm).release(0, stip);
        } else
            s.Klik(stip);
    }
    QCOMPARE(s.o.trainer.scherm().afsluiten, eindigt);
    QCOMPARE(s.StippenZichtbaar(), stippen);
    QVERIFY(!s.PaneelOpen());
}

void TestKindslot::hulpmiddelDruktViaDeStippen_data()
{
    QTest::addColumn<QString>("bediening");
    QTest::addColumn<QString>("daarna");
    QTest::newRow("stop") << "BitBtn1"
                          << "modus 1, geluid 1, opties 0, help 0, contact 0, stop 1";
    QTest::newRow("opties kleuren") << "MenuKnopKleuren"
                                    << "modus 1, geluid 1, opties 1, help 0, contact 0, stop 0";
    QTest::newRow("contact") << "Image1"
                             << "modus 1, geluid 1, opties 0, help 0, contact 1, stop 0";
    QTest::newRow("luidspreker") << "MenuKnopGeluid"
                                 << "modus 1, geluid 0, opties 0, help 0, contact 0, stop 0";
    QTest::newRow("oefening 1") << "MenuKnopOefening1"
                                << "modus 3, geluid 1, opties 0, help 0, contact 0, stop 0";
}

void TestKindslot::hulpmiddelDruktViaDeStippen()
{
    // A screen reader's or a switch's press on an adult control: under the lock the dots, and
    // nothing acts until they are tapped; without the lock it acts as a click does.
    QFETCH(QString, bediening);
    QFETCH(QString, daarna);
    for (const bool slot : {true, false}) {
        Slot s(slot);
        QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
        const QString voor = Stand(s);
        QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(s.o.Bediening(bediening));
        QVERIFY(toegang && toegang->actionInterface());
        QCOMPARE(toegang->role(), QAccessible::Button);
        QVERIFY(!toegang->text(QAccessible::Name).isEmpty());
        toegang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (slot) {
            s.Wacht(s.nu + 500);
            QCOMPARE(Stand(s), voor);
            s.TikStippen();
        }
        QTRY_COMPARE(Stand(s), daarna);
    }
}

void TestKindslot::uitlegVoorDeVolwassene()
{
    // A small line in a corner of the locked screen tells the adult how to leave; it covers no
    // control and is gone without the lock.
    Slot s(true);
    QVERIFY(QTest::qWaitForWindowExposed(s.Bovenste()));
    auto* uitleg = s.o.Bediening<QLabel>(QStringLiteral("KindslotUitleg"));
    QVERIFY(uitleg->isVisible());
    QVERIFY(uitleg->text().contains(QStringLiteral("STOP 2 seconden")));
    const QRect plek(uitleg->mapTo(&s.o.venster, QPoint(0, 0)), uitleg->size());
    QVERIFY(s.o.venster.rect().contains(plek));
    for (QWidget* w : s.o.venster.findChildren<QWidget*>()) {
        if (w->isVisible() && w != uitleg
            && (qobject_cast<QAbstractButton*>(w) || dynamic_cast<Drukbaar*>(w)))
            QVERIFY2(!QRect(w->mapTo(&s.o.venster, QPoint(0, 0)), w->size()).intersects(plek),
                     qPrintable(w->objectName()));
    }
    s.o.venster.ZetKindslot(false);
    QVERIFY(!uitleg->isVisible());
}

QTEST_MAIN(TestKindslot)
#include "tst_kindslot.moc"
