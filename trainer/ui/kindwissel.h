// The child switch: a small picture of the child who plays, in the board's bottom-left corner,
// away from the adult's controls (bottom-right right to left).  It brings "Wie speelt er?" back
// so the next child can take a turn without the program being left: a click does, and with
// the child lock on a hold of HoudDuur does (vasthouden.h), with no second step after it, for
// choosing who plays is the child's own act.  The window shows it only while more than one
// child is named.
//
// Assistive technology sees a button named after the child, whose press shows the choice.
#pragma once

#include "drukbaar.h"
#include "vasthouden.h"

#include <QTimer>
#include <QWidget>

#include <functional>

namespace tintavo {

class Kindwissel final : public QWidget, public Drukbaar {
    Q_OBJECT
public:
    // `vergrendeld` says whether the child lock is on.
    Kindwissel(std::function<bool()> vergrendeld, QWidget* ouder);

    // The child who plays and its picture (a key of plaatjes.h).
    void ZetKind(const QString& naam, const QString& plaatje);
    QString Plaatje() const { return m_plaatje; }

    // The hold's clock in milliseconds; a steady clock unless a test brings its own.
    void ZetKlok(std::function<Tijdstip()> klok) { m_klok = std::move(klok); }

    void Druk() override;

Q_SIGNALS:
    // The choice of who plays is to be shown.
    void Wissel();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Tik();

    std::function<bool()> m_vergrendeld;
    std::function<Tijdstip()> m_klok;
    QString m_plaatje;
    Vasthouden m_houden;
    QTimer m_houdKlok;
};

} // namespace tintavo
