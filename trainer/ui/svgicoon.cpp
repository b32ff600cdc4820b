#include "svgicoon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <utility>

namespace tintavo {
namespace {

class SvgIcoonMotor final : public QIconEngine {
public:
    explicit SvgIcoonMotor(QString bron) : m_bron(std::move(bron)) {}

    void paint(QPainter* schilder, const QRect& rechthoek, QIcon::Mode modus, QIcon::State toestand) override
    {
        const qreal verhouding = schilder->device() != nullptr ? schilder->device()->devicePixelRatio() : 1.0;
        QPixmap beeld = pixmap(rechthoek.size() * verhouding, modus, toestand);
        beeld.setDevicePixelRatio(verhouding);
        schilder->drawPixmap(rechthoek, beeld);
    }

    QSize actualSize(const QSize& maat, QIcon::Mode, QIcon::State) override
    {
        const QSize eigen = Tekening().defaultSize();
        return eigen.isEmpty() ? maat : eigen.scaled(maat, Qt::KeepAspectRatio);
    }

    // At exactly the device pixels asked for, with the picture's own proportions, centred; a
    // disabled icon greyed as the style greys its pictures.  The last few are kept: a button
    // asks for the same one at every repaint.
    QPixmap pixmap(const QSize& maat, QIcon::Mode modus, QIcon::State toestand) override
    {
        if (maat.isEmpty())
            return {};
        const QString sleutel =
            QStringLiteral("%1x%2/%3").arg(maat.width()).arg(maat.height()).arg(int(modus));
        if (const auto gevonden = m_bewaard.constFind(sleutel); gevonden != m_bewaard.constEnd())
            return *gevonden;

        QImage beeld(maat, QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::transparent);
        {
            QPainter schilder(&beeld);
            schilder.setRenderHint(QPainter::Antialiasing);
            QRect doel(QPoint(), actualSize(maat, modus, toestand));
            doel.moveCenter(beeld.rect().center());
            Tekening().render(&schilder, doel);
        }
        QPixmap resultaat = QPixmap::fromImage(std::move(beeld));
        if (modus == QIcon::Disabled && QApplication::style() != nullptr) {
            QStyleOption optie;
            optie.palette = QApplication::palette();
            resultaat = QApplication::style()->generatedIconPixmap(modus, resultaat, &optie);
        }
        if (m_bewaard.size() >= 8)
            m_bewaard.clear();
        m_bewaard.insert(sleutel, resultaat);
        return resultaat;
    }

    QIconEngine* clone() const override { return new SvgIcoonMotor(*this); }
    QString key() const override { return QStringLiteral("tintavo-svg"); }

private:
    // The picture is read when first drawn: an icon that is set but never shown costs nothing.
    QSvgRenderer& Tekening()
    {
        if (m_tekening == nullptr)
            m_tekening = std::make_shared<QSvgRenderer>(m_bron);
        return *m_tekening;
    }

    QString m_bron;
    std::shared_ptr<QSvgRenderer> m_tekening; // shared with the copies made after it was read
    QHash<QString, QPixmap> m_bewaard;
};

} // namespace

QIcon SvgIcoon(const QString& bron)
{
    return QIcon(new SvgIcoonMotor(bron));
}

} // namespace tintavo
