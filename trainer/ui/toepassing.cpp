#include "toepassing.h"

#include "svgicoon.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>

namespace tintavo {

void ZetLettertypen()
{
    QFont::insertSubstitutions(VensterLetter,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

void LaadGroepskaderVooruit()
{
    const QString bestand = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    const QFileInfo info(bestand);
    if (!info.exists())
        return;
    QImageReader lezer(bestand, "png");
    lezer.setAutoDetectImageFormat(false);
    const QImage beeld = lezer.read();
    if (beeld.isNull())
        return;
    // Each number as its bytes from the lowest, each byte as its low hex digit first.
    const auto hex = [](auto waarde) {
        static constexpr char cijfers[] = "0123456789abcdef";
        QString tekst;
        for (std::size_t i = 0; i < sizeof(waarde); ++i) {
            const auto byte = static_cast<unsigned>((waarde >> (8 * i)) & 0xff);
            tekst += QLatin1Char(cijfers[byte & 0xf]);
            tekst += QLatin1Char(cijfers[byte >> 4]);
        }
        return tekst;
    };
    const QString sleutel = QStringLiteral("qt_pixmap") + info.absoluteFilePath()
                            + hex(static_cast<uint>(info.lastModified().toSecsSinceEpoch()))
                            + hex(static_cast<quint64>(info.size())) + hex(uint{0});
    QPixmapCache::insert(sleutel, QPixmap::fromImage(beeld));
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
    setWindowIcon(SvgIcoon(QStringLiteral(":/pictures/tintavo.svg")));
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
