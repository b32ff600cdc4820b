// setup: puts the launcher kleuren on the desktop and offers to start Tintavo.
#include "kopieerlauncher.h"
#include "paden.h"
#include "schaal.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Drawn at the scale Tintavo's own window gets on this screen.
    tintavo::schaal::ZetSchaalVoorStart(argc, argv);
    QApplication app(argc, argv);
    tintavo::schaal::RuimSchaalOp();
    QApplication::setApplicationName(QStringLiteral("setup"));
    // A target fixed when setup was built wins; otherwise the user's own desktop.
    const QString doel =
        *setup::paden::Doel != '\0' ? QString::fromUtf8(setup::paden::Doel) : setup::LauncherOpBureaublad();
    setup::TForm1 Form1(QString::fromUtf8(setup::paden::Bron), doel);
    Form1.show();
    return app.exec();
}
