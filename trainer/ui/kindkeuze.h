// "Wie speelt er?": the choice of who plays, shown over the whole window at start when more
// than one child plays on this computer, and again from the child switch in the board's
// corner.  Each child a button with its picture large and its name beneath, in the grid of
// kindraster.h, so a child who cannot read finds itself; a press on one closes the choice.
// The arrow keys go to the nearest button that way, Space or Enter chooses; Tab stays among
// the buttons, so nothing here leads to the adult's controls, also under the child lock.
#pragma once

#include "passend.h"

#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tintavo {

// A child's button: its picture above, its whole name beneath (smaller where long).  Its
// text and accessible name are the child's name; its press action chooses the child.
class Kindknop final : public QPushButton {
    Q_OBJECT
public:
    Kindknop(const QString& naam, const QString& plaatje, QWidget* ouder);

    // Where the picture and the name are drawn, in the button's coordinates.
    void ZetVakken(const QRect& plaatje, const QRect& naam);
    QString Plaatje() const { return m_plaatje; }
    // The name's box, and how the name is drawn in it (as Passendeknop tells).
    QRect Vak() const { return m_naamVak; }
    Passend Getekend() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString m_plaatje;
    QRect m_plaatjeVak;
    QRect m_naamVak;
};

class Kindkeuze final : public QWidget {
    Q_OBJECT
public:
    struct Kind {
        QString naam;
        QString plaatje; // its key in plaatjes.h; empty for none
    };
    Kindkeuze(const QList<Kind>& kinderen, QWidget* ouder);

Q_SIGNALS:
    void Gekozen(const QString& naam);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool focusNextPrevChild(bool volgende) override;
};

} // namespace tintavo
