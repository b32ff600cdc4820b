// kleuren: starts the colour trainer Tintavo and ends.
#include "trainerzoeken.h"
#include "unit2.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kleuren"));
    kleuren::TForm1 Form1(
        kleuren::ZoekTrainer(QCoreApplication::applicationDirPath(), QStringLiteral(TINTAVO_PROGRAMMAMAP)));
    Form1.show();
    return app.exec();
}
