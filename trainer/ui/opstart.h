// The start-up tricks: work the trainer does differently from a plain Qt program so that its
// first frame comes sooner.  None of them changes what the window shows or when it answers;
// each reaches past Qt's public promises or into the system, so each is listed here with what
// it relies on and what it gains, and one switch turns them all off.
//
// The switch: TINTAVO_ZONDER_KUNSTGREPEN=1 in the environment starts the trainer as a plain Qt
// program would; a list of the names below (TINTAVO_ZONDER_KUNSTGREPEN=lettertypen,icoon)
// leaves only those out, to measure one trick at a time.  bench_opstart starts the trainer both
// ways in each run and prints its first frame with and without them.
//
// lettertypen   The fonts' configuration read on a thread of its own.  Qt reads fontconfig's
//               configuration (its files, their XML, the font folders' caches) when it measures
//               its first text, on the window's thread, before the first frame: some 10 ms of
//               processor time here.  Started at the top of main, before the application, it is
//               read meanwhile on the other core.  Relies on fontconfig keeping one
//               configuration for the whole process, made by whoever asks first (FcInit), and on
//               Qt asking fontconfig for that same one.
//
// groepskader   The group box's frame picture read ahead, under Qt's own pixmap-cache key.
//               Fusion draws a group box's frame from a PNG among Qt's resources, loaded by its
//               file name; such a load asks every image-format plugin on the system whether it
//               reads the file, and so loads them all (ten plugins and their libraries here)
//               before the first frame.  The picture is read by libpng instead and put in the
//               pixmap cache under the key such a load looks for first.  Relies on the key's
//               format, private to Qt 6 (QPixmap's load: "qt_pixmap", the absolute path, then
//               the file's modification time, size and the colour flags as hex digits), and on
//               the picture's path in Qt's resources.  Should either differ, the style loads
//               the picture itself, as without the trick.
//
// beeldgeheugen The memory of a window's first frame mapped in one go (BereidBeeldVoor).  Qt
//               makes that memory, shared with the X server, at the first paint, which then
//               writes into it page by page: about 700 pages for the window at 1280x800, each a
//               page fault, which costs some 10 microseconds on a virtual machine.  The window's
//               native window and frame memory are made just before it is first shown, at the
//               size it is shown at, and the kernel maps all their pages at once.  Relies on
//               Qt's private platform backing store (qpa/qplatformbackingstore.h) handing out
//               its image, on Qt keeping memory made at the window's size for the first paint,
//               and on the kernel call madvise(MADV_POPULATE_WRITE), Linux 5.14 and later.  Only
//               on X11.
//
// icoon         The window's icon set once the first frame is on the screen.  Given before the
//               window is made, the window manager is handed it drawn at four sizes up to 128
//               pixels while the window is built.  Plain Qt (QApplication::setWindowIcon at
//               another moment); the icon reaches the window a moment after the first frame.
//
// Measured gains are in bench/README.md ("The start-up tricks fenced").
#pragma once

#include <thread>

class QWidget;

namespace tintavo {

// One of the start-up tricks above.
enum class Kunstgreep { Lettertypen, Groepskader, Beeldgeheugen, Icoon };

// Whether `greep` is used in this run: yes, unless TINTAVO_ZONDER_KUNSTGREPEN leaves it out.
// The environment is read once, at the first call.
bool KunstgreepAan(Kunstgreep greep);

// lettertypen: starts reading the fonts' configuration on a thread of its own, and returns that
// thread; with the trick off, or should no thread start, no thread (Qt reads it itself).
// Touches nothing of Qt, so it may run, and should, before the application exists.  Should Qt
// ask before the thread is done, fontconfig reads its files a second time and keeps one.
std::jthread LeesLettertypenVooruit();

// Start-up work once the application exists and before the first window is built: the
// group box's picture read ahead (groepskader), and the window's icon unless it waits for
// the first frame (icoon).
void VoorHetEersteVenster();

// Start-up work once the first frame is on the screen: the window's icon, if it waited (icoon).
void NaHetEersteBeeld();

// groepskader: the group box's frame picture put in the pixmap cache, as Qt would read it.
void LaadGroepskaderVooruit();

// beeldgeheugen: makes the native window of `venster`, a window not yet shown, and the memory
// its frames are drawn in at its present size, and has the kernel map all that memory's pages.
// Call it just before the window is shown, at the size it is shown at; a window already shown
// is left as it is.  With the trick off, elsewhere than on X11, and should the kernel refuse,
// the first paint maps the pages as it writes them.
void BereidBeeldVoor(QWidget& venster);

} // namespace tintavo
