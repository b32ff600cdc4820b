// kleuren: finds the trainer in its own installation, in the program folder it was built for or
// on the PATH, starts it with no arguments in its own current directory, does not wait for it,
// and says so in a message when there is no trainer to start.
#include "trainerzoeken.h"
#include "unit2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr auto Uitvoerbaar = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QByteArray Lees(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// Writes a stand-in trainer to `pad`: it appends "<number of arguments>|<arguments>|<working
// directory>" to sporen/logboek, waits until sporen/verder exists (at most 30 s), and then
// writes sporen/klaar. It brings its own PATH, since tests hand kleuren a PATH of their own.
bool MaakStandin(const QString& pad, const QString& sporen, QFile::Permissions rechten = Uitvoerbaar)
{
    if (!QDir().mkpath(QFileInfo(pad).path()))
        return false;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    bestand.write("#!/bin/sh\n"
                  "PATH=/usr/bin:/bin\n"
                  "map='"
                  + sporen.toUtf8()
                  + "'\n"
                    "echo \"$#|$*|$(pwd -P)\" >> \"$map/logboek\"\n"
                    "n=0\n"
                    "while [ ! -e \"$map/verder\" ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n"
                    "echo klaar > \"$map/klaar\"\n");
    bestand.close();
    return bestand.setPermissions(rechten);
}

void Verder(const QString& sporen)
{
    QFile(QDir(sporen).filePath(QStringLiteral("verder"))).open(QIODevice::WriteOnly);
}

// A scratch installation tree, laid out as the build installs it.
struct Boom {
    QTemporaryDir map;
    QString Launchers() const { return map.filePath(QStringLiteral(LAUNCHERMAP)); }
    QString Trainer() const { return map.filePath(QStringLiteral(BINDIR "/tintavo")); }
};

// Puts a copy of the built kleuren at `pad`, as installing it or setup's copy does.
bool KopieerKleuren(const QString& pad)
{
    return QDir().mkpath(QFileInfo(pad).path()) && QFile::copy(QStringLiteral(KLEUREN_PROGRAMMA), pad);
}

// Runs the kleuren at `programma` as a process of its own in `werkmap`, with `pad` as its PATH.
struct Kleuren {
    QProcess proces;
    Kleuren(const QString& programma, const QString& werkmap, const QString& pad)
    {
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("PATH"), pad);
        proces.setProcessEnvironment(omgeving);
        proces.setWorkingDirectory(werkmap);
        proces.start(programma, {});
    }
};

} // namespace

class TstKleuren : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zoekTrainer_data();
    void zoekTrainer();
    void startDeTrainerZonderArgumentenInDeEigenMap();
    void eindigtTerwijlDeTrainerNogLoopt_data();
    void eindigtTerwijlDeTrainerNogLoopt();
    void meldtWaarGezochtIs_data();
    void meldtWaarGezochtIs();
    void eindigtNietZonderWoordZonderTrainer();
};

enum class Gevonden { InDeBoom, InDeProgrammamap, OpHetPad, Geen };
Q_DECLARE_METATYPE(Gevonden)

// What lies at <folder>/tintavo.
enum class Inhoud { Niets, Uitvoerbaar, NietUitvoerbaar, Map };
Q_DECLARE_METATYPE(Inhoud)

namespace {

bool Leg(Inhoud inhoud, const QString& pad, const QString& sporen)
{
    switch (inhoud) {
    case Inhoud::Niets:
        return true;
    case Inhoud::Uitvoerbaar:
        return MaakStandin(pad, sporen);
    case Inhoud::NietUitvoerbaar:
        return MaakStandin(pad, sporen, QFile::ReadOwner | QFile::WriteOwner);
    case Inhoud::Map:
        return QDir().mkpath(pad);
    }
    return false;
}

} // namespace

void TstKleuren::zoekTrainer_data()
{
    QTest::addColumn<bool>("kleurenInDeBoom"); // false: a copy on a desktop
    QTest::addColumn<Inhoud>("inDeBoom");
    QTest::addColumn<Inhoud>("inDeProgrammamap"); // the folder kleuren was built for
    QTest::addColumn<bool>("trainerOpHetPad");
    QTest::addColumn<Gevonden>("gevonden");

    using enum Inhoud;
    QTest::newRow("installed: its own installation's trainer first")
        << true << Uitvoerbaar << Uitvoerbaar << true << Gevonden::InDeBoom;
    QTest::newRow("installed, trainer not runnable: the program folder")
        << true << NietUitvoerbaar << Uitvoerbaar << true << Gevonden::InDeProgrammamap;
    QTest::newRow("copy on the desktop: the program folder before the PATH")
        << false << Niets << Uitvoerbaar << true << Gevonden::InDeProgrammamap;
    QTest::newRow("copy on the desktop, program folder empty: the PATH")
        << false << Niets << Niets << true << Gevonden::OpHetPad;
    QTest::newRow("a folder named tintavo is passed over")
        << false << Niets << Map << true << Gevonden::OpHetPad;
    QTest::newRow("no trainer anywhere: none, every place named")
        << true << Map << Niets << false << Gevonden::Geen;
}

void TstKleuren::zoekTrainer()
{
    QFETCH(bool, kleurenInDeBoom);
    QFETCH(Inhoud, inDeBoom);
    QFETCH(Inhoud, inDeProgrammamap);
    QFETCH(bool, trainerOpHetPad);
    QFETCH(Gevonden, gevonden);

    Boom boom;
    QTemporaryDir thuis, programmamap, pad, sporen;
    // Deep enough that the path from an installed kleuren to its program folder stays inside.
    const QString bureaublad = thuis.filePath(QStringLiteral("home/kind/Bureaublad"));
    QVERIFY(QDir().mkpath(bureaublad));
    QVERIFY(Leg(inDeBoom, boom.Trainer(), sporen.path()));
    const QString inProgrammamap = programmamap.filePath(QStringLiteral("tintavo"));
    QVERIFY(Leg(inDeProgrammamap, inProgrammamap, sporen.path()));
    const QString opHetPad = pad.filePath(QStringLiteral("tintavo"));
    if (trainerOpHetPad)
        QVERIFY(MaakStandin(opHetPad, sporen.path()));
    QVERIFY(QDir().mkpath(boom.Launchers()));

    const QString eigenMap = kleurenInDeBoom ? boom.Launchers() : bureaublad;
    const QByteArray oudPad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(pad.path()));
    const kleuren::Zoektocht zoektocht = kleuren::ZoekTrainer(eigenMap, programmamap.path());
    qputenv("PATH", oudPad);

    const QString naarProgrammamap =
        QDir(QStringLiteral("/" LAUNCHERMAP)).relativeFilePath(QStringLiteral("/" BINDIR));
    const QStringList alles{QDir::cleanPath(eigenMap + u'/' + naarProgrammamap),
                            QDir::cleanPath(programmamap.path()), QDir::cleanPath(pad.path())};
    switch (gevonden) {
    case Gevonden::InDeBoom:
        QCOMPARE(zoektocht.programma, QDir::cleanPath(boom.Trainer()));
        QCOMPARE(zoektocht.gezocht, alles.mid(0, 1));
        break;
    case Gevonden::InDeProgrammamap:
        QCOMPARE(zoektocht.programma, inProgrammamap);
        QCOMPARE(zoektocht.gezocht, alles.mid(0, 2));
        break;
    case Gevonden::OpHetPad:
        QCOMPARE(zoektocht.programma, opHetPad);
        QCOMPARE(zoektocht.gezocht, alles);
        break;
    case Gevonden::Geen:
        QVERIFY(zoektocht.programma.isEmpty());
        QCOMPARE(zoektocht.gezocht, alles);
        break;
    }
}

void TstKleuren::startDeTrainerZonderArgumentenInDeEigenMap()
{
    QTemporaryDir trainer, werk;
    const QString standin = trainer.filePath(QStringLiteral("tintavo"));
    QVERIFY(MaakStandin(standin, trainer.path()));
    Verder(trainer.path());
    const QString vorigeMap = QDir::currentPath();
    QVERIFY(QDir::setCurrent(werk.path()));
    const QByteArray regel = "0||" + QDir(werk.path()).canonicalPath().toUtf8() + "\n";

    // Started twice, the trainer runs twice.
    for (int keer = 1; keer <= 2; ++keer) {
        kleuren::TForm1 form(kleuren::Zoektocht{standin, {trainer.path()}});
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        form.show();
        QTRY_VERIFY(!form.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(Lees(trainer.filePath(QStringLiteral("logboek"))), regel.repeated(keer),
                                  10000);
    }
    QDir::setCurrent(vorigeMap);
}

// The built kleuren itself: installed in a scratch tree, copied to a desktop, or copied to a
// desktop from an installation outside the PATH.
enum class Ligging { Geinstalleerd, BureaubladPad, BureaubladProgrammamap };
Q_DECLARE_METATYPE(Ligging)

void TstKleuren::eindigtTerwijlDeTrainerNogLoopt_data()
{
    QTest::addColumn<Ligging>("ligging");
    QTest::newRow("installed kleuren starts its installation's trainer") << Ligging::Geinstalleerd;
    QTest::newRow("desktop copy starts the trainer on the PATH") << Ligging::BureaubladPad;
    QTest::newRow("desktop copy of an installation outside the PATH starts it")
        << Ligging::BureaubladProgrammamap;
}

void TstKleuren::eindigtTerwijlDeTrainerNogLoopt()
{
    QFETCH(Ligging, ligging);
    Boom boom;
    QTemporaryDir bureaublad, sporen, werk, leeg;
    const QString proefTrainer = QStringLiteral(PROEFINSTALLATIE "/bin/tintavo");
    QFile::remove(proefTrainer);
    QString trainer = boom.Trainer();
    QString programma = bureaublad.filePath(QStringLiteral("kleuren"));
    QString pad = leeg.path();
    switch (ligging) {
    case Ligging::Geinstalleerd:
        // The installed one must not need the PATH.
        programma = boom.Launchers() + QStringLiteral("/kleuren");
        QVERIFY(KopieerKleuren(programma));
        break;
    case Ligging::BureaubladPad:
        QVERIFY(KopieerKleuren(programma));
        pad = QFileInfo(boom.Trainer()).path();
        break;
    case Ligging::BureaubladProgrammamap:
        // Built for PROEFINSTALLATIE, which is not on the PATH.
        trainer = proefTrainer;
        QVERIFY(QDir().mkpath(QFileInfo(programma).path()));
        QVERIFY(QFile::copy(QStringLiteral(KLEUREN_PROEF), programma));
        break;
    }
    QVERIFY(MaakStandin(trainer, sporen.path()));
    const auto opruimen = qScopeGuard([&] { QFile::remove(proefTrainer); });

    Kleuren kleuren(programma, werk.path(), pad);
    QVERIFY(kleuren.proces.waitForFinished(20000));
    QCOMPARE(kleuren.proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kleuren.proces.exitCode(), 0);

    // kleuren is gone; the trainer it started is running and waits.
    QTRY_COMPARE_WITH_TIMEOUT(Lees(sporen.filePath(QStringLiteral("logboek"))),
                              "0||" + QDir(werk.path()).canonicalPath().toUtf8() + "\n", 10000);
    QVERIFY(!QFile::exists(sporen.filePath(QStringLiteral("klaar"))));

    Verder(sporen.path());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sporen.filePath(QStringLiteral("klaar"))), 10000);
}

// No trainer, or one that will not start: the window gives way to a warning that names every
// folder looked in, and kleuren ends once it is read.
void TstKleuren::meldtWaarGezochtIs_data()
{
    QTest::addColumn<QString>("programma");
    QTest::newRow("none found") << QString();
    QTest::newRow("found, but it will not start") << QStringLiteral("/opt/tintavo/bin/tintavo");
}

void TstKleuren::meldtWaarGezochtIs()
{
    QFETCH(QString, programma);
    const QStringList gezocht{QStringLiteral("/usr/lib/tintavo/../../bin"),
                              QStringLiteral("/opt/tintavo/bin"), QStringLiteral("/usr/bin")};
    QStringList gestart;
    kleuren::TForm1 form(kleuren::Zoektocht{programma, gezocht}, [&gestart](const QString& p) {
        gestart << p;
        return false;
    });

    QString gelezen;
    QTimer lezer;
    QObject::connect(&lezer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gelezen = box->windowTitle() + u'|' + box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    lezer.start(20);
    form.show();
    QTRY_VERIFY(!gelezen.isEmpty());
    QTRY_VERIFY(!form.isVisible());

    QCOMPARE(gestart, programma.isEmpty() ? QStringList() : QStringList{programma});
    QVERIFY2(gelezen.startsWith(QStringLiteral("Tintavo|Tintavo kon niet gestart worden.")),
             qPrintable(gelezen));
    for (const QString& map : gezocht)
        QVERIFY2(gelezen.contains(QStringLiteral("\n    ") + map + u'\n'), qPrintable(map));
}

// The built kleuren with no trainer anywhere: one line for a terminal, and it does not end before
// the user has seen the message.
void TstKleuren::eindigtNietZonderWoordZonderTrainer()
{
    Boom boom;
    QTemporaryDir leeg, werk;
    const QString programma = boom.Launchers() + QStringLiteral("/kleuren");
    QVERIFY(KopieerKleuren(programma));

    Kleuren kleuren(programma, werk.path(), leeg.path());
    QByteArray fouten;
    QTRY_VERIFY_WITH_TIMEOUT((fouten += kleuren.proces.readAllStandardError()).contains("kleuren:"), 20000);
    QList<QByteArray> eigen;
    for (const QByteArray& regel : fouten.split('\n'))
        if (regel.startsWith("kleuren:"))
            eigen << regel;
    QCOMPARE(eigen, QList<QByteArray>{"kleuren: tintavo kon niet gestart worden"});
    // The message waits for its reader.
    QVERIFY(!kleuren.proces.waitForFinished(500));
    QCOMPARE(kleuren.proces.state(), QProcess::Running);
    kleuren.proces.kill();
    kleuren.proces.waitForFinished(5000);
}

QTEST_MAIN(TstKleuren)
#include "tst_kleuren.moc"
