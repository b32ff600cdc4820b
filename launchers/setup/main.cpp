// setup: puts the launcher kleuren on the desktop and offers to start Tintavo.
#include "paden.h"
#include "unit1.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// The desktop folder as the XDG user directories name it, else ~/Desktop.
QString DoelOpBureaublad()
{
    if (*setup::paden::Doel != '\0')
        return QString::fromUtf8(setup::paden::Doel);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
        .filePath(QStringLiteral("kleuren"));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("setup"));
    setup::TForm1 Form1(QString::fromUtf8(setup::paden::Bron), DoelOpBureaublad());
    Form1.show();
    return app.exec();
}
