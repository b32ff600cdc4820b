// Keeping a file whole or not at all.
#pragma once

#include "opname.h"

#include <filesystem>
#include <optional>
#include <span>

namespace tintavo {

enum class Bewaaruitkomst {
    Bewaard,
    MapOnbruikbaar, // the folder cannot be made or written in
    SchijfVol,      // the disk, a quota or a size limit ran out during the write
    Schrijffout,    // any other failure to write or to put the file in place
};

// Writes `inhoud` as the file `pad`, making its folder (and the folders above) when missing.
// Atomic: the bytes go to a new file beside `pad`, are flushed to the disk (fsync), and only
// then is that file renamed over `pad`.  So a reader sees the old file or the whole new one;
// after a failure, a crash or a full disk the old file is still there, and no part file is left
// behind (only a crash may leave a hidden ".<name>.*" part file, never a half `pad`).
Bewaaruitkomst BewaarHeel(const std::filesystem::path& pad, std::span<const char> inhoud);

// What became of a recording: how it was judged, and how the write went (none when there was
// nothing to keep, and the old file stays as it was).
struct Opslag {
    Oordeel oordeel = Oordeel::NietsGehoord;
    std::optional<Bewaaruitkomst> bewaard;
};

// Makes `samples`, recorded at `rate`, into a kept recording (BewerkOpname at OpnameRate) and
// writes it whole as a WAV file at `pad` when there is speech in it, clipped or not.
Opslag BewaarOpname(std::span<const float> samples, int rate, const std::filesystem::path& pad);

} // namespace tintavo
