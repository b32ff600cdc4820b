// The rule for a child's name: white space as the adult's toolkit sees it, the longest name in
// characters as a person counts them, and no two children whose names differ only in capitals
// or in how an accent was typed, in any script.
#include "kinderen.h"
#include "tekens.h"

#include <QChar>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace tintavo;

// QTest keeps row values by metatype, so this enum must be declared before addColumn and QFETCH
// can carry it. The macro has to stand at global scope, outside the class and with the full name.
Q_DECLARE_METATYPE(tintavo::Kindnaamkeuring::Bezwaar)

class KinderenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // namen: the children there are, "|" between them; behalve: the child being renamed.
    // verwacht: the name as kept, empty when it is refused.
    void naam_data()
    {
        // Columns come before the first row, and each row streams its values in this order and
        // type. A plain literal becomes a QString on the way in, so it may fill a QString column.
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("namen");
        QTest::addColumn<QString>("behalve");
        QTest::addColumn<QString>("verwacht");
        const QString dertig(30, QLatin1Char('a'));
        QTest::newRow("trimmed, each run inside one space") << "  Noor \t van  Dam "
                                                            << ""
                                                            << ""
                                                            << "Noor van Dam";
        QTest::newRow("no-break and wide spaces are white space")
            << QStringLiteral("\u00A0Noor\u3000\u2003Daan\n") << ""
            << ""
            << "Noor Daan";
        QTest::newRow("a space that carries an accent is kept whole")
            << QStringLiteral(" \u0301Noor \u0308 ") << ""
            << "" << QStringLiteral(" \u0301Noor \u0308");
        // \r\n is a single character to someone counting graphemes, so a test for white space on
        // lone code points would miss the pair once the text is split into characters.
        QTest::newRow("a line end of two characters is white space") << QStringLiteral("Noor\r\nDaan") << ""
                                                                     << ""
                                                                     << "Noor Daan";
        QTest::newRow("blank is no name") << " \t "
                                          << ""
                                          << ""
                                          << "";
        QTest::newRow("empty is no name") << ""
                                          << ""
                                          << ""
                                          << "";
        // The limit itself is allowed: 30 passes here, and the next row adds one letter to fall on
        // the other side.
        QTest::newRow("30 characters fit") << dertig << ""
                                           << "" << dertig;
        QTest::newRow("31 do not") << dertig + QLatin1Char('a') << ""
                                   << ""
                                   << "";
        // 33 characters are typed, but the two spaces and the tab go first, which leaves 30.
        // Counting before trimming would refuse this name.
        QTest::newRow("white space around does not count") << "  " + dertig + "\t"
                                                           << ""
                                                           << "" << dertig;
        // The last letter is one code point but two bytes in UTF-8, so this name is 31 bytes long
        // and still 30 characters. The limit can't be taken from the size of the std::string.
        QTest::newRow("a letter with its accent counts one")
            << QString(29, QLatin1Char('a')) + QStringLiteral("ë") << ""
            << "" << QString(29, QLatin1Char('a')) + QStringLiteral("ë");
        // Characters as a person counts them: 29 letters and one more of each kind fit.
        const QString a29(29, QLatin1Char('a'));
        // The pairs must share one type for the braces to form a list; each literal decays to
        // const char* and so they do. Each name is 29 letters plus one character made of one or
        // more code points, 30 in total. The joined family, for example, is three emoji and two
        // joiners, five code points that count one.
        for (const auto& [rij, teken] : {
                 std::pair{"an accent typed as a combining mark counts one", QStringLiteral("e\u0308")},
                 std::pair{"a letter with two combining marks counts one", QStringLiteral("e\u0308\u0301")},
                 std::pair{"an emoji counts one", QStringLiteral("😀")},
                 std::pair{"an emoji with its skin tone counts one", QStringLiteral("👍🏽")},
                 std::pair{"a family of joined emoji counts one", QStringLiteral("👨‍👩‍👧")},
                 std::pair{"a flag counts one", QStringLiteral("🇳🇱")},
                 std::pair{"a keycap counts one", QStringLiteral("1️⃣")},
             })
            QTest::newRow(rij) << a29 + teken << ""
                               << "" << a29 + teken;
        // Flags are pairs of regional letters: four code points in a row here, read two by two. 28
        // + 2 = 30 fits, while counting code points would give 32 and refuse it.
        QTest::newRow("two flags count two") << QString(28, QLatin1Char('a')) + QStringLiteral("🇳🇱🇧🇪") << ""
                                             << "" << QString(28, QLatin1Char('a')) + QStringLiteral("🇳🇱🇧🇪");
        // 30 + 1 = 31, so the answer is empty. A name that is too long is refused whole and not
        // cut back to the 30 letters that would fit.
        QTest::newRow("an emoji past 30 is refused, never halved") << dertig + QStringLiteral("😀") << ""
                                                                   << ""
                                                                   << "";
        QTest::newRow("another name is free") << "Daan"
                                              << "Noor"
                                              << ""
                                              << "Daan";
        QTest::newRow("the same name in other capitals is taken") << "noor"
                                                                  << "Noor"
                                                                  << ""
                                                                  << "";
        QTest::newRow("capitals with accents") << "ZOË"
                                               << "Daan|zoë"
                                               << ""
                                               << "";
        // Capital Σ and final ς both fold to σ, so the names meet. Lowering the capitals would
        // give νίκοσ, which differs from νίκος in its last letter.
        QTest::newRow("Greek, final sigma") << "ΝΊΚΟΣ"
                                            << "νίκος"
                                            << ""
                                            << "";
        // The typed name has e and a combining mark, the child's name the single letter ë: four
        // code points against three. They are equal only once both are brought to the same
        // composed or decomposed form.
        QTest::newRow("an accent typed either way is the same child")
            << QStringLiteral("Zoe\u0308") << QStringLiteral("Zoë") << ""
            << "";
        QTest::newRow("capitals and an accent typed the other way")
            << QStringLiteral("zoë") << QStringLiteral("ZOE\u0308") << ""
            << "";
        QTest::newRow("Cyrillic") << "даша"
                                  << "ДАША"
                                  << ""
                                  << "";
        // Folding goes one character to one character, so ß stays ß and strauß has six letters
        // against seven in strauss. Full case folding would make them the same child.
        QTest::newRow("ß is not ss") << "Strauß"
                                     << "STRAUSS"
                                     << ""
                                     << "Strauß";
        // The child being renamed is left out of the comparison. Otherwise its own entry, equal
        // after folding, would block a change of capitals.
        QTest::newRow("renamed to its own name in capitals") << "NOOR"
                                                             << "Noor|Daan"
                                                             << "Noor"
                                                             << "NOOR";
        // Leaving out Noor frees only Noor's own name; Daan is still compared and still taken.
        QTest::newRow("renamed to another child's name") << "daan"
                                                         << "Noor|Daan"
                                                         << "Noor"
                                                         << "";
    }

    void naam()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, namen);
        QFETCH(QString, behalve);
        QFETCH(QString, verwacht);
        std::vector<std::string> er;
        // Without SkipEmptyParts an empty list would split into one empty string, and the rule
        // would be tried against a child without a name.
        for (const QString& naam : namen.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            er.push_back(naam.toStdString());
        // The rule takes and returns UTF-8 in std::string. The comparison is made in QString, so a
        // failing row prints readable text.
        QCOMPARE(QString::fromStdString(GeldigeKindnaam(getypt.toStdString(), er, behalve.toStdString())),
                 verwacht);
    }

    // A name is refused for one reason, which the adult is told: a long one with its length,
    // counted as the rule counts and whole, even when a shorter form of it is a child's name.
    void weigeringZegtWaarom_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("namen");
        QTest::addColumn<Kindnaamkeuring::Bezwaar>("bezwaar");
        QTest::addColumn<int>("tekens");
        using enum Kindnaamkeuring::Bezwaar;
        // 10 for Anne-Marie, 3 and 3 for van and den, 12 for Heuvel-Smits and 3 spaces make 31:
        // one past the limit.
        const QString lang = QStringLiteral("Anne-Marie van den Heuvel-Smits");
        QTest::newRow("a free name") << "Noor"
                                     << "Daan" << Geen << 4;
        QTest::newRow("blank") << " "
                               << "Daan" << Leeg << 0;
        // A name in use still reports its own length, 4, so the count is filled in for other
        // outcomes than a long name too.
        QTest::newRow("in use") << "daan"
                                << "Daan" << Bestaat << 4;
        QTest::newRow("31 characters") << lang << "" << TeLang << 31;
        // Cut to 30 characters this would equal the existing child and be reported as Bestaat. The
        // length has to be judged on the whole name, before any comparison with the others.
        QTest::newRow("31 characters whose first 30 are a child's name")
            << lang << QStringLiteral("Anne-Marie van den Heuvel-Smit") << TeLang << 31;
        // The flag adds one character, though it is two code points: 31 is reported, not 32.
        QTest::newRow("30 letters and a flag")
            << QString(30, QLatin1Char('a')) + QStringLiteral("🇳🇱") << "" << TeLang << 31;
        QTest::newRow("white space around is not counted") << "  " + lang + " \t"
                                                           << "" << TeLang << 31;
    }

    void weigeringZegtWaarom()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, namen);
        QFETCH(Kindnaamkeuring::Bezwaar, bezwaar);
        QFETCH(int, tekens);
        std::vector<std::string> er;
        for (const QString& naam : namen.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            er.push_back(naam.toStdString());
        const Kindnaamkeuring keuring = KeurKindnaam(getypt.toStdString(), er);
        QCOMPARE(keuring.bezwaar, bezwaar);
        // QCOMPARE wants the same type on both sides, and the column holds an int, hence the cast.
        QCOMPARE(keuring.tekens, static_cast<std::size_t>(tekens));
        // Refused or not, the name is the one typed, whole.
        QCOMPARE(QString::fromStdString(keuring.naam), getypt.simplified());
    }

    // The file an export is offered under: the child's name, safe on a memory stick and tidy.
    void exportbestand_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("a name as it is") << "Noor van Dam"
                                         << "Noor van Dam.csv";
        // The dot at the end is dropped before .csv is added, which would otherwise give
        // "Jr..csv".
        QTest::newRow("a name ending in a dot has one dot") << "O'Brien, Jr."
                                                            << "O'Brien, Jr.csv";
        // Dots and spaces alternate at both ends, so they have to be stripped together; one pass
        // for dots and then one for spaces would leave some behind.
        QTest::newRow("dots and spaces at both ends go") << ". .Noor.. ."
                                                         << "Noor.csv";
        QTest::newRow("no folder from a slash") << "Noor/Daan"
                                                << "Noor Daan.csv";
        // The slashes turn into spaces, giving ".. .. .bashrc", and then the leading dots and
        // spaces go. What is left names neither a parent folder nor a hidden file.
        QTest::newRow("no folder from dots and slashes") << "../../.bashrc"
                                                         << "bashrc.csv";
        // Each refused character becomes a space, and runs of spaces shrink to one: the colon,
        // space, quote and bracket before "ster" leave a single space.
        QTest::newRow("what a memory stick refuses")
            << QStringLiteral("Noor: \"<ster>\" *1?|2\\") << "Noor ster 1 2.csv";
        QTest::newRow("control characters")
            << QStringLiteral("No\u0001or\u007F\u0085Daan\u009B") << "No or Daan.csv";
        QTest::newRow("no turning of the text's direction")
            << QStringLiteral("Noor\u202Evsc.exe\u2066x\u2069") << "Noor vsc.exe x.csv";
        QTest::newRow("accents, emoji and flags kept whole")
            << QStringLiteral("Zoe\u0308 👍🏽 🇳🇱")
            << QStringLiteral("Zoe\u0308 👍🏽 🇳🇱.csv");
        // The slash becomes a space and the rest is stripped as dots and spaces, so nothing
        // remains. The fixed name then takes over, since ".csv" alone would be a hidden file on
        // many systems.
        QTest::newRow("nothing left of the name") << "./."
                                                  << "antwoorden.csv";
    }

    void exportbestand()
    {
        QFETCH(QString, naam);
        QFETCH(QString, bestand);
        QCOMPARE(QString::fromStdString(Exportbestand(naam.toStdString())), bestand);
    }

    // Capitals and white space as the window's toolkit has them, for every code point: the
    // name field, the list of children and this rule never disagree on who is who.
    void zoalsHetVensterHetZiet()
    {
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            // Folding is compared one code point to one, as QChar does it. The first difference
            // ends the test through QFAIL, and the message gives the code point and both answers
            // in hex.
            if (Gevouwen(c) != QChar::toCaseFolded(c))
                QFAIL(
                    qPrintable(QStringLiteral("U+%1 folds to U+%2, not U+%3")
                                   .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                                   .arg(static_cast<uint>(Gevouwen(c)), 4, 16, QLatin1Char('0'))
                                   .arg(static_cast<uint>(QChar::toCaseFolded(c)), 4, 16, QLatin1Char('0'))));
            if (IsWit(c) != QChar::isSpace(c))
                QFAIL(qPrintable(QStringLiteral("U+%1 is white space to one, not the other")
                                     .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))));
        }
        // Characters where the toolkit moves the cursor by one.
        const QString tekst =
            QStringLiteral("Zoë Zoe\u0308 😀 👍🏽 🇳🇱🇧🇪 👨‍👩‍👧 Ωmega \u00A0");
        const std::u32string tekens = Tekens(tekst.toStdString());
        // Qt's own grapheme finder, walking the UTF-16 text, is the measure for AantalTekens,
        // which works on code points.
        QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
        std::size_t tussen = 0;
        // The finder starts at 0, and each step lands on the end of one character, the last one at
        // the end of the text. After that it returns -1, so the number of steps is the number of
        // characters.
        while (grenzen.toNextBoundary() > 0)
            ++tussen;
        QCOMPARE(AantalTekens(tekens), tussen);
        // Decoding and encoding again gives the same text, marks and joiners included, so counting
        // on code points loses nothing.
        QCOMPARE(QString::fromStdString(Utf8(tekens)), tekst);
        // A byte that begins no character reads as one replacement character.
        QCOMPARE(Tekens("a\xff"
                        "b"),
                 std::u32string(U"a\uFFFDb"));
    }
};

// No window is needed, so the test runs with a QCoreApplication and without a display. The moc
// file is included below because the class with Q_OBJECT lives in this .cpp.
QTEST_GUILESS_MAIN(KinderenTest)
#include "tst_kinderen.moc"
