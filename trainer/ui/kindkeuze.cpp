/*
 * Shows a full-window choice with one button per child and reports the chosen name once, after
 * which the widget removes itself. The constructor places the buttons from a computed grid and
 * names them KindKnop1, KindKnop2 and so on; Knoppen finds them again by those names for the
 * keyboard. Kindknop paints its own picture and name and passes arrow keys up to Kindkeuze, which
 * moves the focus by the buttons' places.
 */
#include "kindkeuze.h"

#include "catalogus.h"
#include "kindplaatje.h"
#include "kindraster.h"
#include "passend.h"
#include "qtkleur.h"
#include "scherm.h"
#include "toepassing.h"
#include "toetsenbord.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tintavo {
namespace {

// Cheerful catalogue colours for the buttons, each with the text colour its stars use.
constexpr std::array<int, 8> KnopKleuren{7, 13, 10, 25, 22, 16, 26, 14};

// The smallest type a name is drawn in on its button, in pixels.
constexpr int KleinsteLetter = 11;

// The area below the title where the buttons stand.
constexpr Rechthoek Gebied{20, 130, VensterBreedte - 40, VensterHoogte - 140};

// Collects the buttons in the children's order and stops at the first number that is missing, so
// the names must run from 1 without a gap.
std::vector<Kindknop*> Knoppen(const QWidget* keuze)
{
    std::vector<Kindknop*> knoppen;
    for (int i = 1;; ++i) {
        auto* knop =
            keuze->findChild<Kindknop*>(QStringLiteral("KindKnop%1").arg(i), Qt::FindDirectChildrenOnly);
        if (knop == nullptr)
            return knoppen;
        knoppen.push_back(knop);
    }
}

} // namespace

Kindknop::Kindknop(const QString& naam, const QString& plaatje, QWidget* ouder)
    : QPushButton(naam, ouder), m_plaatje(plaatje)
{
    setAccessibleName(naam);
    setAccessibleDescription(Kindplaatjenaam(plaatje.toStdString()));
}

// Both rectangles are in the button's own coordinates, not the window's.
void Kindknop::ZetVakken(const QRect& plaatje, const QRect& naam)
{
    m_plaatjeVak = plaatje;
    m_naamVak = naam;
    update();
}

// Worked out afresh from the present text, font and box, so there is no stored result to renew
// when one of them changes.
Passend Kindknop::Getekend() const
{
    return PasIn(text(), font(), m_naamVak.size(), KleinsteLetter);
}

void Kindknop::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton optie;
    initStyleOption(&optie);
    // The style draws just the background and border. With the text left in, it would draw the
    // name a second time, across the picture.
    optie.text.clear();
    p.drawControl(QStyle::CE_PushButton, optie);
    TekenKindplaatje(p, m_plaatjeVak, m_plaatje.toStdString());
    const Passend passend = Getekend();
    p.setFont(passend.letter);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(m_naamVak, Qt::AlignCenter | passend.vlaggen, text());
}

void Kindknop::keyPressEvent(QKeyEvent* e)
{
    // Enter chooses as Space does; the arrows are the choice's own.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down chooses once. The repeats are swallowed as well, since the event stays
        // accepted.
        if (!e->isAutoRepeat())
            click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Ignoring the event sends it to the parent, Kindkeuze::keyPressEvent. The base class must
        // not get it, for it has a focus movement of its own for arrows.
        e->ignore();
        return;
    default:
        QPushButton::keyPressEvent(e);
    }
}

Kindkeuze::Kindkeuze(const QList<Kind>& kinderen, QWidget* ouder) : QWidget(ouder)
{
    setObjectName(QStringLiteral("Kindkeuze"));
    setGeometry(0, 0, VensterBreedte, VensterHoogte);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xEE));
    setPalette(p);

    auto* titel = new QLabel(tr("Wie speelt er?"), this);
    titel->setObjectName(QStringLiteral("KindkeuzeTitel"));
    titel->setFont(Letter(48, true));
    titel->setAlignment(Qt::AlignCenter);
    titel->setGeometry(0, 30, VensterBreedte, 80);

    const std::vector<Kindvak> vakken = MaakKindraster(static_cast<int>(kinderen.size()), Gebied);
    // The grid's boxes lead the loop and also index `kinderen`, so there may not be more boxes
    // than children.
    for (std::size_t i = 0; i < vakken.size(); ++i) {
        const Kind& kind = kinderen[static_cast<qsizetype>(i)];
        const Kindvak& vak = vakken[i];
        auto* knop = new Kindknop(kind.naam, kind.plaatje, this);
        knop->setObjectName(QStringLiteral("KindKnop%1").arg(i + 1));
        // Right to left the first child stands on the right.
        const int x = isRightToLeft() ? VensterBreedte - vak.knop.rechts() : vak.knop.links;
        knop->setGeometry(x, vak.knop.boven, vak.knop.breedte, vak.knop.hoogte);
        // The grid gives places in the window; taking off the button's corner makes them relative
        // to it. With the button at (20, 130) and the picture at (30, 140) the result is (10, 10).
        // The offsets hold for a mirrored button too, since it moves as a whole.
        knop->ZetVakken(QRect(vak.plaatje.links - vak.knop.links, vak.plaatje.boven - vak.knop.boven,
                              vak.plaatje.breedte, vak.plaatje.hoogte),
                        QRect(vak.naam.links - vak.knop.links, vak.naam.boven - vak.knop.boven,
                              vak.naam.breedte, vak.naam.hoogte));
        // A third of the name's box within 11 to 40: a height of 90 gives 30, 24 gives 11 and 150
        // gives 40. Getekend starts from this font.
        knop->setFont(Letter(std::clamp(vak.naam.hoogte / 3, KleinsteLetter, 40), true));
        // After eight children the colours start over: the ninth button has the first one's
        // colour.
        const KleurInfo& k = KleurVan(KnopKleuren[i % KnopKleuren.size()]);
        // The button's colour is a pale tint of the catalogue colour, so every picture stands
        // out on it; the border is the colour itself.
        const QColor kleur = QtKleur(k.waarde);
        const QColor licht = QColor::fromHsv(kleur.hsvHue(), kleur.hsvSaturation() / 4, 250);
        knop->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: #222; border: 4px solid %2;"
                                           " border-radius: 18px; }"
                                           " QPushButton:focus { border: 6px solid #C71585; }")
                                .arg(licht.name(), kleur.name()));
        knop->setCursor(Qt::PointingHandCursor);
        const QString naam = kind.naam;
        // The name is captured by value. The widget hides before the signal, so it is out of the
        // way of whatever the receiver shows, and it is deleted later because this runs inside a
        // signal of its own child button. Whoever holds a pointer to it must drop it after
        // Gekozen.
        connect(knop, &QPushButton::clicked, this, [this, naam] {
            hide();
            Q_EMIT Gekozen(naam);
            deleteLater();
        });
    }
}

void Kindkeuze::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        findChild<QLabel*>(QStringLiteral("KindkeuzeTitel"))->setText(tr("Wie speelt er?"));
}

bool Kindkeuze::focusNextPrevChild(bool volgende)
{
    // Tab goes round the children's buttons and never out to the controls beneath.
    const std::vector<Kindknop*> knoppen = Knoppen(this);
    if (knoppen.empty())
        return true;
    const auto plek = std::find(knoppen.begin(), knoppen.end(), focusWidget());
    const auto n = static_cast<std::ptrdiff_t>(knoppen.size());
    // With three buttons, Tab on the last gives (3 + 3) % 3 = 0 and Backtab on the first gives (-1
    // + 3) % 3 = 2. Adding n is needed because % of a negative number stays negative. Without a
    // focused button it starts at the first.
    std::ptrdiff_t i = plek == knoppen.end() ? 0 : plek - knoppen.begin() + (volgende ? 1 : -1);
    knoppen[static_cast<std::size_t>((i + n) % n)]->setFocus(volgende ? Qt::TabFocusReason
                                                                      : Qt::BacktabFocusReason);
    return true;
}

void Kindkeuze::keyPressEvent(QKeyEvent* e)
{
    // Nothing beneath plays until a child is chosen.
    e->accept();
    std::optional<Richting> richting;
    switch (e->key()) {
    case Qt::Key_Left:
        richting = Richting::Links;
        break;
    case Qt::Key_Right:
        richting = Richting::Rechts;
        break;
    case Qt::Key_Up:
        richting = Richting::Omhoog;
        break;
    case Qt::Key_Down:
        richting = Richting::Omlaag;
        break;
    default:
        return;
    }
    // By the buttons' places as they stand, mirrored or not.
    const std::vector<Kindknop*> knoppen = Knoppen(this);
    const auto plek = std::find(knoppen.begin(), knoppen.end(), focusWidget());
    // With the focus on none of the buttons there is no place to move from, so an arrow just
    // brings it to the first.
    if (plek == knoppen.end()) {
        if (!knoppen.empty())
            knoppen.front()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Filled in the order of `knoppen`, so the index BuurVak returns is valid for both lists.
    // Without a neighbour in that direction the focus stays where it is.
    std::vector<Rechthoek> vakken;
    for (const Kindknop* knop : knoppen)
        vakken.push_back({knop->x(), knop->y(), knop->width(), knop->height()});
    if (const auto buur = BuurVak(vakken, static_cast<std::size_t>(plek - knoppen.begin()), *richting))
        knoppen[*buur]->setFocus(Qt::OtherFocusReason);
}

} // namespace tintavo
