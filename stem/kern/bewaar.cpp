#include "bewaar.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tintavo {
namespace {

Bewaaruitkomst Uitkomst(int fout)
{
    switch (fout) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Bewaaruitkomst::SchijfVol;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
    case ENOENT:
        return Bewaaruitkomst::MapOnbruikbaar;
    default:
        return Bewaaruitkomst::Schrijffout;
    }
}

// Writes all of `inhoud` to `fd`; errno of the failure, or 0.
int SchrijfAlles(int fd, std::span<const char> inhoud)
{
    std::size_t klaar = 0;
    while (klaar < inhoud.size()) {
        const ssize_t n = ::write(fd, inhoud.data() + klaar, inhoud.size() - klaar);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        klaar += std::size_t(n);
    }
    return 0;
}

// Flushes the folder itself, so the rename survives a power cut.  A folder that cannot be
// flushed does not undo the rename, which is done.
void SpoelMap(const std::filesystem::path& map)
{
    const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

Bewaaruitkomst BewaarHeel(const std::filesystem::path& pad, std::span<const char> inhoud)
{
    const std::filesystem::path map = pad.has_parent_path() ? pad.parent_path() : std::filesystem::path(".");
    std::error_code fout;
    std::filesystem::create_directories(map, fout);
    if (fout || !std::filesystem::is_directory(map))
        return Bewaaruitkomst::MapOnbruikbaar;

    // The part file: hidden, beside `pad` (so the rename stays on one file system), and new,
    // made with the user's usual permissions.
    static std::atomic<unsigned> volgnummer{0};
    std::string deel;
    int fd = -1;
    for (int poging = 0; fd < 0 && poging < 100; ++poging) {
        deel = (map
                / ("." + pad.filename().string() + "." + std::to_string(::getpid()) + "."
                   + std::to_string(volgnummer++)))
                   .string();
        fd = ::open(deel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Uitkomst(errno);
    }
    if (fd < 0)
        return Bewaaruitkomst::Schrijffout;

    int fout2 = SchrijfAlles(fd, inhoud);
    if (fout2 == 0 && ::fsync(fd) != 0)
        fout2 = errno;
    if (::close(fd) != 0 && fout2 == 0)
        fout2 = errno;
    if (fout2 == 0 && ::rename(deel.c_str(), pad.c_str()) != 0)
        fout2 = errno;
    if (fout2 != 0) {
        ::unlink(deel.c_str());
        return Uitkomst(fout2) == Bewaaruitkomst::SchijfVol ? Bewaaruitkomst::SchijfVol
                                                            : Bewaaruitkomst::Schrijffout;
    }
    SpoelMap(map);
    return Bewaaruitkomst::Bewaard;
}

} // namespace tintavo

namespace tintavo {

Opslag BewaarOpname(std::span<const float> samples, int rate, const std::filesystem::path& pad)
{
    const std::vector<float> omgezet = NaarOpnameRate(samples, rate);
    const BewerkteOpname bewerkt = BewerkOpname(omgezet, OpnameRate);
    Opslag uit{bewerkt.oordeel, std::nullopt};
    if (bewerkt.oordeel != Oordeel::NietsGehoord)
        uit.bewaard = BewaarHeel(pad, WavBytes(bewerkt.samples, OpnameRate));
    return uit;
}

} // namespace tintavo
