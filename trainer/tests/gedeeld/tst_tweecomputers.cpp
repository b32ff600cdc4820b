// Two computers of a school, each the real tintavo with settings of its own, that an IT person
// gave the shared record's line beforehand: at their first start their children join one group,
// and each shows the whole group.
#include "schoolserver.h"

#include <QtTest>

using tintavo::test::Schoolserver;

class TestTweeComputers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deKinderenVanTweeComputersWordenEenGroep();
};

namespace {

// A computer: a home of its own, its settings with one child and the line.
struct Computer {
    Computer(const QString& kind, const std::string& regel)
    {
        QDir(thuis.path()).mkpath(QStringLiteral("config/tintavo"));
        QDir(thuis.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(thuis.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSettings instellingen(Ini(), QSettings::IniFormat);
        instellingen.setValue(QStringLiteral("voortgang/kinderen"), QStringList{kind});
        instellingen.setValue(QStringLiteral("voortgang/gedeeldeOpslag"), QString::fromStdString(regel));
        instellingen.sync();
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("HOME"), thuis.path());
        omgeving.insert(QStringLiteral("XDG_CONFIG_HOME"), thuis.filePath(QStringLiteral("config")));
        omgeving.insert(QStringLiteral("XDG_DATA_HOME"), thuis.filePath(QStringLiteral("data")));
        omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), thuis.filePath(QStringLiteral("run")));
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programma.setProcessEnvironment(omgeving);
        programma.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    QString Ini() const { return thuis.filePath(QStringLiteral("config/tintavo/tintavo.ini")); }
    QStringList Kinderen() const
    {
        return QSettings(Ini(), QSettings::IniFormat)
            .value(QStringLiteral("voortgang/kinderen"))
            .toStringList();
    }
    QTemporaryDir thuis;
    QProcess programma;
};

} // namespace

void TestTweeComputers::deKinderenVanTweeComputersWordenEenGroep()
{
    Schoolserver school;
    QVERIFY2(school.Start(), qPrintable(school.Fout()));
    Computer a(QStringLiteral("Sam"), school.Regel());
    Computer b(QStringLiteral("Yara"), school.Regel());
    a.programma.start(QStringLiteral(TINTAVO_PROGRAMMA), {});
    QVERIFY(a.programma.waitForStarted());
    // The first has joined before the second starts: the school's order is theirs.
    QTRY_COMPARE_WITH_TIMEOUT(school.Vraag("SELECT string_agg(naam, ',') FROM tintavo.kinderen"),
                              QStringLiteral("Sam"), 60000);
    b.programma.start(QStringLiteral(TINTAVO_PROGRAMMA), {});
    QVERIFY(b.programma.waitForStarted());
    const QStringList groep{QStringLiteral("Sam"), QStringLiteral("Yara")};
    QTRY_COMPARE_WITH_TIMEOUT(b.Kinderen(), groep, 60000);
    // The other computer shows the new child within the poll.
    QTRY_COMPARE_WITH_TIMEOUT(a.Kinderen(), groep, 30000);
    QCOMPARE(school.Vraag("SELECT count(DISTINCT plaatje) FROM tintavo.kinderen WHERE plaatje <> ''"),
             QStringLiteral("2"));
    for (QProcess* p : {&a.programma, &b.programma}) {
        p->kill();
        p->waitForFinished(30000);
    }
}

QTEST_GUILESS_MAIN(TestTweeComputers)
#include "tst_tweecomputers.moc"
