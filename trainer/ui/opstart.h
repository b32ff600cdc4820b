// The start-up tricks: work the trainer does differently from a plain Qt program so that its
// first frame comes sooner.  Neither changes what the window shows or when it answers; each
// reaches past Qt's public promises, so each is listed here with what it relies on and what it
// gains, and one switch turns them off.
//
// The switch: TINTAVO_ZONDER_KUNSTGREPEN=1 in the environment starts the trainer as a plain Qt
// program would; a list of the names below (TINTAVO_ZONDER_KUNSTGREPEN=groepskader) leaves only
// those out, to weigh one trick at a time.  bench_opstart starts the trainer both ways in each
// run and prints its first frame with and without them.
//
// lettertypen   The fonts' configuration read on a thread of its own.  Qt reads fontconfig's
//               configuration (its files, their XML, the font folders' caches; some 28 million
//               instructions) when it measures its first text, on the window's thread, before
//               the first frame.  Started at the top of main, before the application, it is
//               read meanwhile on the other core.  Relies on fontconfig keeping one
//               configuration for the whole process, made by whoever asks first (FcInit), and
//               on Qt asking for that same one.  Gain: the first frame in 0.92 to 0.94 of the
//               time without it.  That needs a free core: on a machine whose cores are all
//               busy the thread only competes with the window's, and the first frame came
//               later with it (1.02 to 1.16).
//
// groepskader   The group box's frame picture read ahead, under Qt's own pixmap-cache key.
//               Fusion draws a group box's frame from a PNG among Qt's resources, loaded by its
//               file name; such a load asks every image-format plugin on the system whether it
//               reads the file, and so loads them all before the first frame.  The picture is
//               read by libpng instead and put in the pixmap cache under the key such a load
//               looks for first.  Relies on the key's format, private to Qt 6 (QPixmap's load:
//               "qt_pixmap", the absolute path, then the file's modification time in seconds,
//               its size and the pixmap's type, 0, each number's bytes from the lowest as two
//               hex digits, low digit first), on the picture's path in Qt's resources, and on
//               the cache still holding it at the first paint (Qt trims the cache on a timer:
//               under valgrind, where the start takes many seconds, it had let go of the
//               picture by then).  Should any of these differ, the style loads the picture
//               itself, as without the trick.  Gain: 20 fewer libraries (71 against 91
//               with Debian's image-format plugins), 1.2 MiB less memory and 11 million fewer
//               instructions before the first frame; the first frame in 0.90 to 0.95 of the
//               time without it.
//
// Gains measured on a 2-core virtual machine with Debian 12 and Qt 6.4, three runs of 21
// starts each way, each start beside the other way's start of the same round (bench/README.md,
// "The start-up tricks fenced", also for the tricks that were measured and removed).
#pragma once

#include <thread>

namespace tintavo {

// One of the start-up tricks above.
enum class Kunstgreep { Lettertypen, Groepskader };

// Whether `greep` is used in this run: yes, unless TINTAVO_ZONDER_KUNSTGREPEN leaves it out.
// The environment is read once, at the first call.
bool KunstgreepAan(Kunstgreep greep);

// lettertypen: starts reading the fonts' configuration on a thread of its own, and returns that
// thread; with the trick off, or should no thread start, no thread (Qt reads it itself).
// Touches nothing of Qt, so it may run, and should, before the application exists.  Should Qt
// ask before the thread is done, fontconfig reads its files a second time and keeps one.
std::jthread LeesLettertypenVooruit();

// groepskader: the group box's frame picture put in the pixmap cache, as Qt would read it.
// Call it once the application exists, before the first window is built.
void LaadGroepskaderVooruit();

} // namespace tintavo
