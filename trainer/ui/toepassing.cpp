#include "toepassing.h"

#include "getekendeplaats.h"
#include "svgicoon.h"
#include "taal.h"
#include "vertaling.h"

#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>

#include <algorithm>
#include <memory>

namespace tintavo {

void ZetLettertypen()
{
    QFont::insertSubstitutions(VensterLetter,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont Letter(int pixels, bool vet)
{
    // Asked for by a name the system has, Qt finds the face at once.  Asked for by a name it
    // lacks, Qt has fontconfig sort every face on the system by likeness to that name and goes
    // through that list again for each new size: some 8 % of the window thread's work before
    // the first frame, for the face a stand-in gives anyway.  The list of installed faces asks
    // fontconfig nothing more: Qt reads it once, to find any face.
    static const QString familie = [] {
        const QString ontwerp = QString::fromLatin1(VensterLetter);
        const QStringList geinstalleerd = QFontDatabase::families();
        const auto er = [&geinstalleerd](const QString& naam) {
            return geinstalleerd.contains(naam, Qt::CaseInsensitive);
        };
        if (er(ontwerp))
            return ontwerp;
        const QStringList vervangers = QFont::substitutes(ontwerp);
        const auto gevonden = std::find_if(vervangers.cbegin(), vervangers.cend(), er);
        return gevonden != vervangers.cend() ? *gevonden : ontwerp;
    }();
    QFont f(familie);
    f.setPixelSize(pixels);
    f.setBold(vet);
    return f;
}

void MeldFout(std::exception_ptr fout)
{
    QString tekst =
        QCoreApplication::translate("tintavo::Toepassing", "Er is een onverwachte fout opgetreden.");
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
    ZetLettertypen();
    ToegangOpGetekendePlaats();
    // Dutch, the program's own language, until the program chooses the adult's (tintavo's
    // main does; a test keeps Dutch whatever the desktop of the machine it runs on).
    // The rules' texts are looked up in the same catalogues, from whichever thread composes them
    // (the record's worker composes its messages).
    ZetVertaler(&VertaalMetQt);
    ZetTaal(QString::fromLatin1(Nederlands));
}

void ZetVensterIcoon()
{
    QApplication::setWindowIcon(SvgIcoon(QStringLiteral(":/pictures/tintavo.svg")));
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
