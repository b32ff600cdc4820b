/*
 * Turns a Bericht into the text of one mail message. StelBerichtOp checks the addresses and the
 * subject before it writes anything, so a refused message leaves no half-built text. Headers come
 * first, then an empty line, then the body, whose lines are split at their own breaks before they
 * are encoded. OnderwerpKop chooses between folding the subject and encoding it.
 */
#include "bericht.h"

#include "emailadres.h"

#include <algorithm>
#include <cstdio>

namespace tintavo {

namespace {

constexpr std::size_t MaxKopRegel = 78;   // recommended header line length, CRLF excluded
constexpr std::size_t MaxQpRegel = 76;    // quoted-printable line length, CRLF excluded
// Base64 makes 52 characters of 39 bytes; with the 12 of "=?UTF-8?B?" and "?=" and the space in
// front a full word takes 65, or 73 behind "Subject:".
constexpr std::size_t MaxWoordBytes = 39; // UTF-8 bytes per encoded word, so each fits a line
constexpr std::string_view SubjectKop = "Subject:";

std::string Base64(std::string_view bytes)
{
    static constexpr char Tekens[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string tekst;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t blok = 0;
        for (std::size_t j = 0; j < 3; ++j)
            blok = (blok << 8) | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        // n bytes give n + 1 digits and '=' fills up the four: the single byte 'A' makes blok
        // 0x410000 and so "QQ==".
        for (std::size_t j = 0; j < 4; ++j)
            tekst += j <= n ? Tekens[(blok >> (18 - 6 * j)) & 0x3F] : '=';
    }
    return tekst;
}

// An ASCII subject, folded before a word where the line would grow too long.
std::string GevouwenOnderwerp(std::string_view onderwerp)
{
    std::string kop(SubjectKop);
    std::size_t regelLengte = kop.size();
    std::size_t begin = 0;
    for (;;) {
        const auto spatie = onderwerp.find(' ', begin);
        // At the last word `spatie` is npos and the huge count is cut off at the end of the text.
        // Two spaces in a row give an empty word that still adds its space below, so the spacing
        // survives.
        const std::string_view woord = onderwerp.substr(begin, spatie - begin);
        // Fold only before a word, never so that a line holds nothing but white space.
        if (!woord.empty() && regelLengte > SubjectKop.size()
            && regelLengte + 1 + woord.size() > MaxKopRegel) {
            kop += "\r\n";
            regelLengte = 0;
        }
        // After a fold this space marks the new line as a continuation. At 70 characters a word of
        // 7 still fits (70 + 1 + 7 = 78); one of 8 is folded.
        kop += ' ';
        kop += woord;
        regelLengte += 1 + woord.size();
        if (spatie == std::string_view::npos)
            return kop;
        begin = spatie + 1;
    }
}

std::string GecodeerdOnderwerp(std::string_view onderwerp)
{
    std::string kop(SubjectKop);
    while (!onderwerp.empty()) {
        std::size_t lengte = std::min(onderwerp.size(), MaxWoordBytes);
        // Step back while the first byte left out is a UTF-8 continuation byte: with 38 ASCII
        // bytes and then a two-byte letter, 39 becomes 38. Stopping at 1 keeps the outer loop
        // moving on malformed text.
        while (lengte < onderwerp.size() && lengte > 1
               && (static_cast<unsigned char>(onderwerp[lengte]) & 0xC0) == 0x80)
            --lengte;
        if (kop.size() > SubjectKop.size())
            kop += "\r\n";
        kop += " =?UTF-8?B?" + Base64(onderwerp.substr(0, lengte)) + "?=";
        onderwerp.remove_prefix(lengte);
    }
    return kop;
}

} // namespace

bool IsEnkelAdres(const std::string& adres)
{
    // Comparing with the input also refuses an address that GeldigEmailAdres accepts but hands
    // back in another form.
    const auto geldig = GeldigEmailAdres(adres);
    return geldig && *geldig == adres;
}

bool HeeftStuurteken(std::string_view tekst)
{
    return std::any_of(tekst.begin(), tekst.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

std::string Datum(std::time_t nu)
{
    static constexpr const char* Dagen[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Maanden[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm lokaal{};
    localtime_r(&nu, &lokaal);
    // The sign is taken off before dividing, so hours and minutes both print without one: -12600
    // seconds is -210 minutes and gives "-0330".
    long minuten = lokaal.tm_gmtoff / 60;
    const char teken = minuten < 0 ? '-' : '+';
    minuten = minuten < 0 ? -minuten : minuten;
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%s, %d %s %04d %02d:%02d:%02d %c%02ld%02ld", Dagen[lokaal.tm_wday],
                  lokaal.tm_mday, Maanden[lokaal.tm_mon], lokaal.tm_year + 1900, lokaal.tm_hour,
                  lokaal.tm_min, lokaal.tm_sec, teken, minuten / 60, minuten % 60);
    return tekst;
}

std::string BerichtId(std::string_view van, std::time_t nu, std::uint64_t toeval)
{
    char tekst[48];
    std::snprintf(tekst, sizeof tekst, "%016llx.%lld", static_cast<unsigned long long>(toeval),
                  static_cast<long long>(nu));
    // Without an '@', npos + 1 wraps to 0 and the whole of `van` is used; CurlPost calls this
    // before the address has been checked.
    return "<" + std::string(tekst) + "@" + std::string(van.substr(van.find('@') + 1)) + ">";
}

std::string OnderwerpKop(std::string_view onderwerp)
{
    const bool gewoon =
        std::all_of(onderwerp.begin(), onderwerp.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })
        && onderwerp.find("=?") == std::string_view::npos; // would read as an encoded word
    return gewoon ? GevouwenOnderwerp(onderwerp) : GecodeerdOnderwerp(onderwerp);
}

std::string QuotedPrintableRegel(std::string_view regel)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string tekst;
    std::size_t lengte = 0;
    for (std::size_t i = 0; i < regel.size(); ++i) {
        const auto c = static_cast<unsigned char>(regel[i]);
        const bool laatste = i + 1 == regel.size();
        const bool letterlijk = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !laatste);
        char stuk[3] = {static_cast<char>(c), 0, 0};
        // An escape counts as three and is added whole, so a soft break cannot split it. At 75
        // characters a last plain byte still fits (76), but one with more to follow goes to the
        // next line.
        std::size_t n = 1;
        if (!letterlijk) {
            stuk[0] = '=';
            stuk[1] = Hex[c >> 4];
            stuk[2] = Hex[c & 0x0F];
            n = 3;
        }
        // A line that goes on needs room for its soft break '='.
        if (lengte + n + (laatste ? 0 : 1) > MaxQpRegel) {
            tekst += "=\r\n";
            lengte = 0;
        }
        tekst.append(stuk, n);
        lengte += n;
    }
    tekst += "\r\n";
    return tekst;
}

std::vector<std::string_view> SplitsOpRegeleinden(std::string_view regel)
{
    // The parts point into the caller's text, which must outlive them. Empty text gives one empty
    // part, so an empty body line stays a line; "a\n" gives "a" and an empty part.
    std::vector<std::string_view> delen;
    for (;;) {
        const auto eind = regel.find_first_of("\r\n");
        delen.push_back(regel.substr(0, eind));
        if (eind == std::string_view::npos)
            return delen;
        const bool crlf = regel[eind] == '\r' && eind + 1 < regel.size() && regel[eind + 1] == '\n';
        regel.remove_prefix(eind + (crlf ? 2 : 1));
    }
}

std::optional<std::string> StelBerichtOp(const Bericht& bericht, std::time_t nu, std::string_view berichtId)
{
    // The body needs no such check, as its control characters are encoded; `berichtId` goes into
    // its header as it is.
    if (!IsEnkelAdres(bericht.van) || !IsEnkelAdres(bericht.naar)
        || (!bericht.antwoordAan.empty() && !IsEnkelAdres(bericht.antwoordAan))
        || HeeftStuurteken(bericht.onderwerp))
        return std::nullopt;

    std::string tekst;
    tekst += "Date: " + Datum(nu) + "\r\n";
    tekst += "From: " + bericht.van + "\r\n";
    tekst += "To: " + bericht.naar + "\r\n";
    if (!bericht.antwoordAan.empty())
        tekst += "Reply-To: " + bericht.antwoordAan + "\r\n";
    tekst += OnderwerpKop(bericht.onderwerp) + "\r\n";
    tekst += "Message-ID: " + std::string(berichtId) + "\r\n";
    tekst += "MIME-Version: 1.0\r\n";
    tekst += "Content-Type: text/plain; charset=UTF-8\r\n";
    tekst += "Content-Transfer-Encoding: quoted-printable\r\n";
    tekst += "\r\n";
    for (const std::string& regel : bericht.regels)
        for (std::string_view deel : SplitsOpRegeleinden(regel))
            tekst += QuotedPrintableRegel(deel);
    return tekst;
}

} // namespace tintavo
