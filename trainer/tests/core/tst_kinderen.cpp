// The rule for a child's name: white space as the adult's toolkit sees it, the longest name,
// and no two children whose names differ only in capitals, in any script.
#include "kinderen.h"
#include "tekens.h"

#include <QChar>
#include <QTest>

using namespace tintavo;

class KinderenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // namen: the children there are, "|" between them; behalve: the child being renamed.
    // verwacht: the name as kept, empty when it is refused.
    void naam_data()
    {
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
        QTest::newRow("blank is no name") << " \t "
                                          << ""
                                          << ""
                                          << "";
        QTest::newRow("empty is no name") << ""
                                          << ""
                                          << ""
                                          << "";
        QTest::newRow("30 characters fit") << dertig << ""
                                           << "" << dertig;
        QTest::newRow("31 do not") << dertig + QLatin1Char('a') << ""
                                   << ""
                                   << "";
        QTest::newRow("white space around does not count") << "  " + dertig + "\t"
                                                           << ""
                                                           << "" << dertig;
        QTest::newRow("a letter with its accent counts one")
            << QString(29, QLatin1Char('a')) + QStringLiteral("ë") << ""
            << "" << QString(29, QLatin1Char('a')) + QStringLiteral("ë");
        QTest::newRow("an emoji counts two, as the name field counts")
            << QString(29, QLatin1Char('a')) + QStringLiteral("😀") << ""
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
        QTest::newRow("Greek, final sigma") << "ΝΊΚΟΣ"
                                            << "νίκος"
                                            << ""
                                            << "";
        QTest::newRow("Cyrillic") << "даша"
                                  << "ДАША"
                                  << ""
                                  << "";
        QTest::newRow("ß is not ss") << "Strauß"
                                     << "STRAUSS"
                                     << ""
                                     << "Strauß";
        QTest::newRow("renamed to its own name in capitals") << "NOOR"
                                                             << "Noor|Daan"
                                                             << "Noor"
                                                             << "NOOR";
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
        for (const QString& naam : namen.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            er.push_back(naam.toStdString());
        QCOMPARE(QString::fromStdString(GeldigeKindnaam(getypt.toStdString(), er, behalve.toStdString())),
                 verwacht);
    }

    // Capitals and white space as the window's toolkit has them, for every code point: the
    // name field, the list of children and this rule never disagree on who is who.
    void zoalsHetVensterHetZiet()
    {
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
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
        const QString tekst = QStringLiteral("Zoë 😀 Ωmega \u00A0");
        const std::u32string tekens = Tekens(tekst.toStdString());
        QCOMPARE(Utf16Lengte(tekens), static_cast<std::size_t>(tekst.size()));
        QCOMPARE(QString::fromStdString(Utf8(tekens)), tekst);
        // A byte that begins no character reads as one replacement character.
        QCOMPARE(Tekens("a\xff"
                        "b"),
                 std::u32string(U"a\uFFFDb"));
    }
};

QTEST_GUILESS_MAIN(KinderenTest)
#include "tst_kinderen.moc"
