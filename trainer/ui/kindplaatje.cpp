/*
 * Looks up a child's picture by key and paints its emoji as text scaled to a square; the pixmap
 * goes through the same drawing routine, so an unknown key leaves it fully transparent.
 */
#include "kindplaatje.h"

#include "plaatjes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tintavo {
namespace {

QString Tekst(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

void TekenKindplaatje(QPainter& p, const QRectF& vak, std::string_view sleutel)
{
    const Kindplaatje* plaatje = PlaatjeVan(sleutel);
    const qreal zijde = std::min(vak.width(), vak.height());
    if (plaatje == nullptr || zijde < 1)
        return;
    const QString emoji = Tekst(plaatje->emoji);
    // The font's glyphs are wider than its size: measured once at a large size, the size that
    // fills the square follows by proportion.
    QFont letter(QStringLiteral("Noto Color Emoji"));
    letter.setPixelSize(100);
    const QFontMetricsF maat(letter);
    // The lower bound of 1 keeps the division below from dividing by zero.
    const qreal groot = std::max({maat.horizontalAdvance(emoji), maat.height(), qreal(1)});
    // If the larger measure is 125, a square of 50 gives size 40; rounding down keeps the glyph
    // within the square.
    letter.setPixelSize(std::max(1, static_cast<int>(std::floor(zijde * 100 / groot))));
    p.save();
    p.setFont(letter);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF vierkant(vak.center().x() - zijde / 2, vak.center().y() - zijde / 2, zijde, zijde);
    p.drawText(vierkant, Qt::AlignCenter, emoji);
    p.restore();
}

QPixmap Kindplaatjebeeld(std::string_view sleutel, int zijde, qreal pixelVerhouding)
{
    // Side 32 at ratio 2 allocates 64 by 64 pixels, while the drawing below still spans 0 to 32.
    QPixmap beeld(QSize(zijde, zijde) * pixelVerhouding);
    beeld.setDevicePixelRatio(pixelVerhouding);
    // A new pixmap's contents are undefined until filled.
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    TekenKindplaatje(p, QRectF(0, 0, zijde, zijde), sleutel);
    return beeld;
}

QString Kindplaatjenaam(std::string_view sleutel)
{
    const Kindplaatje* plaatje = PlaatjeVan(sleutel);
    return plaatje == nullptr ? QString() : Tekst(plaatje->naam);
}

} // namespace tintavo
