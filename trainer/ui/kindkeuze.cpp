#include "kindkeuze.h"

#include "catalogus.h"
#include "passend.h"
#include "qtkleur.h"
#include "scherm.h"
#include "toepassing.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tintavo {
namespace {

// Cheerful catalogue colours for the buttons, each with the text colour its stars use.
constexpr std::array<int, 8> KnopKleuren{7, 13, 10, 25, 22, 16, 26, 14};

// The smallest type a name is drawn in on its button, in pixels: 30 wide characters still fit
// a button of the smallest block over three lines.
constexpr int KleinsteLetter = 16;

} // namespace

Kindkeuze::Kindkeuze(const QStringList& namen, QWidget* ouder) : QWidget(ouder)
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
    titel->setGeometry(0, 40, VensterBreedte, 80);

    // Up to three buttons in a row, rows as many as needed, the whole block centred; two in a
    // row are wider, for long names in big type.
    const int aantal = static_cast<int>(namen.size());
    const int perRij = aantal <= 4 ? 2 : 3;
    const int rijen = (aantal + perRij - 1) / perRij;
    const int breedte = perRij == 2 ? 420 : 300;
    const int hoogte = std::min(130, (520 - (rijen - 1) * 20) / std::max(1, rijen));
    const int boven = 150 + (520 - (rijen * hoogte + (rijen - 1) * 20)) / 2;
    for (int i = 0; i < aantal; ++i) {
        const int rij = i / perRij;
        const int inRij = std::min(perRij, aantal - rij * perRij);
        const int links = (VensterBreedte - (inRij * breedte + (inRij - 1) * 30)) / 2;
        // The whole name, smaller and over more lines when it is long: no two children look
        // alike on their buttons.
        auto* knop = new Passendeknop(namen[i], this);
        knop->setObjectName(QStringLiteral("KindKnop%1").arg(i + 1));
        const int x = links + (i % perRij) * (breedte + 30);
        // Right to left the first child stands on the right.
        knop->setGeometry(isRightToLeft() ? VensterBreedte - x - breedte : x, boven + rij * (hoogte + 20),
                          breedte, hoogte);
        knop->setFont(Letter(hoogte > 90 ? 40 : 28, true));
        knop->ZetKleinste(KleinsteLetter);
        const KleurInfo& k = KleurVan(KnopKleuren[static_cast<std::size_t>(i) % KnopKleuren.size()]);
        knop->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 4px solid #333;"
                                           " border-radius: 24px; }")
                                .arg(QtKleur(k.waarde).name(), QtKleur(k.sterKleur).name()));
        knop->setCursor(Qt::PointingHandCursor);
        const QString naam = namen[i];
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

void Kindkeuze::keyPressEvent(QKeyEvent* e)
{
    // Nothing beneath plays until a child is chosen; Tab, Space and Enter work on the buttons.
    e->accept();
}

} // namespace tintavo
