// The program entry of tintavo-stem: the application, the trainer's own sound layer for
// playback, and the one window.
#include "geluidproxy.h"
#include "stemvenster.h"
#include "taal.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication toepassing(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tintavo-stem"));
    QApplication::setDesktopFileName(QStringLiteral("be.tintavo.Tintavo.Stem"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/stem/tintavo-stem.svg")));
    // The adult's language, as chosen in Tintavo, else the desktop's.
    tintavo::ZetTaalVanGebruiker();

    QString map = tintavo::GeluidProxy::EigenMap();
    if (map.isEmpty())
        map = QDir::homePath() + QStringLiteral("/.local/share/tintavo/geluiden");
    tintavo::GeluidProxy geluid(tintavo::StemVenster::Zoekmappen(map));

    tintavo::StemVenster venster(geluid, map);
    venster.show();
    // The sound layer loads once the window is up, not before its first frame.
    QMetaObject::invokeMethod(
        &geluid, [&geluid] { geluid.MaakKlaar(); }, Qt::QueuedConnection);
    return toepassing.exec();
}
