// A child's picture (plaatjes.h) as the window draws it: the emoji from the colour emoji font,
// at any size, centred in a square.
#pragma once

#include <QPixmap>
#include <QRectF>
#include <QString>

#include <string_view>

class QPainter;

namespace tintavo {

// Draws picture `sleutel` as large as fits in the square of side min(width, height) centred in
// `vak`.  Draws nothing for a key that is no picture.
void TekenKindplaatje(QPainter& p, const QRectF& vak, std::string_view sleutel);

// Picture `sleutel` on a transparent square of `zijde` device-independent pixels, for an icon.
QPixmap Kindplaatjebeeld(std::string_view sleutel, int zijde, qreal pixelVerhouding = 1);

// The Dutch name of picture `sleutel` for assistive technology; empty for no picture.
QString Kindplaatjenaam(std::string_view sleutel);

} // namespace tintavo
