#include "kindslot.h"

#include "afbeelding.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <utility>

namespace tintavo {

// How far a hold has come, drawn over the held control: a fill that grows from the left and
// a ring around the control that closes as the hold nears its end.  It takes no input: every
// press and move goes to the control beneath.
class Houdring final : public QWidget {
public:
    explicit Houdring(QWidget* ouder) : QWidget(ouder)
    {
        setObjectName(QStringLiteral("Houdring"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void Zet(double vordering)
    {
        if (vordering == m_vordering)
            return;
        m_vordering = vordering;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        const QRectF vak = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        schilder.fillRect(QRectF(vak.left(), vak.top(), vak.width() * m_vordering, vak.height()),
                          QColor(0, 160, 0, 110));
        QPen pen(QColor(0, 128, 0), 3);
        pen.setCapStyle(Qt::FlatCap);
        schilder.setPen(pen);
        schilder.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, from three o'clock, counter-clockwise.
        schilder.drawArc(vak, 90 * 16, -static_cast<int>(360 * 16 * m_vordering));
    }

private:
    double m_vordering = 0;
};

Kindslot::Kindslot(QWidget& venster, std::vector<QWidget*> volwassen)
    : m_venster(venster), m_volwassen(std::move(volwassen))
{
    m_klok = [] {
        using namespace std::chrono;
        return static_cast<Tijdstip>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    m_houdring = new Houdring(&m_venster);
    m_houdKlok.setInterval(30);
    connect(&m_houdKlok, &QTimer::timeout, this, &Kindslot::HoudTik);
    m_venster.installEventFilter(this);
    for (QWidget* bediening : m_volwassen)
        bediening->installEventFilter(this);
}

void Kindslot::ZetKlok(std::function<Tijdstip()> klok)
{
    m_klok = std::move(klok);
}

void Kindslot::ZetAan(bool aan)
{
    if (aan == m_aan)
        return;
    m_aan = aan;
    m_houd.Breek();
    m_houdKlok.stop();
    WerkHoudringBij();
    if (aan) {
        m_focusZonderSlot.clear();
        for (QWidget* bediening : m_volwassen) {
            m_focusZonderSlot.push_back(bediening->focusPolicy());
            // A control that holds the focus hands it to the window first, also while a
            // message box has the focus: when the window is active again, Qt would otherwise
            // hand the focus on to the next control in the tab chain.
            const QWidget* focus = m_venster.focusWidget();
            if (focus && (focus == bediening || bediening->isAncestorOf(focus)))
                m_venster.setFocus(Qt::OtherFocusReason);
            bediening->setFocusPolicy(Qt::NoFocus);
        }
    } else {
        for (std::size_t i = 0; i < m_volwassen.size(); ++i)
            m_volwassen[i]->setFocusPolicy(m_focusZonderSlot[i]);
    }
}

bool Kindslot::Telt(bool pijl, bool herhaling)
{
    return m_herhaling.Telt(pijl, herhaling, m_klok());
}

bool Kindslot::eventFilter(QObject* object, QEvent* e)
{
    if (object == &m_venster) {
        // A hold needs the window the whole time.
        if (e->type() == QEvent::WindowDeactivate && m_houd.Bezig()) {
            m_houd.Breek();
            WerkHoudringBij();
        }
        return false;
    }
    if (!m_aan)
        return false;
    const auto bediening = std::find(m_volwassen.begin(), m_volwassen.end(), object);
    return bediening != m_volwassen.end()
           && Houd(static_cast<std::size_t>(bediening - m_volwassen.begin()), e);
}

bool Kindslot::Houd(std::size_t bediening, QEvent* e)
{
    QWidget* w = m_volwassen[bediening];
    const int nummer = static_cast<int>(bediening);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && w->isEnabled()) {
            m_houd.Druk(nummer, 0, m_klok());
            if (m_houd.Bediening() == nummer)
                m_houdKlok.start();
        }
        WerkHoudringBij();
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            const auto klaar = m_houd.Los(0, m_klok());
            WerkHoudringBij();
            if (klaar)
                VoerUit(*klaar);
        }
        return true;
    case QEvent::MouseMove:
        if (!w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
            m_houd.Verlaat(0);
            WerkHoudringBij();
        }
        return true;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        if (m_houd.Bediening() == nummer) {
            m_houd.Verlaat(0);
            WerkHoudringBij();
        }
        return false;
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

void Kindslot::HoudTik()
{
    const auto klaar = m_houd.Tik(m_klok());
    WerkHoudringBij();
    if (klaar)
        VoerUit(*klaar);
}

void Kindslot::WerkHoudringBij()
{
    const auto bediening = m_houd.Bediening();
    if (!bediening) {
        m_houdKlok.stop();
        m_houdring->Zet(0);
        m_houdring->hide();
        return;
    }
    const QWidget* w = m_volwassen[static_cast<std::size_t>(*bediening)];
    m_houdring->setGeometry(QRect(w->mapTo(&m_venster, QPoint(0, 0)), w->size()));
    m_houdring->Zet(m_houd.Vordering(m_klok()));
    m_houdring->raise();
    m_houdring->show();
}

void Kindslot::VoerUit(int bediening)
{
    // Once held, the control does what its click does without the lock.
    QWidget* w = m_volwassen[static_cast<std::size_t>(bediening)];
    if (!w->isEnabled() || !w->isVisible())
        return;
    if (auto* knop = qobject_cast<QAbstractButton*>(w))
        knop->click();
    else if (auto* plaatje = qobject_cast<Afbeelding*>(w))
        Q_EMIT plaatje->Geklikt();
}

} // namespace tintavo
