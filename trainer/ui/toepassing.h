// The application object of the trainer, and what every Tintavo window shares: the fonts, Qt's
// own texts in the program's language, and the error box.
#pragma once

#include <QApplication>
#include <QLocale>

#include <exception>

namespace tintavo {

// The window's design font is Arial Unicode MS, which Linux desktops lack; Liberation Sans
// has the same metrics as Arial, and DejaVu Sans is there almost everywhere.  Fonts are always
// given in pixels, so these stand in at the same heights.
inline constexpr const char* VensterLetter = "Arial Unicode MS";
void ZetLettertypen();

// The program's icon on each of its windows that has none of its own; the window manager is
// handed it drawn at four sizes, up to 128 pixels.  Call it before the first window is made.
void ZetVensterIcoon();

// A font of the window's design, `pixels` high: face VensterLetter where the system has it,
// else the first of its stand-ins that it has.  Call it once the application exists.
QFont Letter(int pixels, bool vet = false);

// The error box for an error that escaped a handler: caption "tintavo", the error's text,
// one OK button.  The program goes on when it is closed.
void MeldFout(std::exception_ptr fout);

// Qt does not carry an exception through its event loop: one that escapes an event handler
// ends the program.  This application shows it in the error box instead and goes on with the
// next event.  It speaks Dutch, Qt's own dialogs too.
class Toepassing final : public QApplication {
public:
    Toepassing(int& argc, char** argv);
    bool notify(QObject* ontvanger, QEvent* gebeurtenis) override;
};

} // namespace tintavo
