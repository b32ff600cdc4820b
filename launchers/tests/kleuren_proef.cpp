// kleuren as the tests run it: the same window, with the trainer to start
// given as the first argument instead of the installed tintavo.
#include "unit2.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kleuren"));
    const QStringList argumenten = QCoreApplication::arguments();
    if (argumenten.size() != 2)
        return 2;
    kleuren::TForm1 Form1(argumenten.at(1));
    Form1.show();
    return app.exec();
}
