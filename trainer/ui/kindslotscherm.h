// How the trainer's window stands on the screen, and what keeps the desktop's own keys away
// while the child lock is on.
//
// Without the lock the window is shown as it always was: itself, or in a Schaalvenster when
// the screen is too small for it.  With the lock the window is shown in a Schaalvenster over
// the whole screen, at the largest factor that fits.  Switched on while the program runs, the
// window moves into such a view; switched off, the view returns to a window at the scale
// chosen at start (a window that moved into a view stays in it: at factor 1 it looks and acts
// the same).
//
// The desktop's keys and mouse: on X11 the keyboard and the pointer are grabbed through xcb
// for the whole locked run, so Alt+Tab, Alt+F4, Super, Alt with the wheel or a middle click
// and the like come to the program, which ignores them (an active grab outranks the window
// manager's bindings; Qt's own grabKeyboard covers only keys for its own windows).  Events
// over the program's own windows reach them as without the grab, so the board, touch and the
// hold work as before.  The locked view asks to stay above other windows; a window that maps
// meanwhile and takes the focus gets neither keys nor clicks, and the view takes the focus and
// the top back.  Qt's own popups take the grabs along when they close, and the window manager
// may refuse one for a moment: the grabs are renewed four times a second.  On Wayland a
// program cannot grab the keyboard; Qt 6.4 offers no way to ask the compositor to hold back
// its shortcuts, so they stay the compositor's.
#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class QWidget;

namespace tintavo {

class Schaalvenster;
class TForm1;

class Kindslotscherm final : public QObject {
public:
    // `venster` outlives this; `schaal` is the factor chosen at start (below 1: shown smaller
    // in a view).
    Kindslotscherm(TForm1& venster, double schaal);
    ~Kindslotscherm() override;

    // Shows the window as the lock now asks.
    void Toon();

    // The top-level window the desktop sees.
    QWidget* Bovenste() const;
    // Keyboard and pointer are the program's (on X11, while locked).
    bool HoudtToetsenbord() const { return m_gegrepen; }

private:
    void Verander(bool aan);
    void WerkGreepBij();
    bool Grijp();
    void LaatLos();
    void HaalTerug();
    void ZetBoven(bool boven);

    TForm1& m_venster;
    double m_schaal;
    std::unique_ptr<Schaalvenster> m_beeld;
    bool m_gegrepen = false;
    bool m_boven = false; // the view asked the window manager to keep it above others
    QTimer m_opnieuw;     // renews the grabs and takes the view back while locked
};

} // namespace tintavo
