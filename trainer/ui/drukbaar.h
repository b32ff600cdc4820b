// A control that the program draws itself (a colour tile, a picture that is a control), as
// assistive technology sees it: a button, named by the widget's accessible name, with one
// action, press, that does what a click on it does while it can be clicked (shown and enabled).
// A switch user or a screen reader presses it as a mouse would.
//
// Such a widget derives from QWidget and from Drukbaar; nothing more is needed.
#pragma once

namespace tintavo {

class Drukbaar {
public:
    // False for a widget that is only looked at (a smiley): it is then no button at all.  Asked
    // when assistive technology first meets the widget.
    virtual bool IsKnop() const { return true; }
    // Does what a click on the control does.
    virtual void Druk() = 0;

protected:
    Drukbaar();
    ~Drukbaar() = default;
    Drukbaar(const Drukbaar&) = delete;
    Drukbaar& operator=(const Drukbaar&) = delete;
};

} // namespace tintavo
