// The contact message as it goes to the relay, built without a relay: the subject header, the
// body's quoted-printable lines, the date, and the whole message of a fixed time and identifier.
#include "bericht.h"

#include <QTest>

#include <cstdlib>
#include <ctime>
#include <string>

using tintavo::Bericht;

namespace {

QString Tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// Qt Test runs these slots in declaration order and calls a slot with a _data partner once per
// row, so the names given to addColumn and QFETCH must match. What the slots share is the
// process-wide TZ, which datum and heelBericht change while they run.
class TestBericht : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onderwerpKop_data();
    void onderwerpKop();
    void quotedPrintableRegel_data();
    void quotedPrintableRegel();
    void datum_data();
    void datum();
    void heelBericht();
    void weigertWatEenKopZouSplitsen_data();
    void weigertWatEenKopZouSplitsen();
};

void TestBericht::onderwerpKop_data()
{
    QTest::addColumn<QByteArray>("onderwerp");
    QTest::addColumn<QByteArray>("kop");

    QTest::newRow("short ASCII stays as it is") << QByteArray("Reactie uit het programma <Tintavo>")
                                                << QByteArray("Subject: Reactie uit het programma <Tintavo>");
    // The header name counts towards the width: "Subject: " takes 9 characters and the text up to
    // "dertien" 68, together 77. With " veertien" the line would reach 86, so it folds there. The
    // space opens the next line, and removing the CRLF gives the subject back unchanged.
    QTest::newRow("long ASCII folds before the word that would pass 78")
        << QByteArray(
               "een twee drie vier vijf zes zeven acht negen tien elf twaalf dertien veertien vijftien")
        << QByteArray("Subject: een twee drie vier vijf zes zeven acht negen tien elf twaalf dertien\r\n"
                      " veertien vijftien");
    QTest::newRow("accented letters become one encoded word")
        << QByteArray("café") << QByteArray("Subject: =?UTF-8?B?Y2Fmw6k=?=");
    // Left as plain ASCII, this subject could be taken by a reader for an encoded word and decoded
    // into something else.
    QTest::newRow("text that reads as an encoded word is encoded itself")
        << QByteArray("=?x?=") << QByteArray("Subject: =?UTF-8?B?PT94Pz0=?=");
    // 38 ASCII bytes and then "é" (2 bytes): the first word stops before the letter, not in it.
    QTest::newRow("a word never ends inside a UTF-8 letter")
        << QByteArray(38, 'a') + "é"
        << QByteArray("Subject: =?UTF-8?B?") + QByteArray(38, 'a').toBase64() + "?=\r\n =?UTF-8?B?w6k=?=";
}

// Bytes are compared, not decoded text, so a wrong fold shows up. In the row of 38 letters and
// "é", 39 bytes would still fit the same 52 base64 characters as 38, so a split on byte count
// alone would cut the "é" in half.
void TestBericht::onderwerpKop()
{
    QFETCH(QByteArray, onderwerp);
    QFETCH(QByteArray, kop);
    QCOMPARE(QByteArray::fromStdString(tintavo::OnderwerpKop(onderwerp.toStdString())), kop);
}

void TestBericht::quotedPrintableRegel_data()
{
    QTest::addColumn<QByteArray>("regel");
    QTest::addColumn<QByteArray>("gecodeerd");

    QTest::newRow("plain text") << QByteArray("Vriendelijke groeten,")
                                << QByteArray("Vriendelijke groeten,\r\n");
    QTest::newRow("empty line") << QByteArray() << QByteArray("\r\n");
    QTest::newRow("UTF-8 bytes and '=' are encoded")
        << QByteArray("één = 1") << QByteArray("=C3=A9=C3=A9n =3D 1\r\n");
    // Only the last character of the line matters: the tab becomes =09, and the space before it is
    // then no longer at the end and stays literal.
    QTest::newRow("white space at the end is encoded, inside it is not")
        << QByteArray("a b \t") << QByteArray("a b =09\r\n");
    QTest::newRow("a single space") << QByteArray(" ") << QByteArray("=20\r\n");
    // Doubling a leading dot belongs to the SMTP transfer, which libcurl does. Doubling it here as
    // well would deliver two dots.
    QTest::newRow("a leading dot stays a dot") << QByteArray(".") << QByteArray(".\r\n");
    QTest::newRow("76 characters fit one line") << QByteArray(76, 'x') << QByteArray(76, 'x') + "\r\n";
    // The soft break's own '=' counts: 75 letters and '=' make 76, and the remaining two letters
    // go to the next line.
    QTest::newRow("77 get a soft break, the '=' within 76")
        << QByteArray(77, 'x') << QByteArray(75, 'x') + "=\r\nxx\r\n";
    // After 74 letters, "=C3" would end at column 77, so the break comes before the whole letter
    // and the first line is 75 wide.
    QTest::newRow("an encoded byte is never split by a soft break")
        << QByteArray(74, 'x') + "é" << QByteArray(74, 'x') + "=\r\n=C3=A9\r\n";
}

void TestBericht::quotedPrintableRegel()
{
    QFETCH(QByteArray, regel);
    QFETCH(QByteArray, gecodeerd);
    QCOMPARE(QByteArray::fromStdString(tintavo::QuotedPrintableRegel(regel.toStdString())), gecodeerd);
}

void TestBericht::datum_data()
{
    QTest::addColumn<QByteArray>("tijdzone"); // POSIX TZ, so no zone database is needed
    QTest::addColumn<QString>("datum");

    // 2026-12-15 10:04:05 UTC
    QTest::newRow("UTC") << QByteArray("UTC0") << "Tue, 15 Dec 2026 10:04:05 +0000";
    // A POSIX TZ counts hours west of Greenwich as positive, so "CET-1" is one hour east and
    // prints as +0100.
    QTest::newRow("east of Greenwich") << QByteArray("CET-1") << "Tue, 15 Dec 2026 11:04:05 +0100";
    // 10:04:05 less 10:30 is 23:34:05 on the day before, so the weekday and the day of the month
    // have to change too.
    QTest::newRow("west, across midnight") << QByteArray("XST+10:30") << "Mon, 14 Dec 2026 23:34:05 -1030";
}

void TestBericht::datum()
{
    QFETCH(QByteArray, tijdzone);
    QFETCH(QString, datum);
    const QByteArray oud = qgetenv("TZ");
    qputenv("TZ", tijdzone);
    // tzset makes the C library read TZ again. The second switch comes before QCOMPARE, which
    // returns at once on failure and would leave this row's zone to the later slots.
    tzset();
    const QString gemaakt = Tekst(tintavo::Datum(1'797'329'045));
    qputenv("TZ", oud);
    tzset();
    QCOMPARE(gemaakt, datum);
}

void TestBericht::heelBericht()
{
    const QByteArray oud = qgetenv("TZ");
    qputenv("TZ", "UTC0");
    tzset();
    // The fields go in as sender, recipient, Reply-To, subject and body lines. The first three are
    // all plain strings, so a swap would compile. The element "twee\nregels" holds its own line
    // end and must come out as two lines.
    const Bericht bericht{"auteur@tintavo.example",
                          "ouder@voorbeeld.be",
                          "auteur@tintavo.example",
                          "Automatisch antwoord",
                          {"Dag,", "twee\nregels", "café"}};
    const std::string id = tintavo::BerichtId(bericht.van, 1'797'329'045, 0x0123456789abcdefULL);
    const auto tekst = tintavo::StelBerichtOp(bericht, 1'797'329'045, id);
    qputenv("TZ", oud);
    tzset();

    // Must precede the dereference below: StelBerichtOp hands back an empty result when it refuses
    // a message.
    QVERIFY(tekst);
    QCOMPARE(QByteArray::fromStdString(*tekst),
             QByteArray("Date: Tue, 15 Dec 2026 10:04:05 +0000\r\n"
                        "From: auteur@tintavo.example\r\n"
                        "To: ouder@voorbeeld.be\r\n"
                        "Reply-To: auteur@tintavo.example\r\n"
                        "Subject: Automatisch antwoord\r\n"
                        "Message-ID: <0123456789abcdef.1797329045@tintavo.example>\r\n"
                        "MIME-Version: 1.0\r\n"
                        "Content-Type: text/plain; charset=UTF-8\r\n"
                        "Content-Transfer-Encoding: quoted-printable\r\n"
                        "\r\n"
                        "Dag,\r\n"
                        "twee\r\n"
                        "regels\r\n"
                        "caf=C3=A9\r\n"));
}

void TestBericht::weigertWatEenKopZouSplitsen_data()
{
    QTest::addColumn<QByteArray>("van");
    QTest::addColumn<QByteArray>("naar");
    QTest::addColumn<QByteArray>("antwoordAan");
    QTest::addColumn<QByteArray>("onderwerp");

    // A valid address for the fields a row does not test, so that a refusal can only come from the
    // one bad field.
    const QByteArray a = "auteur@tintavo.example";
    QTest::newRow("a second recipient after CRLF")
        << a << QByteArray("a@b.be\r\nRCPT TO:<c@d.be>") << a << QByteArray("x");
    QTest::newRow("two addresses") << a << QByteArray("a@b.be, c@d.be") << a << QByteArray("x");
    QTest::newRow("a name around the address")
        << QByteArray("Auteur <auteur@tintavo.example>") << a << a << QByteArray("x");
    QTest::newRow("a line feed in Reply-To") << a << a << QByteArray("a@b.be\n") << QByteArray("x");
    QTest::newRow("a line break in the subject") << a << a << a << QByteArray("x\r\nBcc: c@d.be");
    QTest::newRow("DEL in the subject") << a << a << a << QByteArray("x\x7f");
}

void TestBericht::weigertWatEenKopZouSplitsen()
{
    QFETCH(QByteArray, van);
    QFETCH(QByteArray, naar);
    QFETCH(QByteArray, antwoordAan);
    QFETCH(QByteArray, onderwerp);
    const Bericht bericht{
        van.toStdString(), naar.toStdString(), antwoordAan.toStdString(), onderwerp.toStdString(), {"a"}};
    // The time and the identifier are harmless constants. The header fields are checked while the
    // message is composed, before a connection comes into it.
    QVERIFY(!tintavo::StelBerichtOp(bericht, 0, "<x@y>"));
}

QTEST_APPLESS_MAIN(TestBericht)
#include "tst_bericht.moc"
