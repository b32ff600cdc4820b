// setup: puts the launcher kleuren on the desktop and offers to start Tintavo.
#include "kopieerlauncher.h"
#include "paden.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("setup"));
    // A target fixed when setup was built wins; otherwise the user's own desktop.
    const QString doel =
        *setup::paden::Doel != '\0' ? QString::fromUtf8(setup::paden::Doel) : setup::LauncherOpBureaublad();
    setup::TForm1 Form1(QString::fromUtf8(setup::paden::Bron), doel);
    Form1.show();
    return app.exec();
}
