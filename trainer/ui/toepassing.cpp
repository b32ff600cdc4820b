#include "toepassing.h"

#include "svgicoon.h"

#include <QBackingStore>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <qpa/qplatformbackingstore.h>

#include <fontconfig/fontconfig.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace tintavo {
namespace {

// An 8-bit PNG read by libpng itself, as straight RGBA.  Qt's own reader first looks through
// every image-format plugin on the system for one that claims the format, named or not.
QImage LeesPng(const QString& bestand)
{
    QFile bron(bestand);
    if (!bron.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhoud = bron.readAll();
    png_image kop{};
    kop.version = PNG_IMAGE_VERSION;
    // libpng lets go of the picture itself when a read fails, and once it is finished.
    const auto lengte = static_cast<std::size_t>(inhoud.size());
    if (png_image_begin_read_from_memory(&kop, inhoud.constData(), lengte) == 0)
        return {};
    kop.format = PNG_FORMAT_RGBA;
    QImage beeld(static_cast<int>(kop.width), static_cast<int>(kop.height), QImage::Format_RGBA8888);
    if (beeld.isNull()) {
        png_image_free(&kop);
        return {};
    }
    const auto regel = static_cast<png_int_32>(beeld.bytesPerLine());
    if (png_image_finish_read(&kop, nullptr, beeld.bits(), regel, nullptr) == 0)
        return {};
    return beeld;
}

} // namespace

void ZetLettertypen()
{
    QFont::insertSubstitutions(VensterLetter,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

std::jthread LeesLettertypenVooruit()
{
    try {
        // fontconfig keeps one configuration, made once by whoever asks first.
        return std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        return {};
    }
}

void LaadGroepskaderVooruit()
{
    const QString bestand = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    const QFileInfo info(bestand);
    if (!info.exists())
        return;
    const QImage beeld = LeesPng(bestand);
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

void BereidBeeldVoor(QWidget& venster)
{
#ifdef MADV_POPULATE_WRITE
    // Once shown, its memory is made and mapped already.  Qt's other platforms make that memory
    // only when they paint.
    if (!venster.isWindow() || venster.isVisible() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    venster.winId();
    QBackingStore* opslag = venster.backingStore();
    if (opslag == nullptr || opslag->handle() == nullptr)
        return;
    // The first paint finds it made at this size and keeps it.
    opslag->resize(venster.size());
    const QPaintDevice* doek = opslag->handle()->paintDevice();
    if (doek == nullptr || doek->devType() != QInternal::Image)
        return;
    const auto& beeld = static_cast<const QImage&>(*doek);
    const long pagina = sysconf(_SC_PAGESIZE);
    if (beeld.isNull() || pagina <= 0)
        return;
    const auto stap = static_cast<std::uintptr_t>(pagina);
    const auto adres = reinterpret_cast<std::uintptr_t>(beeld.constBits());
    const auto begin = adres & ~(stap - 1);
    const auto eind = (adres + static_cast<std::uintptr_t>(beeld.sizeInBytes()) + stap - 1) & ~(stap - 1);
    // Maps the pages as writing to each would, and leaves what they hold as it is.
    madvise(reinterpret_cast<void*>(begin), eind - begin, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(venster);
#endif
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
    ZetLettertypen();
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
