// tintavo-klas: sets up the shared record of a school and checks it from each computer (klas.h).
#include "klas.h"

#include "taal.h"
#include "vertaling.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tintavo-klas"));
    // The adult's language, as chosen in Tintavo, else the desktop's; the connection's messages
    // come in it too.
    tintavo::ZetTaalVanGebruiker();
    tintavo::ZetVertaler(&tintavo::VertaalMetQt);
    return tintavo::klas::Voer(QCoreApplication::arguments().mid(1));
}
