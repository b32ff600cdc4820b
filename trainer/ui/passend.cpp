/*
 * Fits text into boxes whose size is given, in two ways. The three widgets run PasIn afresh at
 * each paint, through Getekend, and draw with the font and wrapping it returns; no fitted result
 * is kept, so a new text, font or size counts at the next paint. ZetPassendeTekst instead sets a
 * smaller font on an ordinary control when its caption changes, measured as one line, and the
 * control then paints itself.
 */
#include "passend.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <array>

namespace tintavo {

Passend PasIn(const QString& tekst, const QFont& letter, QSize vak, int kleinste)
{
    constexpr std::array<int, 3> Wijzen{0, Qt::TextWordWrap, Qt::TextWordWrap | Qt::TextWrapAnywhere};
    const int grootste = std::max(letter.pixelSize(), kleinste);
    QFont f = letter;
    // Size goes before wrapping: all three ways are tried at one size before the next smaller one.
    // From 16 pixels with kleinste 11, text that fits at 16 only when broken inside words is drawn
    // so, although 12 might have held it on one line.
    for (int pixels = grootste; pixels >= kleinste; --pixels) {
        f.setPixelSize(pixels);
        const QFontMetrics maat(f);
        for (const int wijze : Wijzen) {
            // The box's width guides the wrapping but does not clip the result: a rectangle larger
            // than the box is how a misfit shows.
            const QRect nodig = maat.boundingRect(QRect(QPoint(), vak), wijze, tekst);
            if (nodig.width() <= vak.width() && nodig.height() <= vak.height())
                return {f, wijze};
        }
    }
    f.setPixelSize(kleinste);
    return {f, Wijzen.back()};
}

// [SECTION] Passendlabel -------------------------------------------------------------------------

Passendlabel::Passendlabel(QWidget* ouder) : QLabel(ouder)
{
    setTextFormat(Qt::PlainText);
}

void Passendlabel::ZetKleinste(int pixels)
{
    m_kleinste = pixels;
    update();
}

QRect Passendlabel::Vak() const
{
    return contentsRect();
}

Passend Passendlabel::Getekend() const
{
    return PasIn(text(), font(), Vak().size(), m_kleinste);
}

void Passendlabel::paintEvent(QPaintEvent*)
{
    // QLabel's own painting is not called, so a pixmap or frame set on this label is not drawn.
    const Passend passend = Getekend();
    QPainter p(this);
    p.setFont(passend.letter);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(Vak(), static_cast<int>(alignment()) | passend.vlaggen, text());
}

// [SECTION] Passendeknop -------------------------------------------------------------------------

Passendeknop::Passendeknop(const QString& tekst, QWidget* ouder) : QPushButton(tekst, ouder) {}

void Passendeknop::ZetKleinste(int pixels)
{
    m_kleinste = pixels;
    update();
}

QRect Passendeknop::Vak() const
{
    // Inside the button's border and padding, with a little room to each side.
    QStyleOptionButton optie;
    initStyleOption(&optie);
    // Contents of 100 by 30 pixels leave a box of 88 by 26.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &optie, this).adjusted(6, 2, -6, -2);
}

Passend Passendeknop::Getekend() const
{
    return PasIn(text(), font(), Vak().size(), m_kleinste);
}

void Passendeknop::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton optie;
    initStyleOption(&optie);
    // The style draws the bevel from this option; with the caption left in, the text would appear
    // twice, at two sizes.
    optie.text.clear();
    p.drawControl(QStyle::CE_PushButton, optie);
    const Passend passend = Getekend();
    p.setFont(passend.letter);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(Vak(), Qt::AlignCenter | passend.vlaggen, text());
}

// [SECTION] Passendekeuze ------------------------------------------------------------------------

Passendekeuze::Passendekeuze(QWidget* ouder) : QComboBox(ouder) {}

// The style's edit field leaves out the arrow, so the text never runs beneath it.
QRect Passendekeuze::Vak() const
{
    QStyleOptionComboBox optie;
    initStyleOption(&optie);
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, this)
        .adjusted(2, 0, -2, 0);
}

Passend Passendekeuze::Getekend() const
{
    return PasIn(currentText(), font(), Vak().size(), 11);
}

// The width must be set before the base class opens the list, which takes its size from the view.
// It is measured again at each opening, so items added since then count. A longest text of 120
// pixels, a font height of 15 and a scroll bar of 14 give 120 + 30 + 14 = 164.
void Passendekeuze::showPopup()
{
    const QFontMetrics maat(view()->font());
    int breedste = 0;
    for (int i = 0; i < count(); ++i)
        breedste = std::max(breedste, maat.horizontalAdvance(itemText(i)));
    // Room beside the text for the list's own margins and a scroll bar.
    view()->setMinimumWidth(breedste + 2 * maat.height() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QComboBox::showPopup();
}

void Passendekeuze::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox optie;
    initStyleOption(&optie);
    optie.currentText.clear();
    // This draws the frame and arrow only. The label, which QComboBox would draw as a separate
    // step, is replaced by the drawText below.
    p.drawComplexControl(QStyle::CC_ComboBox, optie);
    const Passend passend = Getekend();
    p.setFont(passend.letter);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(Vak(), Qt::AlignLeft | Qt::AlignVCenter | passend.vlaggen, currentText());
}

int Tekstruimte(const QWidget* bediening)
{
    // Where the style draws the caption: beside a check box's box, inside a button's bevel and
    // beside its icon.
    QStyleOptionButton optie;
    optie.initFrom(bediening);
    if (qobject_cast<const QCheckBox*>(bediening) != nullptr)
        return bediening->style()->subElementRect(QStyle::SE_CheckBoxContents, &optie, bediening).width();
    if (const auto* knop = qobject_cast<const QPushButton*>(bediening)) {
        // Contents of 100 pixels with an icon 16 wide leave 100 - 16 - 4 = 80 for the caption.
        int ruimte = knop->style()->subElementRect(QStyle::SE_PushButtonContents, &optie, knop).width();
        if (!knop->icon().isNull())
            ruimte -= knop->iconSize().width() + 4;
        return ruimte;
    }
    // Labels end up here, as does any control that is neither a check box nor a push button.
    return bediening->contentsRect().width();
}

QFont PassendeLetter(const QWidget* bediening, QFont letter)
{
    QString tekst;
    if (const auto* knop = qobject_cast<const QAbstractButton*>(bediening))
        tekst = knop->text();
    else if (const auto* label = qobject_cast<const QLabel*>(bediening))
        tekst = label->text();
    const int ruimte = Tekstruimte(bediening);
    // Stops at the first size that fits, or at 8 even if the caption is still too wide. A font
    // sized in points reports a pixel size of -1 and comes back unchanged.
    while (QFontMetrics(letter).horizontalAdvance(tekst) > ruimte && letter.pixelSize() > 8)
        letter.setPixelSize(letter.pixelSize() - 1);
    return letter;
}

namespace {

template <typename W> void ZetTekst(W* bediening, const QString& tekst)
{
    // The control's own font, kept from the first caption, is where every later one begins.
    static constexpr const char* Eigen = "tintavoEigenLetter";
    // Stored once only, because after a long caption the control carries the smaller font. Shrunk
    // from 14 to 10, it starts at 14 again for the next caption. A font set from outside after the
    // first caption is therefore replaced at the next.
    if (!bediening->property(Eigen).isValid())
        bediening->setProperty(Eigen, bediening->font());
    // The text goes in first: PassendeLetter reads the caption from the control.
    bediening->setText(tekst);
    const QFont letter = PassendeLetter(bediening, bediening->property(Eigen).template value<QFont>());
    if (bediening->font() != letter)
        bediening->setFont(letter);
}

} // namespace

void ZetPassendeTekst(QAbstractButton* bediening, const QString& tekst)
{
    ZetTekst(bediening, tekst);
}

void ZetPassendeTekst(QLabel* label, const QString& tekst)
{
    ZetTekst(label, tekst);
}

} // namespace tintavo
