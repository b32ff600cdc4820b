// The contact mail sent where no Qt application exists: the send simply blocks until done.
#include "curlpost.h"
#include "proefrelay.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTest>

// Sends one mail through the curl sender to a local relay while no Qt application object exists,
// then shows that a relay refusing connections makes the send return false. The missing
// application is checked before relay and sender are built, because the rest proves nothing if one
// is already running.
class TestCurlPostZonderApp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void verzendtOokZonderApplicatie();
};

void TestCurlPostZonderApp::verzendtOokZonderApplicatie()
{
    QVERIFY(QCoreApplication::instance() == nullptr);
    ProefRelay relay(QStringLiteral("normaal"));
    QVERIFY(relay.IsKlaar());

    tintavo::CurlPost post("127.0.0.1", relay.Poort());
    QVERIFY2(
        post.Verzend({"auteur@tintavo.example", "ouder@voorbeeld.be", "", "Automatisch antwoord", {"één"}}),
        post.LaatsteFout().c_str());
    // The relay's record may lag behind the send, so this polls for up to 10 seconds; first()
    // below needs a non-empty list.
    QVERIFY(relay.WachtTot([&] { return !relay.Berichten().isEmpty(); }, 10'000));
    const QJsonObject ontvangen = relay.Berichten().first();
    QCOMPARE(ontvangen.value("rcpt_tos").toArray().first().toString(), QStringLiteral("ouder@voorbeeld.be"));
    QCOMPARE(ontvangen.value("regels").toArray().first().toString(), QStringLiteral("één"));

    ProefRelay dichteDeur(QStringLiteral("weiger-verbinding"));
    QVERIFY(dichteDeur.IsKlaar());
    tintavo::CurlPost dicht("127.0.0.1", dichteDeur.Poort());
    QVERIFY(
        !dicht.Verzend({"auteur@tintavo.example", "ouder@voorbeeld.be", "", "Automatisch antwoord", {"x"}}));
}

QTEST_APPLESS_MAIN(TestCurlPostZonderApp)
#include "tst_curlpost_zonderapp.moc"
