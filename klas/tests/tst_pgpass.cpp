// The password file as libpq reads it: what tintavo-klas wachtwoord writes there.
#include "pgpass.h"

#include <QtTest>

#include <sys/stat.h>

using namespace tintavo::klas;

// The first test works on text alone through MetPgpassRegel; the second lets SchrijfPgpass write a
// real file in a temporary folder.
class TestPgpass : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deRegelVanDezeServerKomtErInEnDeRestBlijft_data();
    void deRegelVanDezeServerKomtErInEnDeRestBlijft();
    void hetBestandIsAlleenVoorZijnEigenaarEnWordtHeelVervangen();
};

void TestPgpass::deRegelVanDezeServerKomtErInEnDeRestBlijft_data()
{
    // Each row holds the file's text before, the unescaped password and the exact text expected
    // after, line ends included.
    QTest::addColumn<QString>("voor");
    QTest::addColumn<QString>("wachtwoord");
    QTest::addColumn<QString>("na");

    QTest::newRow("leeg bestand") << ""
                                  << "geheim"
                                  << "school:5432:tintavo:tintavo_computer:geheim\n";
    // The school line differs from the key only in its port, 5433 against 5432, and that is enough
    // to keep it; the new line goes at the end.
    QTest::newRow("andere servers en commentaar blijven")
        << "# thuis\nthuis:5432:*:*:x\nschool:5433:tintavo:tintavo_computer:y"
        << "geheim"
        << "# thuis\nthuis:5432:*:*:x\nschool:5433:tintavo:tintavo_computer:y\n"
           "school:5432:tintavo:tintavo_computer:geheim\n";
    // The first match is replaced between its neighbours and the later one dropped, so one line
    // for the key remains.
    QTest::newRow("dezelfde server krijgt het nieuwe op zijn plaats, een tweede gaat")
        << "a:1:b:c:d\nschool:5432:tintavo:tintavo_computer:oud\ne:2:f:g:h\n"
           "school:5432:tintavo:tintavo_computer:ouder\n"
        << "nieuw"
        << "a:1:b:c:d\nschool:5432:tintavo:tintavo_computer:nieuw\ne:2:f:g:h\n";
    // A `*` in the port field does not count as 5432 here, so that line stays and a new one
    // follows it.
    QTest::newRow("een jokerteken is een andere regel")
        << "school:*:tintavo:tintavo_computer:oud\n"
        << "nieuw"
        << "school:*:tintavo:tintavo_computer:oud\nschool:5432:tintavo:tintavo_computer:nieuw\n";
    // The password is a:b\c; a bare colon would end the field, so the file gets a\:b\\c.
    QTest::newRow("dubbele punt en backslash in het wachtwoord")
        << ""
        << "a:b\\c"
        << "school:5432:tintavo:tintavo_computer:a\\:b\\\\c\n";
    // The file says sch\ool, which is school once unescaped, so the line is replaced; its \r goes
    // too.
    QTest::newRow("een ontsnapte regel van dezelfde server is dezelfde")
        << "sch\\ool:5432:tintavo:tintavo_computer:oud\r\n"
        << "nieuw"
        << "school:5432:tintavo:tintavo_computer:nieuw\n";
}

void TestPgpass::deRegelVanDezeServerKomtErInEnDeRestBlijft()
{
    QFETCH(QString, voor);
    QFETCH(QString, wachtwoord);
    QFETCH(QString, na);
    const PgpassSleutel sleutel{"school", "5432", "tintavo", "tintavo_computer"};
    const std::string uit = MetPgpassRegel(voor.toStdString(), sleutel, wachtwoord.toStdString());
    QCOMPARE(QString::fromStdString(uit), na);
}

void TestPgpass::hetBestandIsAlleenVoorZijnEigenaarEnWordtHeelVervangen()
{
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath("pgpass");
    QFile oud(pad);
    QVERIFY(oud.open(QIODevice::WriteOnly));
    oud.write("oud:1:a:b:c\n");
    oud.close();
    // Starts at 0644, so the 0600 checked below cannot be left over from the old file.
    QVERIFY(QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                           | QFile::ReadGroup));

    std::string fout;
    QVERIFY(SchrijfPgpass(pad.toStdString(), "nieuw:1:a:b:c\n", fout));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(pad).constData(), &info), 0);
    // The mask drops the file type bits from st_mode; libpq ignores a password file that group or
    // others can access.
    QCOMPARE(info.st_mode & 07777, mode_t{0600});
    QFile nieuw(pad);
    QVERIFY(nieuw.open(QIODevice::ReadOnly));
    QCOMPARE(nieuw.readAll(), QByteArray("nieuw:1:a:b:c\n"));
    // Nothing of the write is left beside it.
    QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pgpass"});

    // A place it cannot write: false, with the reason.
    QVERIFY(!SchrijfPgpass(map.filePath("weg/pgpass").toStdString(), "anders\n", fout));
    // The folder weg was never made under map, which is why the write fails.
    QVERIFY(!fout.empty());
}

QTEST_GUILESS_MAIN(TestPgpass)
#include "tst_pgpass.moc"
