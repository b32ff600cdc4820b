// The contact panel end to end: the trainer's "Verzenden" with the real libcurl sender against
// a real SMTP relay on 127.0.0.1: what the author and the parent receive, and what the user
// sees when the relay fails.
#include "curlpost.h"
#include "fakes.h"
#include "proefrelay.h"
#include "trainer.h"
#include "wachtendepost.h"

#include <QJsonArray>
#include <QTest>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;
using namespace tintavo;

namespace {

// The same text is expected for a silent relay, a refused connection and an unusable address: the
// user is not told which it was.
const std::string Fout = "Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)";

// toArray gives an empty array for a missing key or another type, so a report without the field
// fails the comparison instead of crashing.
QStringList Lijst(const QJsonValue& waarde)
{
    QStringList lijst;
    for (const QJsonValue& element : waarde.toArray())
        lijst << element.toString();
    return lijst;
}

// The order of the members matters: they are built from top to bottom, and post takes curlPost
// while trainer takes toeval, geluid, post and melding. Moving trainer up would hand it objects
// that do not exist yet.
struct ContactOpstelling {
    test::FakeGeluid geluid;
    test::FakeMelding melding;
    MersenneToeval toeval;
    CurlPost curlPost;
    WachtendePost post; // as the program sends: the event loop runs while it waits
    Trainer trainer;

    // The send is bounded at 1500 ms and the goodbye at 500 ms, which keeps the test with a silent
    // relay short.
    explicit ContactOpstelling(int poort)
        : curlPost("127.0.0.1", poort, 1500ms, 500ms), post(curlPost),
          trainer(toeval, geluid, post, melding, Auteur{"auteur@tintavo.example", "Jan Peeters"},
                  [] { return 7; })
    {
        // There is no window here to raise these events, so the handlers are called by hand before
        // a test uses the contact panel.
        trainer.FormCreate();
        trainer.FormActivate();
        trainer.Image1Click();
    }

    // The last line starts with a dot, which SMTP doubles on the wire and the relay must undo; the
    // quotes have to survive as well.
    const std::vector<std::string> bericht{
        "Uw Bericht:", "Onze zoon zegt nu \"oranje\" en \"paars\". Dank u!", ".tot ziens"};

    // Works as a user would: fill both fields, then click. The outcome can be checked straight
    // after it returns, because the click handler waits for the send.
    void Verzend(const std::string& adres)
    {
        trainer.ZetEmailAdres(adres);
        trainer.ZetEmailBericht(bericht);
        trainer.VerzendKnopClick();
    }

    // The author's message did not go out: the panel keeps what was typed, to send again.
    void PaneelHoudtHetBericht(const std::string& adres) const
    {
        // A failing QVERIFY or QCOMPARE returns from this helper alone. The failure is recorded,
        // but the calling test goes on with its next line.
        QVERIFY(trainer.scherm().emailPaneelZichtbaar);
        QCOMPARE(trainer.scherm().emailAdres, adres);
        QCOMPARE(trainer.scherm().emailBericht, bericht);
    }

    // After the author has the message the fields hold their opening texts again. "EMailAdres" is
    // one of them, and sent as it stands it is refused as an address.
    void PaneelIsTeruggezet() const
    {
        QVERIFY(!trainer.scherm().emailPaneelZichtbaar);
        QCOMPARE(trainer.scherm().emailAdres, std::string("EMailAdres"));
        QCOMPARE(trainer.scherm().emailBericht, (std::vector<std::string>{"Uw Bericht", " "}));
        QVERIFY(trainer.scherm().helpIngeschakeld);
    }
};

} // namespace

class TestContactRelay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reactieEnKopieKomenAan()
    {
        ProefRelay relay(QStringLiteral("normaal"));
        QVERIFY(relay.IsKlaar());
        ContactOpstelling o(relay.Poort());
        o.Verzend("ouder@voorbeeld.be");
        QVERIFY(o.melding.getoond.empty());
        // The relay's reports come in separately from the send, so the test waits for both
        // messages before it looks at them.
        QVERIFY(relay.WachtTot([&] { return relay.Berichten().size() == 2; }, 10'000));
        QCOMPARE(relay.Verbindingen(), 2);

        const QJsonObject reactie = relay.Berichten().at(0);
        // The parent's address is only in Reply-To. Sender and From stay the author's own address,
        // while a reply still goes to the parent.
        QCOMPARE(reactie.value("mail_from").toString(), QStringLiteral("auteur@tintavo.example"));
        QCOMPARE(Lijst(reactie.value("rcpt_tos")), QStringList{"auteur@tintavo.example"});
        const QJsonObject a1 = reactie.value("adressen").toObject();
        QCOMPARE(Lijst(a1.value("From")), QStringList{"auteur@tintavo.example"});
        QCOMPARE(Lijst(a1.value("Reply-To")), QStringList{"ouder@voorbeeld.be"});
        QCOMPARE(
            Lijst(reactie.value("regels")),
            (QStringList{"Uw Bericht:", "Onze zoon zegt nu \"oranje\" en \"paars\". Dank u!", ".tot ziens"}));

        const QJsonObject kopie = relay.Berichten().at(1);
        QCOMPARE(kopie.value("mail_from").toString(), QStringLiteral("auteur@tintavo.example"));
        QCOMPARE(Lijst(kopie.value("rcpt_tos")), QStringList{"ouder@voorbeeld.be"});
        const QStringList regels = Lijst(kopie.value("regels"));
        // The copy wraps the user's text: a fixed opening line, the message, and the author's name
        // as the last line.
        QCOMPARE(regels.first(),
                 QStringLiteral("U heeft volgend bericht verzonden vanuit het programma <Tintavo> :"));
        QCOMPARE(regels.last(), QStringLiteral("   Jan Peeters."));
        QVERIFY(regels.contains(QStringLiteral(".tot ziens")));
        o.PaneelIsTeruggezet();
    }

    // The author got the message; the parent's copy failed: the user hears just that.
    void relayVerbreektNaHetEersteBericht()
    {
        ProefRelay relay(QStringLiteral("verbreek-na-eerste"));
        QVERIFY(relay.IsKlaar());
        ContactOpstelling o(relay.Poort());
        o.Verzend("ouder@voorbeeld.be");
        // Exactly one message is shown, and it is not the general error: it tells the user that
        // only the copy failed.
        QCOMPARE(o.melding.getoond,
                 std::vector<std::string>{"Uw bericht is verzonden, maar de kopie naar ouder@voorbeeld.be "
                                          "kon niet worden afgeleverd."});
        relay.LeesBij();
        QCOMPARE(relay.Berichten().size(), 1);
        QCOMPARE(Lijst(relay.Berichten().at(0).value("rcpt_tos")), QStringList{"auteur@tintavo.example"});
        // The panel is cleared although the copy failed, since a second click would send the
        // author the same message twice.
        o.PaneelIsTeruggezet();
    }

    // A relay that accepts and stays silent: the send ends at its bound, and the event loop,
    // which paints the window, keeps running meanwhile.
    void stilleRelay()
    {
        ProefRelay relay(QStringLiteral("stil"));
        QVERIFY(relay.IsKlaar());
        ContactOpstelling o(relay.Poort());
        int tikken = 0;
        QTimer klok;
        connect(&klok, &QTimer::timeout, this, [&tikken] { ++tikken; });
        klok.start(20);
        o.Verzend("ouder@voorbeeld.be");
        QCOMPARE(o.melding.getoond, std::vector<std::string>{Fout});
        // A tick every 20 ms could give about 75 in the 1500 ms bound. Asking for 10 leaves room
        // for a slow machine, while a send that blocked the event loop would give none.
        QVERIFY2(tikken >= 10, qPrintable(QString::number(tikken)));
        o.PaneelHoudtHetBericht("ouder@voorbeeld.be");
    }

    void geweigerdeVerbinding()
    {
        ProefRelay relay(QStringLiteral("weiger-verbinding"));
        QVERIFY(relay.IsKlaar());
        ContactOpstelling o(relay.Poort());
        o.Verzend("ouder@voorbeeld.be");
        QCOMPARE(o.melding.getoond, std::vector<std::string>{Fout});
        o.PaneelHoudtHetBericht("ouder@voorbeeld.be");
    }

    void injectieBereiktDeRelayNiet_data()
    {
        QTest::addColumn<QString>("adres");
        // The first two rows carry a line break that would start a new SMTP command or header. The
        // other three have none, and are refused because they are not one bare address.
        QTest::newRow("second RCPT") << "ouder@voorbeeld.be\r\nRCPT TO:<x@kwaad.example>";
        QTest::newRow("Bcc header") << "ouder@voorbeeld.be\nBcc: x@kwaad.example";
        QTest::newRow("list") << "ouder@voorbeeld.be, x@kwaad.example";
        QTest::newRow("display name") << "Ouder <ouder@voorbeeld.be>";
        QTest::newRow("untouched field") << "EMailAdres";
    }
    void injectieBereiktDeRelayNiet()
    {
        QFETCH(QString, adres);
        ProefRelay relay(QStringLiteral("normaal"));
        QVERIFY(relay.IsKlaar());
        ContactOpstelling o(relay.Poort());
        o.Verzend(adres.toStdString());
        QCOMPARE(o.melding.getoond, std::vector<std::string>{Fout});
        relay.LeesBij();
        // No connection at all, not even for the message to the author: the typed address would be
        // its Reply-To, so it is refused before anything is sent.
        QCOMPARE(relay.Verbindingen(), 0);
        QVERIFY(relay.Berichten().isEmpty());
        o.PaneelHoudtHetBericht(adres.toStdString());
    }
};

// The core application gives the event loop that the timer in stilleRelay needs, without a
// display.
QTEST_GUILESS_MAIN(TestContactRelay)
#include "tst_contact_relay.moc"
