/*
 * Walks an ordered list of folders until one holds a runnable tintavo, and words the message for
 * when that fails. ZoekTrainer notes each folder before testing it, so after a failed search
 * `gezocht` lists them all. NietGevondenTekst prints that list, one folder to a line.
 */
#include "trainerzoeken.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kleuren {

namespace {

QStringList ZoekpadMappen()
{
    QStringList mappen;
    for (const QString& map : qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        mappen << QDir::cleanPath(map);
    return mappen;
}

} // namespace

Zoektocht ZoekTrainer(const QString& eigenMap, const QString& installatieMap)
{
    Zoektocht zoektocht;
    QStringList mappen{QDir::cleanPath(eigenMap + u'/' + QStringLiteral(TINTAVO_BINDIR_VANAF_LAUNCHER))};
    // An empty folder would make the candidate "/tintavo", in the root.
    if (!installatieMap.isEmpty())
        mappen << QDir::cleanPath(installatieMap);
    mappen << ZoekpadMappen();
    for (const QString& map : mappen) {
        // Paths are cleaned before they are compared, so /usr/bin/ and /usr/bin in the PATH count
        // once.
        if (zoektocht.gezocht.contains(map))
            continue;
        zoektocht.gezocht << map;
        const QFileInfo kandidaat(map + QStringLiteral("/tintavo"));
        // A folder can carry execute permission too, hence isFile.
        if (kandidaat.isFile() && kandidaat.isExecutable()) {
            zoektocht.programma = kandidaat.filePath();
            break;
        }
    }
    return zoektocht;
}

QString NietGevondenTekst(const QStringList& gezocht)
{
    QString tekst =
        QCoreApplication::translate("kleuren", "Tintavo kon niet gestart worden.\n\nEr is gezocht naar "
                                               "het programma \"tintavo\" in deze mappen:\n");
    for (const QString& map : gezocht)
        tekst += QStringLiteral("\n    ") + map;
    tekst += QCoreApplication::translate(
        "kleuren", "\n\nInstalleer Tintavo opnieuw, of zet de map met \"tintavo\" in het zoekpad (PATH).");
    return tekst;
}

} // namespace kleuren
