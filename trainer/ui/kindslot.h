// The child lock's machinery over the window's adult controls.
//
// While the lock is on, an adult control (STOP, the contact picture, "Opties kleuren", the
// loudspeakers, the mode buttons, Help) acts only after a hold of HoudDuur without leaving the
// control; a shorter press leaves no trace.  Kindslot is an event filter over those controls:
// it takes every press, release, move, double click and context menu request that reaches one
// of them, feeds the hold's rule (Vasthouden) and draws how far the hold has come (its ring and
// fill over the held control).  A complete hold shows the second step (stippen.h): four
// numbered dots over the window, which take every press, move and release while they show;
// each tapped in order, the control does what its click does.  It also filters the window, so that a hold ends when the
// window loses the user, and so that the dots' going is no move of the pointer: the window
// closes the options panel when the pointer moves over its bare background, and the dots
// leaving a pointer at rest there is not that (the panel the last dot opened stays).  With
// the lock on, the adult controls leave the focus chain (Tab and Shift+Tab stay on the board,
// Space and Enter never press one of them); off, they get their own focus policies back and
// every event passes untouched.
//
// Assistive technology (a screen reader, a switch) sees every adult control as a button with
// one action, press: without the lock it does what a click does; with the lock it shows the
// dots, as a complete hold does, and never acts at once.
//
// The window (TForm1) builds its controls, hands the adult ones to a Kindslot and asks it
// whether the lock is on where its own behaviour depends on it (keys, context menus, a dragged
// mouse over the board); it asks Telt whether a key a child plays with counts while locked.
// The rules without a window are vasthouden.h; the full-screen view and the keyboard grab of a
// locked run are Kindslotscherm.
#pragma once

#include "stippen.h"
#include "toeval.h"
#include "vasthouden.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace tintavo {

class Houdring;
class Stippenlaag;

// What reaches the dots' layer, for the second step's rule (stippen.h).
enum class Stipdaad { Druk, Beweeg, Los, Fout };

class Kindslot final : public QObject {
public:
    // `venster` and the controls in `volwassen` (each a QAbstractButton or an Afbeelding, all
    // inside `venster`) outlive this.  The ring is made here, on `venster`, above every control
    // made before it.  The lock starts off.
    Kindslot(QWidget& venster, std::vector<QWidget*> volwassen);

    // Switches the lock; any hold in progress ends without a trace.
    void ZetAan(bool aan);
    // The corner line for the adult, in the language in effect.
    void VertaalTeksten();
    bool Aan() const { return m_aan; }

    // The hold's clock in milliseconds; a steady clock unless a test brings its own.
    void ZetKlok(std::function<Tijdstip()> klok);

    // Seeds the generator the dots' places are drawn from (at start: from the clock).
    void ZetZaad(std::uint64_t zaad) { m_toeval.Zaai(zaad); }

    // A key a child plays with, pressed while the lock is on: whether it counts (Toetsherhaling).
    // `pijl`: an arrow; `herhaling`: the keyboard's auto-repeat made it.
    bool Telt(bool pijl, bool herhaling);

    // Assistive technology pressed the adult control `bediening` (an index into `volwassen`).
    void HulpmiddelDruk(std::size_t bediening);

protected:
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    bool Houd(std::size_t bediening, QEvent* e); // an adult control's event under the lock: taken, true
    void HoudTik();
    void WerkHoudringBij();
    void ToonStippen(int bediening);
    void OpStippen(Stipdaad daad, QPoint p, QPointF opScherm);
    void WerkStippenBij();
    void VoerUit(int bediening);

    QWidget& m_venster;
    std::vector<QWidget*> m_volwassen; // a hold names one by its index
    bool m_aan = false;
    std::function<Tijdstip()> m_klok;
    Vasthouden m_houd;
    Toetsherhaling m_herhaling;
    QTimer m_houdKlok;
    Houdring* m_houdring = nullptr;
    Stippen m_stippen;
    MersenneToeval m_toeval;
    QTimer m_stippenKlok;
    Stippenlaag* m_stippenlaag = nullptr;
    std::optional<QPointF> m_rustpunt; // on the screen, where the last tap left the pointer
    void PlaatsUitleg();
    QLabel* m_uitleg = nullptr;                     // how an adult leaves, shown while locked
    std::vector<Qt::FocusPolicy> m_focusZonderSlot; // the controls' focus policies while the lock is off
};

} // namespace tintavo
