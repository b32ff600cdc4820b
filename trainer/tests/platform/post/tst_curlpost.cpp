// The contact mail against a real SMTP relay on 127.0.0.1: what arrives, how the machine
// greets, and that every kind of failure makes Verzend say false within its bound.
#include "curlpost.h"
#include "proefrelay.h"
#include "verbinding.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using tintavo::Bericht;
using tintavo::CurlPost;

// Lets QVariant carry a Bericht, which addColumn and QFETCH need. The macro has to stand outside
// any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(tintavo::Bericht)

namespace {

const std::string Auteur = "auteur@tintavo.example";
const std::string Ouder = "ouder@voorbeeld.be";

// Body lines that each could be lost or changed on the way.
const std::vector<std::string> Regels = {
    "Uw Bericht:",
    "Mijn dochter kent nu één kleur: café-bruin, en zegt \"ü\" bij groen.",
    ".begint met punt",
    ".",
    "",
    " ",
    "\tmet tab vooraan en spatie en tab aan het eind \t",
    "a=b en =?UTF-8?B?eA==?= blijven letterlijk staan",
    "Een lange regel met één café na het andere: café, café, café, café, café, café, café, "
    "café, café, café, café, café, café, café, café, en ook nog een ü op het eind ü",
    "Vriendelijke groeten,",
};

QStringList AlsLijst(const std::vector<std::string>& regels)
{
    QStringList lijst;
    for (const auto& regel : regels)
        lijst << QString::fromStdString(regel);
    return lijst;
}

// The overload for the relay's JSON. A key that is missing or not an array gives an empty list.
QStringList AlsLijst(const QJsonValue& waarde)
{
    QStringList lijst;
    for (const QJsonValue& element : waarde.toArray())
        lijst << element.toString();
    return lijst;
}

// The values of every header named `naam`, as the strict parser decoded them.
QStringList Koppen(const QJsonObject& bericht, const QString& naam)
{
    // The relay reports headers as an array of [name, value] pairs, so a header that occurs twice
    // gives two entries here and the tests can count them. Header names are compared without
    // regard to case, as in mail.
    QStringList waarden;
    for (const QJsonValue& kop : bericht.value(QStringLiteral("koppen")).toArray())
        if (kop.toArray().at(0).toString().compare(naam, Qt::CaseInsensitive) == 0)
            waarden << kop.toArray().at(1).toString();
    return waarden;
}

// One message sent by libcurl alone, greeting with `begroeting`: what a client that greets
// with a bare host name meets at the relay.
bool VerzendMetBegroeting(int poort, const std::string& begroeting)
{
    // libcurl takes the path of an smtp URL as the name to greet with, so ".../vm" makes it say
    // "EHLO vm".
    const std::string url = "smtp://127.0.0.1:" + std::to_string(poort) + "/" + begroeting;
    const std::string tekst = "Subject: x\r\n\r\nx\r\n";
    std::size_t positie = 0;
    curl_slist* ontvangers = curl_slist_append(nullptr, ("<" + Ouder + ">").c_str());
    CURL* h = curl_easy_init();
    // The plus turns the lambda into a plain function pointer. curl_easy_setopt takes variable
    // arguments and would not convert a closure itself, so the lambda captures nothing and gets
    // its state through CURLOPT_READDATA.
    const auto lees =
        +[](char* buffer, std::size_t grootte, std::size_t aantal, void* gebruiker) -> std::size_t {
        auto* stand = static_cast<std::pair<const std::string*, std::size_t*>*>(gebruiker);
        // Copies what is left or what fits, whichever is less. The text is 17 bytes: with a larger
        // buffer the first call gives 17 and moves the position to 17, and the next gives 0, which
        // tells libcurl that the message is complete.
        const std::size_t n = std::min(grootte * aantal, stand->first->size() - *stand->second);
        stand->first->copy(buffer, n, *stand->second);
        *stand->second += n;
        return n;
    };
    // Points at the locals above. That holds because curl_easy_perform does not return before the
    // transfer is over.
    std::pair<const std::string*, std::size_t*> stand{&tekst, &positie};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // The temporary string may go after this line, since libcurl copies string options. It does
    // not copy the recipient list, which therefore is freed only after the handle.
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, ("<" + Auteur + ">").c_str());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, ontvangers);
    // Without this libcurl would not send a mail but issue an SMTP command about the recipient.
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, lees);
    curl_easy_setopt(h, CURLOPT_READDATA, &stand);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 20L);
    const CURLcode code = curl_easy_perform(h);
    curl_easy_cleanup(h);
    curl_slist_free_all(ontvangers);
    return code == CURLE_OK;
}

// Both address families go into sockaddr_storage, so one test column can hold either. The bytes
// are copied in rather than written through a cast pointer, and the port stays 0.
sockaddr_storage Ipv4(const char* adres)
{
    sockaddr_storage opslag{};
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    inet_pton(AF_INET, adres, &v4.sin_addr);
    std::memcpy(&opslag, &v4, sizeof v4);
    return opslag;
}

sockaddr_storage Ipv6(const char* adres)
{
    sockaddr_storage opslag{};
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    inet_pton(AF_INET6, adres, &v6.sin6_addr);
    std::memcpy(&opslag, &v6, sizeof v6);
    return opslag;
}

} // namespace

// The same registration for the `lokaal` column of begroetNaam. It comes after the anonymous
// namespace because the macro must stand at global scope.
Q_DECLARE_METATYPE(sockaddr_storage)

class TestCurlPost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void berichtKomtOngeschondenAan_data();
    void berichtKomtOngeschondenAan();
    void elkeVerzendingIsEenEigenVerbindingEnEigenBericht();
    void koppenMetStuurtekensGaanNietDeDeurUit_data();
    void koppenMetStuurtekensGaanNietDeDeurUit();
    void weigeringOfVerbrokenVerbindingGeeftFalse_data();
    void weigeringOfVerbrokenVerbindingGeeftFalse();
    void verbrokenTweedeVerbindingGeeftFalse();
    void relayDieStoktEindigtOpDeTermijn_data();
    void relayDieStoktEindigtOpDeTermijn();
    void begroetNaam_data();
    void begroetNaam();
    void strengeRelayNeemtDeBegroetingAan();
};

void TestCurlPost::berichtKomtOngeschondenAan_data()
{
    QTest::addColumn<Bericht>("bericht");
    QTest::addColumn<QStringList>("verwachteRegels");

    QTest::newRow("contactbericht aan de auteur, antwoord naar de ouder")
        << Bericht{Auteur, Auteur, Ouder, "Reactie uit het programma <Tintavo>", Regels} << AlsLijst(Regels);
    // An empty third field means no Reply-To header at all, not an empty one.
    QTest::newRow("automatische kopie zonder Reply-To")
        << Bericht{Auteur, Ouder, "", "Automatisch antwoord", Regels} << AlsLijst(Regels);
    QTest::newRow("onderwerp met accenten, over meer regels gecodeerd")
        << Bericht{Auteur,
                   Ouder,
                   "",
                   "Één café voor ü: een onderwerp dat lang genoeg is om te vouwen, é",
                   {"x"}}
        << QStringList{"x"};
    QTest::newRow("lang ASCII-onderwerp")
        << Bericht{Auteur,
                   Ouder,
                   "",
                   "Een onderwerp van gewone letters dat zo lang is dat het over twee regels moet "
                   "worden gevouwen, en nog een stukje",
                   {"x"}}
        << QStringList{"x"};
    // Three kinds of line end in one element. CRLF counts as one, so the result is four lines,
    // without an empty one between "twee" and "drie".
    QTest::newRow("regel met eigen regeleinden wordt meer regels")
        << Bericht{Auteur, Ouder, "", "Automatisch antwoord", {"een\ntwee\r\ndrie\rvier"}}
        << QStringList{"een", "twee", "drie", "vier"};
    QTest::newRow("leeg bericht") << Bericht{Auteur, Ouder, "", "Automatisch antwoord", {}} << QStringList{};
}

// Sends one message and then checks it in layers: the envelope, the raw text, the decoded headers
// and last the body. Each row goes through the same checks, so a new row needs just the message
// and the lines expected back.
void TestCurlPost::berichtKomtOngeschondenAan()
{
    QFETCH(Bericht, bericht);
    QFETCH(QStringList, verwachteRegels);

    ProefRelay relay(QStringLiteral("normaal"));
    QVERIFY(relay.IsKlaar());
    CurlPost post("127.0.0.1", relay.Poort());
    QVERIFY2(post.Verzend(bericht), post.LaatsteFout().c_str());
    // Verzend returning true means the relay took the message, but its report reaches the test
    // separately and has to be waited for.
    QVERIFY(relay.WachtTot([&] { return !relay.Berichten().isEmpty(); }, 10'000));
    QCOMPARE(relay.Berichten().size(), 1);
    const QJsonObject ontvangen = relay.Berichten().first();

    // The envelope: exactly the one sender and the one recipient.
    QCOMPARE(ontvangen.value("mail_from").toString().toStdString(), bericht.van);
    QCOMPARE(AlsLijst(ontvangen.value("rcpt_tos")), QStringList{QString::fromStdString(bericht.naar)});

    // A strict reader finds nothing wrong, and the wire carried 7-bit text only.
    QCOMPARE(ontvangen.value("fout").toString(), QString());
    QCOMPARE(AlsLijst(ontvangen.value("gebreken")), QStringList());
    const QString ruw = ontvangen.value("ruw").toString();
    QVERIFY2(!ruw.contains(QLatin1String("\\x")), qPrintable(ruw));
    // The split removes the CRLF, so 78 is the width of the text itself. It covers folded headers
    // as well as body lines, which are kept within 76.
    for (const QString& regel : ruw.split(QStringLiteral("\r\n")))
        QVERIFY2(regel.size() <= 78, qPrintable(regel));

    const QJsonObject adressen = ontvangen.value("adressen").toObject();
    QCOMPARE(AlsLijst(adressen.value("From")), QStringList{QString::fromStdString(bericht.van)});
    QCOMPARE(AlsLijst(adressen.value("To")), QStringList{QString::fromStdString(bericht.naar)});
    if (bericht.antwoordAan.empty())
        QVERIFY(!adressen.contains("Reply-To"));
    else
        QCOMPARE(AlsLijst(adressen.value("Reply-To")),
                 QStringList{QString::fromStdString(bericht.antwoordAan)});
    // Exactly one of each: a doubled header would be as wrong as a missing one.
    for (const char* eenmaal :
         {"From", "To", "Subject", "Date", "Message-ID", "MIME-Version", "Content-Type"})
        QCOMPARE(Koppen(ontvangen, eenmaal).size(), 1);
    QVERIFY(Koppen(ontvangen, "Cc").isEmpty() && Koppen(ontvangen, "Bcc").isEmpty());

    // Compares the decoded value, so folding and encoded words must join up again without losing
    // or adding a space.
    QCOMPARE(Koppen(ontvangen, "Subject").first(), QString::fromStdString(bericht.onderwerp));
    QVERIFY(!ontvangen.value("datum").toString().isEmpty());
    const QDateTime datum = QDateTime::fromString(ontvangen.value("datum").toString(), Qt::ISODate);
    // secsTo compares moments in time, so the zone in which the message gives its date makes no
    // difference. Five minutes either way leaves room for a slow run.
    QVERIFY(qAbs(datum.secsTo(QDateTime::currentDateTimeUtc())) < 300);
    // One '@' between angle brackets, with no space or further bracket, and the sender's domain
    // after it.
    static const QRegularExpression berichtId(QStringLiteral("^<[^<>@\\s]+@tintavo\\.example>$"));
    QVERIFY2(berichtId.match(Koppen(ontvangen, "Message-ID").first()).hasMatch(),
             qPrintable(Koppen(ontvangen, "Message-ID").first()));
    QCOMPARE(Koppen(ontvangen, "MIME-Version").first(), QStringLiteral("1.0"));
    QCOMPARE(ontvangen.value("inhoudstype").toString(), QStringLiteral("text/plain"));
    QCOMPARE(ontvangen.value("tekenset").toString(), QStringLiteral("utf-8"));

    QCOMPARE(AlsLijst(ontvangen.value("regels")), verwachteRegels);
}

void TestCurlPost::elkeVerzendingIsEenEigenVerbindingEnEigenBericht()
{
    ProefRelay relay(QStringLiteral("normaal"));
    QVERIFY(relay.IsKlaar());
    CurlPost post("127.0.0.1", relay.Poort());
    QVERIFY2(post.Verzend({Auteur, Auteur, Ouder, "Reactie uit het programma <Tintavo>", {"a"}}),
             post.LaatsteFout().c_str());
    QVERIFY2(post.Verzend({Auteur, Ouder, "", "Automatisch antwoord", {"b"}}), post.LaatsteFout().c_str());
    QVERIFY(relay.WachtTot([&] { return relay.Berichten().size() == 2; }, 10'000));

    // Two sends on one CurlPost make two connections: the second message does not travel over the
    // first one's session.
    QCOMPARE(relay.Verbindingen(), 2);
    QCOMPARE(AlsLijst(relay.Berichten().at(0).value("rcpt_tos")),
             QStringList{QString::fromStdString(Auteur)});
    QCOMPARE(AlsLijst(relay.Berichten().at(1).value("rcpt_tos")), QStringList{QString::fromStdString(Ouder)});
    // Equal identifiers could make a mail program treat the copy as the message it already has.
    QVERIFY(Koppen(relay.Berichten().at(0), "Message-ID") != Koppen(relay.Berichten().at(1), "Message-ID"));
}

void TestCurlPost::koppenMetStuurtekensGaanNietDeDeurUit_data()
{
    QTest::addColumn<Bericht>("bericht");

    const std::string onderwerp = "Automatisch antwoord";
    QTest::newRow("tweede RCPT in de ontvanger")
        << Bericht{Auteur, "a@b.be\r\nRCPT TO:<x@y.be>", "", onderwerp, {"x"}};
    QTest::newRow("Bcc-kop in de ontvanger") << Bericht{Auteur, "a@b.be\nBcc: x@y.be", "", onderwerp, {"x"}};
    QTest::newRow("tweede regel in de afzender") << Bericht{Auteur + "\r\nX: y", Ouder, "", onderwerp, {"x"}};
    QTest::newRow("Bcc-kop in Reply-To")
        << Bericht{Auteur, Auteur, Ouder + "\r\nBcc: x@y.be", onderwerp, {"x"}};
    QTest::newRow("lijst als ontvanger") << Bericht{Auteur, "a@b.be, x@y.be", "", onderwerp, {"x"}};
    QTest::newRow("naam met punthaken als ontvanger")
        << Bericht{Auteur, "Naam <a@b.be>", "", onderwerp, {"x"}};
    // An empty recipient is refused, whereas the empty Reply-To in the same row is allowed.
    QTest::newRow("lege ontvanger") << Bericht{Auteur, "", "", onderwerp, {"x"}};
    QTest::newRow("Bcc-kop in het onderwerp")
        << Bericht{Auteur, Ouder, "", onderwerp + "\r\nBcc: x@y.be", {"x"}};
    QTest::newRow("LF in het onderwerp") << Bericht{Auteur, Ouder, "", onderwerp + "\nBcc: x@y.be", {"x"}};
    // The length 3 is needed: built from the literal alone, the string would end at the NUL and
    // hold a harmless "a".
    QTest::newRow("NUL in het onderwerp") << Bericht{Auteur, Ouder, "", std::string("a\0b", 3), {"x"}};
    QTest::newRow("DEL in het onderwerp") << Bericht{Auteur, Ouder, "", "a\x7f", {"x"}};
}

void TestCurlPost::koppenMetStuurtekensGaanNietDeDeurUit()
{
    QFETCH(Bericht, bericht);

    ProefRelay relay(QStringLiteral("normaal"));
    QVERIFY(relay.IsKlaar());
    CurlPost post("127.0.0.1", relay.Poort());
    // The same sender is used again below, which also shows that a refused message does not spoil
    // the next one.
    QVERIFY(!post.Verzend(bericht));
    QVERIFY(!post.LaatsteFout().empty());

    // The relay reports in order, so once the good message is in, anything the refused one
    // might have caused would be in as well.
    QVERIFY2(post.Verzend({Auteur, Ouder, "", "Automatisch antwoord", {"goed"}}), post.LaatsteFout().c_str());
    QVERIFY(relay.WachtTot([&] { return !relay.Berichten().isEmpty(); }, 10'000));
    // The single connection belongs to the good message, so the refused one never reached the
    // relay.
    QCOMPARE(relay.Verbindingen(), 1);
    QCOMPARE(relay.Berichten().size(), 1);
    QCOMPARE(AlsLijst(relay.Berichten().first().value("rcpt_tos")),
             QStringList{QString::fromStdString(Ouder)});
    QCOMPARE(AlsLijst(relay.Berichten().first().value("regels")), QStringList{"goed"});
}

void TestCurlPost::weigeringOfVerbrokenVerbindingGeeftFalse_data()
{
    QTest::addColumn<QString>("manier");
    QTest::addColumn<int>("verbindingen"); // connections the relay saw

    // Nobody listens, so the relay counts no connection. In the other rows it counts exactly one,
    // which also shows that a refusal is not tried again.
    QTest::newRow("niemand luistert") << "weiger-verbinding" << 0;
    QTest::newRow("5xx op MAIL FROM") << "weiger-mail" << 1;
    QTest::newRow("5xx op RCPT TO") << "weiger-rcpt" << 1;
    QTest::newRow("5xx op DATA") << "weiger-data" << 1;
    // Here the whole text has already gone out. The relay's answer after it decides, not the fact
    // that it was sent.
    QTest::newRow("5xx na de berichttekst") << "weiger-inhoud" << 1;
    QTest::newRow("verbinding weg na de berichttekst") << "verbreek-bij-data" << 1;
}

void TestCurlPost::weigeringOfVerbrokenVerbindingGeeftFalse()
{
    QFETCH(QString, manier);
    QFETCH(int, verbindingen);

    ProefRelay relay(manier);
    QVERIFY(relay.IsKlaar());
    CurlPost post("127.0.0.1", relay.Poort());
    QVERIFY(!post.Verzend({Auteur, Auteur, Ouder, "Reactie uit het programma <Tintavo>", Regels}));
    QVERIFY(!post.LaatsteFout().empty());
    // There is no message to wait for here, so the reports are read in before the counts are
    // checked.
    relay.LeesBij();
    QCOMPARE(relay.Verbindingen(), verbindingen);
    QVERIFY(relay.Berichten().isEmpty());
}

void TestCurlPost::verbrokenTweedeVerbindingGeeftFalse()
{
    ProefRelay relay(QStringLiteral("verbreek-na-eerste"));
    QVERIFY(relay.IsKlaar());
    CurlPost post("127.0.0.1", relay.Poort());
    QVERIFY2(post.Verzend({Auteur, Auteur, Ouder, "Reactie uit het programma <Tintavo>", {"a"}}),
             post.LaatsteFout().c_str());
    // The success of the first send must not colour the second, whose connection is dropped.
    QVERIFY(!post.Verzend({Auteur, Ouder, "", "Automatisch antwoord", {"b"}}));
    relay.LeesBij();
    QCOMPARE(relay.Verbindingen(), 2);
    QCOMPARE(relay.Berichten().size(), 1);
}

void TestCurlPost::relayDieStoktEindigtOpDeTermijn_data()
{
    QTest::addColumn<QString>("manier");
    QTest::addColumn<bool>("verzonden");

    // Until the relay has answered the message text with 250 the message has failed; after
    // that only the goodbye is left, and an unanswered goodbye fails nothing.
    QTest::newRow("stil vanaf de verbinding: geen begroeting") << "stil" << false;
    QTest::newRow("stil na de begroeting: geen antwoord op EHLO") << "stil-na-begroeting" << false;
    QTest::newRow("stil bij MAIL FROM") << "stil-bij-mail" << false;
    QTest::newRow("stil bij RCPT TO") << "stil-bij-rcpt" << false;
    QTest::newRow("stil bij DATA") << "stil-bij-data" << false;
    QTest::newRow("stil na de berichttekst") << "stil-na-inhoud" << false;
    QTest::newRow("stil bij QUIT, bericht al aangenomen") << "stil-bij-quit" << true;
}

void TestCurlPost::relayDieStoktEindigtOpDeTermijn()
{
    QFETCH(QString, manier);
    QFETCH(bool, verzonden);

    // The two outcomes cannot be confused. A failed send must take from 2700 to under 5000 ms, a
    // sent one under 2500 ms, so a goodbye that waited the full send bound of 3000 ms would fail
    // the test.
    constexpr int VerzendMs = 3000;
    constexpr int AfscheidMs = 500;
    constexpr int MargeMs = 2000; // a busy machine, a slow thread start
    ProefRelay relay(manier);
    QVERIFY(relay.IsKlaar());
    CurlPost post("127.0.0.1", relay.Poort(), std::chrono::milliseconds(VerzendMs),
                  std::chrono::milliseconds(AfscheidMs));

    QElapsedTimer duur;
    // Started after the relay is ready, so its start-up does not count towards the bound.
    duur.start();
    const bool gelukt = post.Verzend({Auteur, Auteur, Ouder, "Reactie uit het programma <Tintavo>", {"a"}});
    const qint64 ms = duur.elapsed();

    QVERIFY2(gelukt == verzonden, post.LaatsteFout().c_str());
    const QString gemeten = QString::number(ms) + " ms";
    if (verzonden) {
        // Sent, and the goodbye waited its own short bound only.
        QVERIFY2(ms < AfscheidMs + MargeMs, qPrintable(gemeten));
        QVERIFY(relay.WachtTot([&] { return relay.Berichten().size() == 1; }, 10'000));
    } else {
        // It waited for the relay, and gave up at the bound.
        QVERIFY2(ms >= VerzendMs * 9 / 10, qPrintable(gemeten));
        QVERIFY2(ms < VerzendMs + MargeMs, qPrintable(gemeten));
        relay.LeesBij();
        QVERIFY(relay.Berichten().isEmpty());
    }
    relay.LeesBij();
    // One connection whatever the outcome: neither a timeout nor an unanswered goodbye leads to a
    // second try.
    QCOMPARE(relay.Verbindingen(), 1);
}

void TestCurlPost::begroetNaam_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<sockaddr_storage>("lokaal");
    QTest::addColumn<QString>("begroeting");

    QTest::newRow("volledige naam van de machine")
        << "pc7.thuis.example" << Ipv4("192.0.2.7") << "pc7.thuis.example";
    QTest::newRow("korte naam: IPv4-literaal") << "vm" << Ipv4("127.0.0.1") << "[127.0.0.1]";
    QTest::newRow("korte naam: IPv6-literaal") << "vm" << Ipv6("2001:db8::7") << "[IPv6:2001:db8::7]";
    // The tag "IPv6:" is followed by "::1", which gives three colons in a row.
    QTest::newRow("korte naam over IPv6-loopback") << "vm" << Ipv6("::1") << "[IPv6:::1]";
    // An IPv4 address mapped into IPv6 is greeted with in its IPv4 form, without the IPv6 tag.
    QTest::newRow("IPv4 in IPv6 wordt IPv4") << "vm" << Ipv6("::ffff:192.0.2.7") << "[192.0.2.7]";
    QTest::newRow("localhost is geen volledige naam") << "localhost" << Ipv4("127.0.0.1") << "[127.0.0.1]";
    QTest::newRow("geen naam") << "" << Ipv4("192.0.2.7") << "[192.0.2.7]";
    QTest::newRow("liggend streepje in de naam")
        << "pc_7.thuis.example" << Ipv4("192.0.2.7") << "[192.0.2.7]";
    QTest::newRow("leeg label in de naam") << "pc..example" << Ipv4("192.0.2.7") << "[192.0.2.7]";
    // This has dots like a full name but is an address, so it may not pass as a name; the literal
    // comes from the connection instead.
    QTest::newRow("naam die een adres is") << "10.0.0.1" << Ipv4("192.0.2.7") << "[192.0.2.7]";
    QTest::newRow("spatie in de naam") << "pc 7.example" << Ipv4("192.0.2.7") << "[192.0.2.7]";
    sockaddr_storage onbekend{};
    // A family that is neither IPv4 nor IPv6 has no literal. With a short name as well nothing is
    // left to greet with, and the result is empty.
    onbekend.ss_family = AF_UNIX;
    QTest::newRow("geen IP-adres en geen naam") << "vm" << onbekend << "";
}

void TestCurlPost::begroetNaam()
{
    QFETCH(QString, machine);
    QFETCH(sockaddr_storage, lokaal);
    QFETCH(QString, begroeting);
    // The cast is the usual one for the socket interface: the family at the front says which kind
    // of address follows.
    QCOMPARE(QString::fromStdString(
                 tintavo::BegroetNaam(machine.toStdString(), *reinterpret_cast<const sockaddr*>(&lokaal))),
             begroeting);
}

// A relay that takes only a fully qualified name or an address literal as greeting: both
// contact mails arrive, from a machine whose own name may well be a bare "vm".
void TestCurlPost::strengeRelayNeemtDeBegroetingAan()
{
    ProefRelay relay(QStringLiteral("normaal+streng"));
    QVERIFY(relay.IsKlaar());

    // The relay is strict indeed: a bare name gets nothing delivered.
    QVERIFY(!VerzendMetBegroeting(relay.Poort(), "vm"));

    CurlPost post("127.0.0.1", relay.Poort());
    QVERIFY2(post.Verzend({Auteur, Auteur, Ouder, "Reactie uit het programma <Tintavo>", {"a"}}),
             post.LaatsteFout().c_str());
    QVERIFY2(post.Verzend({Auteur, Ouder, "", "Automatisch antwoord", {"b"}}), post.LaatsteFout().c_str());
    QVERIFY(relay.WachtTot([&] { return relay.Berichten().size() == 2; }, 10'000));

    // This machine's fully qualified name when it has one, else the literal of the loopback
    // address the connection came from.
    char naam[256] = {};
    // The array starts as zeros and one byte is held back, so the name is terminated even if it
    // had to be cut off.
    QVERIFY(gethostname(naam, sizeof naam - 1) == 0);
    // For "pc7.thuis.example" this is "pc7"; a name without a dot is taken whole.
    const QString eersteLabel = QString::fromLatin1(naam).section(QLatin1Char('.'), 0, 0);
    for (const QJsonObject& bericht : relay.Berichten()) {
        const QString begroeting = bericht.value("begroeting").toString();
        // Which of the two forms is right depends on the machine that runs the test, so both are
        // accepted. The full form has to begin with this machine's own first label, which rules
        // out a name taken from elsewhere.
        const bool literaal = begroeting == QLatin1String("[127.0.0.1]");
        const bool volledig = begroeting.contains(QLatin1Char('.'))
                              && begroeting.section(QLatin1Char('.'), 0, 0) == eersteLabel;
        QVERIFY2(literaal || volledig, qPrintable(begroeting));
    }
    // The order of arrival is the order of sending: the author's message first, the parent's copy
    // second.
    QCOMPARE(AlsLijst(relay.Berichten().at(0).value("rcpt_tos")),
             QStringList{QString::fromStdString(Auteur)});
    QCOMPARE(AlsLijst(relay.Berichten().at(1).value("rcpt_tos")), QStringList{QString::fromStdString(Ouder)});
}

QTEST_GUILESS_MAIN(TestCurlPost)
#include "tst_curlpost.moc"
