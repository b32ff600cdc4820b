// The typed contact address: one plain address or nothing, so that no text typed into the
// contact panel can add a recipient or a header to the mail.
#include "emailadres.h"

#include <QTest>

#include <string>

// Feeds typed texts to the address check and compares both the verdict and the address that comes
// out. The data function fills a table with rows of typed text, verdict and expected address, and
// Qt Test runs the checking function once for each row. Valid rows also fix what is trimmed;
// invalid rows carry an empty address that is not compared.
class TestEmailAdres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void geldigAlleenAlsEenKaalAdres_data();
    void geldigAlleenAlsEenKaalAdres();
};

void TestEmailAdres::geldigAlleenAlsEenKaalAdres_data()
{
    QTest::addColumn<QByteArray>("getypt");
    QTest::addColumn<bool>("geldig");
    QTest::addColumn<QByteArray>("adres"); // what is used when valid

    // The typed text and the expected address are separate arguments because they differ when
    // spaces or tabs surround the address.
    const auto goed = [](const char* rij, const QByteArray& getypt, const QByteArray& adres) {
        QTest::newRow(rij) << getypt << true << adres;
    };
    const auto fout = [](const char* rij, const QByteArray& getypt) {
        QTest::newRow(rij) << getypt << false << QByteArray();
    };

    goed("gewoon adres", "ouder@voorbeeld.be", "ouder@voorbeeld.be");
    goed("punten en plus in het lokale deel", "jan.de.vries+kleuren@mail.voorbeeld.nl",
         "jan.de.vries+kleuren@mail.voorbeeld.nl");
    goed("apostrof en koppelteken", "o'neil-x@sub-domein.voorbeeld.be", "o'neil-x@sub-domein.voorbeeld.be");
    goed("hoofdletters en cijfers", "Ouder2@Voorbeeld123.BE", "Ouder2@Voorbeeld123.BE");
    goed("domein van een enkel label", "auteur@localhost", "auteur@localhost");
    goed("spaties eromheen", "   ouder@voorbeeld.be  ", "ouder@voorbeeld.be");
    goed("tabs eromheen", "\touder@voorbeeld.be\t ", "ouder@voorbeeld.be");
    // Limits are tested in pairs: 64 characters before the @ pass here and 65 fail below, just as
    // a label of 63 passes and one of 64 fails.
    goed("lokaal deel van 64 tekens", QByteArray(64, 'a') + "@b.be", QByteArray(64, 'a') + "@b.be");
    goed("label van 63 tekens", "a@" + QByteArray(63, 'b') + ".be", "a@" + QByteArray(63, 'b') + ".be");
    {
        // 64 + 1 + 189 = 254 characters: the longest address a relay must take.
        const QByteArray lang = QByteArray(64, 'a') + "@" + QByteArray(60, 'b') + "." + QByteArray(60, 'c')
                                + "." + QByteArray(60, 'd') + "." + QByteArray(6, 'e');
        goed("adres van 254 tekens", lang, lang);
        // The extra letter makes the last label 7 characters, far below the limit of 63, so the
        // total length alone can reject this row.
        fout("adres van 255 tekens", lang + "e");
    }

    fout("leeg", "");
    fout("alleen spaties", "   \t ");
    // The text the address field holds before anyone types must not pass as an address.
    fout("ongewijzigde voorbeeldtekst", "EMailAdres");
    fout("geen apenstaartje", "ouder.voorbeeld.be");
    fout("twee apenstaartjes", "ouder@thuis@voorbeeld.be");
    fout("leeg lokaal deel", "@voorbeeld.be");
    fout("leeg domein", "ouder@");
    fout("punt vooraan", ".ouder@voorbeeld.be");
    fout("punt voor het apenstaartje", "ouder.@voorbeeld.be");
    fout("twee punten na elkaar", "ou..der@voorbeeld.be");
    fout("domein begint met punt", "ouder@.voorbeeld.be");
    fout("domein eindigt op punt", "ouder@voorbeeld.be.");
    fout("leeg domeinlabel", "ouder@voorbeeld..be");
    fout("label begint met koppelteken", "ouder@-voorbeeld.be");
    fout("label eindigt op koppelteken", "ouder@voorbeeld-.be");
    fout("liggend streepje in het domein", "ouder@voor_beeld.be");
    fout("label van 64 tekens", "a@" + QByteArray(64, 'b') + ".be");
    fout("lokaal deel van 65 tekens", QByteArray(65, 'a') + "@b.be");
    fout("adresliteraal", "ouder@[127.0.0.1]");
    fout("letter met accent", "rené@voorbeeld.be");

    // Attempts to add a recipient or a header.
    fout("CRLF met een tweede RCPT", "a@b.be\r\nRCPT TO:<x@y.be>");
    fout("LF met een Bcc-kop", "a@b.be\nBcc: x@y.be");
    fout("CR alleen", "a@b.be\rBcc: x@y.be");
    // Spaces and tabs at the ends are trimmed, but a line end there makes the whole text invalid.
    fout("LF op het eind", "a@b.be\n");
    fout("CR op het eind", "a@b.be\r");
    fout("lijst met komma", "a@b.be, c@d.be");
    fout("lijst met puntkomma", "a@b.be;c@d.be");
    fout("twee adressen met spatie", "a@b.be x@y.be");
    fout("tab binnenin", "a@b.be\tx@y.be");
    fout("punthaken", "<a@b.be>");
    fout("naam met punthaken", "Naam <a@b.be>");
    fout("naam tussen haakjes", "a@b.be (Naam)");
    fout("aanhalingstekens", "\"a b\"@voorbeeld.be");
    fout("dubbele punt van een groep", "groep:a@b.be;");
    fout("NUL-teken", QByteArray("a@b.be\0x@y.be", 13));
    fout("escape-teken", "a\x1b@b.be");
    fout("DEL-teken", "a@b.be\x7f");
}

void TestEmailAdres::geldigAlleenAlsEenKaalAdres()
{
    QFETCH(QByteArray, getypt);
    QFETCH(bool, geldig);
    QFETCH(QByteArray, adres);

    // The view takes its size from the byte array, so an embedded NUL reaches the check instead of
    // ending the text early.
    const auto uitkomst = tintavo::GeldigEmailAdres(std::string_view(getypt.constData(), getypt.size()));
    // A mismatch returns from the function here, so the dereference below happens only when there
    // is a value.
    QCOMPARE(uitkomst.has_value(), geldig);
    if (geldig)
        QCOMPARE(QByteArray::fromStdString(*uitkomst), adres);
}

QTEST_APPLESS_MAIN(TestEmailAdres)
#include "tst_emailadres.moc"
