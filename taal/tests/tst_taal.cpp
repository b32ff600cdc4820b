// Which language the adult gets, and what each catalogue brings.
#include "taal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

using namespace tintavo;

// The language, the loaded translators and the VertalingTonen switch are globals of the process,
// so what one test sets is still there for the next unless it is put back.
class TestTaal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function, for each data row, also when a check failed and
    // the function returned early.
    void cleanup() { ZetTaal(QString::fromLatin1(Nederlands)); }

    void deEersteTaalVanHetBureaubladDieTintavoSpreekt_data()
    {
        QTest::addColumn<QStringList>("bureaublad");
        QTest::addColumn<QString>("taal");
        QTest::newRow("Oekraïens") << QStringList{"uk-UA", "uk"} << "uk";
        QTest::newRow("Duits, dan Pools") << QStringList{"de-DE", "de", "pl-PL"} << "pl";
        QTest::newRow("Arabisch uit Syrië") << QStringList{"ar-SY"} << "ar";
        QTest::newRow("Tigrinya uit Eritrea") << QStringList{"ti-ER"} << "ti";
        // Without a hyphen the cut at '-' keeps the whole text; the cut at '_' then leaves "tr".
        QTest::newRow("Turks met een liggend streepje") << QStringList{"tr_TR"} << "tr";
        QTest::newRow("Engels voor Nederlands") << QStringList{"en-GB", "nl-NL"} << "en";
        QTest::newRow("Vlaams") << QStringList{"nl-BE"} << "nl";
        QTest::newRow("alleen talen die Tintavo niet spreekt") << QStringList{"de-DE", "fr-FR"} << "nl";
        QTest::newRow("C") << QStringList{"C"} << "nl";
        QTest::newRow("niets") << QStringList{} << "nl";
    }

    void deEersteTaalVanHetBureaubladDieTintavoSpreekt()
    {
        QFETCH(QStringList, bureaublad);
        QFETCH(QString, taal);
        QCOMPARE(EersteBekendeTaal(bureaublad), taal);
    }

    void elkeTaalBrengtZijnTekstenZijnRichtingEnQtsEigenKnoppen_data()
    {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<Qt::LayoutDirection>("richting");
        QTest::addColumn<QString>("annuleren"); // on Qt's own dialogs
        QTest::newRow("nl") << "nl" << Qt::LeftToRight << "Annuleren";
        QTest::newRow("en") << "en" << Qt::LeftToRight << "Cancel";
        QTest::newRow("ar") << "ar" << Qt::RightToLeft << "ألغِ";
        QTest::newRow("uk") << "uk" << Qt::LeftToRight << "Скасувати";
        QTest::newRow("tr") << "tr" << Qt::LeftToRight << "İptal";
        QTest::newRow("pl") << "pl" << Qt::LeftToRight << "Anuluj";
        // Qt has no Tigrinya of its own: its dialogs speak English there.
        QTest::newRow("ti") << "ti" << Qt::LeftToRight << "Cancel";
    }

    void elkeTaalBrengtZijnTekstenZijnRichtingEnQtsEigenKnoppen()
    {
        QFETCH(QString, taal);
        QFETCH(Qt::LayoutDirection, richting);
        QFETCH(QString, annuleren);
        QCOMPARE(ZetTaal(taal), taal);
        QCOMPARE(HuidigeTaal(), taal);
        QCOMPARE(QGuiApplication::layoutDirection(), richting);
        // The box is made after ZetTaal, so its button takes its text from the translators just
        // installed; the '&' of a keyboard shortcut is taken out before comparing.
        const QDialogButtonBox doos(QDialogButtonBox::Cancel);
        QCOMPARE(doos.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), annuleren);
        // The program's own texts: Dutch in Dutch, another language's own elsewhere.
        const QString opties = QCoreApplication::translate("tintavo::TForm1", "Opties kleuren");
        // Two truths are compared: the text must equal its source for Dutch and must differ in
        // every other row, so a catalogue without this entry fails.
        QCOMPARE(opties == QStringLiteral("Opties kleuren"), taal == QLatin1String("nl"));
        const QString rood = VertaaldeKleurnaam("Rood");
        // Empty also means that the translation equals the Dutch name, so outside Dutch this fails
        // when a catalogue lacks "Rood".
        QCOMPARE(rood.isEmpty(), taal == QLatin1String("nl"));
        QVERIFY(rood != QStringLiteral("Rood"));
    }

    // A language Tintavo does not speak, asked for by name, gives the desktop's.
    void eenOnbekendeTaalGeeftDieVanHetBureaublad()
    {
        // The expected value is asked of the desktop too, because it depends on the machine that
        // runs the test.
        QCOMPARE(ZetTaal(QStringLiteral("de")), TaalVanBureaublad());
        QCOMPARE(ZetTaal(QString()), TaalVanBureaublad());
    }

    void hetNederlandsTeltZijnMeervoud_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("1") << 1 << "1 antwoord wacht nog om bewaard te worden.";
        QTest::newRow("3") << 3 << "3 antwoorden wachten nog om bewaard te worden.";
    }

    void hetNederlandsTeltZijnMeervoud()
    {
        QFETCH(int, aantal);
        QFETCH(QString, tekst);
        ZetTaal(QStringLiteral("nl"));
        // The source text has only the plural: without the Dutch catalogue, 1 would give "1
        // antwoorden wachten". The row for 3 would pass either way.
        QCOMPARE(QCoreApplication::translate("Opslag", "%n antwoorden wachten nog om bewaard te worden.", "",
                                             aantal),
                 tekst);
    }

    // Without "Vertaling tonen" no colour's name is given in the adult's language.
    void zonderVertalingGeenKleurnaam()
    {
        ZetTaal(QStringLiteral("en"));
        // Shows first that there is a name to hide; otherwise the empty result below would prove
        // nothing.
        QVERIFY(!VertaaldeKleurnaam("Donker blauw").isEmpty());
        ZetVertalingTonen(false);
        QVERIFY(VertaaldeKleurnaam("Donker blauw").isEmpty());
        // cleanup puts back only the language, so the switch is turned on again here.
        ZetVertalingTonen(true);
    }
};

QTEST_MAIN(TestTaal)
#include "tst_taal.moc"
