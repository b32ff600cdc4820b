#include "kopieerlauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace setup {

namespace {

// A dangling link counts as something at the target as well: it is not ours
// to replace.
bool IsEr(const QString& pad)
{
    const QFileInfo info(pad);
    return info.exists() || info.isSymLink();
}

// Pushes the written bytes to the disk, so the name never points at a file
// whose contents were still in memory when the power went.
bool NaarSchijf(QFile& bestand)
{
    if (!bestand.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(bestand.handle()) == 0;
#else
    return true;
#endif
}

} // namespace

KopieUitkomst KopieerLauncher(const QString& bron, const QString& doel)
{
    if (!QFileInfo::exists(bron))
        return KopieUitkomst::BronOntbreekt;
    if (IsEr(doel))
        return KopieUitkomst::DoelBestaatAl;

    QFile bronBestand(bron);
    if (!bronBestand.open(QIODevice::ReadOnly))
        return KopieUitkomst::KopierenMislukt;

    // Beside the target, so the final move stays inside one file system;
    // hidden where it needs a name, so a crash mid-copy leaves no stray icon
    // on the desktop.
    const QFileInfo doelInfo(doel);
    QTemporaryFile tijdelijk(
        doelInfo.dir().filePath(QLatin1Char('.') + doelInfo.fileName() + QStringLiteral(".XXXXXX")));
    if (!tijdelijk.open())
        return KopieUitkomst::KopierenMislukt;

    char blok[64 * 1024];
    for (;;) {
        const qint64 gelezen = bronBestand.read(blok, sizeof blok);
        if (gelezen < 0)
            return KopieUitkomst::KopierenMislukt;
        if (gelezen == 0)
            break;
        if (tijdelijk.write(blok, gelezen) != gelezen)
            return KopieUitkomst::KopierenMislukt;
    }
    if (!NaarSchijf(tijdelijk) || !tijdelijk.setPermissions(bronBestand.permissions()))
        return KopieUitkomst::KopierenMislukt;

    // QTemporaryFile::rename never replaces an existing file: the bytes sit in
    // an unnamed file (O_TMPFILE) that linkat gives its name, or, where the file
    // system has no unnamed files, a hidden file is moved with
    // renameat2(RENAME_NOREPLACE) or link and unlink. A target that appeared
    // since the check above is left alone.
    if (!tijdelijk.rename(doel))
        return IsEr(doel) ? KopieUitkomst::DoelBestaatAl : KopieUitkomst::KopierenMislukt;
    tijdelijk.setAutoRemove(false);
    return KopieUitkomst::Gekopieerd;
}

QString LauncherInInstallatie()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kleuren"));
}

QString LauncherOpBureaublad()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QDir().mkpath(map); // when this fails, the copy fails and says so
    return QDir(map).filePath(QStringLiteral("kleuren"));
}

} // namespace setup
