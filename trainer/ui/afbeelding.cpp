#include "afbeelding.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace tintavo {
namespace {

// A picture that is a control, as assistive technology sees it: a button that a switch user
// can press as a click would, while it is there to click.
class PlaatjeToegang final : public QAccessibleWidget {
public:
    explicit PlaatjeToegang(Afbeelding* plaatje) : QAccessibleWidget(plaatje, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actie) override
    {
        auto* plaatje = static_cast<Afbeelding*>(widget());
        if (actie == pressAction() && plaatje->isVisible() && plaatje->isEnabled())
            Q_EMIT plaatje->Geklikt();
    }
};

QAccessibleInterface* PlaatjeFabriek(const QString& klasse, QObject* object)
{
    if (klasse == QLatin1String("tintavo::Afbeelding") && object && object->isWidgetType()
        && static_cast<Afbeelding*>(object)->IsBediening())
        return new PlaatjeToegang(static_cast<Afbeelding*>(object));
    return nullptr;
}

} // namespace

Afbeelding::Afbeelding(const QString& bron, Schaal schaal, QWidget* ouder)
    : QWidget(ouder), m_bron(bron), m_schaal(schaal)
{
    static const bool fabriek = [] {
        QAccessible::installFactory(PlaatjeFabriek);
        return true;
    }();
    Q_UNUSED(fabriek);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

Afbeelding::~Afbeelding() = default;

QSvgRenderer& Afbeelding::Tekening()
{
    if (m_tekening == nullptr)
        m_tekening = std::make_unique<QSvgRenderer>(m_bron);
    return *m_tekening;
}

void Afbeelding::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // A picture that does nothing now (the loudspeakers while the contact panel is open) is
    // drawn faint, as a disabled button is.
    if (!isEnabled())
        schilder.setOpacity(0.35);
    QRectF doel(rect());
    QSvgRenderer& tekening = Tekening();
    const QSizeF eigen = tekening.viewBoxF().size();
    if (m_schaal == Schaal::Passend && eigen.width() > 0 && eigen.height() > 0) {
        const qreal factor = std::min(width() / eigen.width(), height() / eigen.height());
        doel = QRectF(0, 0, eigen.width() * factor, eigen.height() * factor);
    }
    tekening.render(&schilder, doel);
}

void Afbeelding::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton)
        m_ingedrukt = true;
}

void Afbeelding::mouseDoubleClickEvent(QMouseEvent* e)
{
    mousePressEvent(e);
}

void Afbeelding::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton || !m_ingedrukt)
        return;
    m_ingedrukt = false;
    if (rect().contains(e->position().toPoint()))
        Q_EMIT Geklikt();
}

void Afbeelding::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
}

} // namespace tintavo
