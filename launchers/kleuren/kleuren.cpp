#include "kleuren.h"

#include "trainerzoeken.h"
#include "unit2.h"

#include <QApplication>

namespace kleuren {

int Start(int& argc, char** argv, const QString& programmamap)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kleuren"));
    TForm1 Form1(ZoekTrainer(QCoreApplication::applicationDirPath(), programmamap));
    Form1.show();
    return app.exec();
}

} // namespace kleuren
