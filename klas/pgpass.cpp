/*
 * Replaces or adds one password line in the text of a libpq password file and writes that text
 * back to disk. MetPgpassRegel works in memory only: it compares the first four fields of each
 * line, escapes undone, with the wanted key and builds the new line through PgpassVeld.
 * SchrijfPgpass knows nothing of that format and puts the bytes it is given at the path. It
 * replaces the whole file, so a caller has to pass the old content through MetPgpassRegel first or
 * the other lines are lost.
 */
#include "pgpass.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintavo::klas {
namespace {

// The first four fields of a line as libpq reads them (escapes undone); false for a comment, an
// empty line or one with fewer fields.
bool LeesSleutel(std::string_view regel, PgpassSleutel& sleutel)
{
    if (regel.empty() || regel.front() == '#')
        return false;
    std::vector<std::string> velden(1);
    // Stops once the fourth ':' has opened a fifth field, so the password itself is not copied:
    // a:b:c:d:x gives a, b, c, d and an empty fifth, which is enough for the count below. A '\' as
    // the very last character has nothing to escape and is kept.
    for (std::size_t i = 0; i < regel.size() && velden.size() <= 4; ++i) {
        const char c = regel[i];
        if (c == '\\' && i + 1 < regel.size()) {
            velden.back() += regel[++i];
        } else if (c == ':') {
            velden.emplace_back();
        } else {
            velden.back() += c;
        }
    }
    if (velden.size() < 5)
        return false;
    sleutel = {velden[0], velden[1], velden[2], velden[3]};
    return true;
}

// A '*' is compared as an ordinary character, so a line with wildcards is kept and not taken for
// this server's own.
bool Gelijk(const PgpassSleutel& a, const PgpassSleutel& b)
{
    return a.host == b.host && a.poort == b.poort && a.database == b.database && a.gebruiker == b.gebruiker;
}

} // namespace

std::string PgpassVeld(std::string_view veld)
{
    std::string uit;
    for (const char c : veld) {
        if (c == ':' || c == '\\')
            uit += '\\';
        uit += c;
    }
    return uit;
}

std::string MetPgpassRegel(std::string_view inhoud, const PgpassSleutel& sleutel, std::string_view wachtwoord)
{
    const std::string nieuw = PgpassVeld(sleutel.host) + ':' + PgpassVeld(sleutel.poort) + ':'
                              + PgpassVeld(sleutel.database) + ':' + PgpassVeld(sleutel.gebruiker) + ':'
                              + PgpassVeld(wachtwoord);
    std::string uit;
    bool gezet = false;
    std::size_t begin = 0;
    while (begin < inhoud.size()) {
        std::size_t einde = inhoud.find('\n', begin);
        if (einde == std::string_view::npos)
            einde = inhoud.size();
        std::string_view regel = inhoud.substr(begin, einde - begin);
        // For a last line without a newline this is size() + 1, which ends the loop; the line
        // still gets its newline below.
        begin = einde + 1;
        // libpq drops a carriage return at the end as it reads.
        std::string_view zonderCr = regel;
        if (!zonderCr.empty() && zonderCr.back() == '\r')
            zonderCr.remove_suffix(1);
        PgpassSleutel gelezen;
        if (LeesSleutel(zonderCr, gelezen) && Gelijk(gelezen, sleutel)) {
            if (gezet)
                continue;
            uit += nieuw;
            gezet = true;
        } else {
            uit += regel;
        }
        uit += '\n';
    }
    if (!gezet)
        uit += nieuw + '\n';
    return uit;
}

std::string PgpassPad()
{
    if (const char* pad = std::getenv("PGPASSFILE"); pad != nullptr && *pad != '\0')
        return pad;
    if (const char* thuis = std::getenv("HOME"); thuis != nullptr && *thuis != '\0')
        return std::string(thuis) + "/.pgpass";
    if (const passwd* pw = getpwuid(geteuid()); pw != nullptr && pw->pw_dir != nullptr)
        return std::string(pw->pw_dir) + "/.pgpass";
    return {};
}

bool SchrijfPgpass(const std::string& pad, std::string_view inhoud, std::string& fout)
{
    const std::string tijdelijk = pad + ".tintavo-klas-XXXXXX";
    std::vector<char> sjabloon(tijdelijk.begin(), tijdelijk.end());
    sjabloon.push_back('\0');
    // mkstemp makes the file 0600: the password is never readable by others, not even briefly.
    const int fd = mkstemp(sjabloon.data());
    if (fd < 0) {
        fout = std::strerror(errno);
        return false;
    }
    const std::string naam(sjabloon.data());
    bool goed = true;
    for (std::size_t geschreven = 0; goed && geschreven < inhoud.size();) {
        const ssize_t n = write(fd, inhoud.data() + geschreven, inhoud.size() - geschreven);
        if (n < 0 && errno == EINTR)
            continue;
        goed = n > 0;
        if (goed)
            geschreven += static_cast<std::size_t>(n);
    }
    goed = goed && fchmod(fd, S_IRUSR | S_IWUSR) == 0 && fsync(fd) == 0;
    // Taken before close, which can set errno itself.
    if (!goed)
        fout = std::strerror(errno);
    // close comes first in the expression so that the descriptor is also released after a failed
    // write.
    goed = close(fd) == 0 && goed;
    if (goed && rename(naam.c_str(), pad.c_str()) != 0) {
        fout = std::strerror(errno);
        goed = false;
    }
    if (!goed) {
        if (fout.empty())
            fout = std::strerror(errno);
        unlink(naam.c_str());
    }
    return goed;
}

} // namespace tintavo::klas
