// The application object of the trainer, and what every Tintavo window shares: the fonts and
// the error box.
#pragma once

#include <QApplication>

#include <exception>
#include <thread>

namespace tintavo {

// The window's design font is Arial Unicode MS, which Linux desktops lack; Liberation Sans
// has the same metrics as Arial, and DejaVu Sans is there almost everywhere.  Fonts are always
// given in pixels, so these stand in at the same heights.
inline constexpr const char* VensterLetter = "Arial Unicode MS";
void ZetLettertypen();

// Reads the system's font configuration (fontconfig's files, its XML and the caches of the
// font folders) on a thread of its own, and returns that thread.  Qt reads it when it measures
// its first text, on the window's thread, before the first frame; started before the
// application, it is read meanwhile on another core and Qt finds it there.  Touches nothing of
// Qt, so it may run before the application exists.  Should no thread start, Qt reads it
// itself, as before.
std::jthread LeesLettertypenVooruit();

// Fusion draws a group box's frame from a PNG among Qt's own resources, loaded as a QPixmap by
// its file name.  Such a load asks every image-format plugin whether it can read the file
// before Qt's built-in PNG reader gets it, and so loads them all (a score of libraries) before
// the first frame; even with the format named, Qt's reader still opens each plugin to read
// what it claims.  The same picture, read here by libpng itself, is put in the pixmap cache
// under the name such a load looks for first.  Should that name ever differ, the style simply
// loads the picture itself, as before.
// Start-up work: call it once the application exists, before the first window is built.
void LaadGroepskaderVooruit();

// Makes the native window of `venster`, a window not yet shown, and the memory its frames are
// drawn in, at its present size, and has the kernel map all the pages of that memory at once.
// Drawn into as it is, each page (some 700 for the trainer's window) would stop the first paint
// for a fault of its own, which costs some 10 microseconds on a virtual machine: mapped in one
// go they cost a fraction of that.  Call it just before the window is shown, at the size it is
// shown at; a window already shown is left as it is.  On X11 only; elsewhere, and should the
// kernel refuse, the first paint maps the pages as before.
void BereidBeeldVoor(QWidget& venster);

// The program's icon on each of its windows that has none of its own.  The window manager is
// handed it drawn at four sizes, up to 128 pixels: a few milliseconds, so the trainer sets it
// once its first frame is on the screen.
void ZetVensterIcoon();

// A font of the window's design, `pixels` high: face VensterLetter where the system has it,
// else the first of its stand-ins that it has.  Call it once the application exists.
QFont Letter(int pixels, bool vet = false);

// The error box for an error that escaped a handler: caption "tintavo", the error's text,
// one OK button.  The program goes on when it is closed.
void MeldFout(std::exception_ptr fout);

// Qt does not carry an exception through its event loop: one that escapes an event handler
// ends the program.  This application shows it in the error box instead and goes on with the
// next event.
class Toepassing final : public QApplication {
public:
    Toepassing(int& argc, char** argv);
    bool notify(QObject* ontvanger, QEvent* gebeurtenis) override;
};

} // namespace tintavo
