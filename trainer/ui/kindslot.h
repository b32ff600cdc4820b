// The child lock's machinery over the window's adult controls.
//
// While the lock is on, an adult control (STOP, the contact picture, "Opties kleuren", the
// loudspeakers, the mode buttons, Help) acts only after a hold of HoudDuur without leaving the
// control; a shorter press leaves no trace.  Kindslot is an event filter over those controls:
// it takes every press, release, move, double click and context menu request that reaches one
// of them, feeds the hold's rule (Vasthouden), draws how far the hold has come (its ring and
// fill over the held control), and once the hold is complete does what the control's click
// does.  It also filters the window, so that a hold ends when the window loses the user.  With
// the lock on, the adult controls leave the focus chain (Tab and Shift+Tab stay on the board,
// Space and Enter never press one of them); off, they get their own focus policies back and
// every event passes untouched.
//
// The window (TForm1) builds its controls, hands the adult ones to a Kindslot and asks it
// whether the lock is on where its own behaviour depends on it (keys, context menus, a dragged
// mouse over the board); it asks Telt whether a key a child plays with counts while locked.
// The rules without a window are vasthouden.h; the full-screen view and the keyboard grab of a
// locked run are Kindslotscherm.
#pragma once

#include "vasthouden.h"

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <vector>

class QWidget;

namespace tintavo {

class Houdring;

class Kindslot final : public QObject {
public:
    // `venster` and the controls in `volwassen` (each a QAbstractButton or an Afbeelding, all
    // inside `venster`) outlive this.  The ring is made here, on `venster`, above every control
    // made before it.  The lock starts off.
    Kindslot(QWidget& venster, std::vector<QWidget*> volwassen);

    // Switches the lock; any hold in progress ends without a trace.
    void ZetAan(bool aan);
    bool Aan() const { return m_aan; }

    // The hold's clock in milliseconds; a steady clock unless a test brings its own.
    void ZetKlok(std::function<Tijdstip()> klok);

    // A key a child plays with, pressed while the lock is on: whether it counts (Toetsherhaling).
    // `pijl`: an arrow; `herhaling`: the keyboard's auto-repeat made it.
    bool Telt(bool pijl, bool herhaling);

protected:
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    bool Houd(std::size_t bediening, QEvent* e); // an adult control's event under the lock: taken, true
    void HoudTik();
    void WerkHoudringBij();
    void VoerUit(int bediening);

    QWidget& m_venster;
    std::vector<QWidget*> m_volwassen; // a hold names one by its index
    bool m_aan = false;
    std::function<Tijdstip()> m_klok;
    Vasthouden m_houd;
    Toetsherhaling m_herhaling;
    QTimer m_houdKlok;
    Houdring* m_houdring = nullptr;
    std::vector<Qt::FocusPolicy> m_focusZonderSlot; // the controls' focus policies while the lock is off
};

} // namespace tintavo
