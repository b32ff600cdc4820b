#include "kindslot.h"

#include "afbeelding.h"
#include "getekendeplaats.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTouchEvent>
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

// One numbered dot of the second step; a dot tapped in order turns green.  It takes no input:
// the layer beneath it decides what a tap hit.
class Stiptekening final : public QWidget {
public:
    Stiptekening(QWidget* ouder, int nummer) : QWidget(ouder), m_nummer(nummer)
    {
        setObjectName(QStringLiteral("Stip%1").arg(nummer));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(2 * StipStraal, 2 * StipStraal);
    }

    void ZetGetikt(bool getikt)
    {
        if (getikt != m_getikt) {
            m_getikt = getikt;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(QPen(Qt::white, 3));
        schilder.setBrush(m_getikt ? QColor(0, 140, 0) : QColor(20, 40, 140));
        schilder.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        QFont letter = font();
        letter.setPixelSize(StipStraal);
        letter.setBold(true);
        schilder.setFont(letter);
        schilder.drawText(rect(), Qt::AlignCenter, QString::number(m_nummer));
    }

private:
    int m_nummer;
    bool m_getikt = false;
};

// The second step over the whole window: a light veil with the dots on it.  Every press and
// touch on the window comes here while it shows, and goes no further.  What makes a tap is the
// rule's (stippen.h); the layer hands it the left button's press, moves and release, and the
// first finger's, and tells it of everything that is no tap: another button, a double click,
// a second finger, a touch the system took back.
class Stippenlaag final : public QWidget {
public:
    // `daad` gets each act in the layer's (the window's) pixels and on the screen.
    Stippenlaag(QWidget* ouder, std::function<void(Stipdaad, QPoint, QPointF)> daad)
        : QWidget(ouder), m_daad(std::move(daad))
    {
        setObjectName(QStringLiteral("Stippenlaag"));
        setAttribute(Qt::WA_AcceptTouchEvents);
        setFocusPolicy(Qt::NoFocus);
        for (int i = 0; i < AantalStippen; ++i)
            m_stippen.push_back(new Stiptekening(this, i + 1));
        hide();
    }

    void Zet(const Stippen& stippen)
    {
        for (std::size_t i = 0; i < m_stippen.size(); ++i) {
            const Stip& stip = stippen.Plaatsen()[i];
            m_stippen[i]->move(stip.x - StipStraal, stip.y - StipStraal);
            m_stippen[i]->ZetGetikt(static_cast<int>(i) < stippen.Getikt());
        }
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(255, 255, 255, 90)); }
    void mousePressEvent(QMouseEvent* e) override
    {
        Geef(e->button() == Qt::LeftButton ? Stipdaad::Druk : Stipdaad::Fout, e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            Geef(Stipdaad::Beweeg, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            Geef(Stipdaad::Los, e);
    }
    // Comes in place of the second press of two quick ones on one place: no tap.
    void mouseDoubleClickEvent(QMouseEvent* e) override { Geef(Stipdaad::Fout, e); }
    void contextMenuEvent(QContextMenuEvent*) override {}
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            const auto* aanraking = static_cast<QTouchEvent*>(e);
            const QList<QEventPoint>& vingers = aanraking->points();
            if (vingers.isEmpty()) {
                e->accept();
                return true;
            }
            const QEventPoint& vinger = vingers.front();
            Stipdaad daad = Stipdaad::Beweeg;
            if (vingers.size() > 1)
                daad = Stipdaad::Fout;
            else if (e->type() == QEvent::TouchBegin)
                daad = Stipdaad::Druk;
            else if (e->type() == QEvent::TouchEnd || vinger.state() == QEventPoint::Released)
                daad = Stipdaad::Los;
            m_daad(daad, vinger.position().toPoint(), vinger.globalPosition());
            e->accept();
            return true;
        }
        case QEvent::TouchCancel:
            m_daad(Stipdaad::Fout, {}, {});
            e->accept();
            return true;
        case QEvent::Wheel:
            e->accept();
            return true;
        default:
            return QWidget::event(e);
        }
    }

private:
    void Geef(Stipdaad daad, const QMouseEvent* e)
    {
        m_daad(daad, e->position().toPoint(), e->globalPosition());
    }

    std::function<void(Stipdaad, QPoint, QPointF)> m_daad;
    std::vector<Stiptekening*> m_stippen;
};

namespace {

// An adult control as assistive technology sees it: a button whose press goes to the lock.
class Slottoegang final : public QAccessibleWidget {
public:
    Slottoegang(QWidget* bediening, Kindslot* slot, std::size_t nummer)
        : QAccessibleWidget(bediening, QAccessible::Button), m_slot(slot), m_nummer(nummer)
    {
    }

    QString text(QAccessible::Text soort) const override
    {
        auto* knop = qobject_cast<QAbstractButton*>(widget());
        if (soort == QAccessible::Name && knop && widget()->accessibleName().isEmpty())
            return knop->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(soort);
    }

    QAccessible::State state() const override
    {
        QAccessible::State toestand = QAccessibleWidget::state();
        if (auto* knop = qobject_cast<QAbstractButton*>(widget())) {
            toestand.checkable = knop->isCheckable();
            toestand.checked = knop->isChecked();
            toestand.pressed = knop->isDown();
        }
        return toestand;
    }

    QRect rect() const override { return GetekendePlaats(widget()); }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actie) override
    {
        if (actie == pressAction() && widget()->isVisible() && widget()->isEnabled() && m_slot)
            m_slot->HulpmiddelDruk(m_nummer);
    }

private:
    QPointer<Kindslot> m_slot; // gone before the control while the window closes
    std::size_t m_nummer;
};

} // namespace

Kindslot::Kindslot(QWidget& venster, std::vector<QWidget*> volwassen)
    : m_venster(venster), m_volwassen(std::move(volwassen))
{
    m_klok = [] {
        using namespace std::chrono;
        return static_cast<Tijdstip>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    m_toeval.Zaai(static_cast<std::uint64_t>(m_klok()));
    m_houdring = new Houdring(&m_venster);
    m_stippenlaag = new Stippenlaag(
        &m_venster, [this](Stipdaad daad, QPoint p, QPointF opScherm) { OpStippen(daad, p, opScherm); });
    // For the adult, small in a corner: how to leave.  A toddler cannot read it.
    m_uitleg = new QLabel(&m_venster);
    m_uitleg->setObjectName(QStringLiteral("KindslotUitleg"));
    m_uitleg->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont klein = m_uitleg->font();
    klein.setPixelSize(10);
    m_uitleg->setFont(klein);
    m_uitleg->setStyleSheet(QStringLiteral("color: #606060"));
    m_uitleg->hide();
    VertaalTeksten();
    m_stippenKlok.setInterval(250);
    connect(&m_stippenKlok, &QTimer::timeout, this, [this] {
        m_stippen.Klok(m_klok());
        WerkStippenBij();
    });
    m_houdKlok.setInterval(30);
    connect(&m_houdKlok, &QTimer::timeout, this, &Kindslot::HoudTik);
    m_venster.installEventFilter(this);
    for (std::size_t i = 0; i < m_volwassen.size(); ++i) {
        m_volwassen[i]->installEventFilter(this);
        // Registered before anyone asks, this is the control's one interface from now on.
        QAccessible::registerAccessibleInterface(new Slottoegang(m_volwassen[i], this, i));
    }
}

void Kindslot::HulpmiddelDruk(std::size_t bediening)
{
    if (!m_aan) {
        // What Qt's own buttons do for a press of assistive technology.
        if (auto* knop = qobject_cast<QAbstractButton*>(m_volwassen[bediening]))
            knop->animateClick();
        else
            VoerUit(static_cast<int>(bediening));
        return;
    }
    m_houd.Breek();
    WerkHoudringBij();
    ToonStippen(static_cast<int>(bediening));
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
    m_stippen.Weg();
    WerkStippenBij();
    m_rustpunt.reset();
    PlaatsUitleg();
    m_uitleg->raise();
    m_uitleg->setVisible(aan);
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
        // When the dots go, Qt tells the window beneath the resting pointer with a move of its
        // own, at the very place of the tap: taken here, until the pointer really moves.
        if (e->type() == QEvent::MouseMove && m_rustpunt) {
            const QPointF waar = static_cast<QMouseEvent*>(e)->globalPosition();
            if ((waar - *m_rustpunt).manhattanLength() < 1)
                return true;
            m_rustpunt.reset();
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
                ToonStippen(*klaar);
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
        ToonStippen(*klaar);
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

void Kindslot::ToonStippen(int bediening)
{
    m_stippen.Toon(bediening, m_venster.width(), m_venster.height(), m_toeval, m_klok());
    m_stippenKlok.start();
    WerkStippenBij();
}

void Kindslot::OpStippen(Stipdaad daad, QPoint p, QPointF opScherm)
{
    // Should the dots go now, the pointer rests here.
    m_rustpunt = opScherm;
    std::optional<int> klaar;
    switch (daad) {
    case Stipdaad::Druk:
        m_stippen.Druk(p.x(), p.y(), m_klok());
        break;
    case Stipdaad::Beweeg:
        m_stippen.Beweeg(p.x(), p.y(), m_klok());
        break;
    case Stipdaad::Los:
        klaar = m_stippen.Los(p.x(), p.y(), m_klok());
        break;
    case Stipdaad::Fout:
        m_stippen.Fout();
        break;
    }
    WerkStippenBij();
    if (klaar)
        VoerUit(*klaar);
}

void Kindslot::WerkStippenBij()
{
    if (!m_stippen.Zichtbaar()) {
        m_stippenKlok.stop();
        m_stippenlaag->hide();
        return;
    }
    m_stippenlaag->setGeometry(m_venster.rect());
    m_stippenlaag->Zet(m_stippen);
    m_stippenlaag->raise();
    m_stippenlaag->show();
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

void Kindslot::VertaalTeksten()
{
    m_uitleg->setText(QCoreApplication::translate(
        "tintavo::Kindslot", "Volwassene: houd STOP 2 seconden vast, tik dan 1, 2, 3, 4"));
    m_uitleg->adjustSize();
    PlaatsUitleg();
}

void Kindslot::PlaatsUitleg()
{
    // In the bottom corner on the side a line begins in the language in effect.
    const int x = m_venster.isRightToLeft() ? 4 : m_venster.width() - m_uitleg->width() - 4;
    m_uitleg->move(x, m_venster.height() - m_uitleg->height() - 2);
}

} // namespace tintavo
