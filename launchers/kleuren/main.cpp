// kleuren: starts the colour trainer Tintavo and ends.
#include "trainerzoeken.h"
#include "unit2.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kleuren"));
    kleuren::TForm1 Form1(kleuren::TrainerVoor(QCoreApplication::applicationDirPath()));
    Form1.show();
    return app.exec();
}
