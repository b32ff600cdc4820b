// kleuren: finds the trainer from its own folder or on the PATH, starts it with no arguments
// in its own current directory, does not wait for it, and ends quietly when there is no trainer.
#include "trainerzoeken.h"
#include "unit2.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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
    void trainerVoor_data();
    void trainerVoor();
    void startDeTrainerZonderArgumentenInDeEigenMap();
    void eindigtTerwijlDeTrainerNogLoopt_data();
    void eindigtTerwijlDeTrainerNogLoopt();
    void eindigtStilZonderTrainer();
};

enum class Gevonden { InDeBoom, OpHetPad, Naam };
Q_DECLARE_METATYPE(Gevonden)

void TstKleuren::trainerVoor_data()
{
    QTest::addColumn<bool>("kleurenInDeBoom"); // false: a copy on a desktop
    QTest::addColumn<int>("trainerInDeBoom");  // 0: none, else its permissions
    QTest::addColumn<bool>("trainerOpHetPad");
    QTest::addColumn<Gevonden>("gevonden");

    const int uitvoerbaar = int(Uitvoerbaar);
    const int leesbaar = int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("installed: its own installation's trainer, before the PATH")
        << true << uitvoerbaar << true << Gevonden::InDeBoom;
    QTest::newRow("installed, trainer not runnable: the PATH")
        << true << leesbaar << true << Gevonden::OpHetPad;
    QTest::newRow("copy on the desktop: the PATH") << false << uitvoerbaar << true << Gevonden::OpHetPad;
    QTest::newRow("no trainer anywhere: the bare name") << true << 0 << false << Gevonden::Naam;
}

void TstKleuren::trainerVoor()
{
    QFETCH(bool, kleurenInDeBoom);
    QFETCH(int, trainerInDeBoom);
    QFETCH(bool, trainerOpHetPad);
    QFETCH(Gevonden, gevonden);

    Boom boom;
    QTemporaryDir bureaublad, pad, sporen;
    if (trainerInDeBoom != 0)
        QVERIFY(MaakStandin(boom.Trainer(), sporen.path(), QFile::Permissions(trainerInDeBoom)));
    const QString opHetPad = pad.filePath(QStringLiteral("tintavo"));
    if (trainerOpHetPad)
        QVERIFY(MaakStandin(opHetPad, sporen.path()));
    QVERIFY(QDir().mkpath(boom.Launchers()));

    const QByteArray oudPad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(pad.path()));
    const QString trainer = kleuren::TrainerVoor(kleurenInDeBoom ? boom.Launchers() : bureaublad.path());
    qputenv("PATH", oudPad);

    switch (gevonden) {
    case Gevonden::InDeBoom:
        QCOMPARE(trainer, QDir::cleanPath(boom.Trainer()));
        break;
    case Gevonden::OpHetPad:
        QCOMPARE(trainer, opHetPad);
        break;
    case Gevonden::Naam:
        QCOMPARE(trainer, QStringLiteral("tintavo"));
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
        kleuren::TForm1 form(standin);
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        form.show();
        QTRY_VERIFY(!form.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(Lees(trainer.filePath(QStringLiteral("logboek"))), regel.repeated(keer),
                                  10000);
    }
    QDir::setCurrent(vorigeMap);
}

// The built kleuren itself, installed in a scratch tree or copied to a desktop.
void TstKleuren::eindigtTerwijlDeTrainerNogLoopt_data()
{
    QTest::addColumn<bool>("opHetBureaublad");
    QTest::newRow("installed kleuren starts its installation's trainer") << false;
    QTest::newRow("desktop copy starts the trainer on the PATH") << true;
}

void TstKleuren::eindigtTerwijlDeTrainerNogLoopt()
{
    QFETCH(bool, opHetBureaublad);
    Boom boom;
    QTemporaryDir bureaublad, sporen, werk;
    QVERIFY(MaakStandin(boom.Trainer(), sporen.path()));
    const QString programma = opHetBureaublad ? bureaublad.filePath(QStringLiteral("kleuren"))
                                              : boom.Launchers() + QStringLiteral("/kleuren");
    QVERIFY(KopieerKleuren(programma));
    // The desktop copy has only the PATH to go by; the installed one must not need it.
    const QString pad = opHetBureaublad ? QFileInfo(boom.Trainer()).path() : bureaublad.path();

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

void TstKleuren::eindigtStilZonderTrainer()
{
    Boom boom;
    QTemporaryDir leeg, werk;
    const QString programma = boom.Launchers() + QStringLiteral("/kleuren");
    QVERIFY(KopieerKleuren(programma));

    Kleuren kleuren(programma, werk.path(), leeg.path());
    QVERIFY(kleuren.proces.waitForFinished(20000));
    QCOMPARE(kleuren.proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kleuren.proces.exitCode(), 0);
    // One line of its own on standard error (Qt may add notes of its own there), naming the
    // missing trainer.
    QList<QByteArray> eigen;
    for (const QByteArray& regel : kleuren.proces.readAllStandardError().split('\n'))
        if (regel.startsWith("kleuren:"))
            eigen << regel;
    QCOMPARE(eigen, QList<QByteArray>{"kleuren: tintavo kon niet gestart worden"});
}

QTEST_MAIN(TstKleuren)
#include "tst_kleuren.moc"
