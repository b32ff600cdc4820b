// kleuren: starts the trainer with no arguments in its own current directory,
// does not wait for it, and ends quietly when there is no trainer.
#include "unit2.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray Lees(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// A stand-in trainer in `map`: it appends "<number of arguments>|<arguments>|<working
// directory>" to map/logboek, waits until map/verder exists (at most 30 s), and
// then writes map/klaar.
QString MaakStandin(const QString& map)
{
    const QString pad = QDir(map).filePath(QStringLiteral("tintavo"));
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return {};
    bestand.write("#!/bin/sh\n"
                  "map='"
                  + map.toUtf8()
                  + "'\n"
                    "echo \"$#|$*|$(pwd -P)\" >> \"$map/logboek\"\n"
                    "n=0\n"
                    "while [ ! -e \"$map/verder\" ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n"
                    "echo klaar > \"$map/klaar\"\n");
    bestand.close();
    bestand.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pad;
}

void Verder(const QString& map)
{
    QFile(QDir(map).filePath(QStringLiteral("verder"))).open(QIODevice::WriteOnly);
}

// Runs kleuren as a process of its own in `werkmap`, starting `programma`.
struct Kleuren {
    QProcess proces;
    Kleuren(const QString& programma, const QString& werkmap)
    {
        proces.setWorkingDirectory(werkmap);
        proces.start(QStringLiteral(KLEUREN_PROEF), {programma});
    }
};

} // namespace

class TstKleuren : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startDeTrainerZonderArgumentenInDeEigenMap();
    void eindigtTerwijlDeTrainerNogLoopt();
    void eindigtStilZonderTrainer();
};

void TstKleuren::startDeTrainerZonderArgumentenInDeEigenMap()
{
    QTemporaryDir trainer, werk;
    const QString standin = MaakStandin(trainer.path());
    QVERIFY(!standin.isEmpty());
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

void TstKleuren::eindigtTerwijlDeTrainerNogLoopt()
{
    QTemporaryDir trainer, werk;
    const QString standin = MaakStandin(trainer.path());
    QVERIFY(!standin.isEmpty());

    Kleuren kleuren(standin, werk.path());
    QVERIFY(kleuren.proces.waitForFinished(20000));
    QCOMPARE(kleuren.proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kleuren.proces.exitCode(), 0);

    // kleuren is gone; the trainer it started is running and waits.
    QTRY_COMPARE_WITH_TIMEOUT(Lees(trainer.filePath(QStringLiteral("logboek"))),
                              "0||" + QDir(werk.path()).canonicalPath().toUtf8() + "\n", 10000);
    QVERIFY(!QFile::exists(trainer.filePath(QStringLiteral("klaar"))));

    Verder(trainer.path());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(trainer.filePath(QStringLiteral("klaar"))), 10000);
}

void TstKleuren::eindigtStilZonderTrainer()
{
    QTemporaryDir werk;
    const QString ontbreekt = werk.filePath(QStringLiteral("nergens/tintavo"));

    Kleuren kleuren(ontbreekt, werk.path());
    QVERIFY(kleuren.proces.waitForFinished(20000));
    QCOMPARE(kleuren.proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kleuren.proces.exitCode(), 0);
    // One line of its own on standard error (Qt may add notes of its own there).
    QList<QByteArray> eigen;
    for (const QByteArray& regel : kleuren.proces.readAllStandardError().split('\n'))
        if (regel.startsWith("kleuren:"))
            eigen << regel;
    QCOMPARE(eigen.size(), 1);
    QVERIFY2(eigen.first().contains(ontbreekt.toUtf8()), eigen.first().constData());
}

QTEST_MAIN(TstKleuren)
#include "tst_kleuren.moc"
