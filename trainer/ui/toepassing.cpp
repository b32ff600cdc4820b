#include "toepassing.h"

#include <QFont>
#include <QIcon>
#include <QMessageBox>

namespace tintavo {

void ZetLettertypen()
{
    QFont::insertSubstitutions(VensterLetter,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont Letter(int pixels, bool vet)
{
    QFont f(QString::fromLatin1(VensterLetter));
    f.setPixelSize(pixels);
    f.setBold(vet);
    return f;
}

void MeldFout(std::exception_ptr fout)
{
    QString tekst = QStringLiteral("Er is een onverwachte fout opgetreden.");
    try {
        std::rethrow_exception(fout);
    } catch (const std::exception& e) {
        tekst = QString::fromUtf8(e.what());
    } catch (...) {
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("tintavo"), tekst, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

Toepassing::Toepassing(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("tintavo"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/tintavo.svg")));
    ZetLettertypen();
}

bool Toepassing::notify(QObject* ontvanger, QEvent* gebeurtenis)
{
    try {
        return QApplication::notify(ontvanger, gebeurtenis);
    } catch (...) {
        MeldFout(std::current_exception());
        return false;
    }
}

} // namespace tintavo
