// kleuren: starts the colour trainer Tintavo and ends.
#include "paden.h"
#include "unit2.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kleuren"));
    kleuren::TForm1 Form1(QString::fromUtf8(kleuren::paden::Programma));
    Form1.show();
    return app.exec();
}
