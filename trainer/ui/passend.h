// Text that is shown whole in a box of a fixed size: a child's name of up to LangsteKindnaam
// characters, on a button of the choice of who plays or in the adult's view, also when the
// window is drawn smaller on a small screen.  The text keeps its font where it fits and is
// drawn smaller, and over more lines, where it does not; it is never cut.
//
// Each widget here draws its text itself, as PasIn says, in its box (Vak), and tells how
// (Getekend): a test checks by the font's metrics that the text fits.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QString>

namespace tintavo {

// How a text is drawn in its box: the font, and the flags for QPainter::drawText beside the
// alignment (0 for one line; Qt::TextWordWrap, with Qt::TextWrapAnywhere when a word alone is
// wider than the box).
struct Passend {
    QFont letter;
    int vlaggen = 0;
};

// The largest of `letter` and its smaller sizes, down to `kleinste` pixels, at which `tekst`
// fits in `vak` whole: on one line, else wrapped between words, else wrapped between any two
// characters (never inside one).  At `kleinste`, wrapped anywhere, when nothing fits.
Passend PasIn(const QString& tekst, const QFont& letter, QSize vak, int kleinste);

// A label of plain text, its font the largest size.  Its text is never read as rich text, so a
// name is shown as typed.
class Passendlabel final : public QLabel {
    Q_OBJECT
public:
    explicit Passendlabel(QWidget* ouder = nullptr);

    // The smallest font size it draws at, in pixels; 11 unless set.
    void ZetKleinste(int pixels);
    QRect Vak() const;
    Passend Getekend() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_kleinste = 11;
};

// A push button whose text is drawn centred in its box, its font the largest size.
class Passendeknop final : public QPushButton {
    Q_OBJECT
public:
    explicit Passendeknop(const QString& tekst, QWidget* ouder = nullptr);

    void ZetKleinste(int pixels);
    QRect Vak() const;
    Passend Getekend() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_kleinste = 11;
};

// A list to choose from: the chosen text drawn whole in the closed box, and the list that opens
// as wide as its longest text.
class Passendekeuze final : public QComboBox {
    Q_OBJECT
public:
    explicit Passendekeuze(QWidget* ouder = nullptr);

    QRect Vak() const;
    Passend Getekend() const;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A caption on another control of a fixed size (a button of the bar, a check box, a label): at
// the control's own font where it fits its width, else at the largest smaller size that does,
// down to 8 pixels.  A caption in another language may run longer than the Dutch, which fits.
void ZetPassendeTekst(QAbstractButton* bediening, const QString& tekst);
void ZetPassendeTekst(QLabel* label, const QString& tekst);
// `letter`, or the largest smaller size at which the control's caption fits its width.
QFont PassendeLetter(const QWidget* bediening, QFont letter);
// The width a control's style leaves for its caption.
int Tekstruimte(const QWidget* bediening);

} // namespace tintavo
