// Putting the launcher on the desktop: the one thing setup does to files.
#pragma once

#include <QString>

namespace setup {

enum class KopieUitkomst {
    Gekopieerd,      // the target is now a whole, byte-identical copy of the source
    DoelBestaatAl,   // something is at the target already; it was not touched
    BronOntbreekt,   // there is no source to copy; no target was made
    KopierenMislukt, // the copy could not be made; nothing was left behind
};

// Copies the file `bron` to `doel`, byte for byte and with its permissions (so
// the copy runs as the source file does), unless `doel` is there already.
// The target appears only once it is whole: the bytes go to a hidden file
// beside it first, and that file is moved into place without replacing
// anything that turned up there meanwhile. A full disk, a crash or a target
// folder that cannot be written never leaves half a launcher.
KopieUitkomst KopieerLauncher(const QString& bron, const QString& doel);

// The launcher setup copies: kleuren in setup's own folder, where both are installed
// (<libexecdir>/tintavo), so an installation works wherever it lies.
QString LauncherInInstallatie();

// "kleuren" in the user's desktop folder, as the XDG user directories name it, else
// ~/Desktop. The folder is made when it is missing: a fresh account may not have one yet,
// and a parent who runs setup wants the starter on the desktop, not an error.
QString LauncherOpBureaublad();

} // namespace setup
