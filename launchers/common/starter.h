// Starts another program and lets it go: both launchers hand a program to the
// system this way and never wait for it.
#pragma once

#include <QString>

#include <functional>

namespace tintavo {

// Starts `programma` with no arguments, in the caller's current directory,
// detached: the caller may end at once and the program runs on.
// Returns false when it could not be started (missing, not runnable).
bool StartProgramma(const QString& programma);

// How a window starts a program; tests hand in their own to see what is started.
using Starter = std::function<bool(const QString& programma)>;

} // namespace tintavo
