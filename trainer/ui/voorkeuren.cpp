#include "voorkeuren.h"

#include <QDateTime>
#include <QFile>

namespace tintavo {
namespace {

std::unique_ptr<QSettings> Open()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tintavo"),
                                       QStringLiteral("tintavo"));
}

} // namespace

std::unique_ptr<QSettings> OpenVoorkeuren()
{
    auto voorkeuren = Open();
    if (voorkeuren->status() != QSettings::FormatError)
        return voorkeuren;
    const QString pad = voorkeuren->fileName();
    voorkeuren.reset();
    const QString opzij = pad + QStringLiteral(".beschadigd-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'hhmmsszzz"));
    QFile::rename(pad, opzij);
    return Open();
}

} // namespace tintavo
