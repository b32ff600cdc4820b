// Which trainer kleuren starts. Nothing is fixed when kleuren is built: the installed kleuren
// finds tintavo from its own folder, wherever the installation lies, and a copy of kleuren
// elsewhere (the one setup puts on the desktop) finds the tintavo on the PATH.
#pragma once

#include <QString>

namespace kleuren {

// The trainer for a kleuren that lies in `eigenMap`:
//  1. tintavo in the installation's program folder, seen from kleuren's installed folder
//     (<libexecdir>/tintavo to <bindir>), when it is there and can be run;
//  2. else tintavo on the PATH;
//  3. else the bare name "tintavo": starting it fails, and the message names what is missing.
QString TrainerVoor(const QString& eigenMap);

} // namespace kleuren
