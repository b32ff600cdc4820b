// The user's settings: one INI file, $XDG_CONFIG_HOME/tintavo/tintavo.ini, that every part of
// Tintavo which remembers something shares, each under keys of its own (the child lock:
// "kindslot").  QSettings writes it whole through a new file renamed over the old, so a kill
// at any moment leaves the old file or the new one, never half of one.
#pragma once

#include <QSettings>

#include <memory>

namespace tintavo {

// Opens the settings.  A file that cannot be read is first moved aside, never deleted, under
// its own name with ".beschadigd-" and the time (UTC) added, and the settings begin afresh.
std::unique_ptr<QSettings> OpenVoorkeuren();

} // namespace tintavo
