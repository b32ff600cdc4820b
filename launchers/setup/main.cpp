// setup: puts the launcher kleuren on the desktop and offers to start Tintavo.
#include "kopieerlauncher.h"
#include "schaal.h"
#include "taal.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Drawn at the scale Tintavo's own window gets on this screen.
    QApplication app(argc, argv);
    tintavo::schaal::ZetSchaal();
    QApplication::setApplicationName(QStringLiteral("setup"));
    // The adult's language, as chosen in Tintavo, else the desktop's.
    tintavo::ZetTaalVanGebruiker();
    setup::TForm1 Form1(setup::LauncherInInstallatie(), setup::LauncherOpBureaublad());
    Form1.show();
    return app.exec();
}
