#include "trainerzoeken.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kleuren {

QString TrainerVoor(const QString& eigenMap)
{
    const QString naam = QStringLiteral("tintavo");
    const QFileInfo geinstalleerd(
        QDir::cleanPath(eigenMap + u'/' + QStringLiteral(TINTAVO_BINDIR_VANAF_LAUNCHER) + u'/' + naam));
    if (geinstalleerd.isFile() && geinstalleerd.isExecutable())
        return geinstalleerd.filePath();
    const QString opPad = QStandardPaths::findExecutable(naam);
    return opPad.isEmpty() ? naam : opPad;
}

} // namespace kleuren
