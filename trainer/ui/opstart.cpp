#include "opstart.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>

#include <fontconfig/fontconfig.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace tintavo {
namespace {

constexpr std::array<std::string_view, 2> Namen{"lettertypen", "groepskader"};

// Which tricks are on: all, but those TINTAVO_ZONDER_KUNSTGREPEN names ("1" or "alle": every one).
std::array<bool, Namen.size()> LeesSchakelaar()
{
    std::array<bool, Namen.size()> aan{};
    aan.fill(true);
    const char* waarde = std::getenv("TINTAVO_ZONDER_KUNSTGREPEN");
    if (waarde == nullptr || *waarde == '\0')
        return aan;
    std::string_view rest = waarde;
    if (rest == "1" || rest == "alle") {
        aan.fill(false);
        return aan;
    }
    while (!rest.empty()) {
        const auto komma = rest.find(',');
        const std::string_view naam = rest.substr(0, komma);
        rest = komma == std::string_view::npos ? std::string_view{} : rest.substr(komma + 1);
        bool bekend = false;
        for (std::size_t i = 0; i < Namen.size(); ++i)
            if (naam == Namen[i]) {
                aan[i] = false;
                bekend = true;
            }
        // A misspelt name would leave its trick on unseen, and the measurement with it.
        if (!bekend && !naam.empty())
            std::fprintf(stderr, "tintavo: TINTAVO_ZONDER_KUNSTGREPEN: unknown trick \"%.*s\"\n",
                         static_cast<int>(naam.size()), naam.data());
    }
    return aan;
}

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

bool KunstgreepAan(Kunstgreep greep)
{
    static const auto aan = LeesSchakelaar();
    return aan.at(static_cast<std::size_t>(greep));
}

std::jthread LeesLettertypenVooruit()
{
    if (!KunstgreepAan(Kunstgreep::Lettertypen))
        return {};
    try {
        // fontconfig keeps one configuration, made once by whoever asks first.
        return std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        return {};
    }
}

void LaadGroepskaderVooruit()
{
    if (!KunstgreepAan(Kunstgreep::Groepskader))
        return;
    const QString bestand = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    const QFileInfo info(bestand);
    if (!info.exists())
        return;
    const QImage beeld = LeesPng(bestand);
    if (beeld.isNull())
        return;
    // The key QPixmap's load looks for (opstart.h): each number as its bytes from the lowest,
    // each byte as its low hex digit first.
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

} // namespace tintavo
