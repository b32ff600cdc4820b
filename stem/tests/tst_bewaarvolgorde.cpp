// The order of a safe write, which only a power cut would otherwise show: the part file is made
// durable before it is renamed over the target, and the folder after the rename.  The system's
// fsync and rename are replaced in this program by ones that note what they were called on.
#include "bewaar.h"

#include <dlfcn.h>
#include <stdio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex g_slot;
std::vector<std::string> g_gebeurd; // "fsync <path>", "rename <from> -> <to>"

std::string PadVan(int fd)
{
    char pad[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), pad, sizeof pad - 1);
    return n > 0 ? std::string(pad, static_cast<std::size_t>(n)) : std::string("?");
}

void Noteer(std::string gebeurtenis)
{
    const std::lock_guard slot(g_slot);
    g_gebeurd.push_back(std::move(gebeurtenis));
}

} // namespace

extern "C" int fsync(int fd)
{
    Noteer("fsync " + PadVan(fd));
    using Echt = int (*)(int);
    static const auto echt = reinterpret_cast<Echt>(dlsym(RTLD_NEXT, "fsync"));
    return echt(fd);
}

extern "C" int rename(const char* van, const char* naar) __THROW
{
    Noteer(std::string("rename ") + van + " -> " + naar);
    using Echt = int (*)(const char*, const char*);
    static const auto echt = reinterpret_cast<Echt>(dlsym(RTLD_NEXT, "rename"));
    return echt(van, naar);
}

class TestBewaarVolgorde : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deelBestandDuurzaamDanHernoemdDanDeMap_data();
    void deelBestandDuurzaamDanHernoemdDanDeMap();
};

void TestBewaarVolgorde::deelBestandDuurzaamDanHernoemdDanDeMap_data()
{
    QTest::addColumn<bool>("bestaatAl");
    QTest::newRow("a new recording") << false;
    QTest::newRow("over an older recording") << true;
}

void TestBewaarVolgorde::deelBestandDuurzaamDanHernoemdDanDeMap()
{
    QFETCH(bool, bestaatAl);
    QTemporaryDir basis;
    const std::string map = QDir(basis.path()).canonicalPath().toStdString() + "/geluiden";
    const std::string doel = map + "/Rood.wav";
    if (bestaatAl) {
        QVERIFY(QDir().mkpath(QString::fromStdString(map)));
        QFile oud(QString::fromStdString(doel));
        QVERIFY(oud.open(QIODevice::WriteOnly) && oud.write("oud") == 3);
    }
    {
        const std::lock_guard slot(g_slot);
        g_gebeurd.clear();
    }
    const std::string inhoud = "RIFF nieuw";
    QCOMPARE(int(tintavo::BewaarHeel(doel, inhoud)), int(tintavo::Bewaaruitkomst::Bewaard));

    std::vector<std::string> gebeurd;
    {
        const std::lock_guard slot(g_slot);
        gebeurd = g_gebeurd;
    }
    QStringList tekst;
    for (const std::string& g : gebeurd)
        tekst << QString::fromStdString(g);
    QCOMPARE(gebeurd.size(), std::size_t{3});
    // 1. the part file, a hidden one beside the target, made durable
    const std::string deelPrefix = "fsync " + map + "/.Rood.wav.";
    QVERIFY2(gebeurd[0].starts_with(deelPrefix), qPrintable(tekst.join(u'\n')));
    const std::string deel = gebeurd[0].substr(std::string("fsync ").size());
    // 2. then, and only then, renamed over the target
    QCOMPARE(QString::fromStdString(gebeurd[1]), QString::fromStdString("rename " + deel + " -> " + doel));
    // 3. then the folder, so the rename itself survives a power cut
    QCOMPARE(QString::fromStdString(gebeurd[2]), QString::fromStdString("fsync " + map));

    QFile nieuw(QString::fromStdString(doel));
    QVERIFY(nieuw.open(QIODevice::ReadOnly));
    QCOMPARE(nieuw.readAll(), QByteArray::fromStdString(inhoud));
    QCOMPARE(QDir(QString::fromStdString(map)).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Rood.wav"});
}

QTEST_APPLESS_MAIN(TestBewaarVolgorde)
#include "tst_bewaarvolgorde.moc"
