// The window of tintavo-stem without a sound server: its rows, the marks, "Standaard" with its
// question, "Afspelen" choosing the parent's recording before the built-in one, and the message
// when there is no microphone.  tst_stem_geluidserver records through a real one.
#include "geluidproxy.h"
#include "stemvenster.h"

#include "catalogus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tintavo;

namespace {

// Remembers what it was asked to play.
class OpgeschrevenGeluid final : public Geluid {
public:
    // Only the name is kept and nothing sounds, so the tests that don't look at playback run
    // without the real sound layer.
    void Speel(const std::string& bestand) override { gespeeld.push_back(bestand); }
    std::vector<std::string> gespeeld;
};

// The bytes of one built-in recording, or an empty array when the file cannot be opened; Schrijf
// turns that empty array into a failure, so a missing source file stops a test at its QVERIFY.
QByteArray EenWav()
{
    QFile f(QStringLiteral(TINTAVO_TEST_GELUIDEN "/Groen.wav"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test builds its own StemVenster on the folder that init() prepares, and drives it the way a
// user would: by clicking controls that Kind finds by object name, then looking at the labels and
// at the disk.
class TstStemVenster : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function. m_map is only a path at this point: tests that
    // need recordings make the folder themselves, and the test without a microphone counts on it
    // not being there.
    void init()
    {
        // Assigning the new directory destroys the one of the previous test, files and all, so no
        // recording leaks from one test into the next.
        m_tijdelijk = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tijdelijk->isValid());
        m_map = m_tijdelijk->filePath("tintavo/geluiden");
    }

    void rijenZijnDeKleurenInCatalogusvolgordeDanGoedEnFout()
    {
        OpgeschrevenGeluid geluid;
        StemVenster venster(geluid, m_map);
        QStringList verwacht;
        for (const KleurInfo& k : Catalogus())
            verwacht << Naam(k.wav);
        verwacht << "Goed.wav"
                 << "Fout.wav";
        QCOMPARE(venster.Bestanden(), verwacht);
        QCOMPARE(venster.windowTitle(), "Tintavo: eigen stem");

        venster.show();
        // The label colours come from a style sheet, which reaches the palette only when a label
        // is polished, at the latest when it is shown; the colour check below needs that.
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        // KleurVan counts from 1. The comparison packs the colour back with red in the lowest
        // byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023, the reverse of what
        // QtKleur does.
        for (int n = 1; n <= AantalKleuren; ++n) {
            const KleurInfo& k = KleurVan(n);
            auto* naam = Kind<QLabel>(venster, "naam", Naam(k.wav));
            QCOMPARE(naam->text(), Naam(k.naam));
            // Each name in its own colour.
            const QColor kleur = naam->palette().color(QPalette::WindowText);
            QCOMPARE(quint32(kleur.red() | kleur.green() << 8 | kleur.blue() << 16), k.waarde);
        }
        QCOMPARE(Kind<QLabel>(venster, "naam", "Goed.wav")->text(), "Goed");
        QCOMPARE(Kind<QLabel>(venster, "naam", "Fout.wav")->text(), "Fout");
    }

    void merkenTonenWiensStemElkeRijGebruikt()
    {
        QVERIFY(QDir().mkpath(m_map));
        QVERIFY(Schrijf(m_map + "/Rood.wav") && Schrijf(m_map + "/Goed.wav"));
        OpgeschrevenGeluid geluid;
        StemVenster venster(geluid, m_map);
        for (const QString& wav : venster.Bestanden()) {
            // Two rows out of all have a file in the folder, one colour and one of the two words,
            // so both kinds of row are checked with and without a recording.
            const bool eigen = wav == "Rood.wav" || wav == "Goed.wav";
            QCOMPARE(Kind<QLabel>(venster, "merk", wav)->text(),
                     eigen ? StemVenster::EigenStem() : StemVenster::IngebouwdeStem());
            // Only a parent's own recording can be set back to the built-in one.
            QCOMPARE(Kind<QPushButton>(venster, "standaard", wav)->isEnabled(), eigen);
        }

        // A recording that appears while the window is away is marked when it is back.
        venster.show();
        // The window has already filled in its marks, so this file can only show up through a new
        // look at the disk.
        QVERIFY(Schrijf(m_map + "/Groen.wav"));
        QApplication::setActiveWindow(&venster);
        // Activation reaches changeEvent, which calls WerkBij. The macro keeps handling events
        // until the mark follows, since the activation need not have arrived when setActiveWindow
        // returns.
        QTRY_COMPARE(Kind<QLabel>(venster, "merk", "Groen.wav")->text(), StemVenster::EigenStem());
        QVERIFY(Kind<QPushButton>(venster, "standaard", "Groen.wav")->isEnabled());
    }

    // Goes through the question twice: "Nee" must leave file and mark alone, "Ja" must remove the
    // file and switch the mark and button. The window is shown first because isVisible() is false
    // for any child of a hidden window.
    void standaardVerwijdertDeEigenOpnameAlleenNaEenJa()
    {
        QVERIFY(QDir().mkpath(m_map));
        QVERIFY(Schrijf(m_map + "/Rood.wav"));
        OpgeschrevenGeluid geluid;
        StemVenster venster(geluid, m_map);
        venster.show();
        auto* vraag = venster.findChild<QLabel*>("vraag");

        QTest::mouseClick(Kind<QPushButton>(venster, "standaard", "Rood.wav"), Qt::LeftButton);
        QVERIFY(vraag->isVisible());
        QVERIFY(vraag->text().contains("Rood"));
        QTest::mouseClick(venster.findChild<QPushButton*>("nee"), Qt::LeftButton);
        QVERIFY(!vraag->isVisible());
        QVERIFY(QFile::exists(m_map + "/Rood.wav"));
        QCOMPARE(Kind<QLabel>(venster, "merk", "Rood.wav")->text(), StemVenster::EigenStem());

        // The question has to be asked again: NeeClick forgot the row, so a "ja" without this
        // click would delete nothing.
        QTest::mouseClick(Kind<QPushButton>(venster, "standaard", "Rood.wav"), Qt::LeftButton);
        QTest::mouseClick(venster.findChild<QPushButton*>("ja"), Qt::LeftButton);
        QVERIFY(!vraag->isVisible());
        QVERIFY(!QFile::exists(m_map + "/Rood.wav"));
        QCOMPARE(Kind<QLabel>(venster, "merk", "Rood.wav")->text(), StemVenster::IngebouwdeStem());
        QVERIFY(!Kind<QPushButton>(venster, "standaard", "Rood.wav")->isEnabled());
    }

    // Uses the real GeluidProxy, because which folder wins is decided there and not in the window.
    // The second argument of Afgehandeld is compared as the path of the file that was played.
    void afspelenSpeeltDeEigenOpnameAndersDeIngebouwde()
    {
        QVERIFY(QDir().mkpath(m_map));
        QVERIFY(Schrijf(m_map + "/Rood.wav"));
        GeluidProxy geluid(StemVenster::Zoekmappen(m_map));
        StemVenster venster(geluid, m_map);
        venster.show();
        QSignalSpy spy(&geluid, &GeluidProxy::Afgehandeld);

        QTest::mouseClick(Kind<QPushButton>(venster, "afspelen", "Rood.wav"), Qt::LeftButton);
        // wait() counts only signals that arrive after it is called, so this relies on the report
        // coming later than the click itself.
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(1).toString(), m_map + "/Rood.wav");

        QTest::mouseClick(Kind<QPushButton>(venster, "standaard", "Rood.wav"), Qt::LeftButton);
        QTest::mouseClick(venster.findChild<QPushButton*>("ja"), Qt::LeftButton);
        // The same proxy plays the same name again, so it must notice that the file it found the
        // first time is gone.
        QTest::mouseClick(Kind<QPushButton>(venster, "afspelen", "Rood.wav"), Qt::LeftButton);
        QVERIFY(spy.wait(5000));
        // Canonical paths, because the search folder and the test's folder may spell the same
        // place differently.
        QCOMPARE(QFileInfo(spy.at(1).at(1).toString()).canonicalFilePath(),
                 QFileInfo(TINTAVO_TEST_GELUIDEN "/Rood.wav").canonicalFilePath());
        QVERIFY(spy.at(1).at(2).toLongLong() > 0);
    }

    void geenMicrofoonGeeftEenMeldingEnSchrijftNiets()
    {
        // The test runs against a sound server that is not there: no microphone at all.
        OpgeschrevenGeluid geluid;
        StemVenster venster(geluid, m_map);
        venster.show();
        auto* opnemen = Kind<QPushButton>(venster, "opnemen", "Rood.wav");
        QTest::mouseClick(opnemen, Qt::LeftButton);
        // The click itself reports nothing yet: Begin succeeds once the sound layer is loaded, and
        // the missing input is reported later through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(venster.Melding(), "Geen microfoon gevonden.", 5000);
        QCOMPARE(opnemen->text(), "Opnemen"); // not recording
        QVERIFY(Kind<QPushButton>(venster, "opnemen", "Groen.wav")->isEnabled());
        // The folder is still absent, which shows that the failed recording never got as far as
        // being kept.
        QVERIFY(!QFileInfo::exists(m_map));

        auto* ok = venster.findChild<QPushButton*>("meldingOK");
        QVERIFY(ok->isVisible());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(venster.Melding(), QString());
        QVERIFY(!ok->isVisible());
    }

private:
    // Finds a row's control by its object name, for example "merk:Rood.wav". A wrong name aborts
    // the whole run with qFatal, because QVERIFY returns without a value and cannot be used in a
    // function that returns one.
    template <typename T> static T* Kind(const QWidget& venster, const char* knop, const QString& wav)
    {
        T* kind = venster.findChild<T*>(QString::fromLatin1(knop) + u':' + wav);
        if (kind == nullptr)
            qFatal("no %s for %s", knop, qPrintable(wav));
        return kind;
    }

    // The length is passed along because a string_view need not end in a zero byte.
    static QString Naam(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

    // Puts a real recording at `pad`, replacing what is there. False when the source is empty, the
    // file cannot be opened or the write falls short; the folder must exist already, as QFile does
    // not make it.
    static bool Schrijf(const QString& pad)
    {
        const QByteArray wav = EenWav();
        QFile f(pad);
        return !wav.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size();
    }

    // Owns the folder on disk: m_map points inside it and is valid only as long as this object
    // lives.
    std::unique_ptr<QTemporaryDir> m_tijdelijk;
    QString m_map;
};

// Makes the QApplication that the widgets need, then runs the private slots. The .moc include
// below is needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstStemVenster)
#include "tst_stemvenster.moc"
