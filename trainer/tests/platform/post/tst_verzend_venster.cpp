// The real window while a contact message goes out through the real sender to a relay that
// stalls: the wait cursor shows, and clicks and keys made meanwhile are dropped, so that none
// of them reaches a control once the send is over (the contact panel may have closed by then,
// and a second click on "Verzenden" would land on a colour tile).
#include "curlpost.h"
#include "fakes.h"
#include "form1.h"
#include "proefrelay.h"
#include "trainer.h"
#include "wachtendepost.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;
using namespace tintavo;

namespace {

void KlikErop(QWidget* w)
{
    const QPointF binnen = QRectF(w->rect()).center();
    const QPointF scherm = w->mapToGlobal(binnen);
    for (QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            w, new QMouseEvent(soort, binnen, scherm, Qt::LeftButton,
                               soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier));
}

void Toets(QWidget* w, Qt::Key toets, const QString& tekst = {})
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, toets, Qt::NoModifier, tekst));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, toets, Qt::NoModifier, tekst));
}

} // namespace

class TestVerzendVenster : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void invoerTijdensHetVerzendenKomtNergensAan();
};

void TestVerzendVenster::invoerTijdensHetVerzendenKomtNergensAan()
{
    ProefRelay relay(QStringLiteral("stil-bij-mail"));
    QVERIFY(relay.IsKlaar());
    test::FakeGeluid geluid;
    test::FakeMelding melding;
    MersenneToeval toeval;
    CurlPost curlPost("127.0.0.1", relay.Poort(), 2s, 500ms);
    WachtendePost post(curlPost);
    Trainer trainer(toeval, geluid, post, melding, Auteur{"auteur@tintavo.example", "Tintavo-team"},
                    [] { return std::uint64_t{20240501}; });
    TForm1 venster(trainer);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));

    auto* image1 = venster.findChild<QWidget*>(QStringLiteral("Image1"));
    auto* titel2 = venster.findChild<QLabel*>(QStringLiteral("Titel2"));
    QVERIFY(image1 && titel2);
    QTest::mouseClick(image1, Qt::LeftButton);
    auto* adres = venster.findChild<QLineEdit*>(QStringLiteral("EMailAdres"));
    auto* verzend = venster.findChild<QPushButton*>(QStringLiteral("VerzendKnop"));
    QVERIFY(adres && verzend);
    QVERIFY(verzend->isVisible());
    adres->setFocus();
    adres->selectAll();
    QTest::keyClicks(adres, QStringLiteral("ouder@voorbeeld.be"));
    const QPoint onderVerzenden = verzend->mapTo(&venster, verzend->rect().center());

    // As soon as the send is under way (the relay has the connection), the impatient user clicks
    // "Verzenden" again (a timer that fires during the send: timers, and so painting, go on), clicks where it is, types into the address and presses Escape and Enter.
    std::optional<Qt::CursorShape> cursorTijdens;
    QTimer handen;
    handen.setInterval(10);
    connect(&handen, &QTimer::timeout, this, [&] {
        relay.LeesBij();
        if (relay.Verbindingen() == 0)
            return;
        handen.stop();
        if (QGuiApplication::overrideCursor() != nullptr)
            cursorTijdens = QGuiApplication::overrideCursor()->shape();
        KlikErop(verzend);
        Toets(adres, Qt::Key_X, QStringLiteral("x"));
        Toets(&venster, Qt::Key_Escape);
        Toets(verzend, Qt::Key_Return);
        QTest::mouseClick(venster.windowHandle(), Qt::LeftButton, Qt::NoModifier, onderVerzenden);
    });
    handen.start();
    QTest::mouseClick(verzend, Qt::LeftButton);
    handen.stop();

    // Whatever input is still queued is delivered now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // One send, one failure reported; nothing else happened.
    QCOMPARE(melding.getoond.size(), std::size_t{1});
    relay.LeesBij();
    QCOMPARE(relay.Verbindingen(), 1);
    QCOMPARE(geluid.gespeeld.size(), std::size_t{0});
    QVERIFY2(!titel2->isVisible() || titel2->text().isEmpty(), qPrintable(titel2->text()));
    QVERIFY2(!adres->text().contains(QLatin1Char('x')), qPrintable(adres->text()));

    // The wait cursor showed while the send ran, and only then.
    QCOMPARE(cursorTijdens, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);

    // Input after the send reaches the window again: a tile beside the panel names its colour.
    auto* tegel = venster.findChild<QWidget*>(QStringLiteral("Shape3"));
    QVERIFY(tegel && tegel->isVisible());
    QTest::mouseClick(venster.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      tegel->mapTo(&venster, tegel->rect().center()));
    QCOMPARE(geluid.gespeeld.size(), std::size_t{1});
    QVERIFY(titel2->isVisible() && !titel2->text().isEmpty());
}

QTEST_MAIN(TestVerzendVenster)
#include "tst_verzend_venster.moc"
