// The address the user types into the contact panel, checked before any mail goes out.
//
// The typed text becomes an SMTP envelope address and a mail header, so it must be exactly
// one plain address: a stray line break, a second address or a display name would let the
// text add recipients or headers of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tintavo {

// The one well-formed address in `getypt`, without the spaces and tabs around it; none when
// the text is anything else.  Accepted is a plain ASCII address: a dot-atom local part of
// at most 64 characters, '@', and a domain of letters, digits and hyphens in dot-separated
// labels of at most 63 characters, at most 254 characters in all.  Refused among others:
// control characters (CR, LF, NUL, ...), lists ("a@b.be, c@d.be"), inner white space, angle
// brackets, display names, quoted local parts, address literals, and the untouched
// placeholder text "EMailAdres".
std::optional<std::string> GeldigEmailAdres(std::string_view getypt);

} // namespace tintavo
