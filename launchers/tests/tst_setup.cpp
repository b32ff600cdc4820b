// setup: the copy of the launcher onto the desktop, and what the window shows
// and starts for each state of the installation folder and the desktop.
#include "kopieerlauncher.h"
#include "unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using setup::KopieUitkomst;

namespace {

// Both the Owner and the User flags are named because QFile::permissions() reports the current
// user's rights in the User bits beside the owner's. kopieIsGelijkMetDezelfdeRechten compares the
// whole value, so leaving the User bits out would make it fail.
constexpr auto Uitvoerbaar = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                             | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup
                             | QFile::ReadOther | QFile::ExeOther;

// More than one read block, with zero bytes in it, ending in a byte that is not zero.
QByteArray Programmabytes()
{
    QByteArray bytes(150001, '\0');
    // The i / 251 term keeps the pattern from repeating every 256 bytes: position 0 gives 0,
    // position 256 gives (1792 + 1) % 256 = 1. With i * 7 alone, two blocks of 4096 bytes would be
    // identical, and a copy that mixed them up would still compare equal.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    bytes[bytes.size() - 1] = 'x';
    return bytes;
}

// Writes `bytes` to `pad`, replacing what was there; the folder must already exist. A failing
// check marks the test as failed but returns only from this helper, so the calling test carries
// on.
void Schrijf(const QString& pad, const QByteArray& bytes, QFile::Permissions rechten = Uitvoerbaar)
{
    QFile bestand(pad);
    QVERIFY2(bestand.open(QIODevice::WriteOnly), qPrintable(pad));
    QCOMPARE(bestand.write(bytes), bytes.size());
    bestand.close();
    QVERIFY(bestand.setPermissions(rechten));
}

// Gives a null array when the file cannot be opened. That compares equal to the content of an
// empty file, so a test that must tell the two apart also checks that the file exists.
QByteArray Lees(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// Everything in a folder, hidden files included: a failed copy may leave nothing.
QStringList Inhoud(const QString& map)
{
    // QDir::System adds entries that are neither ordinary files nor folders, such as dangling
    // links. Sorting by name lets a listing be compared with a fixed list or with an earlier
    // listing.
    return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

// A stand-in program: appends a line to `logboek` each time it runs.
QByteArray Standin(const QString& logboek)
{
    // The path goes into the script between single quotes, so it must not contain one itself.
    // Because the script appends, a program started twice would leave two lines.
    return "#!/bin/sh\necho gestart >> '" + logboek.toUtf8() + "'\n";
}

// Answers each message box setup raises with OK and keeps its text.
class Meldingen : public QObject {
public:
    // A message box from FormActivate runs its own event loop and holds up the test until it is
    // answered. This timer keeps firing inside that loop, so the object must exist before the
    // window is shown; otherwise the test would hang on the box.
    Meldingen()
    {
        connect(&Klok, &QTimer::timeout, this, [this] {
            // The cast gives null both when no modal widget is open and when it is not a message
            // box, so such ticks pass without effect.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Teksten << box->text();
                box->accept();
            }
        });
        Klok.start(10);
    }
    QStringList Teksten;

private:
    QTimer Klok;
};

// A control of setup's window, by its design name.
template <typename T> T* Deel(const setup::TForm1& form, const char* naam)
{
    // Searches all levels below the form, which is how the controls inside Panel1 are found. The
    // result is null when no child has both this name and type T.
    return form.findChild<T*>(QString::fromLatin1(naam));
}
QLabel* Panel1(const setup::TForm1& form)
{
    return Deel<QLabel>(form, "Panel1");
}
QPlainTextEdit* Memo1(const setup::TForm1& form)
{
    return Deel<QPlainTextEdit>(form, "Memo1");
}
QPushButton* BitBtn1(const setup::TForm1& form)
{
    return Deel<QPushButton>(form, "BitBtn1");
}
QPushButton* BitBtn2(const setup::TForm1& form)
{
    return Deel<QPushButton>(form, "BitBtn2");
}

// Shows the window and lets its activation run to the end.
void Toon(setup::TForm1& form)
{
    // show() reaches showEvent, which only queues FormActivate. Delivering the form's queued calls
    // here means that the copy is done, and its message answered, when Toon returns. A test that
    // expects a message needs a Meldingen object first.
    form.show();
    QCoreApplication::sendPostedEvents(&form, QEvent::MetaCall);
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot's _data namesake first to
// fill its rows. Each test makes its own temporary folders, so none relies on files left by
// another.
class TstSetup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vensterZietErUitZoalsOntworpen();
    void kopieIsGelijkMetDezelfdeRechten_data();
    void kopieIsGelijkMetDezelfdeRechten();
    void afgebrokenKopieLaatNietsAchter();
    void vensterNaActivatie_data();
    void vensterNaActivatie();
    void jaStartDeKopieNeenNiets_data();
    void jaStartDeKopieNeenNiets();
    void bureaubladVanDeGebruiker_data();
    void bureaubladVanDeGebruiker();
};

void TstSetup::vensterZietErUitZoalsOntworpen()
{
    QTemporaryDir leeg;
    // The window is never shown here, so FormActivate does not run: neither path has to exist, and
    // Memo1 still holds the question as the constructor set it.
    setup::TForm1 form(leeg.filePath(QStringLiteral("a")), leeg.filePath(QStringLiteral("b")));

    QVERIFY(Panel1(form) && Memo1(form) && BitBtn1(form) && BitBtn2(form));
    QCOMPARE(Memo1(form)->parentWidget(), Panel1(form));
    QCOMPARE(form.windowTitle(), QString());
    QCOMPARE(form.size(), QSize(196, 114));
    // Equal minimum and maximum sizes are what setFixedSize leaves behind: the user cannot resize
    // the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(form.windowFlags()
              & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(Panel1(form)->text(), QStringLiteral("Panel1"));
    QCOMPARE(Panel1(form)->alignment(), Qt::AlignCenter);
    QCOMPARE(Memo1(form)->toPlainText(), QStringLiteral("Tintavo nu starten?"));
    QVERIFY(Memo1(form)->isReadOnly());
    QCOMPARE(Memo1(form)->font().pixelSize(), 13);
    QCOMPARE(BitBtn1(form)->text(), QStringLiteral("Ja"));
    QCOMPARE(BitBtn2(form)->text(), QStringLiteral("Neen"));
    QCOMPARE(BitBtn1(form)->palette().color(QPalette::ButtonText), QColor(0x00, 0x80, 0x00));
    QCOMPARE(BitBtn2(form)->palette().color(QPalette::ButtonText), QColor(0xFF, 0x00, 0x00));
    QVERIFY(BitBtn1(form)->font().bold());
    QVERIFY(BitBtn2(form)->font().bold());
    // The question sits above the panel's caption, the buttons below it.
    const int midden = Panel1(form)->height() / 2;
    // Both geometries are relative to Panel1. Its height of 113 puts the middle at 56; the
    // question ends at 16 + 33 - 1 = 48 and the buttons start at 72. A font height of 14 gives 48
    // < 49 and 72 > 63, so the caption stays clear on both sides.
    QVERIFY(Memo1(form)->geometry().bottom() < midden - form.fontMetrics().height() / 2);
    QVERIFY(BitBtn1(form)->geometry().top() > midden + form.fontMetrics().height() / 2);
}

void TstSetup::kopieIsGelijkMetDezelfdeRechten_data()
{
    // The permissions travel as an int, which needs no registration as a column type, and are
    // turned back into flags when the source is written.
    QTest::addColumn<int>("rechten");
    QTest::newRow("uitvoerbaar voor iedereen") << int(Uitvoerbaar);
    QTest::newRow("alleen voor de eigenaar") << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

void TstSetup::kopieIsGelijkMetDezelfdeRechten()
{
    QFETCH(int, rechten);
    QTemporaryDir installatie, bureaublad;
    const QString bron = installatie.filePath(QStringLiteral("kleuren"));
    const QString doel = bureaublad.filePath(QStringLiteral("kleuren"));
    Schrijf(bron, Programmabytes(), QFile::Permissions(rechten));

    QCOMPARE(setup::KopieerLauncher(bron, doel), KopieUitkomst::Gekopieerd);

    QCOMPARE(Lees(doel), Programmabytes());
    QCOMPARE(int(QFile::permissions(doel)), rechten);
    QCOMPARE(Inhoud(bureaublad.path()), QStringList{QStringLiteral("kleuren")});
}

void TstSetup::afgebrokenKopieLaatNietsAchter()
{
#ifdef Q_OS_LINUX
    // A file-size limit makes writing fail part-way, as a full disk does, for root as well.
    QTemporaryDir installatie, bureaublad;
    const QString bron = installatie.filePath(QStringLiteral("kleuren"));
    const QString doel = bureaublad.filePath(QStringLiteral("kleuren"));
    // The source is written before the limit is lowered, since its 150001 bytes would not fit
    // under it either.
    Schrijf(bron, Programmabytes());

    rlimit oud{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oud), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an
    // error, which KopieerLauncher can then report.
    const auto oudeAfhandeling = std::signal(SIGXFSZ, SIG_IGN);
    rlimit krap = oud;
    // Only the soft limit drops, so it can be raised again without special rights. At 4096 bytes
    // the copy breaks off long before its 150001 bytes are written.
    krap.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &krap), 0);
    // The outcome is kept and checked only after the limit and the signal handling are back. A
    // failing QCOMPARE returns at once and would leave both in force for the tests that follow.
    const KopieUitkomst uitkomst = setup::KopieerLauncher(bron, doel);
    setrlimit(RLIMIT_FSIZE, &oud);
    std::signal(SIGXFSZ, oudeAfhandeling);

    QCOMPARE(uitkomst, KopieUitkomst::KopierenMislukt);
    QCOMPARE(Inhoud(bureaublad.path()), QStringList());
#else
    QSKIP("needs a file-size limit");
#endif
}

// The state of the desktop before the window opens: an empty folder, a folder holding a different
// kleuren, an ordinary file where the folder should be, or nothing at all.
enum class Bureaublad { Leeg, KleurenAnders, IsEenBestand, Ontbreekt };
Q_DECLARE_METATYPE(Bureaublad)

void TstSetup::vensterNaActivatie_data()
{
    QTest::addColumn<bool>("bronAanwezig");
    QTest::addColumn<Bureaublad>("bureaublad");
    QTest::addColumn<QString>("melding"); // "%1" stands for the source path
    QTest::addColumn<bool>("vraag");
    QTest::addColumn<QByteArray>("doelNa"); // the bytes at the target afterwards; null: no file

    const QByteArray anders("ander programma");
    const QString nietGevonden = QStringLiteral("De file %1 is niet gevonden");
    const QString mislukt = QStringLiteral("Tintavo kon niet op het bureaublad gezet worden.");

    QTest::newRow("eerste keer: kopie en vraag")
        << true << Bureaublad::Leeg << QString() << true << Programmabytes();
    QTest::newRow("kleuren staat er al, anders: blijft, geen vraag")
        << true << Bureaublad::KleurenAnders << QString() << false << anders;
    QTest::newRow("bron ontbreekt: melding, geen kopie, geen vraag")
        << false << Bureaublad::Leeg << nietGevonden << false << QByteArray();
    // With the source missing and a launcher already in place, the missing source is what gets
    // reported, so this row fixes which of the two outcomes comes first.
    QTest::newRow("bron ontbreekt, kleuren staat er al: melding, blijft")
        << false << Bureaublad::KleurenAnders << nietGevonden << false << anders;
    QTest::newRow("bureaublad is een bestand: melding, geen vraag")
        << true << Bureaublad::IsEenBestand << mislukt << false << QByteArray();
    QTest::newRow("bureaublad ontbreekt: melding, geen vraag")
        << true << Bureaublad::Ontbreekt << mislukt << false << QByteArray();
}

void TstSetup::vensterNaActivatie()
{
    QFETCH(bool, bronAanwezig);
    QFETCH(Bureaublad, bureaublad);
    QFETCH(QString, melding);
    QFETCH(bool, vraag);
    QFETCH(QByteArray, doelNa);

    QTemporaryDir installatie, thuis;
    const QString bron = installatie.filePath(QStringLiteral("kleuren"));
    const QString map = thuis.filePath(QStringLiteral("Bureaublad"));
    const QString doel = map + QStringLiteral("/kleuren");
    if (bronAanwezig)
        Schrijf(bron, Programmabytes());
    switch (bureaublad) {
    case Bureaublad::Leeg:
        QVERIFY(QDir().mkdir(map));
        break;
    case Bureaublad::KleurenAnders:
        QVERIFY(QDir().mkdir(map));
        Schrijf(doel, "ander programma");
        break;
    case Bureaublad::IsEenBestand:
        Schrijf(map, "geen map");
        break;
    case Bureaublad::Ontbreekt:
        break;
    }
    // Taken after the desktop is laid out and before the window acts, so a later difference can
    // only come from setup.
    const QStringList thuisVooraf = Inhoud(thuis.path());

    Meldingen meldingen;
    setup::TForm1 form(bron, doel, [](const QString&) { return true; });
    Toon(form);

    // Comparing whole lists also catches a second message. The text for a failed copy has no %1,
    // so arg() leaves it as it is.
    QCOMPARE(meldingen.Teksten, melding.isEmpty() ? QStringList() : QStringList{melding.arg(bron)});
    QCOMPARE(Memo1(form)->isVisible(), vraag);
    QVERIFY(form.isVisible());
    QVERIFY(BitBtn1(form)->isVisible());
    QVERIFY(BitBtn2(form)->isVisible());
    QCOMPARE(Lees(doel), doelNa);
    // Needed beside the comparison of bytes, which cannot tell a missing file from an empty one.
    QCOMPARE(QFileInfo::exists(doel), !doelNa.isNull());
    // Nothing half-made, hidden or otherwise, beside the desktop.
    QCOMPARE(Inhoud(thuis.path()), thuisVooraf);
    if (QFileInfo(map).isDir())
        QCOMPARE(Inhoud(map), doelNa.isNull() ? QStringList() : QStringList{QStringLiteral("kleuren")});
}

void TstSetup::jaStartDeKopieNeenNiets_data()
{
    QTest::addColumn<bool>("kleurenStaatErAl");
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QByteArray>("logboekNa");

    QTest::newRow("ja na de kopie start de kopie")
        << false << QStringLiteral("Ja") << QByteArray("gestart\n");
    // The program already on the desktop writes a different line from the one in the source
    // folder, so the log shows which of the two ran.
    QTest::newRow("ja zonder vraag start wat er al staat")
        << true << QStringLiteral("Ja") << QByteArray("al gestart\n");
    QTest::newRow("neen start niets en laat de kopie staan")
        << false << QStringLiteral("Neen") << QByteArray();
}

void TstSetup::jaStartDeKopieNeenNiets()
{
    QFETCH(bool, kleurenStaatErAl);
    QFETCH(QString, knop);
    QFETCH(QByteArray, logboekNa);

    QTemporaryDir installatie, bureaublad, sporen;
    const QString bron = installatie.filePath(QStringLiteral("kleuren"));
    const QString doel = bureaublad.filePath(QStringLiteral("kleuren"));
    const QString logboek = sporen.filePath(QStringLiteral("logboek"));
    Schrijf(bron, Standin(logboek));
    if (kleurenStaatErAl)
        Schrijf(doel, "#!/bin/sh\necho al gestart >> '" + logboek.toUtf8() + "'\n");
    const QByteArray doelVooraf = Lees(doel);

    QStringList gestart;
    // Records the path and then really starts the program, so the test sees both what the window
    // asked for and what ran.
    setup::TForm1 form(bron, doel, [&gestart](const QString& programma) {
        gestart << programma;
        return tintavo::StartProgramma(programma);
    });
    Toon(form);
    QCOMPARE(Memo1(form)->isVisible(), !kleurenStaatErAl);

    QPushButton* geklikt = BitBtn1(form)->text() == knop ? BitBtn1(form) : BitBtn2(form);
    // A label that matches neither button would fall through to BitBtn2; this check stops that
    // from passing as "Neen".
    QCOMPARE(geklikt->text(), knop);
    QTest::mouseClick(geklikt, Qt::LeftButton);

    QVERIFY(!form.isVisible());
    QCOMPARE(gestart, logboekNa.isEmpty() ? QStringList() : QStringList{doel});
    // The started program runs on its own, so its line may come later than the click; the test
    // waits up to 10 seconds for it. After "Neen" there is nothing to wait for, and the empty list
    // of starts is the evidence.
    if (!logboekNa.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(Lees(logboek), logboekNa, 10000);
    // The launcher stays on the desktop whatever the answer.
    QCOMPARE(Lees(doel), kleurenStaatErAl ? doelVooraf : Standin(logboek));
}

// The desktop folder as the XDG user directories name it, else ~/Desktop; made when missing.
void TstSetup::bureaubladVanDeGebruiker_data()
{
    QTest::addColumn<QString>("userDirs");
    QTest::addColumn<QString>("map");
    QTest::newRow("no user-dirs.dirs: ~/Desktop") << QString() << QStringLiteral("Desktop");
    QTest::newRow("named in user-dirs.dirs")
        << QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\n") << QStringLiteral("Bureaublad");
}

void TstSetup::bureaubladVanDeGebruiker()
{
    QFETCH(QString, userDirs);
    QFETCH(QString, map);
    QTemporaryDir thuis;
    QVERIFY(thuis.isValid());
    const QByteArray oudHome = qgetenv("HOME");
    // qgetenv gives a null array for a variable that is not set. That is how the restore below
    // knows to unset it again instead of leaving it set but empty.
    const QByteArray oudConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(thuis.path()));
    // Points the lookup at the scratch home, so the desktop setting of whoever runs the tests
    // plays no part.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(thuis.filePath(QStringLiteral(".config"))));
    if (!userDirs.isEmpty()) {
        QVERIFY(QDir(thuis.path()).mkpath(QStringLiteral(".config")));
        Schrijf(thuis.filePath(QStringLiteral(".config/user-dirs.dirs")), userDirs.toUtf8(),
                QFile::ReadOwner | QFile::WriteOwner);
    }
    // Called while both variables point into the scratch home; they are put back before the result
    // is checked, because a failing check returns early.
    const QString doel = setup::LauncherOpBureaublad();
    qputenv("HOME", oudHome);
    if (oudConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oudConfig);

    QCOMPARE(doel, QDir(thuis.path()).filePath(map + QStringLiteral("/kleuren")));
    // Asking for the path already creates the desktop folder, but not the launcher in it: that is
    // left to KopieerLauncher.
    QVERIFY(QFileInfo(thuis.filePath(map)).isDir());
    QVERIFY(!QFileInfo::exists(doel));
}

QTEST_MAIN(TstSetup)
#include "tst_setup.moc"
