// Building one contact message as it goes to the relay: the headers and a quoted-printable
// UTF-8 body, every line ended with CRLF.  Pure functions: the same message, time and
// identifier give the same text, so they are tested with tables and no relay.
#pragma once

#include "poorten.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintavo {

// One plain address and nothing else: the relay must see exactly one sender and one
// recipient, and no header may gain a second line.
bool IsEnkelAdres(const std::string& adres);

// A control character (below 0x20, or DEL) anywhere in `tekst`.
bool HeeftStuurteken(std::string_view tekst);

// The Date header's value for `nu` in the local time zone: "Tue, 15 Dec 2026 11:04:05 +0100".
// Day and month names are English whatever the user's locale says.
std::string Datum(std::time_t nu);

// The Message-ID header's value: "<`toeval` in 16 hex digits.`nu`@domain of `van`>".
std::string BerichtId(std::string_view van, std::time_t nu, std::uint64_t toeval);

// The whole Subject header, CRLF between its lines and none at the end.  Printable ASCII is
// folded before a word where a line would pass 78 characters; other text, or text that would
// read as an encoded word, becomes RFC 2047 base64 words of at most 39 bytes, one a line,
// never split inside a UTF-8 character.
std::string OnderwerpKop(std::string_view onderwerp);

// One body line in quoted-printable with its CRLF: printable ASCII stays readable, every
// other byte becomes =XX, white space at the end is encoded so that no relay strips it, and
// lines longer than 76 get soft breaks.  A leading dot stays a dot: libcurl doubles it on the
// wire and the relay takes the extra one off again.
std::string QuotedPrintableRegel(std::string_view regel);

// A line that itself holds line breaks (CRLF, CR or LF) as the lines it shows.
std::vector<std::string_view> SplitsOpRegeleinden(std::string_view regel);

// The whole message, or none when an address is not one plain address or the subject holds a
// control character.
std::optional<std::string> StelBerichtOp(const Bericht& bericht, std::time_t nu, std::string_view berichtId);

} // namespace tintavo
