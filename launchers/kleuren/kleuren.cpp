#include "kleuren.h"

#include "taal.h"
#include "trainerzoeken.h"
#include "unit2.h"

#include <QApplication>

namespace kleuren {

int Start(int& argc, char** argv, const QString& programmamap)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kleuren"));
    // The adult's language, as chosen in Tintavo, else the desktop's.
    tintavo::ZetTaalVanGebruiker();
    TForm1 Form1(ZoekTrainer(QCoreApplication::applicationDirPath(), programmamap));
    Form1.show();
    return app.exec();
}

} // namespace kleuren
