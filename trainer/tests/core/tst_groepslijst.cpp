// "Groep inlezen": what a file of names adds to the children there are, as a table of files.
#include "groepslijst.h"
#include "tekens.h"

#include <QTest>

using namespace tintavo;

// Feeds whole files, held as bytes, to LeesGroepslijst together with the children already in the
// group, and checks which names come out as new, as already present and as refused. Most cases are
// rows of one table that run through one test body. Small helpers turn the rows' short notation
// into the reader's vectors and back, and build files of any number of lines. A separate test
// checks the two counts given with a list that is too big.
Q_DECLARE_METATYPE(tintavo::Groepslijst::Fout)

namespace {

// SkipEmptyParts makes "" an empty group. Without it the split would give one child with an empty
// name.
std::vector<std::string> Namen(const QString& lijst)
{
    std::vector<std::string> namen;
    for (const QString& naam : lijst.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        namen.push_back(naam.toStdString());
    return namen;
}

// Every code point as it is: QString's own readings of UTF-8 and UTF-32 drop a byte order mark
// at the start, which must show here.
QStringList Lijst(const std::vector<std::string>& namen)
{
    QStringList lijst;
    for (const std::string& naam : namen) {
        QString tekst;
        // A code point below 0x10000 fits one UTF-16 unit, so a byte order mark (U+FEFF) takes the
        // first branch and stays in the text. Higher ones need a surrogate pair, which fromUcs4
        // makes.
        for (const char32_t t : Tekens(naam))
            tekst += t < 0x10000 ? QString(QChar(static_cast<char16_t>(t))) : QString::fromUcs4(&t, 1);
        lijst << tekst;
    }
    return lijst;
}

// Regels(3) gives "Kind 1\nKind 2\nKind 3\n": numbering starts at 1 and the last line is closed
// too.
QByteArray Regels(int aantal, const char* einde = "\n")
{
    QByteArray tekst;
    for (int i = 1; i <= aantal; ++i)
        tekst += "Kind " + QByteArray::number(i) + einde;
    return tekst;
}

} // namespace

class GroepslijstTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // kinderen: the children there are, "|" between them.  geweigerd: "line:length" of each
    // refused line.
    void leestEenLijstVanNamen_data()
    {
        // Rows stream their values in this column order and with these types, and QFETCH reads
        // them back by the same name and type. A change here has to be made in each row and in the
        // test body.
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QString>("kinderen");
        QTest::addColumn<Groepslijst::Fout>("fout");
        QTest::addColumn<QStringList>("nieuw");
        QTest::addColumn<QStringList>("aanwezig");
        QTest::addColumn<QStringList>("geweigerd");
        using F = Groepslijst::Fout;
        // One character over the longest name accepted, which is 30.
        const QByteArray lang(31, 'a');
        // The inner double space of "Daan  van Dam" also shrinks to one, and a line with just a
        // tab counts as blank.
        QTest::newRow("plain, one a line, trimmed, blank lines passed over")
            << QByteArray("Noor\n\n  Daan  van Dam \n\t\nSem") << "Kind" << F::Geen
            << QStringList{"Noor", "Daan van Dam", "Sem"} << QStringList{} << QStringList{};
        QTest::newRow("plain with a byte order mark and Windows line ends")
            << QByteArray("\xEF\xBB\xBFNoor\r\nDaan\r\n") << "Kind" << F::Geen << QStringList{"Noor", "Daan"}
            << QStringList{} << QStringList{};
        // The second line writes ë as e plus a combining mark (U+0308). It must count as the first
        // name again, so two names are left of three lines.
        QTest::newRow("names of any script, an accent typed either way is one name")
            << QByteArray("Zoë\nZoe\xCC\x88\n\xD9\x84\xD9\x8A\xD9\x84\xD9\x89\n") << "" << F::Geen
            << QStringList{QStringLiteral("Zoë"), QStringLiteral("ليلى")} << QStringList{} << QStringList{};
        QTest::newRow("a name twice in the file counts once, capitals or not")
            << QByteArray("Noor\nNOOR\nnoor\n") << "" << F::Geen << QStringList{"Noor"} << QStringList{}
            << QStringList{};
        // The name is reported in the group's spelling, "Noor", not in the file's, "noor".
        QTest::newRow("names already there are left as they are")
            << QByteArray("noor\nDaan\n") << "Noor|Kind" << F::Geen << QStringList{"Daan"}
            << QStringList{"Noor"} << QStringList{};
        QTest::newRow("CSV: the column naam in any place, any capitals")
            << QByteArray("groep,NAAM,leeftijd\nbijen,Noor,3\nbijen,Daan,4\n") << "" << F::Geen
            << QStringList{"Noor", "Daan"} << QStringList{} << QStringList{};
        QTest::newRow("CSV: quoted fields with the separator and doubled quotes in them")
            << QByteArray(
                   "naam,opmerking\n\"Noor, de kleine\",\"zegt \"\"rood\"\"\"\n\"Sem \"\"Semmie\"\"\",\n")
            << "" << F::Geen << QStringList{"Noor, de kleine", "Sem \"Semmie\""} << QStringList{}
            << QStringList{};
        // "Voornaam" contains "naam" but is another column, so x, y and z must not turn up as
        // names. The row "y;" has an empty name and is passed over without a refusal.
        QTest::newRow("CSV with semicolons, as a Dutch spreadsheet writes it")
            << QByteArray("\xEF\xBB\xBF"
                          "Voornaam;Naam\r\nx;Noor\r\ny;\r\nz;Daan\r\n")
            << "" << F::Geen << QStringList{"Noor", "Daan"} << QStringList{} << QStringList{};
        QTest::newRow("CSV: a quoted field across lines is one name; lines numbered as in the file")
            << QByteArray("naam\n\"Noor\nvan Dam\"\n" + lang + "\n") << "" << F::Geen
            << QStringList{"Noor van Dam"} << QStringList{} << QStringList{"4:31"};
        QTest::newRow("mixed: new, present, twice, blank and too long")
            << QByteArray("Noor\n" + lang + "\n\nDaan\nkind\n" + lang + "b\nDaan\n") << "Kind" << F::Geen
            << QStringList{"Noor", "Daan"} << QStringList{"Kind"} << QStringList{"2:31", "6:32"};
        QTest::newRow("too long counts characters as a person does")
            << (QStringLiteral("Zoë").repeated(10) + QStringLiteral("\n") + QStringLiteral("Zoë").repeated(10)
                + QStringLiteral("x"))
                   .toUtf8()
            << "" << F::Geen << QStringList{QStringLiteral("Zoë").repeated(10)} << QStringList{}
            << QStringList{"2:31"};
        QTest::newRow("not UTF-8: Latin-1") << QByteArray("No\xEBl\n") << "" << F::GeenTekst << QStringList{}
                                            << QStringList{} << QStringList{};
        // The length is given because the text holds NUL bytes, at the first of which QByteArray
        // would otherwise stop.
        QTest::newRow("not UTF-8: UTF-16") << QByteArray("\xFF\xFEN\0o\0", 6) << "" << F::GeenTekst
                                           << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("not text: a picture")
            << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << "" << F::GeenTekst << QStringList{}
            << QStringList{} << QStringList{};
        QTest::newRow("not UTF-8: an overlong form") << QByteArray("N\xC0\xAFoor\n") << "" << F::GeenTekst
                                                     << QStringList{} << QStringList{} << QStringList{};
        // 0xC3 opens a character of two bytes and the file ends before the second.
        QTest::newRow("not UTF-8: cut in the middle of a character")
            << QByteArray("Zo\xC3") << "" << F::GeenTekst << QStringList{} << QStringList{} << QStringList{};
        // 9980 + 20 = 10,000 lines. Getting TeVeelKinderen rather than TeVeelRegels shows that the
        // limit on lines was passed and the names were counted.
        QTest::newRow("10,000 lines are read")
            << Regels(9980) + QByteArray(20, '\n') << "" << F::TeVeelKinderen << QStringList{}
            << QStringList{} << QStringList{};
        QTest::newRow("10,001 lines are too many")
            << Regels(10001) << "" << F::TeVeelRegels << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("10,001 lines without the last line end are too many")
            << Regels(10000, "\r\n") + "x"
            << "" << F::TeVeelRegels << QStringList{} << QStringList{} << QStringList{};
        // 29 new names and the one child there make exactly 30.
        QTest::newRow("30 children in all fit")
            << Regels(29) << "Kind" << F::Geen
            << Lijst({"Kind 1",  "Kind 2",  "Kind 3",  "Kind 4",  "Kind 5",  "Kind 6",  "Kind 7",  "Kind 8",
                      "Kind 9",  "Kind 10", "Kind 11", "Kind 12", "Kind 13", "Kind 14", "Kind 15", "Kind 16",
                      "Kind 17", "Kind 18", "Kind 19", "Kind 20", "Kind 21", "Kind 22", "Kind 23", "Kind 24",
                      "Kind 25", "Kind 26", "Kind 27", "Kind 28", "Kind 29"})
            << QStringList{} << QStringList{};
        QTest::newRow("31 do not, and nothing of the list is used")
            << Regels(30) << "Kind" << F::TeVeelKinderen << QStringList{} << QStringList{} << QStringList{};
        // "Kind 2" is in the file twice and in the group once, and is reported as present only
        // once.
        QTest::newRow("names already there do not take room")
            << Regels(3) + "Kind 2\n"
            << "Kind 2" << F::Geen << QStringList{"Kind 1", "Kind 3"} << QStringList{"Kind 2"}
            << QStringList{};
        QTest::newRow("an empty file adds nothing")
            << QByteArray() << "Kind" << F::Geen << QStringList{} << QStringList{} << QStringList{};
    }

    void leestEenLijstVanNamen()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(QString, kinderen);
        QFETCH(Groepslijst::Fout, fout);
        QFETCH(QStringList, nieuw);
        QFETCH(QStringList, aanwezig);
        QFETCH(QStringList, geweigerd);
        // The length comes from the array, not from a closing NUL, so the rows with NUL bytes
        // reach the reader whole.
        const Groepslijst lijst =
            LeesGroepslijst(std::string_view(bestand.constData(), bestand.size()), Namen(kinderen));
        // The error is compared first: QCOMPARE leaves the test at the first difference, so a
        // wrong error shows before the lists that follow from it.
        QCOMPARE(lijst.fout, fout);
        QCOMPARE(Lijst(lijst.nieuw), nieuw);
        QCOMPARE(Lijst(lijst.aanwezig), aanwezig);
        QStringList weg;
        for (const GeweigerdeRegel& r : lijst.geweigerd) {
            // Length is the only ground for refusal in this table. A line refused for another
            // reason fails here, before its number is looked at.
            QCOMPARE(r.keuring.bezwaar, Kindnaamkeuring::Bezwaar::TeLang);
            weg << QStringLiteral("%1:%2").arg(r.regel).arg(r.keuring.tekens);
        }
        QCOMPARE(weg, geweigerd);
    }

    // What the view says of a list refused whole: how many new names, and how many fit.
    void eenTeGroteGroepZegtHoeveelErBijKunnen()
    {
        // The file has 13 names, but "Noor" is there already, so 12 are new. The group has A to S,
        // 19 children, and Noor: 20 in all, which leaves 30 - 20 = 10 places.
        const QByteArray bestand = Regels(12) + "Noor\n";
        const Groepslijst lijst =
            LeesGroepslijst(std::string_view(bestand.constData(), bestand.size()),
                            Namen(QStringLiteral("A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|P|Q|R|S|Noor")));
        QCOMPARE(lijst.fout, Groepslijst::Fout::TeVeelKinderen);
        QCOMPARE(lijst.aantalNieuw, std::size_t(12));
        QCOMPARE(lijst.ruimte, std::size_t(10));
    }
};

QTEST_APPLESS_MAIN(GroepslijstTest)
#include "tst_groepslijst.moc"
